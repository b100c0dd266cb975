// The economy through the real game: the farm starts with its HUD and an empty
// backpack, and the dump shows the managers under their own names.
#include <cstdio>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

namespace {

nlohmann::json LastDump(const std::string& script) {
    std::string dir = "/tmp/ff-economy-e2e-" + std::to_string(::getpid());
    std::string path = dir + "-script.txt";
    FILE* f = std::fopen(path.c_str(), "w");
    std::fputs(script.c_str(), f);
    std::fclose(f);
    std::string command = std::string(FF_BINARY_DIR) + "/furrowfield --headless --start-scene 1 --data-dir " + dir +
                          " --script " + path;
    FILE* run = ::popen(command.c_str(), "r");
    std::string out;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, run)) out.append(buffer, n);
    EXPECT_EQ(::pclose(run), 0);
    while (!out.empty() && out.back() == '\n') out.pop_back();
    std::size_t lineStart = out.rfind('\n');
    return nlohmann::json::parse(out.substr(lineStart == std::string::npos ? 0 : lineStart + 1), nullptr, false);
}

TEST(EconomyScriptTest, TheFarmOpensWithTheHudAndAnEmptyBackpackInTheDump) {
    nlohmann::json state = LastDump("frames 3\npress InventoryButton\nframes 2\ndump\n");
    ASSERT_TRUE(state.is_object());
    ASSERT_EQ(state["Envanter"]["slots"].size(), 25u);
    for (const auto& slot : state["Envanter"]["slots"]) {
        EXPECT_EQ(slot["code"], 500);
        EXPECT_EQ(slot["ItemCount"], 0);
    }
    EXPECT_EQ(state["GOLD"]["currentGOLD"], 50);
    EXPECT_EQ(state["GOLD"]["MaxGOLD"], 100);
    EXPECT_EQ(state["XP"]["currentLevel"], 1);
    EXPECT_TRUE(state["CASH"].contains("currentCASH"));
}

}  // namespace

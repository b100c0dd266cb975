// The game's script command `language N` switches the running game as the
// settings' buttons do: the next dump's controls carry their captions in it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "tests/GameScript.h"
#include "tests/ScratchFolder.h"

namespace {

std::string CaptionOf(const nlohmann::json& dump, const std::string& control) {
    for (const nlohmann::json& entry : dump["ui"])
        if (entry["name"] == control && entry["text"].is_string()) return entry["text"];
    return "(no " + control + " in the dump)";
}

TEST(LanguageCommand, SwitchesTheRunningGameBetweenItsThreeLanguages) {
    fftest::ScratchFolder scratch;
    auto dumps =
        fftest::RunGameScriptIn(scratch / "data",
                                "frames 5\ndump\nlanguage 1\nframes 1\ndump\nlanguage 2\nframes 1\ndump\n"
                                "language 7\nframes 1\ndump\nlanguage 0\nframes 1\ndump\n",
                                "language", "--start-scene 1 --pref TutorBitti=1");
    ASSERT_EQ(dumps.size(), 5u);
    const char* expected[] = {"Tools", "Aletler", "Gamit", "Gamit", "Tools"};
    for (std::size_t i = 0; i < dumps.size(); ++i)
        EXPECT_EQ(CaptionOf(dumps[i], "ToolsAc"), expected[i]) << i;
}

}  // namespace

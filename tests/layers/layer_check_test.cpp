// The layer check: a tree that keeps the rule passes, and each kind of
// forbidden include is named with its file, line and the rule it breaks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "LayerRules.h"
#include "tests/ScratchFolder.h"

namespace {

// Builds a small source tree in a scratch folder and runs the check over it. Nothing is compiled,
// so the headers named in the includes need not exist.
class LayerCheck : public ::testing::Test {
   protected:
    // `file` is relative to the root. Its folders are made first, because ofstream creates none,
    // and the temporary stream closes at the end of the statement, so the text is on disk before a
    // check reads it.
    void Write(const std::string& file, const std::string& text) {
        std::filesystem::path path = std::filesystem::path(root_.Path()) / file;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    std::vector<layers::Violation> Check() { return layers::CheckTree(root_.Path()); }

    fftest::ScratchFolder root_;
};

// Covers a lower folder, a folder's own header, a system header, and a test that includes from
// scenes/.
TEST_F(LayerCheck, PassesATreeWhoseFoldersIncludeOnlyThoseBelowThem) {
    Write("common/Sounds.h", "#include \"engine/audio/Audio.h\"\n");
    Write("player/Navigation.cpp", "#include \"player/Navigation.h\"\n#include \"common/ToolModes.h\"\n");
    Write("scenes/FarmScene.cpp", "#include \"farming/Harvest.h\"\n#include <vector>\n");
    Write("tests/anything.cpp", "#include \"scenes/SaveSystem.h\"\n");
    EXPECT_TRUE(Check().empty());
}

// `line` counts from 1, and `mentions` is a part of the message that names the broken rule.
struct ForbiddenInclude {
    const char* file;
    const char* text;
    int line;
    const char* mentions;
};

void PrintTo(const ForbiddenInclude& c, std::ostream* os) { *os << c.file; }

class ForbiddenIncludes : public LayerCheck, public ::testing::WithParamInterface<ForbiddenInclude> {};

TEST_P(ForbiddenIncludes, AreReportedWithTheFileTheLineAndTheRule) {
    const ForbiddenInclude& c = GetParam();
    Write(c.file, c.text);
    auto violations = Check();
    // Exactly one: in the first case `<vector>` must not be reported beside the farming header. It
    // is an ASSERT because element 0 is read next.
    ASSERT_EQ(violations.size(), 1u);
    EXPECT_EQ(violations[0].file, c.file);
    EXPECT_EQ(violations[0].line, c.line);
    EXPECT_NE(violations[0].message.find(c.mentions), std::string::npos) << violations[0].message;
}

// The cases also cover spaces around the `#`, a nested folder judged by its top one
// (common/deep/), and rules between folders inside engine/.
INSTANTIATE_TEST_SUITE_P(
    Cases, ForbiddenIncludes,
    ::testing::Values(ForbiddenInclude{"player/Navigation.cpp",
                                       "#include <vector>\n#include \"farming/TilledLandKoy.h\"\n", 2,
                                       "player/ may include only engine, common, economy"},
                      ForbiddenInclude{"engine/scene/World.h", "  #  include \"common/Tags.h\"\n", 1,
                                       "nothing of the game"},
                      ForbiddenInclude{"common/deep/Thing.h", "#include \"scenes/SaveSystem.h\"\n", 1,
                                       "common/ may include only"},
                      ForbiddenInclude{"engine/render/Camera.cpp", "#include \"engine/ui/UiRect.h\"\n", 1,
                                       "engine/render/ never includes engine/ui/"},
                      ForbiddenInclude{"engine/physics/Collider.h", "#include \"engine/render/Camera.h\"\n",
                                       1, "physics takes rays"}),
    [](const ::testing::TestParamInfo<ForbiddenInclude>& param) {
        // Test names take only letters, digits and underscores, so "player/Navigation.cpp" becomes
        // "player_Navigation_cpp". The names must stay distinct, so each case needs its own file.
        std::string name = param.param.file;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

// The check run by the suite over the real tree (LayerRule.TheSourceTreeKeepsIt)
// must fail once a forbidden include is added, not only in this scratch tree.
TEST_F(LayerCheck, FailsTheRealToolOnAForbiddenInclude) {
    Write("economy/Bad.h", "#include \"zombies/ZombieScript.h\"\n");
    // The tool's error output goes to a file, so its first line can be read back below.
    std::string command =
        std::string(FF_BINARY_DIR) + "/layer-check " + root_.Path() + " 2>" + (root_ / "out.txt");
    // system returns a wait status, which has to be unpacked. Expecting exactly 1 tells a reported
    // violation from a tool the shell could not find, which gives 127.
    int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    std::ifstream in(root_ / "out.txt");
    std::string first;
    std::getline(in, first);
    // rfind from position 0 gives 0 only when the line starts with this text; what follows it is
    // left open.
    EXPECT_EQ(first.rfind("economy/Bad.h:1: includes \"zombies/ZombieScript.h\"", 0), 0u) << first;
}

}  // namespace

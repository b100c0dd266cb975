// The scene flow through the real game executable: scripts drive it like a
// player, runs share a data folder like two starts of the app on one phone.
#include <sys/wait.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "FlowTestKit.h"
#include "scenes/save/SaveFiles.h"

namespace ff::test {
namespace {

// The status stays -1 until a run ends with an exit code of its own, so a game that never ran
// properly cannot pass for one that returned 0.
struct GameRun {
    int status = -1;
    std::vector<nlohmann::json> lines;  // one per dump or log command
};

class EndToEndTest : public FlowTest {
   protected:
    // Runs the game to its end and hands back what it printed. The data folder is not cleared
    // between calls, so a second Play in a test is a restart on the files of the first. The script
    // and output files are named after the folder but lie beside it, so SaveFiles() does not list
    // them.
    GameRun Play(const std::string& script, const std::string& options = "") {
        std::string scriptPath = folder + "-script.txt", outPath = folder + "-out.txt";
        // The stream is a temporary that closes at the end of this statement, so the whole script
        // is on the disk before the game reads it.
        std::ofstream(scriptPath) << script;
        // Without ads: the first start's full-screen ad would wait over the scene to be closed.
        std::string command = std::string(FF_BINARY_DIR) +
                              "/furrowfield --headless --pref AdsOff=1 --data-dir " + folder + " " + options +
                              " --script " + scriptPath + " >" + outPath + " 2>/dev/null";
        // std::system blocks until the command ends and returns a wait status, not an exit code.
        // On Linux an exit code of 3 comes back as 768, hence the two macros below.
        int raw = std::system(command.c_str());
        GameRun run;
        run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        std::ifstream out(outPath);
        // The parser throws on a line that is not JSON, so standard output must carry nothing but
        // dumps and logs. The command sends standard error elsewhere for that reason.
        for (std::string line; std::getline(out, line);) run.lines.push_back(nlohmann::json::parse(line));
        std::remove(scriptPath.c_str());
        std::remove(outPath.c_str());
        return run;
    }
};

TEST_F(EndToEndTest, ANewPlayerGoesFromTheFirstRunSceneThroughTheTutorialToTheFarm) {
    GameRun run = Play(
        "frames 40\ndump\n"
        "press Lang1\npress Skin2\npress Start\nframes 2\ndump\n"
        "press FinishTutorial\nwait 0.5\npress Yes\nframes 40\ndump\n");
    ASSERT_EQ(run.status, 0);
    ASSERT_EQ(run.lines.size(), 3u);
    EXPECT_EQ(run.lines[0]["scene"], kFirstRunScene);
    EXPECT_EQ(run.lines[1]["scene"], kTutorialScene);
    EXPECT_EQ(run.lines[2]["scene"], kFarmScene);
    EXPECT_EQ(run.lines[2]["SceneLoader"]["toLoad"], kFarmScene);
    EXPECT_EQ(run.lines[2]["SaveSystem"]["sonSahne"], kFarmScene);

    // No preference for the tutorial is passed here, so starting on the farm rests on what the
    // first run left in the folder.
    GameRun next = Play("frames 40\ndump\n");
    EXPECT_EQ(next.lines.at(0)["scene"], kFarmScene) << "the tutorial is done for good";
}

TEST_F(EndToEndTest, PausingInTheFirstRunSceneWritesNoFile) {
    GameRun run = Play("frames 40\npause on\ndump\n");
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.lines.at(0)["scene"], kFirstRunScene);
    EXPECT_EQ(run.lines.at(0)["SaveSystem"]["isApplicationPaused"], true);
    // SaveFiles() passes over the preference store, so a preferences file would not fail this
    // check.
    EXPECT_TRUE(SaveFiles().empty());
}

TEST_F(EndToEndTest, AnAppLastPausedInTheTownStartsInTheTownNextTime) {
    GameRun first = Play("frames 40\npress ToTown\nframes 2\npause on\ndump\n", "--pref TutorBitti=1");
    ASSERT_EQ(first.status, 0);
    EXPECT_EQ(first.lines.at(0)["scene"], kTownScene);
    // The town has to come from the data folder, as this script does not press ToTown.
    GameRun second = Play("frames 40\ndump\n");
    ASSERT_EQ(second.status, 0);
    EXPECT_EQ(second.lines.at(0)["scene"], kTownScene);
    EXPECT_EQ(second.lines.at(0)["SaveSystem"]["sonSahne"], kTownScene);
}

TEST_F(EndToEndTest, TheFarmCountsTheSecondsSinceTheAppLastLeftIt) {
    // The clock is moved while the player is in the town. The 90.7 seconds must arrive as 90: the
    // fraction is cut off, where rounding would give 91.
    GameRun run = Play("frames 40\npress ToTown\nclock +90.7\npress ToFarm\nframes 1\ndump\nlog\n",
                       "--pref TutorBitti=1");
    ASSERT_EQ(run.status, 0);
    ASSERT_EQ(run.lines.size(), 2u);
    EXPECT_EQ(run.lines[0]["scene"], kFarmScene);
    EXPECT_EQ(run.lines[0]["SaveSystem"]["offlineTime"], 90);
    const auto& lines = run.lines[1]["log"];
    // The search compares whole log lines, so a longer line that merely contains this text does
    // not count.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Offline: 90"), lines.end()) << lines.dump();
}

TEST_F(EndToEndTest, TheSavedPlayerComesBackInTheFarmAndTheGameSavesItAgainOnQuit) {
    OyuncuData saved = WellAlongPlayer();
    ASSERT_TRUE(SaveSingle<OyuncuData>(folder, saved));
    // The rotation is stored as x, y, z, w. A y and w of 0.7071068 each make a quarter turn about
    // the vertical axis, which the dump below shows as 90 degrees.
    ASSERT_TRUE(
        SaveSingle<PlayerPosData>(folder, PlayerPosData{{5, 0, -3}, {0, 0.7071068f, 0, 0.7071068f}, 0}));

    GameRun first = Play("frames 40\ndump\nquit\n", "--pref TutorBitti=1");
    ASSERT_EQ(first.status, 0);
    const nlohmann::json& dump = first.lines.at(0);
    ASSERT_EQ(dump["scene"], kFarmScene);
    EXPECT_EQ(dump["Envanter"]["slots"][0]["code"], 9);
    EXPECT_EQ(dump["Envanter"]["slots"][0]["ItemCount"], 12);
    EXPECT_EQ(dump["Envanter"]["slots"][24]["code"], 43);
    EXPECT_EQ(dump["Envanter"]["slots"][24]["Level"], 2);
    EXPECT_EQ(dump["XP"], nlohmann::json({{"currentXP", 7}, {"MaxXP", 32}, {"currentLevel", 3}}));
    EXPECT_EQ(dump["GOLD"], nlohmann::json({{"currentGOLD", 240}, {"MaxGOLD", 400}}));
    EXPECT_EQ(dump["CASH"]["currentCASH"], 17);
    EXPECT_EQ(dump["player"]["health"], 64.0);
    EXPECT_NEAR(dump["player"]["position"][0].get<double>(), 5.0, 1e-3);
    EXPECT_NEAR(dump["player"]["position"][2].get<double>(), -3.0, 1e-3);
    EXPECT_NEAR(dump["player"]["rotation"][1].get<double>(), 90.0, 0.1);
    // The whole record is compared, so a field lost on loading or on saving shows up here even
    // when the dump has no entry for it.
    EXPECT_EQ(LoadSingle<OyuncuData>(folder).record, saved) << "quitting wrote back what was loaded";

    GameRun second = Play("frames 40\ndump\n");
    ASSERT_EQ(second.status, 0);
    const nlohmann::json& again = second.lines.at(0);
    for (const char* part : {"Envanter", "XP", "GOLD", "CASH"}) EXPECT_EQ(again[part], dump[part]) << part;
    EXPECT_EQ(again["player"]["health"], 64.0);
    // Only the two ground axes are compared; the height is left out.
    for (int axis : {0, 2})
        EXPECT_NEAR(again["player"]["position"][axis].get<double>(),
                    dump["player"]["position"][axis].get<double>(), 1e-3);
}

}  // namespace
}  // namespace ff::test

// A first start through the real game, played as a new player would with the
// runner's stick, taps and presses: the first-run screen's choices, then the
// whole tutorial (every conversation, every quest at its spot, the wave, the
// farewell) and the farm after it, for good.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/GameScript.h"
#include "tests/ScratchFolder.h"
#include "tests/tutorial/TutorialPlay.h"

namespace ff::test {
namespace {

using nlohmann::json;

constexpr int kWheatSeeds = 9, kAppleSapling = 49, kWheat = 19, kJuicer = 44, kOrange = 35, kOrangeJuice = 31,
              kTomato = 11;

// One quest's beginning (after its conversation) and end, as the dumps show them.
struct QuestDumps {
    std::size_t started, done;
};

// The first-run screen's two dumps: as it opens, and with the choices made.
constexpr std::size_t kFirstRunDumps = 2;

std::string Play(TutorialPlay& p, std::vector<QuestDumps>& quests) {
    p.script =
        "frames 40\ndump\npress Lang0\npress Skin2\nframes 2\ndump\npress Start\nframes 60\n" + p.script;
    std::size_t dumps = kFirstRunDumps;
    auto started = [&] {
        p.Dump();
        quests.push_back({dumps++, 0});
    };
    auto done = [&] {
        p.Dump();
        quests.back().done = dumps++;
    };
    // 0. Five tiles with the hoe at the tile plot, where the hoe's ghost waits.
    p.Walk(TutorialPlay::kBeforeTheFarmer).Talk(4);
    started();
    p.Walk({54.5f, 47.5f}).Add("press ToolsAc\npress Hoe\nframes 2");
    for (int i = 0; i < 5; ++i) p.Add("press Place\nwait 7.5");
    done();
    // 1. The five seeds on the new tiles, from the far end so the farmer never stands on the next.
    p.ToTheFarmer().Talk(3);
    started();
    p.AwayTo({56.0f, 46.5f});
    for (const char* x : {"59.5", "58.5", "57.5", "56.5", "55.5"})
        p.Add(std::string("tap-ground ") + x + " 48.5\nframes 2\npress Plant\nwait 2.5");
    done();
    // 2. Six tomatoes with the sickle; the first and the sixth raise the farmer's level.
    p.ToTheFarmer().Talk(3);
    started();
    p.Add("press Orak\nframes 2").Walk({41.5f, 44.0f});
    p.Add("tap-ground 40 45\nwait 3.5\npress LevelClose");
    for (const char* tile : {"40 46", "40 47", "39 45", "39 46"})
        p.Add(std::string("tap-ground ") + tile + "\nwait 3.5");
    p.Add("tap-ground 39 47\nwait 3.5\npress LevelClose");
    done();
    // 3. The apple sapling from the backpack, planted in the sapling plot; then into the ring.
    p.ToTheFarmer().Talk(4);
    started();
    p.Walk({38.5f, 53.5f})
        .Add(
            "press ToolsKapa\npress InventoryButton\nframes 2\npress Slot1\nframes 2\npress Place\nframes 3\n"
            "press Place\nwait 12");
    p.at = {38.37f, 53.65f};  // he planted it from where he stood
    p.Walk({38.5f, 55.3f}).Add("wait 1");
    done();
    // 4. An orange from the orange tree.
    p.ToTheFarmer().Talk(4);
    started();
    p.Add("press ToolsAc\npress Orak\nframes 2").AwayTo({55.2f, 54.5f}).Add("tap-ground 57 57\nwait 4");
    done();
    // 5. The wheat into the cow barn's machine.
    p.ToTheFarmer().Talk(4);
    started();
    p.AwayTo({53.2f, 42.0f})
        .Add(
            "tap-ground 57 43\nframes 3\npress Open\nframes 3\npress PSlot2\nslide ProcessAmount 1\npress "
            "PutIn\n"
            "frames 2\npress ProcessorClose\nframes 2");
    done();
    // 6. The juicer, built with the mallet on its plot; then into the ring.
    p.ToTheFarmer().Talk(4);
    started();
    p.AwayTo({47.0f, 37.8f})
        .Add(
            "tap-ground 45 41\nframes 2\npress Mallet\npress ToolsKapa\npress InventoryButton\nframes 2\n"
            "press Slot2\nframes 2\npress Place\nframes 5\npress Place\nwait 14");
    p.at = {46.55f, 38.17f};  // beside the juicer he built
    p.Walk({46.2f, 39.1f}).Add("wait 1");
    done();
    // 7. The orange juiced and the juice taken out.
    p.ToTheFarmer().Talk(4);
    started();
    p.AwayTo({46.2f, 39.1f})
        .Add(
            "tap-ground 45 41\nframes 3\npress Open\nframes 3\npress PSlot1\nslide ProcessAmount 1\npress "
            "PutIn\n"
            "press processBaslat\nframes 3\nwait 61\npress Collect\nwait 1\npress ProcessorClose\nframes 2");
    done();
    // 8. The wave, swords out (the developer's kill-all ends it: the fight is the zombies' to test).
    p.ToTheFarmer().Talk(4);
    started();
    p.Add(
        "press ToolsAc\npress Sword\nframes 2\nwait 4\npress Attack1\nwait 1.5\npress KillAllZombies\nframes "
        "5");
    done();
    // 9. The farewell, and the farm.
    p.ToTheFarmer().Add("press Talk\nwait 3").Dump();
    ++dumps;
    p.Add("press Continue\nwait 3\npress Continue\nwait 3\npress Continue\nwait 3").Dump();
    ++dumps;
    p.Add("press Continue\nframes 40").Dump();
    return p.script;
}

const json& Tut(const json& dump) { return dump["Tutorial"]; }

bool Shows(const json& dump, const std::string& control) {
    for (const json& c : dump["ui"])
        if (c["name"] == control) return true;
    return false;
}

TEST(TutorialPlaythrough, ANewPlayerGoesFromTheFirstRunScreenThroughEveryQuestToTheFarm) {
    fftest::ScratchFolder scratch;
    const std::string data = scratch / "phone";
    TutorialPlay p;
    std::vector<QuestDumps> quests;
    const std::string script = Play(p, quests);
    const std::vector<json> dumps =
        fftest::RunGameScriptIn(data, script, "tutorial", "--pref DeveloperPanel=1");
    ASSERT_EQ(quests.size(), 9u);
    ASSERT_EQ(dumps.size(), kFirstRunDumps + 2 * quests.size() + 3) << "the run stopped early";

    // The first start opens the first-run screen: its languages, looks and ways on.
    {
        SCOPED_TRACE("the first-run screen");
        EXPECT_EQ(dumps[0]["scene"], 5);
        for (const char* control : {"Lang0", "Lang1", "Lang2", "Skin0", "Skin3", "Start", "SkipTutorial"})
            EXPECT_TRUE(Shows(dumps[0], control)) << control;
        EXPECT_EQ(dumps[0]["SaveSystem"]["TutorBitti"], false);
        EXPECT_EQ(dumps[1]["scene"], 5) << "a choice stays on the screen";
        EXPECT_EQ(dumps[1]["Diller"]["DIL"], 0);
        EXPECT_EQ(dumps[2]["scene"], 4) << "Start opens the tutorial";
    }

    // Each quest: its number, its tool, its gift and its instruction when it starts;
    // the next number, the banner and the way back to the farmer when it is done.
    const char* tools[] = {"Hoe", nullptr, "Orak", nullptr, "Orak", nullptr, "Mallet", nullptr, "Sword"};
    for (std::size_t q = 0; q < quests.size(); ++q) {
        SCOPED_TRACE("quest " + std::to_string(q));
        const json& start = Tut(dumps[quests[q].started]);
        EXPECT_EQ(start["GorevSayisi"], q);
        EXPECT_EQ(start["QuoteSayisi"], 0);
        EXPECT_EQ(start["dialogueShown"], false);
        for (const auto& [button, pressable] : start["pressable"].items())
            EXPECT_EQ(pressable.get<bool>(), tools[q] && button == tools[q]) << button;
        if (q < 8) {
            EXPECT_EQ(start["arrowTarget"]["name"], "QuestSpot" + std::to_string(q));
            EXPECT_EQ(start["cemberShown"], true);
        }
        const json& end = Tut(dumps[quests[q].done]);
        EXPECT_EQ(end["GorevSayisi"], q + 1);
        EXPECT_EQ(end["verildi"], false);
        EXPECT_EQ(end["arrowTarget"]["name"], "OldFarmer");
        EXPECT_EQ(end["arrowShown"], true);
        EXPECT_EQ(end["cemberShown"], true);
        EXPECT_EQ(end["ShortInfo"], "Go and talk to the old farmer.");
        for (const auto& [button, pressable] : end["pressable"].items())
            EXPECT_FALSE(pressable.get<bool>()) << button;
    }
    EXPECT_EQ(Tut(dumps[quests[0].started])["ShortInfo"],
              "Follow the arrow. Pick up your hoe and make 5 farmlands.");
    EXPECT_EQ(dumps[quests[0].done]["tiles"].size(), 9u + 5u) << "the tomatoes' nine and five new";
    EXPECT_EQ(CountOf(dumps[quests[1].started], kWheatSeeds), 5);
    EXPECT_EQ(CountOf(dumps[quests[1].done], kWheatSeeds), 0) << "all five planted";
    EXPECT_EQ(CountOf(dumps[quests[2].done], kTomato), 6);
    EXPECT_EQ(CountOf(dumps[quests[3].started], kAppleSapling), 1);
    EXPECT_EQ(dumps[quests[3].done]["saplings"].size(), 1u);
    EXPECT_EQ(CountOf(dumps[quests[4].done], kOrange), 1);
    EXPECT_EQ(CountOf(dumps[quests[5].started], kWheat), 10);
    EXPECT_EQ(CountOf(dumps[quests[6].started], kJuicer), 1);
    ASSERT_EQ(dumps[quests[6].done]["binalar"].size(), 1u) << "the juicer; the cow barn is the scene's own";
    EXPECT_EQ(CountOf(dumps[quests[7].done], kOrangeJuice), 1);
    EXPECT_EQ(CountOf(dumps[quests[7].done], kOrange), 0);
    const json& wave = dumps[quests[8].started];
    EXPECT_EQ(wave["ZombieSpawner"]["zombiler"], 5);
    EXPECT_EQ(Tut(wave)["verildi"], true) << "the wave is quest 8's gift";
    EXPECT_EQ(Tut(wave)["ShortInfo"],
              "Grab your sword and defeat all the zombies without damaging anything!");

    // The farewell: four lines, then the farm through the loader, for good.
    const json& farewell = dumps[dumps.size() - 3];
    EXPECT_EQ(Tut(farewell)["GorevSayisi"], 9);
    EXPECT_EQ(Tut(farewell)["message"], "Wow kid! You are truly strong!");
    EXPECT_EQ(Tut(dumps[dumps.size() - 2])["QuoteSayisi"], 4);
    const json& farm = dumps.back();
    SCOPED_TRACE("the farm after the farewell");
    EXPECT_EQ(farm["scene"], 1);
    EXPECT_EQ(farm["SceneLoader"]["toLoad"], 1);
    EXPECT_FALSE(farm.contains("Tutorial")) << "no tutorial on the farm";
    EXPECT_EQ(farm["Wardrobe"]["wearing"], 2) << "the look chosen on the first-run screen";

    const std::vector<json> next = fftest::RunGameScriptIn(data, "frames 40\ndump\n", "tutorial-next", "");
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(next[0]["scene"], 1) << "the loader opens the farm: the tutorial is done";
}

}  // namespace
}  // namespace ff::test

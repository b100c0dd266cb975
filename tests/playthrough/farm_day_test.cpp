// A day on the farm through the real game, played as a player would: till,
// plant, harvest, sell, buy a juicer in the town, place it, juice oranges,
// survive a wave, pause (which saves), quit; then the next start an hour later,
// where the crops, the tree and the machine have caught up and nothing else
// has changed. Every step ends in a dump, and a failure names its step.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common/records/SaveRecords.h"
#include "economy/Inventory.h"
#include "scenes/save/SaveFiles.h"
#include "tests/GameScript.h"
#include "tests/ScratchFolder.h"

namespace ff {
namespace {

using nlohmann::json;

constexpr int kPotatoSeeds = 0, kPotato = 10, kOrange = 35, kOrangeJuice = 31, kJuicer = 44,
              kAppleSapling = 49;

// A farmer of level 10 with gold to spend, potato seeds, oranges and an apple sapling, on a new farm.
void SaveTheFarmer(const std::string& folder) {
    std::filesystem::create_directories(folder);
    OyuncuData r;
    r.envanterKodları.fill(kEmptySlotCode);
    const int gifts[][2] = {{kPotatoSeeds, 5}, {kOrange, 5}, {kAppleSapling, 1}};
    for (int slot = 0; slot < 3; ++slot) {
        r.envanterKodları[slot] = gifts[slot][0];
        r.envanterMiktarlari[slot] = gifts[slot][1];
        r.envanterDoluMu[slot] = true;
    }
    r.Level = 10;
    r.XP = 0;
    r.MaxXP = 137;
    r.GOLD = 3000;
    r.MaxGOLD = 6000;
    r.Health = 100.0f;
    ASSERT_TRUE(SaveSingle<OyuncuData>(folder, r));
}

struct Step {
    const char* name;
    std::string lines;  // the player's doing; a dump follows
};

// The day, step by step (the stick's up is the camera's forward, turned 45 degrees from the world's axes).
const std::vector<Step>& TheDay() {
    static const std::vector<Step> day = {
        {"arrive", "frames 10"},
        {"till",
         "press ToolsAc\npress Hoe\ntap-ground 3 -2\nframes 2\npress Place\nwait 9\npress Place\nwait 9"},
        {"plant", "press Hoe\ntap-ground 3 -2\nframes 2\npress Plant\nwait 4"},
        {"harvest", "press Orak\ntap-ground 2 0\nwait 6\npress ToolsKapa\nframes 2"},
        {"sell",
         "press InventoryButton\nframes 2\npress Slot3\npress Sell\nslide SellAmount 1\npress Sat\nwait 2\n"
         "press EnvanterKapat\nframes 2"},
        {"buy in the town",
         "press ToTown\nframes 180\nstick 0.707 0.707\nwait 0.8\nstick -0.707 0.707\nwait 1.5\nstick 0 0\n"
         "wait 1\npress Talk\nwait 4\npress Shop\nframes 2\npress Product2\nframes 2\npress SatinAl\nwait 1"},
        {"place the juicer",
         "press ShopClose\nframes 2\npress ToFarm\nframes 180\npress ToolsAc\npress Mallet\npress ToolsKapa\n"
         "press InventoryButton\nframes 2\npress Slot3\nframes 2\npress Place\nframes 5\ntap-ground -3 6\n"
         "frames 5\npress Place\nwait 12"},
        // The wave's countdown runs on from the farm's first frame: 553 s are left here.
        {"wave comes", "press ToolsAc\npress Sword\nframes 2\nwait 555"},
        // Swords out as they rise; the developer's kill-all ends it (the fight is for the zombies' tests).
        {"survive the wave",
         "press Attack1\nwait 1\npress Attack1\nwait 1\npress KillAllZombies\nwait 3\npress Sword\nframes 2"},
        {"process",
         "tap-ground -3 6\nframes 3\npress Open\nframes 3\npress PSlot1\nslide ProcessAmount 1\npress PutIn\n"
         "press processBaslat\nframes 3\nwait 61\npress Collect\nwait 2\npress ProcessorClose\nframes 2"},
        // Plant asks which seed when the chosen slot holds none: the backpack opens, the seeds' Use plants.
        {"plant before leaving",
         "tap-ground 4 -2\nframes 2\npress Plant\nframes 2\npress Slot0\nframes 2\n"
         "press Use\nwait 4"},
        {"a sapling before leaving",
         "press ToolsKapa\npress InventoryButton\nframes 2\npress Slot2\nframes 2\npress Place\nframes 3\n"
         "tap-ground 0 -4\nframes 3\npress Place\nwait 12"},
        {"pause", "pause on"},
    };
    return day;
}

std::string Script() {
    std::string script;
    for (const Step& step : TheDay()) script += step.lines + "\ndump\n";
    return script + "quit\n";
}

int Count(const json& dump, int code) {
    int n = 0;
    for (const json& slot : dump["Envanter"]["slots"])
        if (slot["code"] == code) n += slot["ItemCount"].get<int>();
    return n;
}

const json* At(const json& list, float x, float z) {
    for (const json& entry : list)
        if (std::abs(entry["position"][0].get<float>() - x) < 0.6f &&
            std::abs(entry["position"][2].get<float>() - z) < 0.6f)
            return &entry;
    return nullptr;
}

int Gold(const json& dump) { return dump["GOLD"]["currentGOLD"].get<int>(); }

TEST(FarmDay, ADayOfFarmWorkIsKeptAndTheFarmCatchesUpAnHourLater) {
    fftest::ScratchFolder scratch;
    const std::string data = scratch / "phone";
    SaveTheFarmer(data);
    const std::vector<json> day = fftest::RunGameScriptIn(
        data, Script(), "farm-day", "--start-scene 1 --pref TutorBitti=1 --pref DeveloperPanel=1");
    ASSERT_EQ(day.size(), TheDay().size())
        << "the day stopped in the step '" << TheDay()[std::min(day.size(), TheDay().size() - 1)].name
        << "'; the controls before it: " << (day.empty() ? json() : day.back()["ui"]).dump();
    auto dump = [&](const char* name) -> const json& {
        for (std::size_t i = 0; i < TheDay().size(); ++i)
            if (std::string(TheDay()[i].name) == name) return day[i];
        ADD_FAILURE() << "no step " << name;
        return day[0];
    };
    const json& arrive = dump("arrive");
    {
        SCOPED_TRACE("arrive");
        ASSERT_EQ(arrive["scene"], 1);
        EXPECT_EQ(Gold(arrive), 3000);
        EXPECT_EQ(Count(arrive, kPotatoSeeds), 5);
    }
    const json& tilled = dump("till");
    {
        SCOPED_TRACE("till");
        EXPECT_EQ(tilled["tiles"].size(), arrive["tiles"].size() + 2);
        EXPECT_NE(At(tilled["tiles"], 3, -2), nullptr);
        EXPECT_NE(At(tilled["tiles"], 4, -2), nullptr);
    }
    {
        SCOPED_TRACE("plant");
        const json* potato = At(dump("plant")["crops"], 3, -2);
        ASSERT_NE(potato, nullptr);
        EXPECT_EQ((*potato)["cropKodu"], 0);
        EXPECT_EQ(Count(dump("plant"), kPotatoSeeds), 4);
    }
    {
        SCOPED_TRACE("harvest");
        EXPECT_EQ(Count(dump("harvest"), kPotato), 1);
        EXPECT_EQ(At(dump("harvest")["crops"], 2, 0), nullptr) << "the ripe potato is picked";
    }
    {
        SCOPED_TRACE("sell");
        EXPECT_EQ(Count(dump("sell"), kPotato), 0);
        EXPECT_EQ(Gold(dump("sell")), Gold(dump("harvest")) + 9) << "a potato sells for 9";
    }
    {
        SCOPED_TRACE("buy in the town");
        const json& bought = dump("buy in the town");
        EXPECT_EQ(bought["scene"], 2);
        EXPECT_EQ(Count(bought, kJuicer), 1);
        EXPECT_EQ(Gold(bought), Gold(dump("sell")) - 450) << "a juicer costs 450";
    }
    {
        SCOPED_TRACE("place the juicer");
        const json& placed = dump("place the juicer");
        EXPECT_EQ(placed["scene"], 1);
        ASSERT_EQ(placed["binalar"].size(), 1u);
        EXPECT_NE(At(placed["binalar"], -3, 6), nullptr);
        EXPECT_EQ(Count(placed, kJuicer), 0);
    }
    const json& processed = dump("process");
    {
        SCOPED_TRACE("process");
        EXPECT_EQ(Count(processed, kOrangeJuice), 1) << "one orange juiced and taken out";
        EXPECT_EQ(Count(processed, kOrange), 0);
        const json& juicer = processed["binalar"][0];
        EXPECT_EQ(juicer["unitInProcess"], true);
        EXPECT_EQ(juicer["INPUTCOUNT"], 3) << "one in the press, three waiting";
    }
    {
        SCOPED_TRACE("wave comes");
        const json& wave = dump("wave comes");
        EXPECT_EQ(wave["ZombieSpawner"]["waveAktif"], true);
        EXPECT_EQ(wave["ZombieSpawner"]["zombiler"], 5);
    }
    {
        SCOPED_TRACE("survive the wave");
        const json& after = dump("survive the wave");
        EXPECT_EQ(after["ZombieSpawner"]["zombiler"], 0);
        EXPECT_EQ(after["player"]["isDead"], false);
        EXPECT_GT(after["player"]["health"].get<float>(), 0.0f);
    }
    const json& leaving = dump("plant before leaving");
    {
        SCOPED_TRACE("plant before leaving");
        const json* potato = At(leaving["crops"], 4, -2);
        ASSERT_NE(potato, nullptr);
        EXPECT_LT((*potato)["currentStage"].get<int>(), 3);
    }
    {
        SCOPED_TRACE("a sapling before leaving");
        const json& sapling = dump("a sapling before leaving");
        EXPECT_EQ(sapling["saplings"].size(), 1u) << "the apple sapling planted";
        EXPECT_EQ(Count(sapling, kAppleSapling), 0);
    }
    const json& paused = dump("pause");
    {
        SCOPED_TRACE("pause");
        EXPECT_EQ(paused["SaveSystem"]["isApplicationPaused"], true);
    }

    // The next start, an hour after the farm was left (its saved exit time set an hour back from now,
    // as the day's own game time ran the game's clock ahead): the loader opens the farm as it was left.
    ASSERT_TRUE(LoadSingle<OfflineTimeData>(data).record) << "quitting the farm saves its exit time";
    ASSERT_TRUE(SaveSingle<OfflineTimeData>(
        data,
        OfflineTimeData{DateTime::FromLocal(std::chrono::system_clock::now() - std::chrono::hours(1))}));
    const std::vector<json> next =
        fftest::RunGameScriptIn(data, "frames 60\ndump\n", "farm-day-next", "--pref TutorBitti=1");
    ASSERT_EQ(next.size(), 1u) << "the next start stopped";
    const json& back = next[0];
    SCOPED_TRACE("the next start, an hour later");
    ASSERT_EQ(back["scene"], 1);
    // An hour, and the moments this start took to reach the farm (longer under the sanitizers).
    EXPECT_GE(back["SaveSystem"]["offlineTime"].get<int>(), 3600);
    EXPECT_LE(back["SaveSystem"]["offlineTime"].get<int>(), 3610);
    // Caught up: every crop ripe, the sapling a fruit tree, the juicer's oranges juiced.
    ASSERT_EQ(back["crops"].size(), paused["crops"].size());
    for (const json& crop : back["crops"]) EXPECT_EQ(crop["currentStage"], 3) << crop.dump();
    EXPECT_TRUE(back["saplings"].empty()) << back["saplings"].dump();
    EXPECT_EQ(back["fruits"].size(), paused["fruits"].size() + 1) << "the sapling grew into a tree";
    ASSERT_EQ(back["binalar"].size(), 1u);
    const json& juicer = back["binalar"][0];
    const json& left = paused["binalar"][0];
    EXPECT_EQ(juicer["INPUTCOUNT"], 0);
    EXPECT_EQ(juicer["OUTPUT"], kOrangeJuice);
    EXPECT_EQ(juicer["OUTPUTCOUNT"].get<int>(),
              left["OUTPUTCOUNT"].get<int>() + left["INPUTCOUNT"].get<int>());
    EXPECT_EQ(juicer["unitInProcess"], true) << "the orange in the press when the farm was left starts again";
    // Nothing else changed.
    for (const char* part : {"GOLD", "XP", "CASH"}) EXPECT_EQ(back[part], paused[part]) << part;
    EXPECT_EQ(back["Envanter"]["slots"], paused["Envanter"]["slots"]);
    EXPECT_EQ(back["tiles"], paused["tiles"]);
    EXPECT_EQ(back["wildTrees"], paused["wildTrees"]);
    EXPECT_EQ(back["decors"], paused["decors"]);
    EXPECT_EQ(juicer["position"], left["position"]);
    EXPECT_EQ(juicer["level"], left["level"]);
    for (std::size_t i = 0; i < back["crops"].size(); ++i)
        EXPECT_EQ(back["crops"][i]["position"], paused["crops"][i]["position"]);
}

}  // namespace
}  // namespace ff

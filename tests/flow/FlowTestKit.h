// Fixtures of the scene-flow tests: the real game on a headless engine with a
// scratch data folder, the save manager's step journal, and a fresh app run
// (the flow's static state back at its start values) for every engine made.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/Diller.h"
#include "common/records/SaveRecords.h"
#include "economy/Inventory.h"
#include "engine/Engine.h"
#include "engine/core/FileIO.h"
#include "engine/core/Log.h"
#include "engine/runner/StateDump.h"
#include "scenes/GameScenes.h"
#include "scenes/SaveSystem.h"
#include "scenes/SceneLoader.h"
#include "scenes/save/SaveFiles.h"
#include "tests/FrameStepper.h"
#include "tests/ScratchFolder.h"

namespace ff::test {

using Steps = std::vector<std::string>;

// A saved player who is well along: a few backpack slots, level 3, gold below
// a raised cap, some cash and a hurt farmer.
inline OyuncuData WellAlongPlayer() {
    OyuncuData r;
    r.envanterKodları.fill(kEmptySlotCode);
    r.envanterKodları[0] = 9;  // wheat seeds
    r.envanterMiktarlari[0] = 12;
    r.envanterKodları[5] = 19;  // a full stack of wheat
    r.envanterMiktarlari[5] = 30;
    r.envanterDoluMu[5] = true;
    r.envanterKodları[24] = 43;  // a stored cannery of level 2
    r.envanterMiktarlari[24] = 1;
    r.envanterLevelleri[24] = 2;
    r.envanterDoluMu[24] = true;
    r.XP = 7;
    r.MaxXP = 32;
    r.Level = 3;
    r.GOLD = 240;
    r.MaxGOLD = 400;
    r.Health = 64.0f;
    r.CASH = 17;
    return r;
}

inline Steps Join(std::initializer_list<Steps> parts) {
    Steps all;
    for (const Steps& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The steps every playing scene runs, in their order.
inline const Steps kWorldSaves = {"SaveBuilding", "SaveTiles", "SaveCrops", "SaveSaplings", "SaveFruits",
                                  "SaveTrees",    "SaveDecors", "SavePlayer"};
inline const Steps kFarmOnlySaves = {"SaveZombies", "SavePlayerPos", "SaveOfflineTime"};
inline const Steps kWorldLoads = {"LoadBuilding", "LoadTiles", "LoadCrops", "LoadSaplings", "LoadFruits",
                                  "LoadTrees",    "LoadDecors", "LoadPlayer"};

class FlowTest : public ::testing::Test {
   protected:
    Steps steps;                    // before the engine: its shutdown may still report
    fftest::ScratchFolder scratch;  // the data folder, removed after the engine is gone
    const std::string folder = scratch.Path();
    std::string runFolder;  // the data folder of the next run, when not `folder`
    std::unique_ptr<engine::LogCapture> log;
    std::unique_ptr<engine::Engine> engine;

    void SetUp() override {
        ASSERT_FALSE(folder.empty()) << "no scratch data folder";
        engine::Log::SetConsoleEcho(false);
        SaveSystem::stepJournal = [this](std::string_view step) { steps.emplace_back(step); };
    }

    void TearDown() override {
        engine.reset();
        log.reset();
        SaveSystem::stepJournal = nullptr;
        engine::StateDump::Clear();
        engine::Log::SetConsoleEcho(true);
    }

    // A new app run on the same data folder: the old engine goes, the flow's
    // statics are back at their start values, and the game is registered.
    engine::Engine& NewRun() {
        engine.reset();
        engine::EngineConfig config;
        config.dataFolder = runFolder.empty() ? folder : runFolder;
        engine = std::make_unique<engine::Engine>(config);
        RegisterGame(*engine);
        log = std::make_unique<engine::LogCapture>();
        steps.clear();
        return *engine;
    }

    void Start(int scene) {
        if (!engine) NewRun();
        ASSERT_TRUE(engine->Start(scene));
    }

    // The farm saved with no tiles and no wild trees, so that it opens without
    // the first day's field, trees and gift: only what a test puts there.
    void SaveABareFarm() {
        ASSERT_TRUE(SaveList<TileData>(folder, kFarmScene, std::span<const TileData>{}));
        ASSERT_TRUE(SaveList<TreeData>(folder, kFarmScene, std::span<const TreeData>{}));
    }

    void Frames(int n, float dt = fftest::kFrame) { fftest::StepFrames(*engine, n, dt); }

    // Runs frames until `scene` is active; false if it does not come within the limit.
    bool RunUntilScene(int scene, int maxFrames = 120) {
        return fftest::StepUntil(*engine, maxFrames, [&] { return Active() == scene; }) >= 0;
    }

    void Send(engine::AppEvent event) {
        engine->QueueAppEvent(event);
        Frames(1);
    }

    int Active() const { return engine->scenes.ActiveSceneIndex(); }

    Steps TakeSteps() { return std::exchange(steps, {}); }

    void Press(const std::string& control) {
        engine::GameObject* object = engine->world.Find(control);
        ASSERT_NE(object, nullptr) << control;
        ASSERT_NE(object->GetComponent<engine::Button>(), nullptr) << control;
        object->GetComponent<engine::Button>()->Click();
    }

    // The save files in the data folder (the preference store is not one, nor
    // the folder of last good copies).
    std::set<std::string> SaveFiles() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.is_regular_file() && entry.path().filename() != "preferences.json")
                names.insert(entry.path().filename().string());
        return names;
    }

    std::string Path(const std::string& name) const { return folder + "/" + name; }
};

}  // namespace ff::test

// A small scene for the level tests: a headless engine, a screen canvas, the
// sound player and the economy with its level-up screen, built from a tiny
// catalogue and level lists each test chooses, and a row of four shop buttons
// ("Shop0".."Shop3") that count their clicks, for the locks to cover.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/Sounds.h"
#include "common/UiKit.h"
#include "economy/ItemDatabase.h"
#include "economy/LevelContent.h"
#include "economy/OnLevelUp.h"
#include "economy/UnlockerScript.h"
#include "economy/XP.h"
#include "engine/Engine.h"
#include "engine/ui/EventSystem.h"
#include "scenes/EconomyScene.h"
#include "tests/FrameStepper.h"

namespace leveltest {

constexpr int kCatalogueSize = 12;
constexpr int kShopButtons = 4;

class LevelTest : public ::testing::Test {
   protected:
    engine::Engine engine;
    ff::ItemDatabase catalogue;
    ff::LevelContent levels;  // what the scene's level-up screen announces; set before Build
    engine::GameObject* canvas = nullptr;
    std::array<int, kShopButtons> clicks{};

    LevelTest() {
        const char* names[kCatalogueSize] = {"Potato Seeds", "Corn Seeds", "Pea Seeds",      "Cucumber Seeds",
                                             "Pear Sapling", "Cannery",    "Chicken Coop",   "Sheep Pen",
                                             "Juicer",       "Loom",       "Orange Sapling", "Fermenter"};
        for (int code = 0; code < kCatalogueSize; ++code) {
            ff::Item item;
            item.ItemKodu = code;
            item.ItemName = names[code];
            item.ItemNameTR = std::string(names[code]) + " (TR)";
            item.Icon = "icon_" + std::to_string(code);
            catalogue.Add(item);
        }
    }

    // Lists a level's items by code; none for an empty position.
    void Announce(int level, ff::LevelContent::Announced items) {
        levels.levels[static_cast<std::size_t>(level - 1)] = std::move(items);
    }

    // The scene, in one creation step as a scene builder makes it; `extra`
    // adds what a test needs (its locks) inside the same step.
    void Build(const std::function<void(engine::World&)>& extra = {}) {
        engine.audio.AddClip({"OnLevelUp", 44100, {}, 1.0f});
        engine.audio.AddClip({"Kapa", 44100, {}, 1.0f});
        engine::World& world = engine.world;
        world.BeginCreation();
        canvas = &ff::MakeScreenCanvas(world, "AnaCanvas");
        ff::BuildSounds(world);
        for (int i = 0; i < kShopButtons; ++i)
            ff::MakeButton(world, *canvas, "Shop" + std::to_string(i), "Buy",
                           ff::TopLeft(40.0f + 160.0f * static_cast<float>(i), 300.0f, 140.0f, 140.0f),
                           [this, i] { ++clicks[static_cast<std::size_t>(i)]; });
        ff::BuildEconomy(world, *canvas, catalogue, nullptr, &levels);
        if (extra) extra(world);
        world.EndCreation();
    }

    engine::GameObject& Shop(int i) { return *canvas->FindChild("Shop" + std::to_string(i)); }

    void Frames(int n) { fftest::StepFrames(engine, n); }

    static ff::XP& Xp() { return *ff::XP::instance; }
    static ff::OnLevelUp& Screen() { return *ff::OnLevelUp::instance; }

    // Credits exactly the experience that reaches `level` (one credit, so
    // every level on the way comes up in it), then lets the frame end.
    void CreditUpTo(int level) {
        int needed = Xp().MaxXP - Xp().currentXP;
        for (int l = Xp().currentLevel + 1, max = Xp().MaxXP + 15; l < level; ++l, max += 15) needed += max;
        Xp().XPKazan(needed);
        ASSERT_EQ(Xp().currentLevel, level);
        Frames(1);
    }

    bool ScreenShown() {
        engine::GameObject* screen = Screen().levelEkrani.Get();
        return screen && screen->ActiveSelf();
    }
    std::string LevelText() { return Xp().onleveluptext->text; }

    // The pictures shown, by position.
    std::vector<int> ShownPictures() {
        std::vector<int> shown;
        for (std::size_t i = 0; i < Screen().Unlockeds.size(); ++i)
            if (Screen().Unlockeds[i]->gameObject().ActiveSelf()) shown.push_back(static_cast<int>(i));
        return shown;
    }

    // What the MenuSource was told to play, in order.
    int LevelUpSounds() {
        int n = 0;
        for (const engine::AudioEvent& event : engine.audio.Recorder().events)
            if (event.clip == "OnLevelUp" && event.source == "MenuSource") ++n;
        return n;
    }

    // A finger's tap on the middle of a control, as the player makes it.
    void Tap(engine::GameObject& control) {
        glm::vec2 centre;
        ASSERT_TRUE(engine::EventSystem::ScreenCenterOf(control, centre)) << control.Name();
        engine.input.QueuePointer(true, centre);
        Frames(1);
        engine.input.QueuePointer(false, centre);
        Frames(1);
    }

    static std::vector<int> LockLevels() {
        std::vector<int> left;
        for (const ff::UnlockerScript* lock : ff::OnLevelUp::locks) left.push_back(lock->UnlockLevel);
        return left;
    }
};

}  // namespace leveltest

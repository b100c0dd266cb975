// The real town (or farm) scene in the test's own process, for what no script
// can reach yet: a shop panel is opened the way its shopkeeper will open it,
// and then worked as a finger would, through taps at the controls' middles.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "economy/XP.h"
#include "engine/runner/StateDump.h"
#include "engine/ui/EventSystem.h"
#include "scenes/MarketScene.h"
#include "tests/hud/HudGame.h"
#include "tests/market/MarketTestKit.h"

namespace markettest {

class TownMarket : protected ff::test::HudGame {
   protected:
    void Start(glm::ivec2 pixels, int scene) {
        MakeGame(false);
        AddMarketClips(*engine);
        ShowScene(pixels, scene);
    }

    // Every product open: a shop's locks look at the level the first time it opens.
    static void ReachEveryLevel() {
        if (ff::XP* xp = ff::XP::instance) xp->currentLevel = kEveryProductOpen;
    }
    static constexpr int kEveryProductOpen = 20;

    void Open(const char* shop) {
        engine::GameObject* panel = ff::ShopPanel(shop);
        ASSERT_NE(panel, nullptr) << shop;
        ff::OpenShop(*panel);
        fftest::StepFrames(*engine, 1);
    }

    // A tap at the control's middle; a control that is hidden or covered does not get it.
    void Press(const char* name) {
        engine::GameObject* control = engine->world.Find(name);
        ASSERT_NE(control, nullptr) << name;
        glm::vec2 centre;
        ASSERT_TRUE(engine::EventSystem::ScreenCenterOf(*control, centre)) << name;
        engine->input.QueuePointer(true, centre);
        fftest::StepFrames(*engine, 1);
        engine->input.QueuePointer(false, centre);
        fftest::StepFrames(*engine, 1);
    }

    // As a script's `slide`: the value the player dragged the slider to.
    void Slide(const char* name, float value) {
        engine::GameObject* control = engine->world.Find(name);
        ASSERT_NE(control, nullptr) << name;
        control->GetComponent<engine::Slider>()->SetValue(value);
        fftest::StepFrames(*engine, 1);
    }

    static nlohmann::json Dump() { return engine::StateDump::Build(); }

    static std::vector<std::string> ListedControls(const nlohmann::json& dump) {
        std::vector<std::string> names;
        for (const auto& c : dump["ui"]) names.push_back(c["name"]);
        return names;
    }

    bool Active(const char* name) { return engine->world.Find(name) != nullptr; }

    std::vector<std::string> Heard() {
        std::vector<std::string> heard;
        for (const engine::AudioEvent& e : engine->audio.Recorder().events)
            heard.push_back(e.source + ":" + e.clip);
        return heard;
    }
    void ForgetHeard() { engine->audio.Recorder().events.clear(); }
};

}  // namespace markettest

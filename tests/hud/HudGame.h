// The real game on a scratch data folder for the HUD tests, optionally with
// the developer panel's "Dev" button, on a screen of a given size; everything
// it changed (the screen size, the dump's parts, the toast, the log's echo)
// is put back when it goes.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "common/Tags.h"
#include "common/Toast.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/runner/StateDump.h"
#include "engine/ui/UiControls.h"
#include "player/ButtonController.h"
#include "scenes/GameScenes.h"
#include "tests/FrameStepper.h"
#include "tests/ScratchFolder.h"

namespace ff::test {

class HudGame {
   protected:
    void MakeGame(bool developerPanel = true) {
        engine::Log::SetConsoleEcho(false);
        engine::EngineConfig config;
        config.dataFolder = scratch.Path();
        engine = std::make_unique<engine::Engine>(config);
        if (developerPanel) engine->preferences.SetInt(kPrefDeveloperPanel, 1);
        RegisterGame(*engine);
    }
    // Starts `scene` on a screen of `pixels` and lets it settle.
    void ShowScene(glm::ivec2 pixels, int scene) {
        engine::Screen::SetPixelSize(pixels);
        ASSERT_TRUE(engine->Start(scene));
        fftest::StepFrames(*engine, 5);
        FreeTheTutorialsTools();
    }
    // The tutorial lets one tool at a time be taken; the HUD's looks are tried with all of them.
    void FreeTheTutorialsTools() {
        ButtonController* buttons = ButtonController::instance;
        if (!buttons || engine->scenes.ActiveSceneIndex() != kTutorialScene) return;
        for (engine::ObjectHandle tool :
             {buttons->Hoe, buttons->Axe, buttons->Orak, buttons->Sword, buttons->Mallet})
            if (engine::GameObject* button = tool.Get())
                button->GetComponent<engine::Button>()->interactable = true;
    }

    ~HudGame() {
        Toast::Clear();
        engine.reset();
        engine::StateDump::Clear();
        engine::Screen::SetSize(engine::Screen::kReferenceSize);
        engine::Log::SetConsoleEcho(true);
    }

    fftest::ScratchFolder scratch;
    std::unique_ptr<engine::Engine> engine;
};

}  // namespace ff::test

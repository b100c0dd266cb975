// The smallest scene the field work runs in: a 30 m ground, the script
// object, the main canvas, the farmer with his backpack and currencies, and
// the farm work (selection, the hoe's ghost, harvest, chopping, the strikes).
// It counts as the farm scene (index 1), without a save manager.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "common/Selection.h"
#include "economy/Envanter.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/runner/StateDump.h"
#include "engine/ui/UiControls.h"
#include "farming/PlantSeed.h"
#include "farming/TilledLand.h"
#include "player/ButtonController.h"
#include "player/PlayerController.h"
#include "scenes/EconomyScene.h"
#include "scenes/FarmWork.h"
#include "scenes/GameContent.h"
#include "scenes/GameScenes.h"
#include "scenes/PlayerScene.h"
#include "scenes/SceneKit.h"
#include "tests/FrameStepper.h"

namespace ff::test {

// `more` adds what a test's scene needs besides (the buildings, say).
inline engine::SceneDefinition TinyFieldScene(std::function<void(engine::World&, PlayingScene&)> more = {}) {
    return {"TinyField",
            [more = std::move(more)](engine::World& world) {
                MakeGround(world, {30.0f, 30.0f}, "ground_farm");
                MakeMainCamera(world, {0.0f, 15.0f, 2.0f}, 45.0f, 50.0f);
                PlayingScene scene;
                scene.scripts = &world.CreateObject("Scripts");
                scene.scripts->SetTag("Scripts");
                scene.canvas = &MakeScreenCanvas(world, "AnaCanvas");
                MakeButton(world, SafeAreaOf(world, *scene.canvas), "ToTown", "Town",
                           TopRight(0, 100, 120, 60), [] {});
                engine::GameObject& farmer = BuildPlayer(world, *scene.canvas, *scene.scripts, "ToTown", 14);
                BuildEconomy(world, *scene.canvas, Content().items, &farmer);
                AddFarmWork(world, scene, farmer);
                AddSaplingPlanting();
                if (more) more(world, scene);
            },
            {}};
}

class FieldTest : public ::testing::Test {
   protected:
    engine::Engine engine;

    void SetUp() override {
        ASSERT_TRUE(Content().loaded);
        engine.scenes.Register(kFarmScene,
                               TinyFieldScene([this](engine::World& world, PlayingScene&) { More(world); }));
        ASSERT_TRUE(engine.Start(kFarmScene));
        Frames(5);
    }
    virtual void More(engine::World&) {}

    void Frames(int n) { fftest::StepFrames(engine, n); }
    void Seconds(float s) { fftest::StepSeconds(engine, s); }
    template <class Done>
    bool Until(Done&& done, float maxSeconds = 20.0f) {
        return fftest::StepUntil(engine, fftest::FramesIn(maxSeconds), done) >= 0;
    }

    // A finger down and up again on the screen point where the camera sees `world`.
    void TapWorld(glm::vec3 world) {
        engine::Camera* camera = engine::Camera::Main();
        ASSERT_NE(camera, nullptr);
        glm::vec3 screen = camera->WorldToScreenPoint(world);
        ASSERT_GT(screen.z, 0.0f);
        engine.input.QueuePointer(true, {screen.x, screen.y});
        Frames(1);
        engine.input.QueuePointer(false, {screen.x, screen.y});
        Frames(1);
    }
    // What a finger on a button does.
    void Press(const char* name) {
        engine::GameObject* object = engine.world.Find(name);
        ASSERT_NE(object, nullptr) << name << " is not shown";
        glm::vec2 at;
        ASSERT_TRUE(engine::EventSystem::ScreenCenterOf(*object, at)) << name;
        engine.input.QueuePointer(true, at);
        Frames(1);
        engine.input.QueuePointer(false, at);
        Frames(1);
    }
    ButtonController& Buttons() { return *ButtonController::instance; }
    Envanter& Backpack() { return *Envanter::Instance; }
    glm::vec3 FarmerAt() const { return PlayerController::instance->transform().Position(); }
    void Give(int itemCode, int count) { Backpack().AddItem(*Content().items.ByCode(itemCode), count); }
    int CountOf(int itemCode) {
        int n = 0;
        for (const Slot& slot : Backpack().inventory->Slots)
            if (slot.item && slot.item->ItemKodu == itemCode) n += slot.ItemCount;
        return n;
    }
};

}  // namespace ff::test

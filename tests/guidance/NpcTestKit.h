// The smallest scene a talking character works in: the sound player (with
// clips of a second each), a stand-in main HUD and main camera, the character
// "Ayla" with its trigger ball, animator and NPCScript, its close-up camera,
// its dialogue with the answers and the typed label, its talk button with the
// show effect, and a farmer stand-in (a kinematic body tagged "Oyuncu") that a
// test moves in and out of the trigger.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/AnimatorParams.h"
#include "common/Sounds.h"
#include "common/Tags.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiControls.h"
#include "guidance/NPCScript.h"
#include "guidance/ShowScale.h"
#include "player/PlayerController.h"
#include "tests/FrameStepper.h"

namespace ff::test {

class NpcTest : public ::testing::Test {
   protected:
    static constexpr glm::vec3 kFarAway{10.0f, 0.0f, 0.0f};
    static constexpr glm::vec3 kBeside{1.0f, 0.0f, 0.0f};  // inside the 2 m trigger

    engine::Engine engine;
    NPCScript* npc = nullptr;
    engine::GameObject* hud = nullptr;
    engine::GameObject* mainCamera = nullptr;
    engine::GameObject* closeUp = nullptr;
    engine::GameObject* dialogue = nullptr;
    engine::GameObject* answers = nullptr;
    engine::GameObject* button = nullptr;
    engine::GameObject* farmer = nullptr;
    engine::Text* label = nullptr;
    engine::Animator* animator = nullptr;

    void SetUp() override {
        for (const char* clip : {"Button3", "Konusma", "Pick", "Ac", "Kapa", "Collect"})
            engine.audio.AddClip({clip, 44100, {}, 1.0f});
        BuildSounds(engine.world);
        engine::World& world = engine.world;
        world.BeginCreation();
        hud = &world.CreateObject("AnaCanvas");
        PlayerController::AnaCanvas = hud->Handle();
        mainCamera = &world.CreateObject("Main Camera");
        mainCamera->SetTag(kTagMainCamera);
        mainCamera->AddComponent<engine::Camera>();
        MakeCharacter(world);
        farmer = &Mover(world, "Farmer", kTagOyuncu);
        world.EndCreation();
        Frames(1);
    }

    // A body that a test carries about, as the farmer's own code moves him.
    engine::GameObject& Mover(engine::World& world, const char* name, const char* tag) {
        engine::GameObject& body = world.CreateObject(name);
        body.SetTag(tag);
        body.transform().SetPosition(kFarAway);
        body.AddComponent<engine::Collider>().shape =
            engine::Collider::Capsule(0.35f, 1.8f, {0.0f, 0.9f, 0.0f});
        body.AddComponent<engine::Rigidbody>().SetKinematic(true);
        return body;
    }

    void Frames(int n, float dt = fftest::kFrame) { fftest::StepFrames(engine, n, dt); }
    void Seconds(float s) { fftest::StepSeconds(engine, s); }
    // Puts a body somewhere and lets the physics see it there.
    void MoveTo(engine::GameObject& body, glm::vec3 at) {
        body.transform().SetPosition(at);
        Frames(2);
    }

    int Heard(const char* clip) {
        const auto& events = engine.audio.Recorder().events;
        return static_cast<int>(std::count_if(events.begin(), events.end(),
                                              [&](const engine::AudioEvent& e) { return e.clip == clip; }));
    }
    int VoicesOn(const char* source) {
        return engine.audio.VoiceCountOf(
            engine.world.Find(source)->GetComponent<engine::AudioSource>()->Id());
    }
    bool Waving() const { return animator->GetBool(kAnimIsWaving); }
    bool TalkingPose() const { return animator->GetBool(kAnimIsTalking); }
    float ButtonScale() const { return button->transform().LocalScale().x; }

   private:
    void MakeCharacter(engine::World& world) {
        engine::GameObject& character = world.CreateObject("Ayla");
        auto& zone = character.AddComponent<engine::Collider>();
        zone.shape = engine::Collider::Sphere(2.0f, {0.0f, 1.0f, 0.0f});
        zone.isTrigger = true;
        animator = &character.AddComponent<engine::Animator>();
        npc = &character.AddComponent<NPCScript>();
        closeUp = &world.CreateObject("Kamerasi", &character.transform());
        closeUp->AddComponent<engine::Camera>().depth = 1;
        closeUp->SetActive(false);
        dialogue = &world.CreateObject("AraCanvas");
        label = &world.CreateObject("konusma", &dialogue->transform()).AddComponent<engine::Text>();
        answers = &world.CreateObject("Answers", &dialogue->transform());
        answers->SetActive(false);
        dialogue->SetActive(false);
        button = &world.CreateObject("Talk");
        button->AddComponent<ShowScale>();
        button->transform().SetLocalScale(glm::vec3(0.0f));
        button->SetActive(false);
        npc->AraCanvas = dialogue->Handle();
        npc->Kamerasi = closeUp->Handle();
        npc->Answers = answers->Handle();
        npc->Butonu = button->Handle();
        npc->konusma = label;
    }
};

}  // namespace ff::test

// The smallest places animals live in: a lone animal with its walker and
// animator (the wander alone), or a pen made by AddAnimals on a ground, with
// the gate's sound clip and a farmer stand-in (a kinematic body tagged
// "Oyuncu") that a test carries up to the gate.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/AnimatorParams.h"
#include "common/Tags.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "farming/ChickenScript.h"
#include "farming/Pens.h"
#include "farming/YardWalker.h"
#include "tests/FrameStepper.h"

namespace ff::test {

// A ground and a pen made by AddAnimals at a place and turn, with the gate's sound.
inline engine::GameObject& MakePen(engine::Engine& engine, AnimalKind kind, glm::vec3 at, float yaw) {
    engine.audio.AddClip({"Gate", 44100, {}, 1.0f});
    engine::World& world = engine.world;
    world.BeginCreation();
    engine::GameObject& ground = world.CreateObject("Ground");
    ground.SetTag(kTagZemin);
    ground.AddComponent<engine::Collider>().shape = engine::Collider::Box({60, 1, 60}, {0, -0.5f, 0});
    engine::GameObject& pen = world.CreateObject("Pen");
    pen.transform().SetPosition(at);
    pen.transform().SetEulerAngles({0.0f, yaw, 0.0f});
    AddAnimals(world, pen, kind);
    world.EndCreation();
    return pen;
}

// A body that a test carries about, as the farmer's own code moves him.
inline engine::GameObject& MakeFarmerStandIn(engine::Engine& engine) {
    engine::World& world = engine.world;
    world.BeginCreation();
    engine::GameObject& body = world.CreateObject("Farmer");
    body.SetTag(kTagOyuncu);
    body.transform().SetPosition({40.0f, 0.0f, 40.0f});
    body.AddComponent<engine::Collider>().shape = engine::Collider::Capsule(0.35f, 1.8f, {0.0f, 0.9f, 0.0f});
    body.AddComponent<engine::Rigidbody>().SetKinematic(true);
    world.EndCreation();
    return body;
}

class AnimalTest : public ::testing::Test {
   protected:
    engine::Engine engine;

    void Frames(int n, float dt = fftest::kFrame) { fftest::StepFrames(engine, n, dt); }
    void Seconds(float s, float dt = fftest::kFrame) { fftest::StepSeconds(engine, s, dt); }

    // A chicken at `at` with its own waypoints, under no pen.
    ChickenScript& LoneChicken(glm::vec3 at, std::vector<glm::vec3> waypoints) {
        engine::World& world = engine.world;
        world.BeginCreation();
        engine::GameObject& bird = world.CreateObject("Chicken");
        bird.transform().SetLocalPosition(at);
        auto& animator = bird.AddComponent<engine::Animator>();
        auto& walker = bird.AddComponent<YardWalker>();
        walker.SetEnabled(false);
        auto& chicken = bird.AddComponent<ChickenScript>();
        chicken.waypoints = std::move(waypoints);
        chicken.tavuk = &walker;
        chicken.animator = &animator;
        world.EndCreation();
        return chicken;
    }

    engine::GameObject& Pen(AnimalKind kind, glm::vec3 at, float yaw) {
        return MakePen(engine, kind, at, yaw);
    }
    engine::GameObject& Farmer() { return MakeFarmerStandIn(engine); }

    static std::vector<engine::GameObject*> AnimalsOf(engine::GameObject& pen) {
        std::vector<ChickenScript*> scripts;
        pen.GetComponentsInChildren(scripts);
        std::vector<engine::GameObject*> animals;
        for (ChickenScript* s : scripts) animals.push_back(&s->gameObject());
        return animals;
    }

    int Heard(const char* clip) {
        const auto& events = engine.audio.Recorder().events;
        return static_cast<int>(std::count_if(events.begin(), events.end(),
                                              [&](const engine::AudioEvent& e) { return e.clip == clip; }));
    }
};

// What an animal is doing, as its animator shows it.
enum class Doing { Walking, Eating, Idle, Nothing };

inline Doing DoingOf(const ChickenScript& animal) {
    const engine::Animator* a = animal.animator.Get();
    if (a->GetBool(kAnimAnimalWalking)) return Doing::Walking;
    if (a->GetBool(kAnimAnimalEating)) return Doing::Eating;
    if (a->GetBool(kAnimAnimalIdle)) return Doing::Idle;
    return Doing::Nothing;
}

// A stretch of frames in which the animal kept doing one thing.
struct Stretch {
    Doing doing;
    float seconds;
};

}  // namespace ff::test

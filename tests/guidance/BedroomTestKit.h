// The smallest scene the bed and the wardrobe work in: a ground, the main camera, the farmer
// (kept within 30 m of the origin) with his heads-up canvas, and the bed and
// the wardrobe as the farm stands them (or the bed elsewhere, turned), with
// their zones, buttons and the wardrobe's display. A stand-in zombie (a
// kinematic body tagged "BasicEnemy") can be walked into a zone.
#pragma once

#include <gtest/gtest.h>

#include "common/SceneIds.h"
#include "common/Tags.h"
#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "guidance/BedScript.h"
#include "guidance/WardrobeScript.h"
#include "player/PlayerController.h"
#include "scenes/BedroomScene.h"
#include "scenes/PlayerScene.h"
#include "scenes/PlayingScene.h"
#include "scenes/SceneKit.h"
#include "tests/FrameStepper.h"

namespace ff::test {

struct Placement {
    glm::vec3 at;
    float yaw;
};

inline constexpr Placement kFarmsBed{{-5.6f, 0.0f, 16.0f}, 180.0f};
inline constexpr Placement kFarmsWardrobe{{-5.6f, 0.0f, 18.6f}, -90.0f};

class BedroomTest : public ::testing::Test {
   protected:
    engine::Engine engine;
    PlayerController* farmer = nullptr;
    BedScript* bed = nullptr;
    WardrobeScript* wardrobe = nullptr;

    void SetUp() override { Build(kFarmsBed); }

    void Build(Placement bedAt) {
        engine.scenes.Register(kFarmScene,
                               {"Bedroom",
                                [bedAt](engine::World& world) {
                                    MakeGround(world, {60.0f, 60.0f}, "ground_farm");
                                    MakeMainCamera(world, {0.0f, 15.0f, 2.0f}, 45.0f, 40.0f);
                                    Furniture(world, "Bed", bedAt, {1.0f, 0.8f, 2.0f});
                                    Furniture(world, "Wardrobe", kFarmsWardrobe, {1.2f, 2.0f, 0.6f});
                                    engine::GameObject& scripts = world.CreateObject("Scripts");
                                    scripts.SetTag(kTagScripts);
                                    PlayingScene scene;
                                    scene.scripts = &scripts;
                                    scene.canvas = &MakeScreenCanvas(world, "AnaCanvas");
                                    engine::GameObject& farmer =
                                        BuildPlayer(world, *scene.canvas, scripts, "ToTown", 30);
                                    AddBedAndWardrobe(world, scene, farmer);
                                },
                                {}});
        ASSERT_TRUE(engine.Start(kFarmScene));
        Frames(2);
        farmer = PlayerController::instance;
        bed = engine.world.Find("BedZone")->GetComponent<BedScript>();
        wardrobe = engine.world.Find("WardrobeZone")->GetComponent<WardrobeScript>();
        ASSERT_TRUE(farmer && bed && wardrobe);
        PlaceFarmer({0.0f, 0.0f, 0.0f});
    }

    static void Furniture(engine::World& world, const char* name, Placement p, glm::vec3 size) {
        engine::GameObject& piece = world.CreateObject(name);
        piece.transform().SetPosition(p.at);
        piece.transform().SetEulerAngles({0.0f, p.yaw, 0.0f});
        piece.AddComponent<engine::Collider>().shape =
            engine::Collider::Box(size, {0.0f, size.y * 0.5f, 0.0f});
    }

    void Frames(int n) { fftest::StepFrames(engine, n); }
    void Seconds(float s) { fftest::StepSeconds(engine, s); }

    // Carries a body somewhere and lets the physics see it there.
    void Carry(engine::GameObject& body, glm::vec3 at) {
        body.transform().SetPosition(at);
        Frames(3);
    }
    void PlaceFarmer(glm::vec3 at) { Carry(farmer->gameObject(), at); }
    engine::GameObject& Zombie(glm::vec3 at) {
        engine.world.BeginCreation();
        engine::GameObject& z = engine.world.CreateObject("ZombieStandIn");
        z.SetTag(kTagBasicEnemy);
        z.AddComponent<engine::Collider>().shape = engine::Collider::Capsule(0.35f, 1.8f, {0.0f, 0.9f, 0.0f});
        z.AddComponent<engine::Rigidbody>().SetKinematic(true);
        engine.world.EndCreation();
        Carry(z, at);
        return z;
    }

    glm::vec3 FarmerAt() const { return farmer->transform().Position(); }
    float FarmerHeading() const { return farmer->transform().EulerAngles().y; }
    static bool Shown(engine::ObjectHandle h) {
        const engine::GameObject* o = h.Get();
        return o && o->ActiveSelf();
    }
    engine::Collider& Capsule() const { return *farmer->gameObject().GetComponent<engine::Collider>(); }
};

// Headings compared as directions: 180 and -180 are one.
inline float HeadingGap(float a, float b) {
    float d = std::fmod(std::fabs(a - b), 360.0f);
    return std::min(d, 360.0f - d);
}

}  // namespace ff::test

// The dash in real physics steps: the farmer standing on the ground dashes
// forward; a building wall in the way stops the dash where the bodies touch,
// while a zombie in the way is passed through to the full distance.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "player/ButtonController.h"
#include "player/PlayerController.h"
#include "scenes/GameScenes.h"
#include "scenes/SceneKit.h"
#include "tests/FrameStepper.h"
#include "tests/player/TinyFarmerScene.h"

namespace ff {
namespace {

constexpr float kObstacleAt = 2.5f;  // metres ahead of the farmer (+Z)

// A ground, the farmer at the origin facing +Z, and one obstacle across its path.
engine::SceneDefinition DashScene(const char* obstacleTag) {
    return test::TinyFarmerScene([obstacleTag](engine::World& world) {
        MakeGround(world, {20.0f, 20.0f}, "ground_farm");
        engine::GameObject& obstacle = world.CreateObject("Obstacle");
        obstacle.SetTag(obstacleTag);
        obstacle.transform().SetPosition({0.0f, 0.0f, kObstacleAt});
        obstacle.AddComponent<engine::Collider>().shape =
            engine::Collider::Box({4.0f, 2.0f, 0.4f}, {0.0f, 1.0f, 0.0f});
    });
}

float DashEndZ(const char* obstacleTag) {
    engine::Engine engine;
    engine.scenes.Register(kFarmScene, DashScene(obstacleTag));
    EXPECT_TRUE(engine.Start(kFarmScene));
    fftest::StepFrames(engine, 30);  // stand on the ground
    EXPECT_TRUE(PlayerController::isGrounded);
    ButtonController::instance->launchDistance = 5.0f;
    ButtonController::instance->LaunchPlayer();
    fftest::StepFrames(engine, 90);  // the dash lasts 1 s
    return PlayerController::instance->transform().Position().z;
}

TEST(DashInPhysics, AWallStopsTheDashWhereTheFarmerTouchesIt) {
    float z = DashEndZ("Building");
    EXPECT_LT(z, kObstacleAt) << "the farmer stays on its side of the wall";
    EXPECT_GT(z, kObstacleAt - 1.0f) << "it dashed up to the wall";
}

TEST(DashInPhysics, AZombieInTheWayDoesNotStopTheDash) { EXPECT_NEAR(DashEndZ("BasicEnemy"), 5.0f, 0.05f); }

}  // namespace
}  // namespace ff

// The health bar over something the zombies eat: hidden while it is whole
// (a field of full bars would hide the crops), shown from the first bite on.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "player/HealthScript.h"
#include "tests/FrameStepper.h"

namespace {

TEST(HealthBarTest, ShowsFromTheFirstBiteOn) {
    engine::Engine engine;
    engine::World& world = engine.world;
    world.BeginCreation();
    engine::GameObject& crop = world.CreateObject("Crop");
    ff::HealthScript& health = ff::AddHealth(crop, 1, 0.8f);
    world.EndCreation();
    fftest::StepFrames(engine, 1);
    engine::GameObject* bar = crop.FindChild("HealthBars");
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->ActiveSelf()) << "a whole crop shows no bar";
    health.HasarYe(35);
    fftest::StepFrames(engine, 1);
    EXPECT_TRUE(bar->ActiveSelf());
    EXPECT_FLOAT_EQ(health.Health, 65.0f);
}

}  // namespace

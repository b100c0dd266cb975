// Tool modes: a mode keeper publishes itself as it wakes, the buttons switch
// it through ToolModes, and a ghost is watched only while its mode is on.
#include <gtest/gtest.h>

#include "buildings/BuildingKoy.h"
#include "engine/Engine.h"
#include "farming/Harvest.h"
#include "farming/TilledLandKoy.h"

namespace ff {
namespace {

class ToolModesTest : public ::testing::Test {
   protected:
    // The engine is declared before the scripts object because members are initialised in order
    // and the object is made in this engine's world.
    engine::Engine engine;
    engine::GameObject& scripts = engine.world.CreateObject("Scripts");
};

TEST_F(ToolModesTest, AKeeperIsPublishedUnderBothNamesAndWithdrawnWhenItGoes) {
    // No frame runs between adding the component and the checks, so publishing has to happen
    // within AddComponent.
    auto& tilled = scripts.AddComponent<TilledLandKoy>();
    EXPECT_EQ(TilledLandKoy::Instance, &tilled);
    EXPECT_EQ(TilledLandKoy::instance, &tilled);
    EXPECT_EQ(ToolModes::Keeper(FarmMode::TilledLand), &tilled);
    EXPECT_EQ(ToolModes::Keeper(FarmMode::Harvest), nullptr);
    engine.world.Destroy(scripts);
    // Withdrawal is checked after a frame, which gives the world the chance to carry out the
    // destruction.
    engine.Frame(1.0f / 60.0f);
    EXPECT_EQ(TilledLandKoy::Instance, nullptr);
    EXPECT_EQ(ToolModes::Keeper(FarmMode::TilledLand), nullptr);
}

TEST_F(ToolModesTest, SwitchingTurnsOnlyThatModesKeeperOnAndOffAndAMissingKeeperIsIgnored) {
    auto& harvest = scripts.AddComponent<Harvest>();
    auto& building = scripts.AddComponent<BuildingKoy>();
    // Both keepers start switched off, so the one found on afterwards was turned on by Switch and
    // the other was left alone.
    harvest.SetEnabled(false);
    building.SetEnabled(false);
    ToolModes::Switch(FarmMode::Harvest, true);
    ToolModes::Switch(FarmMode::TilledLand, true);  // no keeper in this scene
    EXPECT_TRUE(harvest.Enabled());
    EXPECT_FALSE(building.Enabled());
    EXPECT_TRUE(ToolModes::IsOn(FarmMode::Harvest));
    EXPECT_FALSE(ToolModes::IsOn(FarmMode::TilledLand));
    ToolModes::Switch(FarmMode::Harvest, false);
    EXPECT_FALSE(harvest.Enabled());
}

TEST_F(ToolModesTest, AGhostStandsWhereItIsOnlyWhileItsModeIsOn) {
    auto& building = scripts.AddComponent<BuildingKoy>();
    engine::GameObject& ghost = engine.world.CreateObject("Ghost");
    // The ghost stands away from the origin because the origin is also the answer for no ghost; at
    // zero the two could not be told apart.
    ghost.transform().SetPosition({2.0f, 0.0f, 3.0f});
    building.gecici = ghost.Handle();
    EXPECT_EQ(ToolModes::GhostPosition(FarmMode::Building), glm::vec3(2.0f, 0.0f, 3.0f));
    building.SetEnabled(false);
    EXPECT_EQ(ToolModes::GhostPosition(FarmMode::Building), glm::vec3(0.0f));
    // The mode goes back on before the ghost is destroyed, so the last zero comes from the dead
    // handle and not from the mode being off.
    building.SetEnabled(true);
    engine.world.Destroy(ghost);
    engine.Frame(1.0f / 60.0f);
    EXPECT_EQ(ToolModes::GhostPosition(FarmMode::Building), glm::vec3(0.0f))
        << "a ghost that went reads as none";
}

}  // namespace
}  // namespace ff

// A farmer saved while he sleeps comes back beside the bed, where he gets up,
// not inside it.
#include <gtest/gtest.h>

#include "guidance/BedScript.h"
#include "player/PlayerController.h"
#include "tests/flow/FlowTestKit.h"

namespace ff::test {
namespace {

// Puts the farmer through one sleep in the farm scene and reads his saved position back after each
// of two pauses. The first pause comes while he lies at the rest spot and must yield the wake-up
// spot; the second comes after waking and must yield the place he was moved to.
class BedSaveTest : public FlowTest {};

TEST_F(BedSaveTest, AFarmerSavedAsleepIsSavedWhereHeGetsUp) {
    Start(kFarmScene);
    Frames(2);
    BedScript* bed = BedScript::occupied;
    EXPECT_EQ(bed, nullptr) << "nobody sleeps yet";
    engine::GameObject* zone = engine->world.Find("BedZone");
    ASSERT_NE(zone, nullptr) << "the farm has its bed";
    bed = zone->GetComponent<BedScript>();
    bed->Sleep();
    fftest::StepSeconds(*engine, BedScript::kLieDownSeconds + BedScript::kSettleSeconds + 0.1f);
    // He has to be lying at the rest spot by now, or matching the wake-up spot below would prove
    // nothing.
    ASSERT_LT(
        glm::distance(PlayerController::instance->transform().Position(), bed->Spot(BedScript::kRestSpot)),
        1e-3f);
    Send(engine::AppEvent::Pause);
    auto saved = LoadSingle<PlayerPosData>(folder).record;
    ASSERT_TRUE(saved);
    const glm::vec3 up = bed->Spot(BedScript::kWakeUpSpot);
    EXPECT_FLOAT_EQ(saved->position[0], up.x);
    EXPECT_FLOAT_EQ(saved->position[2], up.z);

    bed->WakeUp();
    PlayerController::instance->transform().SetPosition({3.0f, 0.0f, -4.0f});
    Frames(1);
    Send(engine::AppEvent::Pause);
    saved = LoadSingle<PlayerPosData>(folder).record;
    EXPECT_NEAR(saved->position[0], 3.0f, 0.1f) << "awake, he is saved where he stands";
}

}  // namespace
}  // namespace ff::test

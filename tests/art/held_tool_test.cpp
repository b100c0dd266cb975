// A tool in the farmer's hand: its grip sits on the posed hand part and it
// follows the right arm through a swing, while an object that is not attached,
// or whose holder has no such part, keeps its own world transform.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/render/CharacterPose.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelData.h"
#include "tests/FrameStepper.h"

namespace engine {
namespace {

class HeldTool : public testing::Test {
   protected:
    void SetUp() override {
        std::vector<std::string> errors;
        ASSERT_TRUE(models.LoadFolder(FF_SOURCE_DIR "/assets/models", errors));
        farmer = &engine.world.CreateObject("Farmer");
        farmer->transform().SetPosition({3.0f, 0.0f, -2.0f});
        farmer->transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
        farmer->AddComponent<MeshRenderer>().model = "farmer";
        tool = &engine.world.CreateObject("Tool", &farmer->transform());
        look = &tool->AddComponent<MeshRenderer>();
        look->model = "hoe";
        look->attachTo = "hand";
    }

    glm::vec3 GripOf() {
        glm::mat4 m;
        EXPECT_TRUE(AttachedWorldMatrix(*look, models, m));
        return glm::vec3(m[3]);
    }
    glm::vec3 PosedHand(const PoseClock& clock) {
        const ModelData& model = *models.Find("farmer");
        glm::mat4 hand = PosedPartTransform(model, FindPartWithRole(model, "hand"), clock);
        return glm::vec3(farmer->transform().LocalToWorld() * hand[3]);
    }

    Engine engine;
    ModelLibrary models;
    GameObject* farmer = nullptr;
    GameObject* tool = nullptr;
    MeshRenderer* look = nullptr;
};

TEST_F(HeldTool, SitsOnTheHandOfTheStandingFarmer) {
    PoseClock now = PoseClockOf(*farmer);
    glm::vec3 grip = GripOf();
    glm::vec3 hand = PosedHand(now);
    EXPECT_NEAR(glm::distance(grip, hand), 0.0f, 1e-4f);
    EXPECT_GT(grip.y, 0.5f);  // at hand height, not at the farmer's feet
    EXPECT_LT(grip.y, 1.2f);
}

TEST_F(HeldTool, RisesWithTheArmInTheMiddleOfASwing) {
    PoseClock rest;
    PoseClock swing{"Slash", 0.0f, 0.6f};  // the arm at the top of its lift
    EXPECT_GT(PosedHand(swing).y, PosedHand(rest).y + 0.5f);

    auto controller = std::make_shared<AnimatorController>();
    controller->clips = {{"Idle", 1.0f, true, {}}, {"Slash", 1.0f, false, {}}};
    controller->rules = {{AnimatorRule::When::Trigger, "Attack1", "Slash"}};
    controller->defaultClip = "Idle";
    Animator& animator = farmer->AddComponent<Animator>();
    animator.controller = controller;
    animator.SetTrigger("Attack1");
    fftest::StepFrames(engine, 36);
    ASSERT_EQ(animator.CurrentClip(), "Slash");
    EXPECT_NEAR(glm::distance(GripOf(), PosedHand(PoseClockOf(*farmer))), 0.0f, 1e-4f);
    EXPECT_GT(GripOf().y, PosedHand(rest).y + 0.5f);
}

TEST_F(HeldTool, KeepsItsOwnTransformWhenNotAttachedOrTheHolderHasNoSuchPart) {
    look->attachTo.clear();
    glm::mat4 m;
    EXPECT_FALSE(AttachedWorldMatrix(*look, models, m));
    look->attachTo = "tail";
    EXPECT_FALSE(AttachedWorldMatrix(*look, models, m));
    look->attachTo = "hand";
    farmer->GetComponent<MeshRenderer>()->model = "rock";
    EXPECT_FALSE(AttachedWorldMatrix(*look, models, m));
}

}  // namespace
}  // namespace engine

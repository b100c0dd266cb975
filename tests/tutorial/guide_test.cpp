// The tutorial's companions on their own: the guide arrow turning away from
// what it points at, the bouncing pointer and the finish panel's pop and finish.
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <vector>

#include "common/Tags.h"
#include "common/UiKit.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "guidance/RotatorClamper.h"
#include "guidance/ShowPop2.h"
#include "guidance/TargetPointer.h"
#include "tests/FrameStepper.h"

namespace ff::test {
namespace {

// Checks three small components by building a scene by hand, stepping the engine and reading what
// they leave in the transforms. SetUp opens the world's creation phase and adds a tagged main
// camera at (0, 10, -10). A test then adds and configures its own objects and calls Begin, which
// closes that phase, before it steps any frame.
class GuideTest : public ::testing::Test {
   protected:
    engine::Engine engine;
    engine::GameObject* camera = nullptr;

    void SetUp() override {
        engine.world.BeginCreation();
        camera = &engine.world.CreateObject("Main Camera");
        camera->SetTag(kTagMainCamera);
        camera->AddComponent<engine::Camera>();
        camera->transform().SetPosition({0.0f, 10.0f, -10.0f});
    }
    void Begin() { engine.world.EndCreation(); }
    void Frames(int n) { fftest::StepFrames(engine, n); }
};

TEST_F(GuideTest, TheArrowTurnsItsForwardAxisAwayFromItsTargetSoItsTipFacesIt) {
    engine::GameObject& arrow = engine.world.CreateObject("Arrow");
    arrow.transform().SetPosition({1.0f, 3.0f, 1.0f});
    auto& clamper = arrow.AddComponent<RotatorClamper>();
    engine::GameObject& spot = engine.world.CreateObject("Spot");
    // Straight ahead of the arrow along +z, so turning away from it must give a forward of -z.
    spot.transform().SetPosition({1.0f, 3.0f, 6.0f});
    clamper.target = spot.Handle();
    Begin();
    Frames(1);
    glm::vec3 forward = arrow.transform().Forward();
    EXPECT_NEAR(forward.z, -1.0f, 1e-4f) << "away from the spot";
    // From the arrow at (1, 3, 1) the spot at (1, 0, 4) lies towards (0, -3, 3), so the forward
    // expected below is the opposite, (0, 3, -3) normalised.
    spot.transform().SetPosition({1.0f, 0.0f, 1.0f + 3.0f});  // below and ahead: it tilts
    Frames(1);
    forward = arrow.transform().Forward();
    EXPECT_NEAR(glm::dot(forward, glm::normalize(glm::vec3(0.0f, 3.0f, -3.0f))), 1.0f, 1e-4f);
}

TEST_F(GuideTest, AsAPlateItTurnsAwayFromTheCameraAndTakesTheCamerasTurnAtFirst) {
    engine::GameObject& plate = engine.world.CreateObject("Plate");
    auto& clamper = plate.AddComponent<RotatorClamper>();
    // This mode gets no target, and the test leaves cam unset too: the component has to find the
    // main camera itself.
    clamper.z = false;
    // The yaw takes the camera's view off the line from camera to plate, so a plate that still
    // only copied this turn after the frame would fail the direction check.
    camera->transform().SetEulerAngles({45.0f, 45.0f, 0.0f});
    Begin();
    Frames(1);
    EXPECT_EQ(clamper.cam, camera->Handle());
    EXPECT_NEAR(glm::dot(plate.transform().Forward(), glm::normalize(-camera->transform().Position())), 1.0f,
                1e-4f);
}

TEST_F(GuideTest, ThePointerBouncesBetweenItsEndsWhileShownAndStopsWhenHidden) {
    engine::GameObject& canvas = MakeScreenCanvas(engine.world, "Canvas");
    engine::GameObject& holder = engine.world.CreateObject("Pointer", &canvas.transform());
    Place(holder, Centre(0, 0, 100, 100));
    engine::Image& arrow = MakeArrow(engine.world, holder, "Arrow", TopLeft(0, 0, 40, 30));
    engine::RectTransform* moved = arrow.gameObject().GetComponent<engine::RectTransform>();
    // A non-zero x, so that a bounce writing the whole position instead of y alone would show.
    moved->anchoredPosition = {12.0f, 0.0f};
    auto& bounce = holder.AddComponent<TargetPointer>();
    bounce.pointer = moved;
    Begin();
    fftest::StepSeconds(engine, 0.3f);
    EXPECT_NEAR(moved->anchoredPosition.y, -70.0f, 0.5f);
    EXPECT_FLOAT_EQ(moved->anchoredPosition.x, 12.0f) << "only its depth moves";
    fftest::StepSeconds(engine, 0.3f);
    EXPECT_NEAR(moved->anchoredPosition.y, -35.0f, 0.5f);
    // One leg takes 0.3 s, so this stops halfway through the third. The 0.5 s stepped after hiding
    // is no whole 0.6 s round trip, so a bounce still running would end at another height.
    fftest::StepSeconds(engine, 0.15f);
    holder.SetActive(false);
    const float stopped = moved->anchoredPosition.y;
    fftest::StepSeconds(engine, 0.5f);
    EXPECT_FLOAT_EQ(moved->anchoredPosition.y, stopped);
    EXPECT_FALSE(bounce.das.IsActive());
}

TEST_F(GuideTest, TheFinishPanelPopsUpFromNothingAndItsFinishOpensTheFarmForGood) {
    engine::GameObject& canvas = MakeScreenCanvas(engine.world, "Canvas");
    engine::GameObject& card =
        MakePanel(engine.world, canvas, "Card", Centre(0, 0, 200, 100), UiStyle::kDialogue).gameObject();
    auto& pop = card.AddComponent<ShowPop2>();
    std::vector<int> asked;
    pop.loadThatScene = [&asked](int scene) { asked.push_back(scene); };
    card.transform().SetLocalScale(glm::vec3(0.4f));
    card.SetActive(false);
    Begin();
    // Activation alone has to start the pop; no method of the component is called for it.
    card.SetActive(true);
    fftest::StepSeconds(engine, 0.15f);
    EXPECT_GT(card.transform().LocalScale().x, 0.4f);
    EXPECT_LT(card.transform().LocalScale().x, 1.0f);
    fftest::StepSeconds(engine, 0.2f);
    EXPECT_EQ(card.transform().LocalScale(), glm::vec3(1.0f));
    card.SetActive(false);
    // No frame is stepped after hiding, so the zero scale must be set by the deactivation itself,
    // not by a tween.
    EXPECT_EQ(card.transform().LocalScale(), glm::vec3(0.0f)) << "hidden, it is nothing at once";
    pop.tutorfinish();
    EXPECT_EQ(engine.preferences.GetInt(kPrefTutorBitti, 0), 1);
    EXPECT_EQ(asked, std::vector<int>{1});
}

}  // namespace
}  // namespace ff::test

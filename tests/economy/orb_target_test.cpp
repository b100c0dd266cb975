// The orb targets stay on their bars on screen: the target keeps the bar's
// layout between frames, so each test changes something the layout is worked
// out from — above the bar, of the bar, of the screen — or replaces the bar,
// and checks the target against the bar's centre as the event system finds it.
#include <functional>

#include "EconomyTestKit.h"
#include "economy/OrbTarget.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"

namespace economytest {
namespace {

// Builds the economy scene, adds a camera, changes the layout, steps frames, and then compares
// where an orb target projects on screen with the centre the event system reports for its bar.
// ExpectOnItsBar is the check all the tests share. A table of LayoutChange entries feeds one
// parameterised test, and two plain tests cover a moving camera and a destroyed bar. A change is
// followed by at least one frame before the check, because the target takes its new place during a
// frame. The screen size is set through a static call and would outlast a test, so TearDown puts
// it back to this constant.
constexpr glm::vec2 kReferenceScreen{1280.0f, 720.0f};

// The economy scene seen by a camera; its helpers are public for the table of layout changes.
class OrbTargetTest : public EconomyTest {
   public:
    engine::Camera* camera = nullptr;

    // The camera is added after the base fixture's own setup, and one frame is run so that the
    // targets have settled against it before a test reads a position.
    void SetUp() override {
        EconomyTest::SetUp();
        engine::GameObject& eye = engine.world.CreateObject("Camera");
        eye.transform().SetPosition({0.0f, 12.0f, -10.0f});
        // Has to follow SetPosition, since the direction to the origin depends on where the camera
        // stands.
        eye.transform().LookAt({0.0f, 0.0f, 0.0f});
        camera = &eye.AddComponent<engine::Camera>();
        Frames(1);
    }
    void TearDown() override { engine::Screen::SetSize(kReferenceScreen); }

    using EconomyTest::Frames;
    // The lambdas in the table are not members of the fixture, so they reach the world and the
    // canvas through these public functions.
    engine::World& World() { return engine.world; }
    engine::GameObject& Canvas() { return *canvas; }

    // Looks the object up by name on each call and dereferences the result unchecked, so the
    // object must exist and carry the component. The same holds for TargetOf.
    engine::RectTransform& RectOf(const char* object) {
        return *engine.world.Find(object)->GetComponent<engine::RectTransform>();
    }
    ff::OrbTarget& TargetOf(const char* object) {
        return *engine.world.Find(object)->GetComponent<ff::OrbTarget>();
    }
    glm::vec3 PlaceOf(const char* object) { return engine.world.Find(object)->transform().Position(); }

    // Checks the target both ways: its position projected to the screen must fall within one unit
    // of the bar's centre, and the camera's ray through that centre, followed for the target's
    // distance, must end at the target.
    void ExpectOnItsBar(const char* target, const char* bar) {
        glm::vec2 centre;
        // A failed ASSERT returns from this helper only; the calling test carries on with its next
        // line.
        ASSERT_TRUE(engine::EventSystem::ScreenCenterOf(*engine.world.Find(bar), centre)) << bar;
        glm::vec3 onScreen = camera->WorldToScreenPoint(PlaceOf(target));
        EXPECT_NEAR(onScreen.x, centre.x, 1.0f) << target << " on " << bar;
        EXPECT_NEAR(onScreen.y, centre.y, 1.0f) << target << " on " << bar;
        EXPECT_GT(onScreen.z, 0.0f) << "in front of the camera";
        // Matching x and y say nothing about depth: points 5 and 20 units along one ray project to
        // the same spot. Walking the ray by the target's distance settles how far away it is.
        engine::Ray ray = camera->ScreenPointToRay(centre);
        EXPECT_LT(glm::distance(ray.origin + ray.direction * TargetOf(target).distance, PlaceOf(target)),
                  1e-3f)
            << "its distance along the camera's ray through the bar";
    }
};

// ---- the layout changes --------------------------------------------------------------

struct LayoutChange {
    const char* name;
    // May step frames itself when the change under test must follow a layout the target has
    // already seen; the test steps one more afterwards.
    std::function<void(OrbTargetTest&)> apply;  // what changes before the next frame
};

// googletest finds this by argument-dependent lookup and prints the case's name in place of the
// raw bytes of the struct.
void PrintTo(const LayoutChange& c, std::ostream* out) { *out << c.name; }

class TheGoldTargetFollows : public OrbTargetTest, public ::testing::WithParamInterface<LayoutChange> {};

TEST_P(TheGoldTargetFollows, ItsBarWhenTheLayoutChanges) {
    ExpectOnItsBar("GOLDTarget", "GOLDBar");
    const glm::vec3 before = PlaceOf("GOLDTarget");
    GetParam().apply(*this);
    Frames(1);
    EXPECT_GT(glm::distance(PlaceOf("GOLDTarget"), before), 0.01f) << "the change moved the bar";
    ExpectOnItsBar("GOLDTarget", "GOLDBar");
}

INSTANTIATE_TEST_SUITE_P(
    Changes, TheGoldTargetFollows,
    ::testing::Values(
        LayoutChange{"BarSlides",
                     [](OrbTargetTest& scene) { scene.RectOf("GOLDBar").anchoredPosition += 200.0f; }},
        LayoutChange{"BarAnchorsMove",
                     [](OrbTargetTest& scene) {
                         scene.RectOf("GOLDBar").anchorMin = scene.RectOf("GOLDBar").anchorMax = {0.5f, 0.5f};
                     }},
        LayoutChange{"BarGrowsAboutItsCorner",
                     [](OrbTargetTest& scene) {
                         // Scaling about a central pivot would leave the bar's centre where it
                         // was. With the pivot in a corner, doubling the scale carries the centre
                         // along.
                         scene.RectOf("GOLDBar").pivot = {0.0f, 1.0f};
                         // Lets the target take in the new pivot first, so that the scale is the
                         // only change left for the final frame to notice.
                         scene.Frames(1);
                         scene.World().Find("GOLDBar")->transform().SetLocalScale(glm::vec3(2.0f));
                     }},
        LayoutChange{"CanvasShrinks",
                     [](OrbTargetTest& scene) {
                         scene.RectOf("Canvas").sizeDelta = {-600.0f, -300.0f};
                     }},
        LayoutChange{"BarMovesIntoAPanelThatThenSlides",
                     [](OrbTargetTest& scene) {
                         engine::GameObject& panel =
                             scene.World().CreateObject("Panel", &scene.Canvas().transform());
                         panel.AddComponent<engine::RectTransform>().Fill();
                         scene.World().Find("GOLDBar")->transform().SetParent(&panel.transform(), false);
                         // The target sees the bar under its new parent before the panel slides,
                         // so the last change lies wholly above the bar and not in the bar's own
                         // values.
                         scene.Frames(1);
                         scene.RectOf("Panel").anchoredPosition = {300.0f, -200.0f};
                     }},
        LayoutChange{"ScreenGrowsTaller",
                     [](OrbTargetTest&) {
                         // Only the height changes, from 720 to 900, so the screen's proportions
                         // change along with its size.
                         engine::Screen::SetSize({1280.0f, 900.0f});
                     }}),
    [](const ::testing::TestParamInfo<LayoutChange>& c) { return std::string(c.param.name); });

// ---- the camera, and bars that go ------------------------------------------------------

TEST_F(OrbTargetTest, EveryTargetKeepsToItsBarAsTheCameraMoves) {
    // The steps add up, to {4.5, 1.5, 6} after the third, and each position is checked after a
    // single frame.
    for (int step = 0; step < 3; ++step) {
        camera->transform().Translate({1.5f, 0.5f, 2.0f});
        Frames(1);
        ExpectOnItsBar("XPTarget", "XPBar");
        ExpectOnItsBar("GOLDTarget", "GOLDBar");
        ExpectOnItsBar("CASHTarget", "CASHBar");
    }
}

TEST_F(OrbTargetTest, ATargetWhoseBarIsGoneStaysAndGoesToTheNextBarItIsGiven) {
    const glm::vec3 before = PlaceOf("CASHTarget");
    engine.world.Destroy(*engine.world.Find("CASHBar"));
    Frames(1);
    // A target still being placed from the camera would shift with this move, so the exact
    // equality below shows that it was left alone.
    camera->transform().Translate({2.0f, 0.0f, 0.0f});
    Frames(2);
    EXPECT_EQ(PlaceOf("CASHTarget"), before);

    engine::GameObject& next = engine.world.CreateObject("NextBar", &canvas->transform());
    auto& rect = next.AddComponent<engine::RectTransform>();
    rect.anchorMin = rect.anchorMax = {1.0f, 0.0f};
    rect.anchoredPosition = {-200.0f, 120.0f};
    // The target refers to its bar by handle, and a new handle is all it needs to start following
    // again on the next frame.
    TargetOf("CASHTarget").bar = next.Handle();
    Frames(1);
    ExpectOnItsBar("CASHTarget", "NextBar");
}

}  // namespace
}  // namespace economytest

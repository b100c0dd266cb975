// The wardrobe: the turntable follows the scrollbar (0.6 is 162 degrees) and
// settles on the nearest look when the drag ends (180), exact halves to the
// even look; the camera rises with the bar; SkinDegistir(2) stores 2 under
// "SkinCode" and dresses the farmer at once, a look it does not have is
// refused; the display takes the screen with the look he wears in front, and
// Select dresses him in the one facing the camera.
#include <gtest/gtest.h>

#include "common/Tags.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "tests/guidance/BedroomTestKit.h"

namespace ff::test {
namespace {

// Drives the wardrobe script and its scrollbar directly, then reads the outcome where it lands:
// the turntable's yaw, the stored preference and the model on the farmer's meshes. The turning
// tests open the display first, move the bar, and end the drag by calling its callback themselves.
// A look passes from the bar's value to an angle, from the angle to the look in front, and through
// Select to the preference and the farmer. The snapping rule is tested apart, without the fixture.
class WardrobeTest : public BedroomTest {
   protected:
    float Turn() const { return wardrobe->Circle.Get()->transform().LocalEulerAngles().y; }
    engine::Scrollbar& Bar() const { return *wardrobe->scroll; }
    const std::string& Wearing() const { return farmer->renderer[0]->model; }
    // The fallback of -1 is no look's number, so a missing preference can't pass for look 0.
    int Stored() { return engine.preferences.GetInt(kPrefSkinCode, -1); }
    // A drag of the scrollbar, as the event system runs it.
    void Drag(float to) {
        // The begin callback must come first, because an end without one settles nothing. The drag
        // is left open so that a test can read the turntable before it settles.
        Bar().onBeginDrag();
        Bar().SetValue(to);
    }
};

TEST_F(WardrobeTest, TheTurntableFollowsTheDragAndSettlesOnTheNearestLookWhenItEnds) {
    wardrobe->OpenDisplay();
    Drag(0.6f);
    EXPECT_NEAR(Turn(), 162.0f, 1e-3f);
    EXPECT_TRUE(wardrobe->dragging);
    Bar().onEndDrag();
    EXPECT_NEAR(Turn(), 180.0f, 1e-3f);
    EXPECT_FALSE(wardrobe->dragging);
    // The bar stays at 0.6 although 180 degrees matches about 0.667 of it, so angle and bar may
    // disagree after a drag.
    EXPECT_FLOAT_EQ(Bar().Value(), 0.6f) << "the scrollbar keeps its value";
    EXPECT_EQ(wardrobe->FacingSkin(), 2);
}

TEST(WardrobeSnap, TurnsSnapToTheNearestNinetyWithHalvesToTheEvenOne) {
    struct Case {
        float degrees, snapped;
    };
    // 45 / 90 is 0.5 and goes to 0, and 225 / 90 is 2.5 and goes to 2, so 180; rounding halves up
    // would fail both. 135 is 1.5 and goes to 2 either way.
    for (Case c : {Case{0, 0}, Case{44, 0}, Case{45, 0}, Case{46, 90}, Case{135, 180}, Case{162, 180},
                   Case{225, 180}, Case{226, 270}, Case{270, 270}})
        EXPECT_FLOAT_EQ(WardrobeScript::Snapped(c.degrees), c.snapped) << c.degrees;
}

TEST_F(WardrobeTest, AnEndWithoutADragTurnsNothing) {
    wardrobe->OpenDisplay();
    // Moves the bar but not the turntable, so a wrongly accepted end would show as a jump to 180.
    Bar().SetValueWithoutNotify(0.6f);
    Bar().onEndDrag();
    EXPECT_NEAR(Turn(), 0.0f, 1e-3f);
}

TEST_F(WardrobeTest, TheCameraRisesWithTheScrollbarAndKeepsTheLookInView) {
    wardrobe->OpenDisplay();
    engine::Transform& cam = wardrobe->cam.Get()->transform();
    for (float t : {0.0f, 0.5f, 1.0f}) {
        Bar().SetValue(t);
        const glm::vec3 at = cam.LocalPosition();
        EXPECT_FLOAT_EQ(at.x, 0.1110001f);
        EXPECT_FLOAT_EQ(at.y, 0.0875f * t);
        EXPECT_FLOAT_EQ(at.z, -0.0822016f);
        const glm::vec3 toFocus = glm::normalize(wardrobe->focus - cam.Position());
        // The dot product of two unit vectors is the cosine of the angle between them; 0.999
        // allows about 2.6 degrees off the focus.
        EXPECT_GT(glm::dot(cam.Forward(), toFocus), 0.999f) << "looking at the look in front, at " << t;
    }
}

TEST_F(WardrobeTest, SkinDegistirStoresTheLookAndDressesTheFarmerAtOnce) {
    wardrobe->SkinDegistir(2);
    EXPECT_EQ(Stored(), 2);
    EXPECT_EQ(farmer->skinKodu, 2);
    EXPECT_EQ(wardrobe->SecilenSkin, 2);
    // Wearing() reads the first mesh only, so every mesh is compared here.
    for (const auto& mesh : farmer->renderer) EXPECT_EQ(mesh->model, farmer->skins[2]);
    EXPECT_EQ(Wearing(), "farmer_gold");

    wardrobe->SkinDegistir(7);
    EXPECT_EQ(Stored(), 2) << "a look the wardrobe does not have is refused";
    EXPECT_EQ(Wearing(), "farmer_gold");
    wardrobe->SkinDegistir(-1);
    EXPECT_EQ(farmer->skinKodu, 2);
}

TEST_F(WardrobeTest, SkinDegistirAnaStoresTheLookButLeavesHimAsHeIs) {
    wardrobe->SkinDegistirAna(3);
    EXPECT_EQ(Stored(), 3);
    EXPECT_EQ(wardrobe->SecilenSkin, 3);
    EXPECT_EQ(Wearing(), "farmer");
}

TEST_F(WardrobeTest, TheDisplayTakesTheScreenWithHisLookInFrontAndSelectDressesHimInTheOneFacingIt) {
    wardrobe->SkinDegistir(1);
    wardrobe->OpenDisplay();
    Frames(1);
    EXPECT_FALSE(Shown(PlayerController::AnaCanvas)) << "the heads-up display goes, the joystick with it";
    EXPECT_TRUE(Shown(wardrobe->display));
    ASSERT_NE(engine::Camera::Main(), nullptr);
    EXPECT_EQ(&engine::Camera::Main()->gameObject(), wardrobe->cam.Get());
    EXPECT_EQ(wardrobe->FacingSkin(), 1);
    EXPECT_NEAR(Turn(), 90.0f, 1e-3f);

    // A full bar is 270 degrees, already a multiple of 90, so the end leaves look 3 in front for
    // Select.
    Drag(1.0f);
    Bar().onEndDrag();
    wardrobe->Select();
    EXPECT_EQ(Stored(), 3);
    EXPECT_EQ(Wearing(), farmer->skins[3]);

    wardrobe->CloseDisplay();
    Frames(1);
    EXPECT_TRUE(Shown(PlayerController::AnaCanvas));
    EXPECT_FALSE(Shown(wardrobe->display));
    ASSERT_NE(engine::Camera::Main(), nullptr);
    EXPECT_TRUE(engine::Camera::Main()->gameObject().CompareTag(kTagMainCamera))
        << "the farm's camera is back";
}

TEST_F(WardrobeTest, TheWardrobesButtonShowsForTheFarmerStandingAtItsDoors) {
    // A zombie on the very spot the farmer takes next shows that the position alone doesn't bring
    // up the button.
    Zombie(kFarmsWardrobe.at + glm::vec3(-1.1f, 0.0f, 0.0f));
    EXPECT_FALSE(Shown(wardrobe->Buton));
    PlaceFarmer(kFarmsWardrobe.at + glm::vec3(-1.1f, 0.0f, 0.0f));
    EXPECT_TRUE(Shown(wardrobe->Buton));
    PlaceFarmer({0.0f, 0.0f, 0.0f});
    // The button may take kButtonSeconds to go, so the check waits slightly longer.
    Seconds(WardrobeScript::kButtonSeconds + 0.05f);
    EXPECT_FALSE(Shown(wardrobe->Buton));
}

}  // namespace
}  // namespace ff::test

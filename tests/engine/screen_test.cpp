// The screen rule: whatever a screen's pixels, its shorter side is 720 canvas
// pixels and the longer one follows its shape; points go between canvas and
// screen pixels by one scale; and a camera on a portrait screen shows across
// what it shows from top to bottom on a landscape one.
#include "engine/core/Screen.h"

#include <cmath>

#include "EngineTestKit.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {

struct ScreenBack {
    ~ScreenBack() { Screen::SetSize(Screen::kReferenceSize); }
};

struct ShapeCase {
    const char* name;
    glm::ivec2 pixels;
    glm::vec2 canvas;
    bool portrait;
    friend void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }
};

class ScreenShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ScreenShapes, GiveTheShorterSide720CanvasPixelsAndTheOtherItsShare) {
    const ShapeCase& c = GetParam();
    ScreenBack back;
    EXPECT_EQ(Screen::CanvasSizeFor(c.pixels), c.canvas);
    Screen::SetPixelSize(c.pixels);
    EXPECT_EQ(Screen::Size(), c.canvas);
    EXPECT_EQ(Screen::PixelSize(), glm::vec2(c.pixels));
    EXPECT_EQ(Screen::IsPortrait(), c.portrait);
    // One scale both ways: the far corner of the canvas is the far corner of the screen.
    glm::vec2 corner = Screen::ToPixels(c.canvas);
    EXPECT_NEAR(corner.x, static_cast<float>(c.pixels.x), 1e-3f);
    EXPECT_NEAR(corner.y, static_cast<float>(c.pixels.y), 1e-3f);
    glm::vec2 point{123.0f, 456.0f};
    glm::vec2 back2 = Screen::FromPixels(Screen::ToPixels(point));
    EXPECT_NEAR(back2.x, point.x, 1e-3f);
    EXPECT_NEAR(back2.y, point.y, 1e-3f);
    glm::vec2 unit = Screen::ToPixels({1.0f, 1.0f});
    EXPECT_NEAR(unit.x, unit.y, 1e-5f) << "a canvas pixel is square on screen";
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShapes,
                         ::testing::Values(ShapeCase{"Reference", {1280, 720}, {1280, 720}, false},
                                           ShapeCase{"FourByThree", {960, 720}, {960, 720}, false},
                                           ShapeCase{"SmallFourByThree", {640, 480}, {960, 720}, false},
                                           ShapeCase{"TwentyOneByNine", {2400, 1080}, {1600, 720}, false},
                                           ShapeCase{"DoubleReference", {2560, 1440}, {1280, 720}, false},
                                           ShapeCase{"Square", {900, 900}, {720, 720}, false},
                                           ShapeCase{"PhoneUpright", {720, 1280}, {720, 1280}, true},
                                           ShapeCase{"TallPhoneUpright", {1080, 2400}, {720, 1600}, true}),
                         [](const ::testing::TestParamInfo<ShapeCase>& p) {
                             return std::string(p.param.name);
                         });

TEST(ScreenTest, ANonsenseSizeLeavesTheScreenAsItWas) {
    ScreenBack back;
    Screen::SetPixelSize({2400, 1080});
    Screen::SetPixelSize({0, 1080});
    Screen::SetPixelSize({-5, -5});
    EXPECT_EQ(Screen::Size(), glm::vec2(1600.0f, 720.0f));
}

class PortraitCamera : public testkit::EngineTest {};

// The angle between the view's middle and a point on the screen's edge, for a camera looking along +z.
float EdgeAngle(const Camera& camera, glm::vec2 edge) {
    glm::vec3 d = camera.ScreenPointToRay(edge).direction;
    return glm::degrees(std::acos(glm::dot(glm::normalize(d), glm::vec3(0.0f, 0.0f, 1.0f))));
}

TEST_F(PortraitCamera, ShowsAcrossWhatALandscapeScreenShowsFromTopToBottom) {
    ScreenBack back;
    Camera& camera = engine.world.CreateObject("cam").AddComponent<Camera>();
    camera.fieldOfView = 40.0f;
    Screen::SetPixelSize({1280, 720});
    EXPECT_NEAR(EdgeAngle(camera, {640.0f, 0.0f}), 20.0f, 0.01f) << "landscape: the top edge";
    EXPECT_NEAR(camera.VerticalFieldOfView(), 40.0f, 1e-4f);
    Screen::SetPixelSize({720, 1280});
    EXPECT_NEAR(EdgeAngle(camera, {720.0f, 640.0f}), 20.0f, 0.01f) << "portrait: the right edge";
    float vertical = 2.0f * glm::degrees(std::atan(std::tan(glm::radians(20.0f)) * 1280.0f / 720.0f));
    EXPECT_NEAR(camera.VerticalFieldOfView(), vertical, 1e-3f);
    EXPECT_NEAR(EdgeAngle(camera, {360.0f, 0.0f}), vertical * 0.5f, 0.01f) << "and more above and below";
    glm::vec3 ahead = camera.WorldToScreenPoint({0.0f, 0.0f, 10.0f});
    EXPECT_NEAR(ahead.x, 360.0f, 1e-3f);
    EXPECT_NEAR(ahead.y, 640.0f, 1e-3f);
}

}  // namespace

// What the renderer draws besides models: particles as small balls of their
// colour, a trail's ribbon along the path of its moving edge, and a world
// canvas that floats over a scene object (the farmer's health bar). Each case
// draws one thing in front of the sky and reads back the pixel where it must be.
#include <gtest/gtest.h>

#include <vector>

#include "common/UiKit.h"
#include "engine/Engine.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Camera.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/UiControls.h"
#include "tests/render/RenderKit.h"

using namespace engine;

namespace {

class EffectsRenderTest : public ::testing::Test, protected rendertest::RenderKit {
   protected:
    void SetUp() override {
        OpenWindow(std::string(FF_SOURCE_DIR) + "/tests/fixtures/models", "effects render test");
        if (IsSkipped()) return;
        GameObject& cam = engine.world.CreateObject("Main Camera");
        cam.SetTag("MainCamera");
        cam.AddComponent<Camera>().fieldOfView = 40.0f;
        cam.transform().SetPosition({0, 0, -10});
        cam.transform().LookAt({0, 0, 0});
    }
    // The colour drawn at a point of the reference screen (top-left origin, 1280 x 720).
    glm::vec3 PixelAt(glm::vec2 reference) {
        glm::ivec2 size;
        std::vector<unsigned char> p = ReadBack(size);
        int x = static_cast<int>(reference.x / 1280.0f * size.x);
        int y = size.y - 1 - static_cast<int>(reference.y / 720.0f * size.y);
        const unsigned char* px = &p[(static_cast<std::size_t>(y) * size.x + x) * 4];
        return glm::vec3(px[0], px[1], px[2]) / 255.0f;
    }
    // Red, lit or in shade; the sky behind is light blue.
    bool IsRed(glm::vec3 c) { return c.r > 0.3f && c.r > 2.0f * c.g && c.r > 2.0f * c.b; }
};

TEST_F(EffectsRenderTest, AParticleShowsAsABallOfItsColourWhereItIs) {
    EXPECT_FALSE(IsRed(PixelAt({640, 360})));
    auto& emitter = engine.world.CreateObject("Sparks").AddComponent<ParticleEmitter>();
    emitter.startColor = {1, 0, 0, 1};
    emitter.startSize = 1.5f;
    emitter.startSpeed = 0.0f;
    emitter.lifetime = 10.0f;
    ASSERT_EQ(emitter.Emit(1, {0, 0, 0}), 1);
    fftest::StepFrames(engine, 1);
    EXPECT_TRUE(IsRed(PixelAt({640, 360})));
    EXPECT_FALSE(IsRed(PixelAt({640, 100}))) << "only where the particle is";
}

TEST_F(EffectsRenderTest, ATrailLeavesARibbonAlongItsPathUntilItsTimeIsZero) {
    GameObject& blade = engine.world.CreateObject("Blade");
    auto& trail = blade.AddComponent<TrailRenderer>();
    trail.from = {0, -1, 0};
    trail.to = {0, 1, 0};
    trail.color = {1, 0, 0, 1};
    trail.time = 5.0f;
    for (int i = 0; i <= 20; ++i) {  // sweeps from x = -2 to x = 2
        blade.transform().SetPosition({-2.0f + 0.2f * static_cast<float>(i), 0, 0});
        fftest::StepFrames(engine, 1);
    }
    EXPECT_TRUE(IsRed(PixelAt({640, 360}))) << "the ribbon covers the middle of the sweep";
    trail.time = 0.0f;
    fftest::StepFrames(engine, 1);
    EXPECT_FALSE(IsRed(PixelAt({640, 360})));
    EXPECT_EQ(trail.Count(), 0);
}

TEST_F(EffectsRenderTest, AWorldCanvasOnASceneObjectFloatsOverIt) {
    GameObject& holder = engine.world.CreateObject("Farmer");
    holder.transform().SetPosition({0, -1, 0});
    GameObject& canvas = engine.world.CreateObject("Bars", &holder.transform());
    canvas.transform().SetLocalPosition({0, 1, 0});
    canvas.transform().SetLocalScale(glm::vec3(0.01f));
    canvas.AddComponent<Canvas>().mode = CanvasMode::WorldSpace;
    canvas.AddComponent<RectTransform>().sizeDelta = {200, 60};
    GameObject& bar = engine.world.CreateObject("HealthBar", &canvas.transform());
    bar.AddComponent<RectTransform>().Fill();
    bar.AddComponent<Image>().color = {1, 0, 0, 1};
    fftest::StepFrames(engine, 1);
    EXPECT_TRUE(IsRed(PixelAt({640, 360})));
}

// The tray toggles' arrowhead, drawn up and then turned half a turn; a point
// near the bottom corner of the arrow is inside only while it points up.
TEST_F(EffectsRenderTest, AnArrowImageTurnsWithItsObject) {
    GameObject& canvas = engine.world.CreateObject("Hud");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<RectTransform>().Fill();
    GameObject& arrow = engine.world.CreateObject("trayImage", &canvas.transform());
    auto& rect = arrow.AddComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = {0.5f, 0.5f};
    rect.sizeDelta = {200, 200};
    auto& head = arrow.AddComponent<Image>();
    head.arrow = true;
    head.color = {1, 0, 0, 1};
    const glm::vec2 nearBottomRight{640 + 50, 360 + 80};
    fftest::StepFrames(engine, 1);
    EXPECT_TRUE(IsRed(PixelAt(nearBottomRight))) << "pointing up, its wide base is at the bottom";
    arrow.transform().SetLocalEulerAngles({0, 0, 180});
    fftest::StepFrames(engine, 1);
    EXPECT_FALSE(IsRed(PixelAt(nearBottomRight))) << "turned, its point is at the bottom";
    EXPECT_TRUE(IsRed(PixelAt({640 + 50, 360 - 80})));
}

}  // namespace

// The on-screen joystick draws one knob, where the stick points: with the
// stick held right, the pad's middle looks like the rest of the pad and the
// knob shows at the right, over it.
TEST_F(EffectsRenderTest, TheJoystickDrawsOneKnobWhereTheStickPoints) {
    GameObject& canvas = ff::MakeScreenCanvas(engine.world, "Hud");
    ff::MakeJoystick(engine.world, canvas, "Joystick", ff::Centre(0, 0, 240, 240));
    const glm::vec2 middle{640, 360}, padOnly{640 - 100, 360}, right{640 + 72, 360};
    fftest::StepFrames(engine, 1);
    glm::vec3 knob = PixelAt(middle), pad = PixelAt(padOnly);
    EXPECT_GT(knob.r, pad.r + 0.1f) << "at rest the knob is in the middle";
    engine.input.SetVirtualStick({1, 0});
    fftest::StepFrames(engine, 1);
    EXPECT_NEAR(glm::distance(PixelAt(middle), PixelAt(padOnly)), 0.0f, 0.02f)
        << "nothing left in the middle";
    EXPECT_NEAR(glm::distance(PixelAt(right), knob), 0.0f, 0.02f) << "the knob, at full tilt to the right";
}

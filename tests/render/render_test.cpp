// The renderer in a real (hidden) window: a small farm with a house, trees,
// a sun and a HUD panel, drawn and read back; what is out of the view is left
// out of the frame's work. Runs under Xvfb with Mesa's software renderer in CI.
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/Engine.h"
#include "engine/platform/GlRenderer.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/platform/UiPainter.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UiControls.h"
#include "tests/render/RenderKit.h"

using namespace engine;

namespace {

class RenderTest : public ::testing::Test, protected rendertest::RenderKit {
   protected:
    void SetUp() override {
        OpenWindow(std::string(FF_SOURCE_DIR) + "/tests/fixtures/models", "render test");
    }

    GameObject& Place(const char* model, glm::vec3 at, glm::vec3 scale = glm::vec3(1.0f)) {
        GameObject& o = engine.world.CreateObject(model);
        o.transform().SetPosition(at);
        o.transform().SetLocalScale(scale);
        o.AddComponent<MeshRenderer>().model = model;
        return o;
    }

    void BuildFarm() {
        World& w = engine.world;
        w.BeginCreation();
        GameObject& cam = w.CreateObject("Main Camera");
        cam.SetTag("MainCamera");
        cam.AddComponent<Camera>().fieldOfView = 40.0f;
        cam.transform().SetPosition({0, 14, -14});
        cam.transform().LookAt({0, 0, 0});
        GameObject& sun = w.CreateObject("Sun");
        sun.AddComponent<Light>();
        sun.transform().SetEulerAngles({50, 30, 0});
        Place("ground_farm", {0, 0, 0}, {60, 1, 60}).GetComponent<MeshRenderer>()->castShadow = false;
        Place("farmhouse", {0, 0, 2});
        for (int i = 0; i < 12; ++i) Place("tree_oak", {-9.0f + i * 1.6f, 0, 7});
        GameObject& canvas = w.CreateObject("AnaCanvas");
        canvas.AddComponent<Canvas>();
        canvas.AddComponent<RectTransform>().Fill();
        GameObject& panel = w.CreateObject("GoldBar", &canvas.transform());
        auto& rt = panel.AddComponent<RectTransform>();
        rt.anchorMin = rt.anchorMax = rt.pivot = {0.0f, 1.0f};
        rt.anchoredPosition = {20, -20};
        rt.sizeDelta = {300, 60};
        auto& image = panel.AddComponent<Image>();
        image.color = {0.95f, 0.75f, 0.1f, 1.0f};
        image.cornerRadius = 12.0f;
        GameObject& label = w.CreateObject("GoldText", &panel.transform());
        label.AddComponent<RectTransform>().Fill();
        auto& text = label.AddComponent<Text>();
        text.text = "Altın 120/500 ğüşıöç İ";
        text.color = {0.1f, 0.1f, 0.1f, 1};
        GameObject& picture = w.CreateObject("Slot0", &canvas.transform());
        auto& pr = picture.AddComponent<RectTransform>();
        pr.anchorMin = pr.anchorMax = pr.pivot = {1.0f, 1.0f};
        pr.anchoredPosition = {-20, -20};
        pr.sizeDelta = {160, 160};
        picture.AddComponent<Image>().sprite = "farmhouse";
        w.EndCreation();
    }
};

glm::vec3 At(const std::vector<unsigned char>& p, glm::ivec2 size, float fx, float fyFromTop) {
    int x = static_cast<int>(fx * size.x), y = size.y - 1 - static_cast<int>(fyFromTop * size.y);
    const unsigned char* px = &p[(static_cast<std::size_t>(y) * size.x + x) * 4];
    return glm::vec3(px[0], px[1], px[2]) / 255.0f;
}

TEST_F(RenderTest, AFarmFrameShowsSkyGroundTheHouseAndTheHudPanel) {
    ui.AddSprite("farmhouse", renderer.RenderIcon("farmhouse"));
    BuildFarm();
    fftest::StepFrames(engine, 3);
    glm::ivec2 size;
    std::vector<unsigned char> pixels = ReadBack(size);
    std::string error;
    ASSERT_TRUE(platform.WritePng(std::string(FF_BINARY_DIR) + "/render_test_farm.png", error)) << error;

    // Not blank and not one colour.
    std::size_t distinct = 0;
    for (std::size_t i = 4; i < pixels.size(); i += 4 * 97)
        distinct += pixels[i] != pixels[i - 4] || pixels[i + 1] != pixels[i - 3];
    EXPECT_GT(distinct, 50u);
    glm::vec3 hud = At(pixels, size, 0.10f, 0.05f);  // inside the gold bar, left of its text
    EXPECT_GT(hud.r, 0.8f);
    EXPECT_GT(hud.g, 0.6f);
    EXPECT_LT(hud.b, 0.3f);
    glm::vec3 ground = At(pixels, size, 0.5f, 0.95f);
    EXPECT_GT(ground.g, ground.r) << "the bottom of the view is green farmland";
    EXPECT_GT(ground.g, ground.b);
    glm::vec3 house = At(pixels, size, 0.5f, 0.40f);
    EXPECT_GT(glm::length(house - ground), 0.15f) << "the farmhouse stands out from the ground";
    glm::vec3 icon = At(pixels, size, 1.0f - 100.0f / 1280.0f, 100.0f / 720.0f);  // the picture's centre
    EXPECT_GT(icon.r, icon.g + 0.1f) << "the item picture shows the house's red roof";
    RenderStats stats = engine.LastRenderStats();
    EXPECT_LE(stats.drawCalls, 12) << "twelve trees share one instanced draw";
    EXPECT_GT(stats.triangles, 100);
}

// The triangles of a house, counted by how the frame's total changes as it moves
// about the view: behind the camera, beside the view and past the far clip it
// costs nothing; only partly on screen (its eaves at the edge) it is drawn.
TEST_F(RenderTest, AModelOutOfTheViewIsNotDrawnButOneAtItsEdgeIs) {
    BuildFarm();
    GameObject& house = Place("farmhouse", {0, 0, 2});
    fftest::StepFrames(engine, 2);
    const std::int64_t inView = engine.LastRenderStats().triangles;
    auto trianglesWithHouseAt = [&](glm::vec3 at) {
        house.transform().SetPosition(at);
        fftest::StepFrames(engine, 1);
        return engine.LastRenderStats().triangles;
    };
    const std::int64_t behind = trianglesWithHouseAt({0, 0, -30});
    EXPECT_LT(behind, inView) << "the house and its shadow were counted in view";
    EXPECT_EQ(trianglesWithHouseAt({60, 0, 2}), behind) << "beside the view";
    EXPECT_EQ(trianglesWithHouseAt({0, 0, 1500}), behind) << "past the far clip";
    Camera* camera = Camera::Main();
    ASSERT_NE(camera, nullptr);
    // Just past the right edge of the screen at its depth, the house's own width still reaches in.
    glm::vec3 edge = camera->transform().Position() + camera->transform().Forward() * 20.0f;
    float halfWidth = 20.0f * std::tan(glm::radians(camera->fieldOfView) * 0.5f) * 1280.0f / 720.0f;
    EXPECT_EQ(trianglesWithHouseAt(edge + camera->transform().Right() * (halfWidth + 1.0f)), inView);
}

}  // namespace

// Every scene stands in a world that goes on to the horizon: its ground reaches
// past the camera's far clip whichever way the camera turns, hills rise all
// round it far off, and nothing a layout places lies out where the far clip
// would cut it off or the haze has already turned it into sky.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "FlowTestKit.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "scenes/GameContent.h"

namespace ff::test {
namespace {

struct BackdropCase {
    const char* name;
    int scene;
    friend void PrintTo(const BackdropCase& c, std::ostream* os) { *os << c.name; }
};

// What a renderer's model covers in the world, at rest, along the world's axes.
struct WorldBox {
    glm::vec3 min{1e30f}, max{-1e30f};
};

WorldBox BoxOf(const engine::MeshRenderer& look, const engine::ModelData& model) {
    WorldBox box;
    const glm::mat4 m = look.transform().LocalToWorld();
    for (int corner = 0; corner < 8; ++corner) {
        glm::vec3 local{corner & 1 ? model.boundsMax.x : model.boundsMin.x,
                        corner & 2 ? model.boundsMax.y : model.boundsMin.y,
                        corner & 4 ? model.boundsMax.z : model.boundsMin.z};
        glm::vec3 world = glm::vec3(m * glm::vec4(local, 1.0f));
        box.min = glm::min(box.min, world);
        box.max = glm::max(box.max, world);
    }
    return box;
}

class Backdrop : public FlowTest, public ::testing::WithParamInterface<BackdropCase> {};

TEST_P(Backdrop, ReachesTheHorizonAllRoundAndStaysInsideTheFarClip) {
    Start(GetParam().scene);
    Frames(1);
    engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    const glm::vec3 eye = camera->transform().Position();
    const float far = camera->farClip;
    std::vector<WorldBox> grounds, hills;
    engine->world.ForEachObject([&](engine::GameObject& o) {
        auto* look = o.GetComponent<engine::MeshRenderer>();
        const engine::ModelData* model = look ? Content().models.Find(look->model) : nullptr;
        if (!model || !look->attachTo.empty()) return;
        WorldBox box = BoxOf(*look, *model);
        // The last tenth of the view is where the haze turns everything into sky.
        EXPECT_LT(glm::distance(eye, o.transform().Position()), 0.9f * far)
            << o.Name() << " is lost in the haze";
        if (box.max.y - box.min.y < 0.2f && box.max.y <= 0.001f) grounds.push_back(box);
        glm::vec2 flat{o.transform().Position().x, o.transform().Position().z};
        if (box.max.y > 15.0f && glm::length(flat) > 100.0f) hills.push_back(box);
    });
    for (int i = 0; i < 16; ++i) {
        float turn = glm::radians(22.5f * static_cast<float>(i));
        glm::vec3 edge = eye + glm::vec3(std::sin(turn), 0.0f, std::cos(turn)) * far;
        bool onGround = std::any_of(grounds.begin(), grounds.end(), [&](const WorldBox& g) {
            return edge.x > g.min.x && edge.x < g.max.x && edge.z > g.min.z && edge.z < g.max.z;
        });
        EXPECT_TRUE(onGround) << "no ground at the far clip toward " << 22.5f * static_cast<float>(i)
                              << " degrees";
    }
    for (int sector = 0; sector < 8; ++sector) {
        bool risen = std::any_of(hills.begin(), hills.end(), [&](const WorldBox& h) {
            glm::vec2 middle{(h.min.x + h.max.x) * 0.5f, (h.min.z + h.max.z) * 0.5f};
            float bearing = std::atan2(middle.x, middle.y) / glm::radians(45.0f);
            return static_cast<int>(std::floor(bearing + 8.0f)) % 8 == sector;
        });
        EXPECT_TRUE(risen) << "nothing rises on the horizon toward " << 45 * sector << " degrees";
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, Backdrop,
                         ::testing::Values(BackdropCase{"Loader", kLoaderScene},
                                           BackdropCase{"Farm", kFarmScene}, BackdropCase{"Town", kTownScene},
                                           BackdropCase{"Tutorial", kTutorialScene},
                                           BackdropCase{"FirstRun", kFirstRunScene}),
                         [](const ::testing::TestParamInfo<BackdropCase>& p) {
                             return std::string(p.param.name);
                         });

}  // namespace
}  // namespace ff::test

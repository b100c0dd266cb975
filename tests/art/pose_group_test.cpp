// A character drawn group by group (parts that move as one, baked together)
// stands exactly where its parts drawn one by one would, in every clip, and
// takes far fewer draws: what the renderer relies on.
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/CharacterPose.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/ModelData.h"

namespace engine {
namespace {

const ModelLibrary& Models() {
    static ModelLibrary models = [] {
        ModelLibrary loaded;
        std::vector<std::string> errors;
        EXPECT_TRUE(loaded.LoadFolder(FF_SOURCE_DIR "/assets/models", errors));
        return loaded;
    }();
    return models;
}

// Every vertex of the posed model in world space, part after part (the way
// the parts are drawn one by one) or group after group.
std::vector<glm::vec3> PartByPart(const ModelData& model, const PoseClock& clock, const glm::mat4& object) {
    std::vector<glm::mat4> posed;
    PoseParts(model, clock, object, posed);
    std::vector<glm::vec3> out;
    for (std::size_t i = 0; i < model.parts.size(); ++i)
        for (const MeshVertex& v : BakePart(model.parts[i]).vertices)
            out.push_back(glm::vec3(posed[i] * glm::vec4(v.position, 1.0f)));
    return out;
}

// Reordered into part order: a group holds its parts in part order, and a
// part belongs to the group of its nearest ancestor (or itself) with a role.
std::vector<glm::vec3> GroupByGroup(const ModelData& model, const PoseClock& clock, const glm::mat4& object) {
    std::vector<glm::mat4> posed;
    PoseParts(model, clock, object, posed);
    std::vector<std::vector<glm::vec3>> ofPart(model.parts.size());
    std::vector<int> headOf(model.parts.size(), -1);
    for (std::size_t i = 0; i < model.parts.size(); ++i) {
        const ModelPart& part = model.parts[i];
        headOf[i] = !part.role.empty() ? static_cast<int>(i)
                    : part.parent >= 0 ? headOf[static_cast<std::size_t>(part.parent)]
                                       : -1;
    }
    for (const PoseGroup& group : BakePoseGroups(model)) {
        const glm::mat4 matrix =
            group.head >= 0 ? posed[static_cast<std::size_t>(group.head)] : PosedBody(clock, object);
        std::size_t at = 0;
        for (std::size_t i = 0; i < model.parts.size(); ++i) {
            if (headOf[i] != group.head) continue;
            const std::size_t n = BakePart(model.parts[i]).vertices.size();
            for (std::size_t k = 0; k < n && at < group.mesh.vertices.size(); ++k, ++at)
                ofPart[i].push_back(glm::vec3(matrix * glm::vec4(group.mesh.vertices[at].position, 1.0f)));
        }
        EXPECT_EQ(at, group.mesh.vertices.size()) << "group of part " << group.head << " holds other parts";
    }
    std::vector<glm::vec3> out;
    for (const auto& part : ofPart) out.insert(out.end(), part.begin(), part.end());
    return out;
}

struct Case {
    const char* model;
    PoseClock clock;
};

class PoseGroupTest : public ::testing::TestWithParam<Case> {};

TEST_P(PoseGroupTest, PutEveryVertexWhereThePartsOneByOneDo) {
    const ModelData* model = Models().Find(GetParam().model);
    ASSERT_NE(model, nullptr);
    const glm::mat4 object =
        glm::rotate(glm::translate(glm::mat4(1.0f), {3.0f, 0.0f, -7.0f}), 0.7f, {0, 1, 0});
    const std::vector<glm::vec3> parts = PartByPart(*model, GetParam().clock, object);
    const std::vector<glm::vec3> groups = GroupByGroup(*model, GetParam().clock, object);
    ASSERT_EQ(groups.size(), parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i)
        ASSERT_LT(glm::distance(groups[i], parts[i]), 1e-4f) << "vertex " << i;
    EXPECT_LT(BakePoseGroups(*model).size() * 3, model->parts.size()) << "a draw per group, not per part";
}

INSTANTIATE_TEST_SUITE_P(
    Clips, PoseGroupTest,
    ::testing::Values(Case{"farmer", {"Run", 0.37f, 0.0f}}, Case{"farmer", {"Spin", 0.0f, 0.6f}},
                      Case{"farmer", {"Sleep", 0.0f, 0.5f}}, Case{"zombie", {"Shamble", 1.3f, 0.0f}},
                      Case{"zombie", {"Swipe", 0.0f, 0.4f}}, Case{"cow_barn", {"DoorOpen", 0.0f, 0.5f}},
                      Case{"chicken", {"Peck", 0.21f, 0.0f}}),
    [](const auto& param) {
        return std::string(param.param.model) + "_" + std::string(param.param.clock.clip);
    });

}  // namespace
}  // namespace engine

// A sleeping character lies on its back along its own z, face up, the head
// toward -z and the feet toward +z, at a bed's height over its origin; awake,
// the same figure stands.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/render/CharacterPose.h"
#include "engine/render/ModelData.h"

namespace engine {
namespace {

glm::vec3 Where(const ModelData& model, const char* part, const PoseClock& clock) {
    for (std::size_t i = 0; i < model.parts.size(); ++i)
        if (model.parts[i].name == part)
            return glm::vec3(PosedPartTransform(model, static_cast<int>(i), clock)[3]);
    ADD_FAILURE() << "no part " << part;
    return glm::vec3(0.0f);
}

TEST(SleepPose, TheFarmerLiesOnHisBackAtABedsHeightHeadTowardMinusZ) {
    ModelLibrary models;
    std::vector<std::string> errors;
    ASSERT_TRUE(models.LoadFolder(FF_SOURCE_DIR "/assets/models", errors));
    const ModelData& farmer = *models.Find("farmer");
    const PoseClock asleep{"Sleep", 0.0f, 0.5f}, awake{"Idle", 0.0f, 0.0f};

    const glm::vec3 head = Where(farmer, "head", asleep), boot = Where(farmer, "bootL", asleep);
    EXPECT_LT(head.z, -0.6f);
    EXPECT_GT(boot.z, 0.6f);
    for (glm::vec3 p : {head, boot, Where(farmer, "body", asleep)}) {
        EXPECT_GT(p.y, 0.5f) << "on the bed, not on the floor";
        EXPECT_LT(p.y, 1.1f) << "lying, not standing";
    }
    EXPECT_GT(Where(farmer, "nose", asleep).y, head.y) << "face up";
    EXPECT_GT(Where(farmer, "head", awake).y, 1.5f) << "awake he stands";
}

}  // namespace
}  // namespace engine

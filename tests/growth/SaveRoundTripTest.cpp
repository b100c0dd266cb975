// What grows through the real save manager: a crop, a sapling and a fruit
// tree on the farm are saved when the farmer leaves for the town, and an hour
// later the farm makes them again where the arithmetic of their time left puts
// them. The dump lists them as they are.
#include <glm/gtc/quaternion.hpp>

#include "common/WorldRegistry.h"
#include "farming/CropScript.h"
#include "farming/FieldTemplates.h"
#include "farming/FruitScript.h"
#include "farming/SaplingScript.h"
#include "tests/flow/FlowTestKit.h"

namespace ff::test {
namespace {

constexpr int kHour = 3600;

glm::quat Yaw(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f)); }

template <class Script>
Script* Find(const std::vector<engine::ObjectHandle>& list, int Script::*code, int wanted) {
    for (engine::ObjectHandle handle : list)
        if (engine::GameObject* object = handle.Get())
            if (Script* script = object->GetComponent<Script>(); script && script->*code == wanted)
                return script;
    return nullptr;
}

class GrowthSaveTest : public FlowTest {
   protected:
    template <class Script>
    Script& Plant(const engine::Template* templ, glm::vec3 at, float yaw) {
        EXPECT_NE(templ, nullptr);
        return *engine->world.Instantiate(*templ, at, Yaw(yaw)).template GetComponent<Script>();
    }
};

TEST_F(GrowthSaveTest, AnHourAwayFromTheFarmGrowsWhatWasSavedByTheHour) {
    SaveABareFarm();
    Start(kFarmScene);
    engine->clock.Freeze(engine->clock.Now());  // the hour is the only time that passes
    // Pepper: 3 h in steps of 1 h. Peach sapling: a tree after 24 min. Pear tree: fruit after 8 min.
    const glm::vec3 cropAt{3.0f, 0.0f, 4.0f}, saplingAt{-4.0f, 0.0f, 2.0f}, treeAt{6.0f, 0.0f, -5.0f};
    Plant<CropScript>(CropTemplateNamed("pepper"), cropAt, 90.0f);
    Plant<SaplingScript>(SaplingTemplateNamed("peach"), saplingAt, 30.0f);
    Plant<FruitScript>(FruitTemplateNamed("pear"), treeAt, 180.0f);
    Frames(60);
    const CropScript* pepper = Find(WorldRegistry::crops, &CropScript::cropKodu, 8);
    ASSERT_NE(pepper, nullptr);
    const int savedLeft = pepper->gosterge;
    ASSERT_GT(savedLeft, 10800 - 3);

    Press("ToTown");
    Frames(1);
    ASSERT_EQ(Active(), kTownScene);
    EXPECT_TRUE(WorldRegistry::crops.empty()) << "the town has a field of its own";
    engine->clock.Advance(kHour);
    Press("ToFarm");
    Frames(2);
    ASSERT_EQ(Active(), kFarmScene);
    ASSERT_EQ(SaveSystem::offlineTime, kHour);

    // The crop: an hour less, so (10800 − left) ÷ 3600 = stage 1.
    ASSERT_EQ(WorldRegistry::crops.size(), 1u);
    const CropScript* crop = WorldRegistry::crops[0].Get()->GetComponent<CropScript>();
    ASSERT_NE(crop, nullptr);
    EXPECT_EQ(crop->gameObject().Name(), "Crop_pepper");
    EXPECT_EQ(crop->growTime, savedLeft - kHour);
    EXPECT_EQ(crop->currentStage, 1);
    EXPECT_EQ(crop->transform().Position(), cropAt);
    EXPECT_NEAR(glm::dot(crop->transform().Rotation(), Yaw(90.0f)), 1.0f, 1e-5f);

    // The sapling's 24 minutes ran out while away: a new peach tree stands in its place.
    EXPECT_TRUE(WorldRegistry::saplings.empty());
    const FruitScript* peach = Find(WorldRegistry::fruits, &FruitScript::fruitKodu, 3);
    ASSERT_NE(peach, nullptr);
    EXPECT_EQ(peach->transform().Position(), saplingAt);
    EXPECT_NEAR(glm::dot(peach->transform().Rotation(), Yaw(30.0f)), 1.0f, 1e-5f);
    EXPECT_EQ(peach->currentStage, 0);
    EXPECT_EQ(peach->ilkDefaDegil, false) << "a new tree, starting its first cycle";

    // The pear tree's cycle of 8 minutes is over: it bears fruit.
    const FruitScript* pear = Find(WorldRegistry::fruits, &FruitScript::fruitKodu, 2);
    ASSERT_NE(pear, nullptr);
    EXPECT_EQ(pear->transform().Position(), treeAt);
    EXPECT_EQ(pear->currentStage, 2);
    EXPECT_EQ(pear->gosterge, 0);
    EXPECT_EQ(WorldRegistry::fruits.size(), 2u);

    nlohmann::json dump = engine::StateDump::Build();
    ASSERT_EQ(dump["crops"].size(), 1u);
    EXPECT_EQ(dump["crops"][0]["cropKodu"], 8);
    EXPECT_EQ(dump["crops"][0]["currentStage"], 1);
    EXPECT_EQ(dump["crops"][0]["gosterge"], crop->gosterge);
    EXPECT_EQ(dump["crops"][0]["position"], nlohmann::json({3.0, 0.0, 4.0}));
    EXPECT_TRUE(dump["saplings"].empty());
    ASSERT_EQ(dump["fruits"].size(), 2u);
    EXPECT_EQ(dump["fruits"][0]["fruitKodu"], 2)
        << "loaded first; the sapling's tree came in its first frame";
    EXPECT_EQ(dump["fruits"][0]["currentStage"], 2);
    EXPECT_EQ(dump["fruits"][1]["fruitKodu"], 3);
}

TEST_F(GrowthSaveTest, ASaplingSavedBeforeItsFirstFrameKeepsItsWholeTime) {
    Start(kFarmScene);
    engine->clock.Freeze(engine->clock.Now());
    Plant<SaplingScript>(SaplingTemplateNamed("orange"), {2.0f, 0.0f, 2.0f}, 0.0f);
    Press("ToTown");  // saved in the frame it was planted
    Frames(1);
    Press("ToFarm");
    Frames(1);
    ASSERT_EQ(WorldRegistry::saplings.size(), 1u);
    const SaplingScript* sapling = WorldRegistry::saplings[0].Get()->GetComponent<SaplingScript>();
    EXPECT_EQ(sapling->growTime, 360) << "the whole 6 minutes";
    EXPECT_EQ(sapling->currentStage, 0);
}

}  // namespace
}  // namespace ff::test

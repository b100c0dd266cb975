// The farmhouse door: it swings open for the farmer, stays open while he is
// there, swings shut when he goes, creaking each way; nobody else opens it.
#include <gtest/gtest.h>

#include "buildings/MainHouse.h"
#include "common/Tags.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "tests/FrameStepper.h"

namespace {

class FarmhouseDoorTest : public ::testing::Test {
   protected:
    engine::Engine engine;
    engine::Animator* house = nullptr;
    ff::MainHouse* door = nullptr;
    engine::GameObject* farmer = nullptr;
    engine::GameObject* zombie = nullptr;

    // Builds the house as two objects: the animator sits on the building, while the door script
    // and its sound sit on a child zone and reach the animator through a pointer. The sound is
    // added to the engine before the zone looks it up by name. The last frame lets everything
    // start, so the tests find the door already in its shut clip.
    void SetUp() override {
        // 4410 samples at 44100 a second make a creak of a tenth of a second, so a test has to
        // look for it soon after the door moves.
        engine.audio.AddClip({"Door", 44100, std::vector<float>(4410, 0.1f), 1.0f});
        engine::World& world = engine.world;
        engine::GameObject& building = world.CreateObject("Farmhouse");
        house = &building.AddComponent<engine::Animator>();
        house->controller = ff::MainHouse::DoorClips();
        engine::GameObject& zone = world.CreateObject("FarmhouseDoor", &building.transform());
        auto& creak = zone.AddComponent<engine::AudioSource>();
        creak.clip = engine.audio.Clip("Door");
        door = &zone.AddComponent<ff::MainHouse>();
        door->animator = house;
        door->source = &creak;
        farmer = &world.CreateObject("Farmer");
        // The tag is what tells the farmer from the zombie here; otherwise both are bare objects.
        farmer->SetTag(ff::kTagOyuncu);
        zombie = &world.CreateObject("Zombie");
        zombie->SetTag(ff::kTagBasicEnemy);
        fftest::StepFrames(engine, 1);
    }

    std::string Clip() const { return house->CurrentClip(); }
    bool Creaking() const { return door->source->IsPlaying(); }
};

TEST_F(FarmhouseDoorTest, OpensForTheFarmerStaysOpenAndClosesWhenHeGoes) {
    EXPECT_EQ(Clip(), "DoorShut");
    // The trigger calls are made by hand, so no colliders or walking are needed; the frame after
    // each lets the animator take up the new clip.
    door->OnTriggerEnter(*farmer);
    fftest::StepFrames(engine, 1);
    EXPECT_EQ(Clip(), "DoorOpen");
    EXPECT_TRUE(Creaking());
    // Long enough for the opening clip to run out and pass into the held one, which must then last
    // until the farmer leaves.
    fftest::StepSeconds(engine, 2.0f);
    EXPECT_EQ(Clip(), "DoorOpened") << "held open while he stands there";
    door->OnTriggerExit(*farmer);
    fftest::StepFrames(engine, 1);
    EXPECT_EQ(Clip(), "DoorClose");
    // The closing clip ends within this second and falls back to the shut one by itself, ready for
    // the next visit.
    fftest::StepSeconds(engine, 1.0f);
    EXPECT_EQ(Clip(), "DoorShut");
}

TEST_F(FarmhouseDoorTest, NobodyButTheFarmerOpensIt) {
    door->OnTriggerEnter(*zombie);
    fftest::StepSeconds(engine, 1.0f);
    EXPECT_EQ(Clip(), "DoorShut");
    EXPECT_FALSE(Creaking());
}

}  // namespace

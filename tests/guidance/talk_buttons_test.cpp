// Talk buttons that share a place on the screen show one at a time: a farmer
// who dashes from one character straight to the next sees the first button go
// at once rather than shrinking under the second.
#include <gtest/gtest.h>

#include "guidance/ShownAlone.h"
#include "tests/guidance/NpcTestKit.h"

namespace ff::test {
namespace {

class TalkButtons : public NpcTest {
   protected:
    static constexpr glm::vec3 kBesideBora{6.0f, 0.0f, 0.0f};

    engine::GameObject* secondButton = nullptr;

    void SetUp() override {
        NpcTest::SetUp();
        engine::World& world = engine.world;
        world.BeginCreation();
        engine::GameObject& bora = world.CreateObject("Bora");
        bora.transform().SetPosition({5.0f, 0.0f, 0.0f});
        auto& zone = bora.AddComponent<engine::Collider>();
        zone.shape = engine::Collider::Sphere(2.0f, {0.0f, 1.0f, 0.0f});
        zone.isTrigger = true;
        auto& second = bora.AddComponent<NPCScript>();
        secondButton = &world.CreateObject("Talk");
        secondButton->AddComponent<ShowScale>();
        secondButton->SetActive(false);
        second.Butonu = secondButton->Handle();
        world.EndCreation();
        for (engine::GameObject* b : {button, secondButton})
            b->AddComponent<ShownAlone>().group = {button->Handle(), secondButton->Handle()};
        Frames(1);
    }
};

TEST_F(TalkButtons, ShowOneAtATimeWhenTheFarmerGoesStraightFromOneCharacterToTheNext) {
    MoveTo(*farmer, kBeside);
    Seconds(1.0f);
    // A dash, three times as fast as the farmer runs: through the gap between
    // the zones well within the time the first button takes to shrink.
    for (int frame = 0; frame < 60; ++frame) {
        glm::vec3 at = farmer->transform().Position();
        if (at.x < kBesideBora.x) farmer->transform().SetPosition(at + glm::vec3(0.25f, 0.0f, 0.0f));
        Frames(1);
        EXPECT_FALSE(button->ActiveSelf() && secondButton->ActiveSelf()) << "frame " << frame;
    }
    EXPECT_FALSE(button->ActiveSelf());
    EXPECT_TRUE(secondButton->ActiveSelf());
    EXPECT_FLOAT_EQ(secondButton->transform().LocalScale().x, 1.0f);
}

TEST_F(TalkButtons, ShowingOneLeavesTheOtherAloneWhenItIsNotOnItsWayOut) {
    MoveTo(*farmer, kBeside);
    Seconds(1.0f);
    secondButton->SetActive(true);
    EXPECT_TRUE(button->ActiveSelf()) << "shown, not shrinking: a button of a farmer who is still near";
    EXPECT_FLOAT_EQ(ButtonScale(), 1.0f);
}

}  // namespace
}  // namespace ff::test

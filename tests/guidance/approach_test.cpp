// The farmer walking up to a talking character and away: only a body tagged
// "Oyuncu" counts; walking up waves and offers the talk button, walking away
// waves goodbye and shrinks the button away without ending a conversation, and
// a farmer who comes back gets the button back whole.
#include <gtest/gtest.h>

#include <string>

#include "guidance/NPCScript.h"
#include "guidance/ShowScale.h"
#include "tests/guidance/NpcTestKit.h"

namespace ff::test {
namespace {

// Walks bodies in and out of a character's trigger ball and checks what NPCScript does about it.
// MoveTo places a body and steps two frames so that the physics notices; Seconds then lets the
// wave, the button's shrinking or growing and the typing run on. The results are read from the
// animator's flags, the button's scale and the script's own state. Several tests let one timed
// effect overlap the next, so the order and length of their waits matter.
TEST_F(NpcTest, TheFarmerWalkingUpWavesChatsAndOffersTheTalkButton) {
    MoveTo(*farmer, kBeside);
    EXPECT_TRUE(npc->PlayerNear());
    EXPECT_TRUE(Waving());
    EXPECT_TRUE(TalkingPose());
    EXPECT_TRUE(button->ActiveSelf());
    Seconds(NPCScript::kWaveSeconds);
    EXPECT_FALSE(Waving()) << "the wave lasts two seconds";
    EXPECT_TRUE(TalkingPose()) << "the chat lasts while the farmer stands near";
    EXPECT_FLOAT_EQ(ButtonScale(), 1.0f) << "its show effect grew it";
}

class SomeoneElse : public NpcTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(SomeoneElse, WalkingUpIsNotNoticed) {
    // The body gets its tag, collider and rigidbody within one creation step, and Mover puts it 10
    // m off, so it starts outside the 2 m trigger.
    engine.world.BeginCreation();
    engine::GameObject& other = Mover(engine.world, "Other", GetParam());
    engine.world.EndCreation();
    MoveTo(other, kBeside);
    EXPECT_FALSE(npc->PlayerNear());
    EXPECT_FALSE(Waving());
    EXPECT_FALSE(TalkingPose());
    EXPECT_FALSE(button->ActiveSelf());
    // The farmer now stands near, so the other body's leaving could wrongly be taken for his.
    MoveTo(*farmer, kBeside);
    ASSERT_TRUE(button->ActiveSelf());
    MoveTo(other, kFarAway);
    EXPECT_TRUE(npc->PlayerNear()) << "nor is its walking away";
    EXPECT_TRUE(TalkingPose());
}

// The tags also serve as test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Tags, SomeoneElse, ::testing::Values("BasicEnemy", "Sword", "Untagged"),
                         [](const ::testing::TestParamInfo<const char*>& p) { return std::string(p.param); });

TEST_F(NpcTest, TheFarmerWalkingAwayWavesGoodbyeAndShrinksTheButtonAway) {
    MoveTo(*farmer, kBeside);
    // The extra half second lets the greeting's timer run out, so that it cannot cut the goodbye
    // short.
    Seconds(NPCScript::kWaveSeconds + 0.5f);
    MoveTo(*farmer, kFarAway);
    EXPECT_FALSE(npc->PlayerNear());
    EXPECT_TRUE(Waving()) << "goodbye";
    EXPECT_FALSE(TalkingPose());
    // Must stay shorter than kButtonShrinkSeconds, counting the two frames MoveTo has stepped, to
    // catch the button partway.
    Seconds(0.15f);
    EXPECT_TRUE(button->ActiveSelf()) << "still shrinking";
    EXPECT_GT(ButtonScale(), 0.0f);
    EXPECT_LT(ButtonScale(), 1.0f);
    Seconds(NPCScript::kButtonShrinkSeconds);
    EXPECT_FALSE(button->ActiveSelf());
    EXPECT_FLOAT_EQ(ButtonScale(), 0.0f);
    Seconds(NPCScript::kWaveSeconds);
    EXPECT_FALSE(Waving());
}

TEST_F(NpcTest, WalkingAwayMidConversationKeepsItOpenAndOnlyTakesTheButtonAway) {
    // Set before Konus, which starts typing it into the label.
    npc->message = "Fresh seeds for every field";
    MoveTo(*farmer, kBeside);
    npc->Konus();
    MoveTo(*farmer, kFarAway);
    // Outlasts the shrinking, so a button that hides itself has done so while the conversation is
    // still open.
    Seconds(NPCScript::kButtonShrinkSeconds + 0.1f);
    EXPECT_FALSE(button->ActiveSelf());
    EXPECT_TRUE(npc->Talking());
    EXPECT_TRUE(closeUp->ActiveSelf());
    EXPECT_FALSE(hud->ActiveSelf());
    Seconds(1.0f);
    EXPECT_EQ(label->text, "Fresh seeds for every field") << "the typing went on";
    EXPECT_TRUE(answers->ActiveSelf());
}

TEST_F(NpcTest, AFarmerWhoComesBackGetsTheButtonAtFullSize) {
    MoveTo(*farmer, kBeside);
    Seconds(1.0f);
    MoveTo(*farmer, kFarAway);
    Seconds(1.0f);
    ASSERT_FALSE(button->ActiveSelf());
    MoveTo(*farmer, kBeside);
    EXPECT_TRUE(button->ActiveSelf());
    // The shrink left the scale at 0, so the button must grow afresh; being active alone would
    // leave it invisible.
    Seconds(ShowScale::kGrowSeconds);
    EXPECT_FLOAT_EQ(ButtonScale(), 1.0f);
}

TEST_F(NpcTest, AFarmerBackBeforeTheButtonHadGoneKeepsItAndItGrowsWholeAgain) {
    MoveTo(*farmer, kBeside);
    Seconds(1.0f);
    MoveTo(*farmer, kFarAway);
    // Short enough that the shrinking is still under way when the farmer returns.
    Seconds(0.1f);
    MoveTo(*farmer, kBeside);
    // Waits past the moment when the interrupted shrink would have ended and switched the button
    // off.
    Seconds(NPCScript::kButtonShrinkSeconds + 0.1f);
    EXPECT_TRUE(button->ActiveSelf()) << "the shrink would have hidden it under the farmer";
    Seconds(ShowScale::kGrowSeconds);
    EXPECT_FLOAT_EQ(ButtonScale(), 1.0f);
}

TEST_F(NpcTest, AnEarlierWaveEndsTheWavingEvenWhenALaterOneHasBegun) {
    MoveTo(*farmer, kBeside);
    Seconds(1.0f);
    MoveTo(*farmer, kFarAway);  // a second wave, a second after the first
    // About 2 s after the first wave and 1 s after the second: the first one's end clears the
    // shared flag, although the second alone would last until about 3 s.
    Seconds(1.0f);
    EXPECT_FALSE(Waving()) << "the first wave's two seconds are up";
}

}  // namespace
}  // namespace ff::test

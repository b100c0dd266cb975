// A conversation with a talking character: talking hides the HUD and switches
// to the close-up and the dialogue, the message is typed out a letter a frame
// with the speech sound every third letter, and the answers follow; leaving
// gives the HUD and the main camera back; the shop answer opens the market
// only when there is one to open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "tests/guidance/NpcTestKit.h"

namespace ff::test {
namespace {

// ---- talking -----------------------------------------------------------------------------

TEST_F(NpcTest, TalkingWithNothingToSayShowsTheDialogueAndTheAnswersAtOnce) {
    label->text = "what an earlier run left";
    npc->Konus();
    EXPECT_EQ(label->text, "");
    EXPECT_FALSE(hud->ActiveSelf());
    EXPECT_TRUE(dialogue->ActiveSelf());
    EXPECT_TRUE(closeUp->ActiveSelf());
    EXPECT_TRUE(answers->ActiveSelf()) << "no letters to wait for";
    EXPECT_EQ(Heard("Button3"), 1);
    EXPECT_EQ(VoicesOn("Source"), 1) << "on the effects source";
    EXPECT_EQ(&engine::Camera::Main()->gameObject(), closeUp) << "the close-up takes the screen";
}

// One letter a frame, the first at once: after `frames` frames the label holds
// frames + 1 letters, and the speech sound has played once for every third.
struct TypingCase {
    const char* name;
    const char* message;
};

void PrintTo(const TypingCase& c, std::ostream* out) { *out << c.name; }

class Typing : public NpcTest, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(Typing, AddsALetterAFrameSpeaksEveryThirdAndThenShowsTheAnswers) {
    const std::string message = GetParam().message;
    const std::size_t letters = engine::CountCodePoints(message);
    npc->message = message;
    npc->Konus();
    for (std::size_t typed = 1; typed <= letters; ++typed) {
        SCOPED_TRACE("after letter " + std::to_string(typed));
        EXPECT_EQ(label->text, message.substr(0, engine::CodePointPrefix(message, typed)));
        EXPECT_EQ(Heard("Konusma"), static_cast<int>(typed / 3));
        EXPECT_FALSE(answers->ActiveSelf());
        Frames(1);
    }
    EXPECT_EQ(label->text, message);
    EXPECT_TRUE(answers->ActiveSelf()) << "after the last letter's wait";
    Frames(10);
    EXPECT_EQ(Heard("Konusma"), static_cast<int>(letters / 3)) << "nothing more once it is out";
}

INSTANTIATE_TEST_SUITE_P(Messages, Typing,
                         ::testing::Values(TypingCase{"TwoLettersSayNothing", "Hi"},
                                           TypingCase{"TheThirdLetterSpeaksOnce", "Hey"},
                                           TypingCase{"SixLettersSpeakTwice", "Hello!"},
                                           TypingCase{"ATurkishLetterIsOneLetter", "Hoş geldin"}),
                         [](const ::testing::TestParamInfo<TypingCase>& c) {
                             return std::string(c.param.name);
                         });

TEST_F(NpcTest, TheSpeechSoundCutsWhatTheEffectsSourceWasPlaying) {
    npc->message = "Hey there";
    npc->Konus();  // Button3 plays on the effects source, and goes on for a second
    Sounds::Play(&Sounds::Collect);
    Frames(1);
    ASSERT_EQ(VoicesOn("Source"), 2);
    Frames(1);  // the third letter
    EXPECT_EQ(Heard("Konusma"), 1);
    EXPECT_EQ(VoicesOn("Source"), 1) << "only the speech is left";
}

// The delay is the letter delay times the frame's time times 5: counted in
// frames, so a slower frame rate types as many letters per frame.
struct DelayCase {
    const char* name;
    float letterDelay;
    float frame;  // seconds
    int framesPerLetter;
};

void PrintTo(const DelayCase& c, std::ostream* out) { *out << c.name; }

class LetterDelay : public NpcTest, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(LetterDelay, IsCountedInFrames) {
    const DelayCase& c = GetParam();
    npc->letterDelay = c.letterDelay;
    npc->message = "abcdef";
    Frames(1, c.frame);  // the frame before sets the first wait
    npc->Konus();
    Frames(c.framesPerLetter - 1, c.frame);
    EXPECT_EQ(label->text, "a");
    Frames(1, c.frame);
    EXPECT_EQ(label->text, "ab");
}

INSTANTIATE_TEST_SUITE_P(Delays, LetterDelay,
                         ::testing::Values(DelayCase{"TheDefaultAtSixtyFrames", 0.1f, 1.0f / 60.0f, 1},
                                           DelayCase{"TheDefaultAtThirtyFrames", 0.1f, 1.0f / 30.0f, 1},
                                           DelayCase{"OneAtSixtyFrames", 1.0f, 1.0f / 60.0f, 5},
                                           DelayCase{"OneAtThirtyFrames", 1.0f, 1.0f / 30.0f, 5}),
                         [](const ::testing::TestParamInfo<DelayCase>& c) {
                             return std::string(c.param.name);
                         });

TEST_F(NpcTest, ANewMessageDuringARunWaitsForTheNextRun) {
    npc->message = "Good morning";
    npc->Konus();
    Frames(2);
    npc->MesajYenile("Good night");
    Frames(20);
    EXPECT_EQ(label->text, "Good morning") << "the run types the message it began with";
    npc->QuoteYenile();
    EXPECT_EQ(label->text, "G") << "a new run clears the label";
    Frames(20);
    EXPECT_EQ(label->text, "Good night");
}

TEST_F(NpcTest, TalkingAgainAfterLeavingMidSentenceTypesOnlyTheNewRun) {
    npc->message = "Welcome to the market";
    npc->Konus();
    Frames(4);
    npc->Leave();
    npc->Konus();
    Frames(3);
    EXPECT_EQ(label->text, "Welc") << "the earlier run stopped when the player left";
    EXPECT_FALSE(answers->ActiveSelf()) << "nor does it show the answers early";
    Frames(30);
    EXPECT_EQ(label->text, "Welcome to the market");
    EXPECT_TRUE(answers->ActiveSelf());
}

// ---- leaving -----------------------------------------------------------------------------

TEST_F(NpcTest, LeavingGivesBackTheHudAndTheMainCamera) {
    npc->message = "Hello";
    npc->Konus();
    Frames(10);
    ASSERT_TRUE(answers->ActiveSelf());
    npc->Leave();
    EXPECT_TRUE(hud->ActiveSelf());
    EXPECT_FALSE(dialogue->ActiveSelf());
    EXPECT_FALSE(closeUp->ActiveSelf());
    EXPECT_FALSE(answers->ActiveSelf());
    EXPECT_EQ(&engine::Camera::Main()->gameObject(), mainCamera);
    EXPECT_EQ(Heard("Kapa"), 1);
    EXPECT_EQ(VoicesOn("MenuSource"), 1) << "the menu's closing sound";
}

TEST_F(NpcTest, LeavingTouchesNeitherTheTalkButtonNorThePose) {
    MoveTo(*farmer, kBeside);
    npc->Konus();
    npc->Leave();
    EXPECT_TRUE(button->ActiveSelf());
    EXPECT_TRUE(TalkingPose());
    EXPECT_TRUE(npc->PlayerNear());
}

// ---- the shop answer ---------------------------------------------------------------------

TEST_F(NpcTest, TheShopAnswerOpensTheMarketInPlaceOfTheDialogue) {
    int opened = 0;
    npc->openShop = [&] {
        ++opened;
        return true;
    };
    npc->Konus();
    npc->ShopAnswer();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(Heard("Pick"), 1);
    EXPECT_EQ(VoicesOn("Source"), 2) << "the market's sound on the effects source, over Button3";
    EXPECT_TRUE(hud->ActiveSelf());
    EXPECT_FALSE(dialogue->ActiveSelf());
    EXPECT_EQ(&engine::Camera::Main()->gameObject(), mainCamera);
}

TEST_F(NpcTest, WithNoMarketToOpenTheConversationStaysOpen) {
    npc->openShop = [] { return false; };
    npc->Konus();
    npc->ShopAnswer();
    EXPECT_EQ(Heard("Pick"), 0);
    EXPECT_TRUE(npc->Talking());
    EXPECT_FALSE(hud->ActiveSelf());
    EXPECT_EQ(&engine::Camera::Main()->gameObject(), closeUp);
}

TEST_F(NpcTest, ACharacterWithNoShopSaysSoAndStaysInTheConversation) {
    engine::LogCapture log;
    npc->Konus();
    npc->ShopAnswer();
    EXPECT_TRUE(log.Contains("Ayla: this character has no shop to open"));
    EXPECT_TRUE(npc->Talking());
}

}  // namespace
}  // namespace ff::test

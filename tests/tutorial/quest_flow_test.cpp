// The tutorial's controller in a small tutorial: the conversation steps, the
// approach and the work of a quest, its restart when the player walks off,
// the gifts and the wave handed out once, the tool gating, the texts by
// language and the farewell.
#include <gtest/gtest.h>

#include "common/SceneIds.h"
#include "common/Tags.h"
#include "tests/tutorial/TutorialTestKit.h"
#include "zombies/ZombieSpawner.h"

namespace ff::test {
namespace {

// Drives the controller through its public calls and reads back the number of the quest, its
// progress, the gift flag and the objects it shows. A quest runs in a fixed order: presses of
// QuoteSayisiArtir go through the conversation and start it, Stand brings the player to the spot,
// and a stepped frame lets the controller notice arrival, progress or walking off. Conversation
// results are read right after the press, while anything that depends on the player's place needs
// a frame first. The constant is the item code by which quest 1's gift is counted.
constexpr int kWheatSeeds = 9;

TEST_F(TutorialTest, TheTutorialStartsAtTheFarmerWithEveryToolLockedAndHisFirstLineReady) {
    EXPECT_EQ(tutorial->GorevSayisi, 0);
    // Target 0 is the old farmer, and quest q's spot is target q + 1.
    EXPECT_TRUE(ArrowAt(0));
    EXPECT_EQ(tutorial->NPC->message, "Welcome to my farm, kid!");
    EXPECT_EQ(tutorial->ShortInfo->text, "Go and talk to the old farmer.");
    for (engine::ObjectHandle b :
         {tutorial->Hoe, tutorial->Sword, tutorial->Axe, tutorial->Orak, tutorial->Mallet})
        EXPECT_FALSE(Pressable(b));
    // One conversation for each of the quests 0 to 8, and the farewell at index 9.
    ASSERT_EQ(tutorial->QuotesAll.size(), 10u);
}

TEST_F(TutorialTest, EachPressTypesTheNextLineAndThePressAfterTheLastStartsTheQuest) {
    tutorial->QuoteSayisiArtir();
    EXPECT_TRUE(Shown(tutorial->NPCCanvas));
    EXPECT_FALSE(Shown(tutorial->AnaCanvas)) << "the HUD hides while he talks";
    EXPECT_EQ(tutorial->QuoteSayisi, 1);
    for (int i = 1; i < 4; ++i) tutorial->QuoteSayisiArtir();
    EXPECT_EQ(tutorial->NPC->message, "First, we must hoe the land to grow crops.");
    // The fifth press finds no line left: it resets the counter, swaps the dialogue for the HUD
    // and starts the quest.
    tutorial->QuoteSayisiArtir();
    EXPECT_EQ(tutorial->QuoteSayisi, 0);
    EXPECT_FALSE(Shown(tutorial->NPCCanvas));
    EXPECT_TRUE(Shown(tutorial->AnaCanvas));
    EXPECT_TRUE(ArrowAt(1)) << "the arrow points at the tile plot";
    EXPECT_TRUE(Shown(tutorial->Cember));
    EXPECT_TRUE(Pressable(tutorial->Hoe));
    EXPECT_EQ(tutorial->ShortInfo->text, "Follow the arrow. Pick up your hoe and make 5 farmlands.");
}

TEST_F(TutorialTest, ProgressBeforeArrivalCountsAndTheQuestIsDoneInTheFrameThePlayerArrives) {
    TalkThrough();
    tutorial->GorevProgressi = 5.0f;  // five tiles made from afar
    // The player is still 10 m from the spot, so even a full count must not finish the quest.
    Frames(10);
    ASSERT_EQ(tutorial->GorevSayisi, 0) << "not there yet";
    EXPECT_TRUE(ArrowShown());
    Stand(kSpot - glm::vec3(2.9f, 0.0f, 0.0f));  // inside the arrival radius of 3
    Frames(1);
    EXPECT_EQ(tutorial->GorevSayisi, 1);
    EXPECT_TRUE(Shown(tutorial->QuestCompletedCanvas));
    EXPECT_EQ(tutorial->QuestCompletedText->text, "Quest Complete!");
    EXPECT_TRUE(ArrowAt(0)) << "back to the farmer";
    // The ring moves to the farmer along with the arrow, 1 cm above his position.
    EXPECT_EQ(tutorial->Cember.Get()->transform().Position(), kFarmer + glm::vec3(0.0f, 0.01f, 0.0f));
    EXPECT_EQ(tutorial->ShortInfo->text, "Go and talk to the old farmer.");
    EXPECT_FALSE(Pressable(tutorial->Hoe));
}

TEST_F(TutorialTest, WalkingOffAfterArrivingStartsTheQuestAgainFromNothingWithoutASecondGift) {
    TalkThrough();
    // Ends quest 0 and puts the player back 10 m away, so quest 1 starts with him outside the
    // arrival radius.
    FinishQuest(5.0f);
    TalkThrough();  // quest 1: the seeds
    ASSERT_EQ(tutorial->GorevSayisi, 1);
    EXPECT_EQ(Count(kWheatSeeds), 5);
    Stand(kSpot);
    Frames(1);
    EXPECT_FALSE(ArrowShown()) << "arrived";
    EXPECT_FALSE(Shown(tutorial->Cember));
    // Four of the five needed: a fifth would complete the quest and leave no count to lose.
    tutorial->Progress();
    tutorial->Progress();
    tutorial->Progress();
    tutorial->Progress();
    // Arriving takes 3 m but leaving takes more than 8, so moving about between the two keeps the
    // count. Here he is at x = 2.1, 7.9 m away.
    Stand(kSpot - glm::vec3(7.9f, 0.0f, 0.0f));  // (the farm keeps him 14 m from its middle)
    Frames(3);
    EXPECT_EQ(tutorial->GorevProgressi, 4.0f) << "still within 8 m";
    // At x = 1.8 he is 8.2 m away, just past the limit, and one frame is enough to restart the
    // quest.
    Stand(kSpot - glm::vec3(8.2f, 0.0f, 0.0f));
    Frames(1);
    EXPECT_EQ(tutorial->GorevProgressi, 0.0f) << "walked off: the count starts again";
    EXPECT_TRUE(ArrowShown());
    EXPECT_TRUE(Shown(tutorial->Cember));
    EXPECT_EQ(Count(kWheatSeeds), 5) << "no second bag of seeds";
    // The restarted quest can still be finished, though its gift was not handed out again.
    FinishQuest(5.0f);
    EXPECT_EQ(tutorial->GorevSayisi, 2);
}

TEST_F(TutorialTest, TalkingToTheFarmerMidQuestReplaysItsLinesAndRestartsItWithoutASecondGift) {
    TalkThrough();
    FinishQuest(5.0f);
    TalkThrough();
    Stand(kSpot);
    Frames(1);
    tutorial->Progress();
    tutorial->Progress();
    tutorial->QuoteSayisiArtir();
    EXPECT_EQ(tutorial->NPC->message, "Thanks! I'm too old to use a hoe now.");
    tutorial->QuoteSayisiArtir();
    tutorial->QuoteSayisiArtir();
    tutorial->QuoteSayisiArtir();  // after the third line: quest 1 again
    EXPECT_EQ(tutorial->GorevSayisi, 1);
    // No frame has been stepped since the last press, so the press itself cleared the count.
    EXPECT_EQ(tutorial->GorevProgressi, 0.0f);
    EXPECT_EQ(Count(kWheatSeeds), 5);
    FinishQuest(5.0f);
    EXPECT_EQ(tutorial->GorevSayisi, 2);
    // The flag that holds back a second gift has to be cleared when the number moves on, or quest
    // 2 would count as already served.
    EXPECT_FALSE(tutorial->verildi) << "the next quest's gift is its own";
}

TEST_F(TutorialTest, TheWaveComesOnceEvenWhenTheFarmerIsAskedAgainAndItsEndCompletesTheQuest) {
    // Skips quests 0 to 7 without playing them, so none of their gifts are in the backpack.
    for (int q = 0; q < 8; ++q) tutorial->GorevSayisiArtir();
    TalkThrough();
    EXPECT_EQ(WorldRegistry::zombiler.size(), 5u);
    EXPECT_TRUE(tutorial->verildi);
    EXPECT_TRUE(Pressable(tutorial->Sword));
    EXPECT_TRUE(ArrowShown());
    // The targets end with quest 7's spot, so quest 8 has no place to ring and is finished below
    // without the player going anywhere.
    EXPECT_FALSE(Shown(tutorial->Cember));
    // Five more presses replay the four lines and start quest 8 again; verildi is already set, so
    // no zombies are added to the five.
    TalkThrough();
    EXPECT_EQ(WorldRegistry::zombiler.size(), 5u) << "one wave";
    // Gives the controller the chance to finish too early: with the wave alive the number must
    // stay at 8.
    Frames(2);
    ASSERT_EQ(tutorial->GorevSayisi, 8);
    ZombieSpawner::instance->KillAllZombies();
    Frames(2);
    EXPECT_EQ(tutorial->GorevSayisi, 9);
    EXPECT_TRUE(ArrowAt(0));
}

TEST_F(TutorialTest, AfterTheFarewellTheTutorialIsDoneForGoodAndTheFarmOpens) {
    // Number 9 has a conversation but no work after it.
    for (int q = 0; q < 9; ++q) tutorial->GorevSayisiArtir();
    for (int i = 0; i < 4; ++i) tutorial->QuoteSayisiArtir();
    EXPECT_EQ(tutorial->NPC->message,
              "I'm giving you some seeds to get you started. Don't forget to visit my farm sometimes!");
    // The fourth press only shows the last line; leaving takes one more.
    EXPECT_TRUE(scenesAsked.empty());
    tutorial->QuoteSayisiArtir();
    // The fixture's loader only records the scene number, so the tutorial's objects are still
    // there to check.
    EXPECT_EQ(scenesAsked, std::vector<int>{kFarmScene});
    EXPECT_EQ(engine.preferences.GetInt(kPrefTutorBitti, 0), 1);
    EXPECT_TRUE(Shown(tutorial->NPCCanvas)) << "the dialogue stays up until the scene changes";
}

// ---- the tool buttons ----------------------------------------------------------------------

struct GatingCase {
    const char* name;
    // Passed straight to ButonKes: 0 locks all five buttons, 1 to 5 leave one open in the order
    // Hoe, Sword, Axe, Orak, Mallet.
    int a;
    const char* pressable;  // the one button left, or null for none
};

class ButonKesTest : public TutorialTest, public ::testing::WithParamInterface<GatingCase> {};

TEST_P(ButonKesTest, OnlyTheButtonOfTheNumberCanBePressed) {
    const GatingCase& c = GetParam();
    tutorial->ButonKes(c.a);
    const std::pair<const char*, engine::ObjectHandle> buttons[] = {{"Hoe", tutorial->Hoe},
                                                                    {"Sword", tutorial->Sword},
                                                                    {"Axe", tutorial->Axe},
                                                                    {"Orak", tutorial->Orak},
                                                                    {"Mallet", tutorial->Mallet}};
    // Every button is checked, the locked ones too. The null test must stay first, since comparing
    // a std::string with a null pointer is undefined.
    for (const auto& [name, button] : buttons)
        EXPECT_EQ(Pressable(button), c.pressable && std::string(name) == c.pressable) << name;
}

INSTANTIATE_TEST_SUITE_P(Table, ButonKesTest,
                         ::testing::Values(GatingCase{"None", 0, nullptr}, GatingCase{"Hoe", 1, "Hoe"},
                                           GatingCase{"Sword", 2, "Sword"}, GatingCase{"Axe", 3, "Axe"},
                                           GatingCase{"Sickle", 4, "Orak"},
                                           GatingCase{"Mallet", 5, "Mallet"}),
                         [](const ::testing::TestParamInfo<GatingCase>& param) { return param.param.name; });

TEST_F(TutorialTest, ANumberOutsideTheTableChangesNothing) {
    // Opens one button first: from the all-locked start, a stray number that locked everything
    // would look like no change.
    tutorial->ButonKes(3);
    tutorial->ButonKes(7);
    tutorial->ButonKes(-1);
    EXPECT_TRUE(Pressable(tutorial->Axe));
    EXPECT_FALSE(Pressable(tutorial->Hoe));
    EXPECT_FALSE(Pressable(tutorial->Mallet));
}

TEST_F(TutorialTest, AGatedButtonRefusesItsTap) {
    tutorial->ButonKes(1);
    engine::Button* axe = tutorial->Axe.Get()->GetComponent<engine::Button>();
    ButtonController::instance->ToolsAcc();
    axe->Click();
    EXPECT_FALSE(ButtonController::instance->axeAcik);
    // The same kind of tap on the open button works, which shows that the axe's was refused by the
    // gating and not by the state of the tool menu.
    tutorial->Hoe.Get()->GetComponent<engine::Button>()->Click();
    EXPECT_TRUE(ButtonController::instance->hoeAcik);
}

// ---- languages -------------------------------------------------------------------------------

struct PlateCase {
    const char* name;
    int language;
    const char* plate;
    const char* firstInstruction;
};

class NamePlateTest : public TutorialTest, public ::testing::WithParamInterface<PlateCase> {};

TEST_P(NamePlateTest, TheFarmersNamePlateAndTheInstructionFollowTheLanguage) {
    // DIL is static and outlives a test; the fixture's SetUp puts it back to 0. Quoteler has to
    // follow the change to bring in the new texts.
    Diller::DIL = GetParam().language;
    tutorial->Quoteler();
    EXPECT_EQ(tutorial->Borvik->text, GetParam().plate);
    EXPECT_EQ(tutorial->ShortInfo->text, GetParam().firstInstruction);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, NamePlateTest,
    ::testing::Values(PlateCase{"English", 0, "Borvik Candy", "Go and talk to the old farmer."},
                      PlateCase{"Turkish", 1, "Borvik Şeker", "Git ve yaşlı çiftçiyle konuş."},
                      PlateCase{"Filipino", 2, "Borvik Candy",
                                "Pumunta ka at kausapin ang matandang magsasaka."}),
    [](const ::testing::TestParamInfo<PlateCase>& param) { return param.param.name; });

TEST_F(TutorialTest, AnIndexThatIsNoLanguageChangesNoTextButStopsTheTyping) {
    Diller::DIL = 1;
    tutorial->Quoteler();
    tutorial->QuoteSayisiArtir();
    Diller::DIL = 5;
    tutorial->Quoteler();
    EXPECT_EQ(tutorial->Borvik->text, "Borvik Şeker");
    EXPECT_EQ(tutorial->Quest0Quotes.at(1), "Artık çok yaşlandığım için burada biraz yardıma ihtiyacım var.");
    EXPECT_TRUE(tutorial->NPC->message.empty());
    tutorial->QuoteSayisiArtir();
    EXPECT_EQ(tutorial->NPC->message, tutorial->Quest0Quotes.at(1))
        << "the next step goes on with the next line";
}

TEST_F(TutorialTest, TheCurrencyDisplaysShowForAMoment) {
    // Hidden first, so that finding them shown is the work of XPGOLDE.
    Show(tutorial->XP, false);
    Show(tutorial->GOLD, false);
    tutorial->XPGOLDE();
    EXPECT_TRUE(Shown(tutorial->XP));
    EXPECT_TRUE(Shown(tutorial->GOLD));
    Seconds(2.6f);
    EXPECT_FALSE(Shown(tutorial->XP));
    EXPECT_FALSE(Shown(tutorial->GOLD));
}

}  // namespace
}  // namespace ff::test

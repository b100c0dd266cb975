// The language switch in a playing scene: what it refills (the captions the
// scene shows, the heading of the unlock list), that it closes an open world
// panel and logs the index, that an index that is no language is kept but
// changes no text, and that the tutorial's lines follow only in the tutorial.
#include "common/Selection.h"
#include "common/Tutorial.h"
#include "economy/OnLevelUp.h"
#include "tests/languages/LanguageTestKit.h"

namespace ff::test {
namespace {

class FarmLanguageTest : public LanguageTest {
   protected:
    void SetUp() override {
        LanguageTest::SetUp();
        SaveABareFarm();
        Start(kFarmScene);
        Frames(2);
    }

    engine::GameObject& LevelUpScreenFor(int level) {
        OnLevelUp::instance->LevelEkraniGetir(level);
        Frames(2);
        return *OnLevelUp::instance->levelEkrani.Get();
    }
};

TEST_F(FarmLanguageTest, TurkishRefillsTheFarmsCaptionsAndTheUnlockHeadingAndIsLogged) {
    ASSERT_EQ(CaptionOf("ToolsAc"), "Tools");
    engine::GameObject& screen = LevelUpScreenFor(2);
    ASSERT_EQ(TextUnder(screen, "NowUnlocked"), "Now Unlocked:");

    Diller::ChangeLanguage(1);
    EXPECT_EQ(Diller::DIL, 1);
    EXPECT_EQ(CaptionOf("ToolsAc"), "Aletler");
    EXPECT_EQ(TextUnder(screen, "NowUnlocked"), "Kilidi Açılanlar:") << "refilled while it is up";
    EXPECT_TRUE(log->Contains("Şu anki DIL: 1"));

    Diller::ChangeLanguage(2);
    EXPECT_EQ(TextUnder(screen, "NowUnlocked"), "Ngayon Naka-unlock:");
}

TEST_F(FarmLanguageTest, TheUnlockHeadingStandsOnlyOverALevelThatBringsSomething) {
    engine::GameObject& screen = LevelUpScreenFor(2);
    EXPECT_TRUE(screen.FindChild("NowUnlocked")->ActiveSelf());
    LevelUpScreenFor(25);  // no list this high
    EXPECT_FALSE(screen.FindChild("NowUnlocked")->ActiveSelf());
}

TEST_F(FarmLanguageTest, AnIndexThatIsNoLanguageIsKeptChangesNoTextAndStillClosesTheOpenWorldPanel) {
    Diller::ChangeLanguage(1);
    engine::GameObject& panel = engine->world.CreateObject("OpenWorldPanel");
    Selection::geciciCanvas = panel.Handle();
    const auto before = AllLabels();

    Diller::ChangeLanguage(5);
    EXPECT_EQ(Diller::DIL, 5);
    EXPECT_EQ(AllLabels(), before);
    EXPECT_FALSE(panel.ActiveSelf());
    EXPECT_TRUE(log->Contains("Şu anki DIL: 5"));
}

TEST_F(FarmLanguageTest, AnOpenWorldPanelClosesOnAnyLanguage) {
    engine::GameObject& panel = engine->world.CreateObject("OpenWorldPanel");
    Selection::geciciCanvas = panel.Handle();
    Diller::ChangeLanguage(2);
    EXPECT_FALSE(panel.ActiveSelf()) << "it would keep the old language's texts";
}

// ---- the tutorial's lines ------------------------------------------------------------------

class CountingTutorial : public Tutorial {
   public:
    int applied = 0;
    void Quoteler() override { ++applied; }
};

struct TutorialCase {
    const char* name;
    int scene;
    int language;
    int applied;
    friend void PrintTo(const TutorialCase& c, std::ostream* os) { *os << c.name; }
};

class TutorialLinesTest : public LanguageTest, public ::testing::WithParamInterface<TutorialCase> {};

TEST_P(TutorialLinesTest, FollowTheLanguageOnlyInTheTutorialScene) {
    Start(GetParam().scene);
    Frames(1);
    // A stand-in for the scene's own tutorial, if it has one: the last made is the instance.
    auto& tutorial = engine->world.CreateObject("CountingTutorial").AddComponent<CountingTutorial>();
    ASSERT_EQ(Tutorial::instance, &tutorial);
    Diller::ChangeLanguage(GetParam().language);
    EXPECT_EQ(tutorial.applied, GetParam().applied);
}

INSTANTIATE_TEST_SUITE_P(Scenes, TutorialLinesTest,
                         ::testing::Values(TutorialCase{"Tutorial", kTutorialScene, 1, 1},
                                           TutorialCase{"TutorialWithNoLanguage", kTutorialScene, 7, 1},
                                           TutorialCase{"Farm", kFarmScene, 1, 0}),
                         [](const ::testing::TestParamInfo<TutorialCase>& p) {
                             return std::string(p.param.name);
                         });

}  // namespace
}  // namespace ff::test

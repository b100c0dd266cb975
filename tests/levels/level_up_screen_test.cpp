// The level-up screen: every level gained brings it up with its sound, the new
// level and the pictures of that level's list, each at its own position; two
// levels at once bring it up twice, the second's pictures replacing the
// first's; a level without a list (21 and above) shows no pictures; and its
// close button hides it.
#include "LevelTestKit.h"
#include "common/Diller.h"

namespace leveltest {
namespace {

using Codes = ff::LevelContent::Announced;

TEST_F(LevelTest, ALevelUpShowsTheScreenTheNewLevelAndEachItemsPictureAndName) {
    // The lists are set before Build in each of these tests, so the screen is built with them in
    // place.
    Announce(2, {1, 5});
    Build();
    Frames(1);
    EXPECT_FALSE(ScreenShown()) << "hidden at start";
    CreditUpTo(2);
    EXPECT_TRUE(ScreenShown());
    EXPECT_EQ(LevelText(), "2");
    // These are positions in the list, not codes: items 1 and 5 fill pictures 0 and 1.
    EXPECT_EQ(ShownPictures(), (std::vector<int>{0, 1}));
    EXPECT_EQ(Screen().Unlockeds[0]->sprite, catalogue.ByCode(1)->Icon)
        << "the backpack's picture of the item";
    EXPECT_EQ(Screen().Unlockeds[1]->sprite, catalogue.ByCode(5)->Icon);
    EXPECT_EQ(Screen().UnlockedNames[0]->text, "Corn Seeds");
    EXPECT_EQ(Screen().UnlockedNames[1]->text, "Cannery");
    EXPECT_EQ(LevelUpSounds(), 1);
}

TEST_F(LevelTest, TheNamesUnderThePicturesAreInThePlayersLanguage) {
    Announce(2, {3});
    Build();
    Frames(1);
    // The language is a global that counts when the level-up fills in the names. It is put back
    // right after the credit, which leaves the text already shown alone and lets later tests start
    // from 0.
    ff::Diller::DIL = 1;
    CreditUpTo(2);
    ff::Diller::DIL = 0;
    EXPECT_EQ(Screen().UnlockedNames[0]->text, "Cucumber Seeds (TR)");
}

TEST_F(LevelTest, TwoLevelsAtOnceShowTheScreenTwiceAndTheSecondsPicturesReplaceTheFirsts) {
    Announce(2, {1, 2, 3});
    // The second list is shorter and starts with an empty entry, so a picture of level 2 left
    // standing at position 0 or 2 would show up below.
    Announce(3, {std::nullopt, 6});
    Build();
    Frames(1);
    CreditUpTo(3);
    EXPECT_EQ(LevelUpSounds(), 2) << "one call, with its sound, for each level gained";
    // Two sounds were started but one voice is left on the source, so the sounds of a double
    // level-up do not pile up.
    EXPECT_EQ(
        engine.audio.VoiceCountOf(engine.world.Find("MenuSource")->GetComponent<engine::AudioSource>()->Id()),
        1)
        << "the second stopped the first";
    EXPECT_TRUE(ScreenShown());
    EXPECT_EQ(LevelText(), "3");
    EXPECT_EQ(ShownPictures(), (std::vector<int>{1}));
    EXPECT_EQ(Screen().ShownAt(1), catalogue.ByCode(6));
    EXPECT_EQ(Screen().ShownAt(0), nullptr);
}

// ---- which pictures a list shows -------------------------------------------------------------

struct PictureCase {
    const char* name;
    Codes list;  // announced at level 2
    // The positions that must be visible, in the order ShownPictures gives them. The test reads
    // the list at each of them, so each must be a set entry.
    std::vector<int> shown;
    friend void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.name; }
};

class PicturesOfAList : public LevelTest, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(PicturesOfAList, ShowEachSetEntryAtItsOwnPosition) {
    Announce(2, GetParam().list);
    Build();
    Frames(1);
    CreditUpTo(2);
    EXPECT_EQ(ShownPictures(), GetParam().shown);
    for (int i : GetParam().shown)
        EXPECT_EQ(Screen().Unlockeds[static_cast<std::size_t>(i)]->sprite,
                  catalogue.ByCode(*GetParam().list[static_cast<std::size_t>(i)])->Icon)
            << i;
}

// An empty entry keeps its place: in {1, 2, empty, 3} the last item stays at picture 3 and does
// not move up to 2. Nine items fill the screen, and position 8 is the last there is.
INSTANTIATE_TEST_SUITE_P(
    Lists, PicturesOfAList,
    ::testing::Values(PictureCase{"OneItem", {4}, {0}},
                      PictureCase{"AnEmptyEntryAtPositionTwo", {1, 2, std::nullopt, 3}, {0, 1, 3}},
                      PictureCase{"NineItems", {0, 1, 2, 3, 4, 5, 6, 7, 8}, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
                      PictureCase{"OnlyTheLastPosition",
                                  {std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                   std::nullopt, std::nullopt, std::nullopt, 9},
                                  {8}},
                      PictureCase{"AnEmptyList", {}, {}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(LevelTest, ALevelOfTwentyOneOrHigherShowsTheScreenWithNoPicturesAndStillLiftsTheReachedLocks) {
    Announce(20, {1, 2, 3});
    Build([this](engine::World& world) {
        ff::AddLevelLock(world, Shop(0), 21);
        ff::AddLevelLock(world, Shop(1), 22);
    });
    // Set before the first frame, so both locks make their start check against 19 and stay. Level
    // 20, the last with a list, can then be gained just before 21.
    Xp().currentLevel = 19;
    Frames(1);
    CreditUpTo(20);
    // Makes sure level 20's pictures are up, as otherwise finding none at level 21 would prove
    // nothing.
    ASSERT_EQ(ShownPictures().size(), 3u);
    CreditUpTo(21);
    EXPECT_TRUE(ScreenShown());
    EXPECT_EQ(LevelText(), "21");
    EXPECT_TRUE(ShownPictures().empty()) << "level 20's pictures are hidden, and 21 has none";
    EXPECT_EQ(Screen().GetItemsForLevel(21), nullptr);
    // Level 21 has no list but its lock goes all the same: lifting locks does not depend on there
    // being anything to show.
    EXPECT_EQ(LockLevels(), (std::vector<int>{22}));
    EXPECT_EQ(Shop(0).FindChild(ff::kLevelLockName), nullptr);
}

TEST_F(LevelTest, TheListsAreThoseOfLevelsOneToTwentyAndNoOther) {
    Announce(1, {0});
    Announce(20, {9});
    Build();
    // Numbers on both sides of the range, next to it and far off, give null instead of an empty
    // list.
    for (int level : {0, -3, 21, 500}) EXPECT_EQ(Screen().GetItemsForLevel(level), nullptr) << level;
    ASSERT_NE(Screen().GetItemsForLevel(1), nullptr);
    // The lists hold pointers into the catalogue, so this compares identity: the very item with
    // that code, not one that looks like it.
    EXPECT_EQ(*Screen().GetItemsForLevel(1), (ff::OnLevelUp::LevelList{catalogue.ByCode(0)}));
    EXPECT_EQ(*Screen().GetItemsForLevel(20), (ff::OnLevelUp::LevelList{catalogue.ByCode(9)}));
}

TEST_F(LevelTest, TheCloseButtonHidesTheScreenAndItComesBackAtTheNextLevel) {
    Announce(2, {1});
    Announce(3, {2});
    Build();
    Frames(1);
    CreditUpTo(2);
    ASSERT_TRUE(ScreenShown());
    Tap(*engine.world.Find("LevelClose"));
    EXPECT_FALSE(ScreenShown());
    // Closing only hides the screen, so the next level has to show it again with its own list and
    // not the one that was closed.
    CreditUpTo(3);
    EXPECT_TRUE(ScreenShown());
    EXPECT_EQ(ShownPictures(), (std::vector<int>{0}));
    EXPECT_EQ(Screen().ShownAt(0), catalogue.ByCode(2));
}

TEST_F(LevelTest, WhileTheScreenIsUpItKeepsTheTapsMeantForTheHudUnderIt) {
    Announce(2, {1});
    Build();
    Frames(1);
    CreditUpTo(2);
    // Nothing locks this button, so only the screen above it can be what keeps the tap.
    Tap(Shop(0));
    EXPECT_EQ(clicks[0], 0);
    Tap(*engine.world.Find("LevelClose"));
    Tap(Shop(0));
    // One click after two taps: the tap made while the screen was up is lost, not kept for later.
    EXPECT_EQ(clicks[0], 1);
}

}  // namespace
}  // namespace leveltest

// Level locks: a lock keeps the control it covers from taking taps until the
// player's level reaches its own; it goes at the start of its scene when the
// level is reached already, or at the level-up that reaches it, and it is in
// the list of locks exactly while it lives. Its look fits the control it covers.
#include "LevelTestKit.h"
#include "engine/ui/UiRect.h"

namespace leveltest {
namespace {

TEST_F(LevelTest, ALockOfLevelOneGoesAtTheStartOfItsScene) {
    // The lock is laid while the scene is being built, so it is in the list before any frame has
    // run. Its start check comes with the first frame.
    Build([this](engine::World& world) { ff::AddLevelLock(world, Shop(0), 1); });
    EXPECT_EQ(LockLevels(), (std::vector<int>{1})) << "registered when it is created";
    Frames(1);
    EXPECT_TRUE(LockLevels().empty());
    EXPECT_EQ(Shop(0).FindChild(ff::kLevelLockName), nullptr);
    // An empty list alone would not show that the control is free again; the tap proves that
    // nothing is left lying over it.
    Tap(Shop(0));
    EXPECT_EQ(clicks[0], 1);
}

TEST_F(LevelTest, ALockedControlRefusesATapAndAnOpenOneBesideItTakesIt) {
    Build([this](engine::World& world) { ff::AddLevelLock(world, Shop(0), 4); });
    Frames(1);
    Tap(Shop(0));
    Tap(Shop(1));
    EXPECT_EQ(clicks[0], 0) << "the lock keeps the tap";
    // The open neighbour shows that Tap does reach buttons, so the 0 above comes from the lock and
    // not from a tap that went nowhere.
    EXPECT_EQ(clicks[1], 1);
}

TEST_F(LevelTest, ALevelUpLiftsTheLocksItReachesAndTheOneAboveStaysAndStillRefuses) {
    Build([this](engine::World& world) {
        ff::AddLevelLock(world, Shop(0), 2);
        // The lock that stays is created between the two that go, so the level-up has to take out
        // entries on both sides of it without skipping one.
        ff::AddLevelLock(world, Shop(1), 3);
        ff::AddLevelLock(world, Shop(2), 2);
    });
    Frames(1);
    ASSERT_EQ(LockLevels().size(), 3u);
    CreditUpTo(2);
    EXPECT_EQ(LockLevels(), (std::vector<int>{3}));
    // The level-up screen keeps the taps meant for what lies under it, so it has to be closed
    // before the buttons can be tried.
    Tap(*engine.world.Find("LevelClose"));
    for (int i = 0; i < 3; ++i) Tap(Shop(i));
    EXPECT_EQ(clicks, (std::array<int, kShopButtons>{1, 0, 1, 0}));
    ASSERT_NE(Shop(1).FindChild(ff::kLevelLockName), nullptr);
}

TEST_F(LevelTest, LocksReachedOnTheWayOfASeveralLevelCreditAllGo) {
    Build([this](engine::World& world) {
        ff::AddLevelLock(world, Shop(0), 3);
        ff::AddLevelLock(world, Shop(1), 4);
        ff::AddLevelLock(world, Shop(2), 5);
    });
    Frames(1);
    // One credit passes levels 2 and 3 on its way to 4. The lock of level 3 is reached in passing
    // and that of level 4 at the end, while level 5 stays out of reach.
    CreditUpTo(4);
    EXPECT_EQ(LockLevels(), (std::vector<int>{5}));
}

TEST_F(LevelTest, ALockLeavesTheListWhenWhatItCoversIsDestroyed) {
    Build([this](engine::World& world) {
        ff::AddLevelLock(world, Shop(0), 6);
        ff::AddLevelLock(world, Shop(1), 7);
    });
    Frames(1);
    // The button is destroyed, not the lock. The lock is its child and goes with it, and has to
    // take itself off the list on the way.
    engine.world.Destroy(Shop(0));
    Frames(1);
    EXPECT_EQ(LockLevels(), (std::vector<int>{7}));
    CreditUpTo(7);  // the walk meets only live locks
    EXPECT_TRUE(LockLevels().empty());
}

TEST_F(LevelTest, ALockOverAHiddenControlMakesItsStartCheckWhenTheControlIsFirstShown) {
    Build([this](engine::World& world) {
        ff::AddLevelLock(world, Shop(0), 2);
        // Hidden in the same creation step, the lock never wakes, so it is not yet in the list.
        Shop(0).SetActive(false);
    });
    Frames(1);
    EXPECT_TRUE(LockLevels().empty()) << "not awake while hidden";
    // This level-up passes level 2 while the lock is not listed, so it cannot lift it. That is
    // left to the lock's own start check.
    CreditUpTo(3);
    Shop(0).SetActive(true);
    // Showing the control puts the lock in the list at once, though its level is long reached; the
    // next frame's check takes it off again.
    EXPECT_EQ(LockLevels(), (std::vector<int>{2}));
    Frames(1);
    EXPECT_TRUE(LockLevels().empty());
    Tap(*engine.world.Find("LevelClose"));
    Tap(Shop(0));
    EXPECT_EQ(clicks[0], 1);
}

TEST_F(LevelTest, ALockMadeAfterItsLevelWasReachedGoesBeforeItsFirstFrame) {
    Build();
    Frames(1);
    CreditUpTo(3);
    Tap(*engine.world.Find("LevelClose"));
    // The level-up to 3 is over when these are made, so only the start check can lift the first.
    // The second, one level higher, shows that a late lock is not simply dropped.
    ff::AddLevelLock(engine.world, Shop(3), 3);
    ff::AddLevelLock(engine.world, Shop(2), 4);
    Frames(1);
    EXPECT_EQ(LockLevels(), (std::vector<int>{4}));
}

TEST_F(LevelTest, ASceneWithoutExperienceKeepsItsLocks) {
    engine::World& world = engine.world;
    // The scene is put together by hand instead of through Build, with nothing in it but a canvas
    // and a button, so the lock finds no experience to compare its level with.
    world.BeginCreation();
    engine::GameObject& canvasOnly = ff::MakeScreenCanvas(world, "AnaCanvas");
    engine::Button& button =
        ff::MakeButton(world, canvasOnly, "Alone", "Buy", ff::Centre(0, 0, 140, 140), [] {});
    ff::AddLevelLock(world, button.gameObject(), 1);
    world.EndCreation();
    Frames(2);
    // Even a lock of level 1, which goes at once in a scene with experience, stays here.
    EXPECT_EQ(LockLevels(), (std::vector<int>{1}));
}

// ---- the look ------------------------------------------------------------------------------

struct LookCase {
    const char* name;
    float width, height;
    // Whether the control is large enough for the picture as well as the level's label.
    bool padlock;
    friend void PrintTo(const LookCase& c, std::ostream* os) { *os << c.name; }
};

class LockLook : public LevelTest, public ::testing::WithParamInterface<LookCase> {};

bool Inside(const engine::UiRectArea& inner, const engine::UiRectArea& outer) {
    // Allows for rounding when positions are added up, so edges that coincide count as inside.
    constexpr float kSlack = 0.01f;
    return inner.min.x >= outer.min.x - kSlack && inner.min.y >= outer.min.y - kSlack &&
           inner.max.x <= outer.max.x + kSlack && inner.max.y <= outer.max.y + kSlack;
}

bool Apart(const engine::UiRectArea& a, const engine::UiRectArea& b) {
    // A gap along one axis is enough, and edges that just touch count as apart.
    return a.max.x <= b.min.x || b.max.x <= a.min.x || a.max.y <= b.min.y || b.max.y <= a.min.y;
}

engine::UiRectArea RectOf(engine::GameObject& object) {
    return object.GetComponent<engine::RectTransform>()->CanvasRect();
}

TEST_P(LockLook, CoversTheWholeControlWithItsPadlockAndLevelApartInsideIt) {
    const LookCase& c = GetParam();
    engine::GameObject* control = nullptr;
    Build([&](engine::World& world) {
        control =
            &ff::MakeButton(world, *canvas, "Product", "Cannery", ff::Centre(0, 0, c.width, c.height), [] {
             }).gameObject();
        // A level of two digits gives the label a longer text to fit. No frame is run afterwards,
        // so the start check has not happened when the look is measured.
        ff::AddLevelLock(world, *control, 12);
    });
    engine::GameObject* lock = control->FindChild(ff::kLevelLockName);
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(control->transform().Children().back(), &lock->transform())
        << "laid over the control's own parts";
    const engine::UiRectArea area = RectOf(*control);
    EXPECT_EQ(RectOf(*lock).min, area.min);
    EXPECT_EQ(RectOf(*lock).max, area.max);
    // Being a raycast target is what lets the lock catch the tap before the button does. The
    // padlock on it is only a picture and is expected not to be one.
    EXPECT_TRUE(lock->GetComponent<engine::Image>()->raycastTarget);
    engine::GameObject* label = lock->FindChild("LockLevel");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetComponent<engine::Text>()->text, "Lv 12");
    EXPECT_TRUE(Inside(RectOf(*label), area));
    engine::GameObject* padlock = lock->FindChild("Padlock");
    // Compares presence with what the case expects, so a padlock that is missing and one too many
    // both fail.
    ASSERT_EQ(padlock != nullptr, c.padlock);
    if (padlock) {
        EXPECT_EQ(padlock->GetComponent<engine::Image>()->sprite, "hud_lock");
        EXPECT_FALSE(padlock->GetComponent<engine::Image>()->raycastTarget);
        EXPECT_TRUE(Inside(RectOf(*padlock), area));
        EXPECT_TRUE(Apart(RectOf(*padlock), RectOf(*label))) << "the label never stands on the picture";
        const glm::vec2 side = RectOf(*padlock).Size();
        // The picture stays square whatever the control's shape, even on a bar of 400 by 60.
        EXPECT_FLOAT_EQ(side.x, side.y);
    }
}

// The shapes run from taller than wide, 160 by 220, to very wide, 400 by 60. Only the smallest, 60
// by 40, expects the label alone.
INSTANTIATE_TEST_SUITE_P(Controls, LockLook,
                         ::testing::Values(LookCase{"AToolButton", 120, 56, true},
                                           LookCase{"ASkillButton", 100, 100, true},
                                           LookCase{"AShopCard", 160, 220, true},
                                           LookCase{"AWideBar", 400, 60, true},
                                           LookCase{"ATinyButton", 60, 40, false}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace leveltest

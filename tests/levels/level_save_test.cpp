// A player's level comes back with the save before any lock looks at it: a
// player who reached level 5 and quit opens the farm again with its level-3
// lock already gone, its level-7 lock still there, in the real game on a
// scratch data folder.
#include "economy/OnLevelUp.h"
#include "economy/UnlockerScript.h"
#include "economy/XP.h"
#include "scenes/GameScenes.h"
#include "tests/flow/FlowTestKit.h"

namespace ff::test {
namespace {

class SavedLevelTest : public FlowTest {
   protected:
    // The farm as the game builds it, with two locks on its town button laid
    // in the same creation step, as a scene's own locks are.
    void RegisterLockedFarm() {
        engine::SceneDefinition farm = FarmScene();
        auto build = farm.build;
        farm.build = [build](engine::World& world) {
            build(world);
            engine::GameObject* town = world.Find("ToTown");
            ASSERT_NE(town, nullptr);
            AddLevelLock(world, *town, 3);
            engine::GameObject* tools = world.Find("ToolsAc");
            ASSERT_NE(tools, nullptr);
            AddLevelLock(world, *tools, 7);
        };
        engine->scenes.Register(kFarmScene, std::move(farm));
    }

    std::vector<std::string> LockedControls() {
        std::vector<std::string> names;
        for (const UnlockerScript* lock : OnLevelUp::locks)
            names.push_back(lock->transform().Parent()->gameObject().Name());
        return names;
    }
};

TEST_F(SavedLevelTest, APlayerOfLevelFiveOpensTheFarmWithItsLevelThreeLockAlreadyGone) {
    SaveABareFarm();
    NewRun();
    Start(kFarmScene);
    Frames(2);
    XP& xp = *XP::instance;
    ASSERT_EQ(xp.currentLevel, 1);
    xp.XPKazan(1 + 17 + 32 + 47);  // level 1 at 1 of 2, up to level 5
    ASSERT_EQ(xp.currentLevel, 5);
    Send(engine::AppEvent::Quit);

    NewRun();
    RegisterLockedFarm();
    Start(kFarmScene);
    Frames(1);
    EXPECT_EQ(XP::instance->currentLevel, 5) << "the saved level";
    EXPECT_EQ(LockedControls(), (std::vector<std::string>{"ToolsAc"}));
    EXPECT_FALSE(OnLevelUp::instance->levelEkrani.Get()->ActiveSelf()) << "loading a level is no level-up";
}

TEST_F(SavedLevelTest, ANewPlayerOpensTheFarmWithBothLocks) {
    SaveABareFarm();
    NewRun();
    RegisterLockedFarm();
    Start(kFarmScene);
    Frames(1);
    EXPECT_EQ(LockedControls(), (std::vector<std::string>{"ToTown", "ToolsAc"}));
}

}  // namespace
}  // namespace ff::test

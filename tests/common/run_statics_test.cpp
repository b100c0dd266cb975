// A new run of the app (a new engine) finds every static the game keeps for
// a run back at its start: managers, lists, flags and listeners, whatever the
// run before left in them.
#include <gtest/gtest.h>

#include "common/Diller.h"
#include "common/EnemyTargets.h"
#include "common/Selection.h"
#include "common/Toast.h"
#include "common/ToolModes.h"
#include "common/WorldEvents.h"
#include "common/WorldRegistry.h"
#include "economy/Envanter.h"
#include "economy/ParticleController.h"
#include "engine/Engine.h"
#include "player/Clamper.h"
#include "player/Navigation.h"
#include "player/PlayerController.h"
#include "scenes/SaveSystem.h"
#include "scenes/SceneLoader.h"
#include "zombies/ZombieScript.h"

namespace ff {
namespace {

// The first engine lives in an inner scope, so it is gone before the second is built. What the
// second run finds must therefore come from the reset and not from an engine still alive.
TEST(RunStatics, ANewEngineStartsTheGamesStaticsAfresh) {
    int listener = 0;
    {
        engine::Engine first;
        // The values set in this block differ from the starting values checked below; a value
        // equal to its start would pass even without a reset.
        Navigation::isWalking = Navigation::yeterinceYakin = true;
        Navigation::kalanMesafe = 9.0f;
        PlayerController::isGrounded = true;
        Clamper::scaleFactor = 3.0f;
        SceneLoader::toLoad = 4;
        SceneLoader::Yuklendi = true;
        SaveSystem::sonSahne = 2;
        SaveSystem::offlineTime = 77;
        SaveSystem::toldSaveFailure = true;
        Diller::DIL = 2;
        Selection::SecilenYer = {3.0f, 0.0f, 4.0f};
        // This handle and the ones put in the lists below belong to the first engine's world,
        // which ends with the scope, so a later run must not find them.
        Selection::TheGhost = first.world.CreateObject("Ghost").Handle();
        WorldRegistry::crops.push_back(first.world.CreateObject("Crop").Handle());
        EnemyTargets::targets.push_back(first.world.CreateObject("Barn").Handle());
        LiveZombies::objects.push_back(first.world.CreateObject("Zombie").Handle());
        // A null entry is enough here, since only the emptiness of the list is checked.
        ZombieScript::Zombiler.push_back(nullptr);
        Toast::Show("left over");
        Envanter::secilenItem = 12;
        Envanter::TohumSelected = true;
        ParticleController::GOLDCarpani = 5;
        WorldEvents::farmerDied.Connect(&listener, [&listener] { ++listener; });
    }
    // No frame is run on this engine: the statics must be back at their start once it is
    // constructed.
    engine::Engine second;
    EXPECT_FALSE(Navigation::isWalking);
    EXPECT_FALSE(Navigation::yeterinceYakin);
    // Not every start is zero: this distance begins at 2, and the scale factor, the scene to load
    // and the gold multiplier begin at 1.
    EXPECT_EQ(Navigation::kalanMesafe, 2.0f);
    EXPECT_FALSE(PlayerController::isGrounded);
    EXPECT_EQ(Clamper::scaleFactor, 1.0f);
    EXPECT_EQ(SceneLoader::toLoad, 1);
    EXPECT_FALSE(SceneLoader::Yuklendi);
    EXPECT_EQ(SaveSystem::sonSahne, 0);
    EXPECT_EQ(SaveSystem::offlineTime, 0);
    EXPECT_FALSE(SaveSystem::toldSaveFailure);
    EXPECT_EQ(Diller::DIL, 0);
    EXPECT_EQ(Selection::SecilenYer, glm::vec3(0.0f));
    EXPECT_FALSE(Selection::TheGhost);
    EXPECT_TRUE(WorldRegistry::crops.empty());
    EXPECT_TRUE(EnemyTargets::targets.empty());
    EXPECT_TRUE(LiveZombies::objects.empty());
    EXPECT_TRUE(ZombieScript::Zombiler.empty());
    EXPECT_EQ(Toast::Current(), nullptr);
    EXPECT_EQ(Envanter::secilenItem, 0);
    EXPECT_FALSE(Envanter::TohumSelected);
    EXPECT_EQ(ParticleController::GOLDCarpani, 1);
    // The connection can only be seen by emitting: had it survived, the counter would read 1.
    WorldEvents::farmerDied.Emit();
    EXPECT_EQ(listener, 0) << "a listener of the last run hears nothing of this one";
}

}  // namespace
}  // namespace ff

// Names of the animator parameters the game sets on the farmer, the zombies,
// the animals and their pens' gates, and the characters the player talks to;
// the clips' rules and the code that drives them share these.
#pragma once

namespace ff {

// The farmer
constexpr const char* kAnimIsRunning = "IsRunning";
constexpr const char* kAnimIsDead = "IsDead";
constexpr const char* kAnimIsHurt = "IsHurt";
constexpr const char* kAnimBuild = "Build";          // hammering a building into place
constexpr const char* kAnimTile = "Tile";            // hoeing a tile, or setting a sapling
constexpr const char* kAnimPlant = "Plant";          // putting a seed in
constexpr const char* kAnimHarvest = "Harvest";      // cutting a crop with the sickle
constexpr const char* kAnimPickFruit = "PickFruit";  // picking fruit off a tree
constexpr const char* kAnimChopTree = "ChopTree";    // felling a tree
constexpr const char* kAnimAttack1 = "Attack1";      // trigger: the slash
constexpr const char* kAnimAttack2 = "Attack2";      // trigger: the dash
constexpr const char* kAnimAttack3 = "Attack3";      // the spin, held while it lasts
// The farmer lying in the bed
constexpr const char* kAnimIsSleeping = "IsSleeping";
// The farmer's pose for what is in hand
constexpr const char* kAnimHoeActive = "HoeActive";
constexpr const char* kAnimSwordActive = "SwordActive";
constexpr const char* kAnimToolActive = "ToolActive";
constexpr const char* kAnimNoActive = "NoActive";

// Events of the farmer's work clips: the moment the tool strikes
constexpr const char* kEventAgacaVur = "EventAgacaVur";      // the axe bites
constexpr const char* kEventGrassTille = "EventGrassTille";  // the hoe breaks the ground
constexpr const char* kEventHarvest = "EventHarvest";        // the sickle cuts
constexpr const char* kEventBuild = "EventBuild";            // the hammer lands

// Zombies
constexpr const char* kAnimIsEating = "IsEating";
constexpr const char* kAnimIsAttacking = "IsAttacking";
constexpr const char* kAnimIsWalking = "IsWalking";
constexpr const char* kEventHasarYe = "EventHasarYe";  // a swing of the attack clip lands

// Animals in their pens, and the pen's gate
constexpr const char* kAnimAnimalWalking = "isWalking";
constexpr const char* kAnimAnimalEating = "isEating";  // pecking or grazing
constexpr const char* kAnimAnimalIdle = "isIdle";      // standing and looking about
constexpr const char* kAnimGateOpen = "GateOpen";      // trigger: the gate swings open and shut

// Characters the player talks to (the shopkeepers, the old farmer)
constexpr const char* kAnimIsWaving = "IsWaving";    // a wave hello or goodbye
constexpr const char* kAnimIsTalking = "IsTalking";  // chatting while the farmer stands near

// Machines and animal houses
constexpr const char* kAnimIsProcessing = "IsProcessing";  // a unit is being made

}  // namespace ff

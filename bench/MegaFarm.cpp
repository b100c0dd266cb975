// The mega farm's save folder and what keeps it busy (see MegaFarm.h).
//
// Where things stand, inside the 48 m fence: the fruit trees in a ring 1 m
// in from it, leaving the gate (the middle of the near side) open; the crops
// in a block over the near part of the field, every kind and every stage;
// the buildings in a grid over the far part, around the farmhouse. The farm
// is packed far tighter than a player would build it: at full size the
// buildings stand shoulder to shoulder.
#include "bench/MegaFarm.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "common/EnemyTargets.h"
#include "common/records/SaveRecords.h"
#include "engine/Engine.h"
#include "engine/services/Preferences.h"
#include "player/ButtonController.h"
#include "player/PlayerController.h"
#include "scenes/GameContent.h"
#include "scenes/GameScenes.h"
#include "scenes/save/SaveFiles.h"
#include "zombies/ZombieScript.h"
#include "zombies/ZombieSpawner.h"

namespace ffbench {

namespace {

constexpr int kFarm = 1;  // the farm scene's build index
constexpr ff::Rotation kUpright{0, 0, 0, 1};
constexpr float kFence = 24.0f;     // the fence's half size
constexpr float kTreeInset = 1.0f;  // the tree ring, in from the fence
constexpr float kGateHalf = 3.0f;   // the gap the ring leaves at the gate
constexpr int kCropKinds = 10;
constexpr int kFruitKinds = 4;
constexpr float kLongWait = 100000.0f;  // seconds: nothing ripens while it is measured
constexpr float kTough = 1e9f;          // health nothing takes away in a run

// The machines that work, with an input each takes, by machine code (the
// storage shed has no machine).
struct Recipe {
    int binaKodu;
    int input;
};
constexpr Recipe kRecipes[] = {{0, 11}, {1, 12}, {2, 34}, {3, 26}, {4, 27},
                               {5, 0},  {6, 19}, {7, 19}, {9, 19}};

ff::Position At(float x, float z) { return {x, 0.0f, z}; }

// The farmhouse with its porch, bed and wardrobe (assets/layouts/farm.json), kept clear.
bool ByTheFarmhouse(float x, float z) { return x > -10.5f && x < 6.5f && z > 10.0f; }

std::vector<ff::TileData> Tiles(int count) {
    std::vector<ff::TileData> tiles;
    for (int z = -21; static_cast<int>(tiles.size()) < count; ++z)
        for (int x = -21; x <= 21 && static_cast<int>(tiles.size()) < count; ++x)
            tiles.push_back({At(static_cast<float>(x), static_cast<float>(z)), kUpright});
    return tiles;
}

// Crop i is of kind i % 10 and stage (i / 10) % 4: each kind at every stage.
std::vector<ff::CropData> Crops(const std::vector<ff::TileData>& tiles) {
    std::vector<ff::CropData> crops;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const int stage = static_cast<int>(i / kCropKinds) % 4;
        crops.push_back({static_cast<int>(i) % kCropKinds, tiles[i].position, kUpright, stage,
                         stage == 3 ? 0 : static_cast<int>(kLongWait)});
    }
    return crops;
}

// Evenly round the ring, the gate's gap left out.
std::vector<ff::FruitData> FruitTrees(int count) {
    const float side = kFence - kTreeInset;
    const float perimeter = 8.0f * side - 2.0f * kGateHalf;
    std::vector<ff::FruitData> trees;
    for (int i = 0; i < count; ++i) {
        // Walked from the gate's right post, anticlockwise seen from above.
        float along = kGateHalf + (static_cast<float>(i) + 0.5f) * perimeter / static_cast<float>(count);
        float x = 0, z = -side;
        if (along < side) {
            x = along;
        } else if ((along -= side) < 2.0f * side) {
            x = side, z = -side + along;
        } else if ((along -= 2.0f * side) < 2.0f * side) {
            x = side - along, z = side;
        } else if ((along -= 2.0f * side) < 2.0f * side) {
            x = -side, z = side - along;
        } else {
            x = -side + (along - 2.0f * side);
        }
        const int stage = i % 3;
        trees.push_back(
            {At(x, z), kUpright, i % kFruitKinds, stage, stage == 2 ? 0 : static_cast<int>(kLongWait)});
    }
    return trees;
}

// A grid over the far part of the field, rows from the crops up to the ring.
std::vector<ff::BuildingData> Buildings(int count, float firstRow) {
    std::vector<ff::BuildingData> buildings;
    constexpr float kAcross = 4.4f, kDeep = 3.6f;
    for (float z = firstRow; static_cast<int>(buildings.size()) < count; z += kDeep)
        for (float x = -19.8f; x < 20.0f && static_cast<int>(buildings.size()) < count; x += kAcross) {
            if (ByTheFarmhouse(x, z)) continue;
            const Recipe& recipe = kRecipes[buildings.size() % std::size(kRecipes)];
            ff::BuildingData b;
            b.binalevel = 1;
            b.binaKodu = recipe.binaKodu;
            b.position = At(x, z);
            b.rotation = kUpright;
            b.inputID = recipe.input;
            b.inputcount = 100000;  // enough to work for days
            b.islemdeID = recipe.input;
            b.isWorking = true;
            buildings.push_back(b);
        }
    return buildings;
}

// Spread over the crops, ten to a row.
std::vector<ff::ZombieData> Zombies(int count) {
    std::vector<ff::ZombieData> zombies;
    for (int i = 0; i < count; ++i)
        zombies.push_back(
            {At(-18.0f + 4.0f * static_cast<float>(i % 10), -19.0f + 4.0f * static_cast<float>(i / 10)),
             kUpright, kTough, kTough});
    return zombies;
}

}  // namespace

MegaFarmSize MegaFarmSize::Share(double share) {
    auto part = [share](int full) { return std::max(1, static_cast<int>(std::lround(full * share))); };
    MegaFarmSize full;
    return {part(full.crops), part(full.fruitTrees), part(full.machines), part(full.zombies)};
}

bool WriteMegaFarm(const std::string& folder, const MegaFarmSize& size, std::string& error) {
    const std::vector<ff::TileData> tiles = Tiles(size.crops);
    const float lastCropRow = tiles.empty() ? -21.0f : tiles.back().position[2];
    bool written =
        ff::SaveList<ff::TileData>(folder, kFarm, tiles) &&
        ff::SaveList<ff::CropData>(folder, kFarm, Crops(tiles)) &&
        ff::SaveList<ff::FruitData>(folder, kFarm, FruitTrees(size.fruitTrees)) &&
        ff::SaveList<ff::BuildingData>(folder, kFarm, Buildings(size.machines, lastCropRow + 3.0f)) &&
        ff::SaveList<ff::ZombieData>(folder, kFarm, Zombies(size.zombies)) &&
        ff::SaveList<ff::TreeData>(folder, kFarm, std::vector<ff::TreeData>{}) &&
        ff::SaveSingle(folder, std::optional<ff::LastData>(ff::LastData{kFarm, true}));
    if (!written) {
        error = "could not write the mega farm into " + folder + ": " + ff::TakeWriteFailure();
        return false;
    }
    engine::Preferences preferences;
    preferences.Open(folder);
    preferences.SetInt("TutorBitti", 1);  // straight to the farm, as a player's game opens
    return true;
}

void MegaFarmPlay::Prepare(engine::Engine&) {
    // The countdown takes its length as it starts, in the first frame.
    if (ff::ZombieSpawner* spawner = ff::ZombieSpawner::instance) spawner->zombieCooldown = 100000000;
}

void MegaFarmPlay::Begin(engine::Engine&) {
    // Everyone hunts the farmer: with no buildings or crops to go for, each
    // zombie takes him, and the sword's hits keep them on him.
    ff::EnemyTargets::targets.clear();
    ff::EnemyTargets::targets2.clear();
    if (ff::PlayerController* player = ff::PlayerController::instance)
        player->health = player->maxhealth = kTough;
    for (ff::ZombieScript* zombie : ff::ZombieScript::Zombiler) zombie->TargetHesapla();
    frame_ = 0;
}

void MegaFarmPlay::BeforeFrame(engine::Engine& engine) {
    // Round a circle of about 8 m every 20 s, the sword out and spinning
    // whenever the skill allows.
    const float turn = 0.005f * static_cast<float>(frame_++);
    engine.input.SetVirtualStick({std::cos(turn), std::sin(turn)});
    ff::ButtonController* buttons = ff::ButtonController::instance;
    if (!buttons) return;
    if (!buttons->swordAcik) buttons->SwordPickle();
    buttons->Skill3Cooldown = 0;
    buttons->Attack3();
}

bool MegaFarmContent() {
    static const bool loaded = [] {
        std::string error;
        const bool ok = ff::LoadGameContent(std::string(FF_SOURCE_DIR) + "/assets", error);
        if (!ok) std::fprintf(stderr, "mega farm: %s\n", error.c_str());
        return ok;
    }();
    return loaded;
}

}  // namespace ffbench

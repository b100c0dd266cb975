// The hoe's mode: the ghost comes with it, follows new taps and goes with it.
#include "farming/TilledLandKoy.h"

#include <algorithm>

#include "common/SceneIds.h"
#include "common/Selection.h"
#include "common/Tags.h"
#include "common/Tutorial.h"
#include "engine/core/RunStatics.h"
#include "engine/scene/GameObject.h"
#include "farming/PlacementGhost.h"

namespace ff {

// Keeps one placement ghost standing while the mode is enabled, with a queue of further ghosts
// behind it. OnEnable makes the ghost, Update moves it whenever the shared selected point changes,
// and OnDisable destroys it along with the row. AddToRow appends cells at the back and NextInRow
// takes them from the front, going by the free or blocked verdict each row ghost draws from its
// trigger contacts.
bool TilledLandKoy::TilledLandMod = false;

namespace {
[[maybe_unused]] const bool kReset = engine::RunStatics::Add([] { TilledLandKoy::TilledLandMod = false; });

bool Differs(glm::vec3 a, glm::vec3 b) {
    glm::vec3 d = a - b;
    // Compares squared length, so points less than 0.00001 apart count as the same place.
    return glm::dot(d, d) >= 1e-10f;
}

constexpr std::size_t kRowRoom = 64;  // cells a drag lays before the row has to grow

}  // namespace

glm::vec3 TilledLandKoy::ClampToTutorialPlot(glm::vec3 at) {
    // A ghost at (60, 0.3, 47) comes back as (59.5, 0, 48).
    return {std::clamp(at.x, 55.5f, 59.5f), 0.0f, std::clamp(at.z, 48.0f, 49.0f)};
}

void TilledLandKoy::Awake() {
    ModeKeeperOf::Awake();
    row_.reserve(kRowRoom);
}

void TilledLandKoy::OnEnable() {
    buildI = gameObject().SceneIndex();
    engine::World* world = engine::World::Current();
    if (world && TilledGhost && !gecici.Alive()) {
        if (buildI == kFarmScene) {
            gecici = world->Instantiate(TilledGhost, GhostStartPoint(), glm::quat(1, 0, 0, 0)).Handle();
        } else if (buildI == kTutorialScene && Tutorial::instance && Tutorial::instance->targets.size() > 1) {
            if (engine::GameObject* spot = Tutorial::instance->targets[1].Get())
                gecici = world->Instantiate(TilledGhost, spot->transform().Position(), glm::quat(1, 0, 0, 0))
                             .Handle();
        }
    }
    // Remembers the point already selected, so that Update does not take an old tap for a new one.
    onceki = Selection::SecilenYer;
    TilledLandMod = true;
}

void TilledLandKoy::Update() {
    engine::GameObject* ghost = gecici.Get();
    if (!ghost) return;
    if (buildI == kFarmScene && Differs(Selection::SecilenYer, onceki)) {
        ghost->transform().SetPosition(Selection::SecilenYer);
        ClearRow();  // it was laid from where the ghost stood
    }
    onceki = Selection::SecilenYer;
    // Held every frame, since the tutorial ghost ignores taps but may still be moved from
    // elsewhere.
    if (buildI == kTutorialScene)
        ghost->transform().SetPosition(ClampToTutorialPlot(ghost->transform().Position()));
}

void TilledLandKoy::OnDisable() {
    ClearRow();
    if (engine::GameObject* ghost = gecici.Get())
        if (engine::World* world = engine::World::Current()) world->Destroy(*ghost);
    gecici = {};
    TilledLandMod = false;
}

}  // namespace ff

namespace ff {

// ---- the row --------------------------------------------------------------------------

void TilledLandKoy::AddToRow(glm::vec3 cell) {
    engine::GameObject* ghost = gecici.Get();
    engine::World* world = engine::World::Current();
    if (buildI != kFarmScene || !ghost || !RowGhost || !world) return;
    if (!Differs(cell, ghost->transform().Position())) return;
    // Handles whose ghost is gone are passed over, so their cells can be laid again.
    for (engine::ObjectHandle handle : row_)
        if (engine::GameObject* laid = handle.Get(); laid && !Differs(cell, laid->transform().Position()))
            return;
    row_.push_back(world->Instantiate(RowGhost, cell, ghost->transform().Rotation()).Handle());
}

// With a row of blocked A, free B and free C, it destroys A and B, returns true with B's position
// and leaves C queued. On false the row is empty, and `cell` may hold a blocked ghost's position.
bool TilledLandKoy::NextInRow(glm::vec3& cell) {
    engine::World* world = engine::World::Current();
    while (!row_.empty()) {
        engine::ObjectHandle handle = row_.front();
        row_.erase(row_.begin());
        engine::GameObject* laid = handle.Get();
        if (!laid) continue;
        const ff::RowGhost* look = laid->GetComponent<ff::RowGhost>();
        // Verdict and position are read before the ghost is destroyed; one without the component
        // counts as blocked.
        bool free = look && look->Free();
        cell = laid->transform().Position();
        if (world) world->Destroy(*laid);
        if (free) return true;
    }
    return false;
}

void TilledLandKoy::ClearRow() {
    engine::World* world = engine::World::Current();
    for (engine::ObjectHandle handle : row_)
        if (engine::GameObject* laid = handle.Get(); laid && world) world->Destroy(*laid);
    row_.clear();
}

// ---- one ghost of the row -------------------------------------------------------------

void RowGhost::Awake() { TintGhost(gameObject(), kGhostCyan); }

// What the last step's contacts said; each step hears afresh what is still inside.
void RowGhost::FixedUpdate() {
    bool free = !blockedThisStep_;
    blockedThisStep_ = false;
    // Tints only when the verdict changes.
    if (free == free_) return;
    free_ = free;
    TintGhost(gameObject(), free ? kGhostCyan : kGhostRed);
}

void RowGhost::OnTriggerEnter(engine::GameObject& other) {
    // Contacts only ever raise the flag, so one blocker outweighs any number of harmless ones
    // until FixedUpdate lowers it.
    if (BlocksGhost(other) && !other.CompareTag(kTagOyuncu)) blockedThisStep_ = true;
}

}  // namespace ff

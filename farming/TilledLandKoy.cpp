// The hoe's mode: the ghost comes with it, follows new taps and goes with it.
#include "farming/TilledLandKoy.h"

#include <algorithm>

#include "common/SceneIds.h"
#include "common/Selection.h"
#include "common/Tutorial.h"
#include "engine/core/RunStatics.h"
#include "engine/scene/GameObject.h"
#include "farming/PlacementGhost.h"

namespace ff {

bool TilledLandKoy::TilledLandMod = false;

namespace {
[[maybe_unused]] const bool kReset = engine::RunStatics::Add([] { TilledLandKoy::TilledLandMod = false; });

bool Differs(glm::vec3 a, glm::vec3 b) {
    glm::vec3 d = a - b;
    return glm::dot(d, d) >= 1e-10f;
}

}  // namespace

glm::vec3 TilledLandKoy::ClampToTutorialPlot(glm::vec3 at) {
    return {std::clamp(at.x, 55.5f, 59.5f), 0.0f, std::clamp(at.z, 48.0f, 49.0f)};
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
    onceki = Selection::SecilenYer;
    TilledLandMod = true;
}

void TilledLandKoy::Update() {
    engine::GameObject* ghost = gecici.Get();
    if (!ghost) return;
    if (buildI == kFarmScene && Differs(Selection::SecilenYer, onceki))
        ghost->transform().SetPosition(Selection::SecilenYer);
    onceki = Selection::SecilenYer;
    if (buildI == kTutorialScene)
        ghost->transform().SetPosition(ClampToTutorialPlot(ghost->transform().Position()));
}

void TilledLandKoy::OnDisable() {
    if (engine::GameObject* ghost = gecici.Get())
        if (engine::World* world = engine::World::Current()) world->Destroy(*ghost);
    gecici = {};
    TilledLandMod = false;
}

}  // namespace ff

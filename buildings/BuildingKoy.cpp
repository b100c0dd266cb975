// The placement mode's ghost: made when the mode starts, following new taps.
#include "buildings/BuildingKoy.h"

#include <algorithm>

#include "common/SceneIds.h"
#include "common/Selection.h"
#include "common/Tutorial.h"
#include "engine/scene/GameObject.h"
#include "farming/PlacementGhost.h"

namespace ff {

glm::vec3 BuildingKoy::ClampToTutorialArea(glm::vec3 at, int quest) {
    // For quest 3, a point at (30, 2, 56) becomes (37, 0, 56).
    if (quest == 3) return {std::clamp(at.x, 37.0f, 40.0f), 0.0f, std::clamp(at.z, 55.0f, 57.0f)};
    if (quest == 6) return {std::clamp(at.x, 44.0f, 48.0f), 0.0f, std::clamp(at.z, 39.0f, 42.0f)};
    return at;
}

void BuildingKoy::OnEnable() {
    buildI = gameObject().SceneIndex();
    engine::World* world = engine::World::Current();
    if (!world || !GhostBuild) return;
    glm::vec3 at = GhostStartPoint();
    // Kept as a handle, which Update resolves anew each frame and stops when the ghost is gone.
    gecici = world->Instantiate(GhostBuild, at, glm::quat(1, 0, 0, 0)).Handle();
    Selection::TheGhost = gecici;
    geciciyer = at;
}

void BuildingKoy::Update() {
    engine::GameObject* ghost = gecici.Get();
    if (!ghost) return;
    glm::vec3 d = Selection::SecilenYer - geciciyer;
    // Compares squared lengths, so a tap counts as new from about 0.00001 units away.
    if (glm::dot(d, d) >= 1e-10f) ghost->transform().SetPosition(Selection::SecilenYer);
    geciciyer = Selection::SecilenYer;
    // Runs after the move and on each frame, so a tap outside the plot ends at its edge;
    // `geciciyer` still holds the unclamped tap.
    if (buildI == kTutorialScene && Tutorial::instance)
        ghost->transform().SetPosition(
            ClampToTutorialArea(ghost->transform().Position(), Tutorial::instance->GorevSayisi));
}

}  // namespace ff

// Building a wild tree.
#include "farming/WildTree.h"

#include "common/Tags.h"
#include "common/WorldRegistry.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "farming/RegisteredIn.h"
#include "player/HealthScript.h"

namespace ff {

namespace {

constexpr int kNeverTargeted = 2;

void BuildWildTree(engine::GameObject& tree, int treeKodu, const std::string& model) {
    tree.SetTag(kTagTree);
    tree.AddComponent<engine::MeshRenderer>().model = model;
    tree.AddComponent<WildTree>().treeKodu = treeKodu;
    tree.AddComponent<RegisteredIn>().list = &WorldRegistry::wildTrees;
    tree.AddComponent<engine::Collider>().shape =
        engine::Collider::Box({0.6f, 2.0f, 0.6f}, {0.0f, 1.0f, 0.0f});
    auto& obstacle = tree.AddComponent<engine::NavMeshObstacle>();
    obstacle.size = {0.8f, 2.0f, 0.8f};
    obstacle.center = {0.0f, 1.0f, 0.0f};
    // The crown takes taps too; a trigger, so the farmer still walks under it.
    auto& crown = tree.AddComponent<engine::Collider>();
    crown.shape = engine::Collider::Box({2.2f, 2.4f, 2.2f}, {0.0f, 3.0f, 0.0f});
    crown.isTrigger = true;
    // Zombies can fell one, but it is not the player's and they never go for it.
    AddHealth(tree, kNeverTargeted, 4.4f);
}

}  // namespace

engine::Template WildTreeTemplate(int treeKodu, const std::string& model) {
    return {"WildTree",
            [treeKodu, model](engine::GameObject& tree) { BuildWildTree(tree, treeKodu, model); }};
}

}  // namespace ff

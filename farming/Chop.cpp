// Chopping a tree, and its fall.
#include "farming/Chop.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "common/AnimatorParams.h"
#include "common/Selection.h"
#include "common/WorldRegistry.h"
#include "engine/Engine.h"
#include "engine/core/RunStatics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "player/ButtonController.h"
#include "player/FarmAction.h"
#include "player/PlayerController.h"

namespace ff {

// Turns the selected tree into a walk-and-chop coroutine and, once the work is done, into a
// toppling copy. StartChopping checks the axe and the registry, then puts a new chop in place of
// the running one. The member tree_ ties the two together: it marks the chop in progress, so that
// repeated calls leave it alone, and the coroutine clears it at its end. FellTree uses no Chop
// state.
Chop* Chop::instance = nullptr;

namespace {
[[maybe_unused]] const bool kReset = engine::RunStatics::Add([] { Chop::instance = nullptr; });

constexpr float kArrival = 1.0f;
constexpr float kFallSeconds = 1.2f;

bool Listed(const std::vector<engine::ObjectHandle>& list, engine::ObjectHandle object) {
    return std::find(list.begin(), list.end(), object) != list.end();
}

// A copy of what the tree shows, standing where it stood.
engine::GameObject& LooksOf(engine::World& world, engine::GameObject& tree) {
    engine::GameObject& copy = world.CreateObject("FallingTree");
    copy.transform().SetPositionAndRotation(tree.transform().Position(), tree.transform().Rotation());
    std::vector<engine::MeshRenderer*> looks;
    tree.GetComponentsInChildren(looks);
    for (engine::MeshRenderer* look : looks) {
        engine::GameObject& part = world.CreateObject("Part", &copy.transform());
        part.transform().SetPositionAndRotation(look->transform().Position(), look->transform().Rotation());
        // The parts hang directly under a root that is given no scale, so the full world scale has
        // to go into the local one.
        part.transform().SetLocalScale(look->transform().LossyScale());
        part.AddComponent<engine::MeshRenderer>().model = look->model;
    }
    return copy;
}

}  // namespace

void Chop::Awake() { instance = this; }

void Chop::OnDestroy() {
    // Another Chop may have taken over the pointer since; its claim must survive this one's end.
    if (instance == this) instance = nullptr;
}

bool CanBeFelled(engine::ObjectHandle tree) {
    return Listed(WorldRegistry::wildTrees, tree) || Listed(WorldRegistry::fruits, tree) ||
           Listed(WorldRegistry::saplings, tree);
}

void Chop::StartChopping() {
    if (!ButtonController::instance || !ButtonController::instance->axeAcik) return;
    engine::ObjectHandle tree = Selection::SelectedObject;
    // The Alive test keeps an empty selection from matching an empty tree_.
    if (tree == tree_ && tree_.Alive()) return;  // the same chop goes on
    if (!CanBeFelled(tree)) return;
    // Must come before chop_ is overwritten: a chop left running could no longer be stopped by its
    // id, and would clear the new tree_ when it ended.
    StopSequence(chop_);
    tree_ = tree;
    chop_ = StartSequence(Chopping(tree));
}

// 1. Walk to the tree. 2. On arrival face it and chop while the bar fills, as
// long as the stick rests and the tree stays selected. 3. It falls.
engine::Sequence Chop::Chopping(engine::ObjectHandle tree) {
    FarmActionResult result = FarmActionResult::NotReached;
    const FarmAction action{tree, kArrival, static_cast<float>(choppingTime),
                            [tree] { return Selection::SelectedObject == tree; },
                            [tree] {
                                if (engine::GameObject* t = tree.Get())
                                    FaceFarmerTowards(t->transform().Position(), 0.3f);
                                SetFarmerPose(kAnimChopTree, true);
                            }};
    co_await WalkThenWork(action, result);
    SetFarmerPose(kAnimChopTree, false);
    // Cleared however the work ended, so the next tap on a tree left standing starts a fresh chop.
    tree_ = {};
    if (result == FarmActionResult::Done)
        if (engine::GameObject* t = tree.Get()) FellTree(*t);
}

void FellTree(engine::GameObject& tree) {
    engine::World& world = engine::Engine::Get().world;
    engine::TweenManager* tweens = engine::TweenManager::Running();
    engine::GameObject& fall = LooksOf(world, tree);
    // Only after the copy is made, because LooksOf reads the tree's renderers.
    world.Destroy(tree);
    // With no tweens nothing would ever remove the copy, so it goes at once.
    if (!tweens) {
        world.Destroy(fall);
        return;
    }
    // Away from the farmer, who stands at the trunk.
    glm::vec3 away{0.0f, 0.0f, 1.0f};
    if (engine::GameObject* farmer = PlayerController::Oyuncu.Get()) {
        glm::vec3 d = fall.transform().Position() - farmer->transform().Position();
        d.y = 0.0f;
        // A farmer on the same spot gives no direction, and normalising a zero vector yields NaN;
        // the fall then keeps to +z.
        if (glm::length(d) > 1e-3f) away = glm::normalize(d);
    }
    // Up cross away: for away = +z the axis is +x, and turning 88 degrees about it carries the
    // treetop towards +z.
    glm::vec3 axis = glm::cross(glm::vec3(0.0f, 1.0f, 0.0f), away);
    const glm::quat upright = fall.transform().Rotation();
    const glm::quat down = glm::angleAxis(glm::radians(88.0f), axis) * upright;
    engine::ObjectHandle handle = fall.Handle();
    // Shared, because both lambdas use the progress after this function has returned.
    auto fallen = std::make_shared<float>(0.0f);
    tweens
        ->Float(
            handle, [fallen] { return *fallen; },
            [fallen, handle, upright, down](float t) {
                *fallen = t;
                // InQuad makes t 0.25 at half time, so after 0.6 s the tree leans 22 of its 88
                // degrees.
                if (engine::GameObject* o = handle.Get())
                    o->transform().SetRotation(glm::slerp(upright, down, t));
            },
            1.0f, kFallSeconds)
        .SetEase(engine::Ease::InQuad);
    // Shrinking starts at 1.6 s, 0.4 s after the tree is down, and the copy is destroyed at 2.2 s.
    tweens->Scale(fall.transform(), glm::vec3(0.0f), 0.6f).SetDelay(kFallSeconds + 0.4f).OnComplete([handle] {
        if (engine::World* w = engine::World::Current()) w->Destroy(handle);
    });
}

}  // namespace ff

// A sapling's growth and its turn into a fruit tree.
#include "farming/SaplingScript.h"

#include <string>

#include "common/OfflineTime.h"
#include "common/SceneIds.h"
#include "common/Tutorial.h"
#include "common/WorldRegistry.h"
#include "common/records/RecordTransform.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "farming/Growth.h"

namespace ff {

SaplingData SaplingScript::Record() const {
    SaplingData r;
    r.position = RecordPosition(transform().Position());
    r.rotation = RecordRotation(transform().LocalRotation());
    r.cropKodu = saplingKodu;
    r.CurrentState = currentStage;
    r.growTime = gosterge;
    return r;
}

// A sapling saved again before its first frame still has the saved time left.
void SaplingScript::Restore(const SaplingData& record) {
    currentStage = record.CurrentState;
    growTime = gosterge = record.growTime;
    ilkDefaDegil = true;
}

void SaplingScript::OnEnable() {
    if (registered_) return;
    JoinRegistry(WorldRegistry::saplings, gameObject().Handle());
    registered_ = true;
    if (gameObject().SceneIndex() == kTutorialScene) TutorialProgress();
}

void SaplingScript::Start() {
    // 1. The countdown text.
    Sure = gameObject().GetComponentInChildren<engine::Text>(true);
    // 2. A new sapling starts its first step; 3. a restored one takes off the time away first.
    float first = static_cast<float>(growTimeBetween);
    if (ilkDefaDegil) {
        if (!StartRestored()) return;
        bool inAStep = growTimeBetween != 0 && growTimeBetween < growTime;
        first = static_cast<float>(inAStep ? growTime % growTimeBetween : growTime);
    }
    StartSequence(nextStage(first));
    StartSequence(Sayac());
}

// False when the sapling grew up while the app was away: it is a tree now.
bool SaplingScript::StartRestored() {
    offlineTime = OfflineTime::Credited();
    growTime = TimeLeftAfterAway(growTime, offlineTime, kSteps * growTimeBetween);
    currentStage = StageDone(kSteps, growTimeBetween, growTime);
    engine::Log::Info(std::to_string(offlineTime));
    ShowStage(State, currentStage);
    if (currentStage >= 0 && currentStage < kSteps) return true;
    TurnIntoTree();
    return false;
}

void SaplingScript::OnDestroy() {
    if (!registered_) return;
    LeaveRegistry(WorldRegistry::saplings, gameObject().Handle());
    registered_ = false;
}

engine::Sequence SaplingScript::nextStage(float remaining) {
    for (;;) {
        // The step's time, the slider showing the stages done and this step's share.
        if (remaining > 0.0f)
            co_await engine::Over(remaining, [&](float, float fraction) {
                ShowGrowth(ProgressSlider.Get(), fraction, currentStage, kSteps);
            });
        // Past the last stage it is a tree; before, it shows its next stage and takes the next step.
        if (currentStage >= kSteps - 1) {
            TurnIntoTree();
            co_return;
        }
        ++currentStage;
        ShowStage(State, currentStage);
        remaining = static_cast<float>(growTimeBetween);
    }
}

engine::Sequence SaplingScript::Sayac() { return Countdown(growTime, gosterge, Sure); }

// The tree is a new one: it starts its own first fruit cycle.
void SaplingScript::TurnIntoTree() {
    if (grownUp_) return;
    grownUp_ = true;
    engine::World& world = gameObject().GetWorld();
    if (fruitTree) world.Instantiate(fruitTree, transform().Position(), transform().Rotation());
    world.Destroy(gameObject());
}

}  // namespace ff

// A fruit tree's start, its fruit cycle and the cycle's restart after a harvest.
#include "farming/FruitScript.h"

#include <algorithm>

#include "common/OfflineTime.h"
#include "common/WorldRegistry.h"
#include "common/records/RecordTransform.h"
#include "engine/scene/GameObject.h"
#include "farming/Growth.h"

namespace ff {

FruitData FruitScript::Record() const {
    FruitData r;
    r.position = RecordPosition(transform().Position());
    r.rotation = RecordRotation(transform().LocalRotation());
    r.cropKodu = fruitKodu;
    r.CurrentState = currentStage;
    r.growTime = gosterge;
    return r;
}

// A tree saved again before its first frame still has the saved time left.
void FruitScript::Restore(const FruitData& record) {
    currentStage = record.CurrentState;
    growTime = gosterge = record.growTime;
    ilkDefaDegil = true;
}

void FruitScript::OnEnable() {
    if (registered_) return;
    JoinRegistry(WorldRegistry::fruits, gameObject().Handle());
    registered_ = true;
}

void FruitScript::OnDestroy() {
    if (!registered_) return;
    LeaveRegistry(WorldRegistry::fruits, gameObject().Handle());
    registered_ = false;
}

void FruitScript::Start() {
    // 1. The countdown text.
    Sure = gameObject().GetComponentInChildren<engine::Text>(true);
    if (mature) {
        // 2. Bearing fruit from the start; no timer runs until the first harvest.
        currentStage = kSteps;
        growTime = 0;
        ShowStage(State, currentStage);
        BearsFruit();
    } else if (ilkDefaDegil) {
        // 4. Restored.
        StartRestored();
    } else {
        // 3. New.
        StartSequence(nextStage(static_cast<float>(growTimeBetween)));
        StartSequence(Sayac(growTime));
    }
}

void FruitScript::StartRestored() {
    offlineTime = OfflineTime::Credited();
    growTime = TimeLeftAfterAway(growTime, offlineTime, kSteps * growTimeBetween);
    currentStage = StageDone(kSteps, growTimeBetween, growTime);
    ShowStage(State, std::clamp(currentStage, 0, kSteps));
    const int g = growTime, b = growTimeBetween;
    if (g <= 0) return BearsFruit();
    // Past the first step, what is left of the step it is in; within the last, all of it.
    float first = static_cast<float>(g > b && b != 0 ? g % b : g);
    StartSequence(nextStage(first));
    StartSequence(Sayac(g));
}

// No timer runs: the bar is full, the countdown reads as done and a save keeps no time left.
void FruitScript::BearsFruit() {
    gosterge = 0;
    ShowGrowth(ProgressSlider.Get(), 0.0f, kSteps, kSteps);
    if (engine::Text* text = Sure.Get()) text->text = kCountdownDone;
}

void FruitScript::Devam() {
    StopAllSequences();
    currentStage = 0;
    StartSequence(nextStage(static_cast<float>(growTimeBetween)));
    StartSequence(Sayac(kSteps * growTimeBetween));
}

engine::Sequence FruitScript::nextStage(float remaining) {
    for (;;) {
        // The step's time, the slider showing the stages done and this step's share.
        if (remaining > 0.0f)
            co_await engine::Over(remaining, [&](float, float fraction) {
                ShowGrowth(ProgressSlider.Get(), fraction, currentStage, kSteps);
            });
        // Bearing fruit, it waits for the harvest; before, it shows its next stage and takes the next step.
        if (currentStage > kSteps - 1) co_return;
        ++currentStage;
        ShowStage(State, currentStage);
        remaining = static_cast<float>(growTimeBetween);
    }
}

engine::Sequence FruitScript::Sayac(int length) { return Countdown(length, gosterge, Sure); }

}  // namespace ff

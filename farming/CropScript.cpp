// A crop's growth: its start, the stage timer and the countdown.
#include "farming/CropScript.h"

#include "common/OfflineTime.h"
#include "common/WorldRegistry.h"
#include "common/records/RecordTransform.h"
#include "engine/scene/GameObject.h"
#include "farming/Growth.h"

namespace ff {

CropData CropScript::Record() const {
    CropData r;
    r.cropKodu = cropKodu;
    r.position = RecordPosition(transform().Position());
    r.rotation = RecordRotation(transform().LocalRotation());
    r.CurrentState = currentStage;
    r.growTime = gosterge;
    return r;
}

// A crop saved again before its first frame still has the saved time left.
void CropScript::Restore(const CropData& record) {
    currentStage = record.CurrentState;
    growTime = gosterge = record.growTime;
    ilkDefaDegil = true;
}

void CropScript::OnEnable() {
    if (isStarter || registered_) return;
    JoinRegistry(WorldRegistry::crops, gameObject().Handle());
    registered_ = true;
}

void CropScript::Start() {
    // A starter marked after the crop was first shown leaves again before it could be saved.
    if (isStarter) Leave();
    // 1. The countdown text.
    Sure = gameObject().GetComponentInChildren<engine::Text>(true);
    // 2. The stage and the first step; 3. both timers.
    float first = FirstStep();
    StartSequence(nextStage(first));
    StartSequence(Sayac());
}

void CropScript::OnDestroy() { Leave(); }

void CropScript::Leave() {
    if (!registered_) return;
    LeaveRegistry(WorldRegistry::crops, gameObject().Handle());
    registered_ = false;
}

// The stage the crop starts in, and the length of its first stage step.
float CropScript::FirstStep() {
    if (mature) {
        growTime = 0;
        currentStage = kSteps;
        ShowStage(State, currentStage);
        return static_cast<float>(growTimeBetween);
    }
    if (!ilkDefaDegil) return static_cast<float>(growTimeBetween);
    offlineTime = OfflineTime::Credited();
    growTime = TimeLeftAfterAway(growTime, offlineTime, kSteps * growTimeBetween);
    currentStage = StageDone(kSteps, growTimeBetween, growTime);
    ShowStage(State, currentStage);
    // The first step is what is left of the step the crop is in.
    if (growTimeBetween != 0 && growTimeBetween < growTime)
        return static_cast<float>(growTime % growTimeBetween);
    return static_cast<float>(growTime);
}

engine::Sequence CropScript::nextStage(float remaining) {
    for (;;) {
        // 1-2. The step's time, the slider showing the stages done and this step's share
        // (shown at once too: a crop that comes back ripe has no time left to show it over).
        ShowGrowth(ProgressSlider.Get(), 0.0f, currentStage, kSteps);
        if (remaining > 0.0f)
            co_await engine::Over(remaining, [&](float, float fraction) {
                ShowGrowth(ProgressSlider.Get(), fraction, currentStage, kSteps);
            });
        // 3. A ripe crop grows no further; any other shows its next stage and takes the next step.
        if (currentStage > kSteps - 1) co_return;
        ++currentStage;
        ShowStage(State, currentStage);
        remaining = static_cast<float>(growTimeBetween);
    }
}

engine::Sequence CropScript::Sayac() { return Countdown(growTime, gosterge, Sure); }

}  // namespace ff

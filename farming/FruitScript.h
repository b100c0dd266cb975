// FruitScript: a fruit tree and its fruit cycle of two steps, stage 0 (bare),
// 1 (blossom) and 2 (bearing fruit), one step every growTimeBetween seconds.
// A tree bearing fruit waits at 2 until it is harvested; the harvest shows the
// bare model again and calls Devam() to start the next cycle. The stage timer
// fills the panel's slider in halves and the countdown shows the time left to
// the fruit. A tree restored from a save has the time the app was away taken off first.
//
// Every fruit tree joins the world registry (SaveSystem::fruits) when it is
// shown and leaves it when destroyed (chopped or bitten down).
#pragma once

#include <vector>

#include "common/records/SaveRecords.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiControls.h"

namespace ff {

class FruitScript : public engine::Component {
   public:
    static constexpr int kSteps = 2;  // stage 0 to 2

    std::vector<engine::ObjectHandle> State;  // models of stages 0..2; exactly one shown
    int growTimeBetween = 0;                  // seconds per stage step
    int growTime = 0;                         // seconds left until it bears fruit
    int offlineTime = 0;                      // the time away taken off at start (a copy)
    int currentStage = 0;                     // 2 bears fruit
    int fruitKodu = 0;
    engine::Ref<engine::Slider> ProgressSlider;
    bool ilkDefaDegil = false;  // made again from a save
    engine::Ref<engine::Text> Sure;
    bool mature = false;  // starts bearing fruit
    int gosterge = 0;     // the countdown's whole seconds; what a save keeps as the time left

    // The next fruit cycle, after a harvest has shown the bare model again.
    void Devam();

    FruitData Record() const;
    void Restore(const FruitData& record);

    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

   private:
    void StartRestored();
    void BearsFruit();
    engine::Sequence nextStage(float remaining);
    engine::Sequence Sayac(int length);

    bool registered_ = false;
};

}  // namespace ff

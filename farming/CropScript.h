// CropScript: a crop growing on a tile, through stages 0 (just planted) to 3
// (ripe), one step every growTimeBetween seconds. From its first frame two
// timers run: the stage timer switches the stage models and fills the panel's
// slider in thirds, and the countdown shows the time left to ripeness. A crop
// restored from a save has the time the app was away taken off first. Both
// count frame time, so they follow the time scale.
//
// A crop joins the world registry (SaveSystem::crops) when it is shown and
// leaves it when destroyed; a crop of the scene's own content (isStarter,
// set before its first frame) never joins, so it is never saved.
#pragma once

#include <vector>

#include "common/records/SaveRecords.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiControls.h"

namespace ff {

class CropScript : public engine::Component {
   public:
    static constexpr int kSteps = 3;  // stage 0 to 3

    std::vector<engine::ObjectHandle> State;  // models of stages 0..3; exactly one shown
    int growTimeBetween = 0;                  // seconds from one stage to the next
    int growTime = 0;                         // seconds left until ripe
    int offlineTime = 0;                      // the time away taken off at start (a copy)
    int currentStage = 0;                     // 3 is ripe
    int cropKodu = 0;
    engine::Ref<engine::Slider> ProgressSlider;
    bool ilkDefaDegil = false;  // made again from a save
    bool isStarter = false;     // part of the scene's own content: never registered or saved
    engine::Ref<engine::Text> Sure;
    bool mature = false;  // starts ripe
    int gosterge = 0;     // the countdown's whole seconds; what a save keeps as the time left

    // What a save writes of this crop, and what the loader gives back before its first frame.
    CropData Record() const;
    void Restore(const CropData& record);

    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

   private:
    float FirstStep();
    engine::Sequence nextStage(float remaining);
    engine::Sequence Sayac();
    void Leave();

    bool registered_ = false;
};

}  // namespace ff

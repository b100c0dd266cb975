// SaplingScript: a young tree planted like a building. It grows through
// stages 0, 1 and 2, one step every growTimeBetween seconds, and then turns
// into the fruit tree it grows into: that tree is made where the sapling
// stands, turned as it was, and the sapling goes. The stage timer fills the
// panel's slider in thirds and the countdown shows the time left to the tree.
// A sapling restored from a save has the time the app was away taken off
// first; one whose time ran out while away becomes its tree at once.
//
// Every sapling joins the world registry (SaveSystem::saplings) when it is
// shown and leaves it when destroyed (chopped, bitten down or grown up); in
// the tutorial scene its first showing is also a step of the running quest.
#pragma once

#include <vector>

#include "common/records/SaveRecords.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"
#include "engine/ui/UiControls.h"

namespace ff {

class SaplingScript : public engine::Component {
   public:
    static constexpr int kSteps = 3;  // stages 0..2, then the tree

    std::vector<engine::ObjectHandle> State;  // models of stages 0..2; exactly one shown
    engine::Template fruitTree;               // what the sapling grows into
    int growTimeBetween = 0;                  // seconds per stage step
    int growTime = 0;                         // seconds left until it becomes a tree
    int offlineTime = 0;                      // the time away taken off at start (a copy)
    int currentStage = 0;
    int saplingKodu = 0;
    engine::Ref<engine::Slider> ProgressSlider;
    bool ilkDefaDegil = false;  // made again from a save
    engine::Ref<engine::Text> Sure;
    int gosterge = 0;  // the countdown's whole seconds; what a save keeps as the time left

    SaplingData Record() const;
    void Restore(const SaplingData& record);

    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

   private:
    bool StartRestored();
    engine::Sequence nextStage(float remaining);
    engine::Sequence Sayac();
    void TurnIntoTree();

    bool registered_ = false;
    bool grownUp_ = false;  // its tree is made; it goes at the end of the frame
};

}  // namespace ff

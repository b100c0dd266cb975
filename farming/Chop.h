// Chop: felling trees with the axe. World selection calls StartChopping for
// every tap on a tree (a held finger calls it every frame); with the axe out
// the farmer walks to the tree and chops for choppingTime seconds, and the
// tree falls. Chopping pays nothing. Moving the stick or tapping anything else
// stops it and the tree stays.
//
// Repeated starts on the tree being chopped are one chop, so a tree falls once,
// after choppingTime seconds of chopping without a break; a start on another
// tree replaces the running chop.
#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/sequence/Sequence.h"

namespace ff {

class Chop : public engine::Component {
   public:
    static Chop* instance;

    int choppingTime = 5;  // seconds of chopping

    void StartChopping();
    engine::ObjectHandle Chopping() const { return tree_; }  // the tree being chopped, or none

    void Awake() override;
    void OnDestroy() override;

   private:
    engine::ObjectHandle tree_;
    engine::SequenceId chop_;

    engine::Sequence Chopping(engine::ObjectHandle tree);
};

// Whether a tree is one the farmer may fell: a wild tree of the farm, a fruit
// tree or a sapling. The scenery beyond the fence is not his to cut.
bool CanBeFelled(engine::ObjectHandle tree);

// The tree comes down: it leaves the world at once (and with it the registry),
// and a copy of its looks topples over and sinks away.
void FellTree(engine::GameObject& tree);

}  // namespace ff

// Where each strike lands and how it sounds.
#include "farming/Event.h"

#include "common/AnimatorParams.h"
#include "common/Selection.h"
#include "common/Sounds.h"
#include "common/ToolModes.h"
#include "engine/scene/GameObject.h"

namespace ff {

namespace {

constexpr int kBurst = 10;

// A fresh burst of `emitter` at `object`, raised by `height`; nothing without both.
void BurstAt(engine::Ref<engine::ParticleEmitter>& emitter, engine::ObjectHandle object, float height) {
    engine::ParticleEmitter* e = emitter.Get();
    engine::GameObject* at = object.Get();
    if (!e || !at) return;
    // The height is added along world y, so the object's own rotation does not tilt it: a tree
    // standing at y 2 struck with height 1.0 bursts at y 3.
    glm::vec3 point = at->transform().Position() + glm::vec3(0.0f, height, 0.0f);
    e->transform().SetPosition(point);
    e->Emit(kBurst, point);
}

// Without a keeper for the mode the handle is empty, which BurstAt takes as nothing to strike.
engine::ObjectHandle GhostOf(FarmMode mode) {
    ModeKeeper* keeper = ToolModes::Keeper(mode);
    return keeper ? keeper->gecici : engine::ObjectHandle{};
}

}  // namespace

// The sound does not depend on the burst: if the selection is gone when the axe lands, the chop is
// still heard. The other strikes work alike.
void Event::EventAgacaVur() {
    BurstAt(Bark, Selection::SelectedObject, 1.0f);
    Sounds::ChopTree();
}

void Event::EventGrassTille() {
    // The mode is read as the tool lands, not when the swing began; any mode but TilledLand takes
    // the sapling branch.
    if (ToolModes::IsOn(FarmMode::TilledLand)) {
        BurstAt(Dirt, GhostOf(FarmMode::TilledLand), 0.3f);
        Sounds::Play(&Sounds::GrassBreak);
    } else {
        BurstAt(Leaves, GhostOf(FarmMode::Building), 0.3f);
        Sounds::Play(&Sounds::Harvest);
    }
}

void Event::EventHarvest() {
    BurstAt(Leaves, Selection::SelectedObject, 0.3f);
    Sounds::Play(&Sounds::Harvest);
}

void Event::EventBuild() {
    BurstAt(Build, Selection::TheGhost, 0.3f);
    Sounds::RandomBuild();
}

// Names are compared exactly, and one that matches none is ignored.
void Event::OnAnimationEvent(std::string_view name) {
    if (name == kEventAgacaVur)
        EventAgacaVur();
    else if (name == kEventGrassTille)
        EventGrassTille();
    else if (name == kEventHarvest)
        EventHarvest();
    else if (name == kEventBuild)
        EventBuild();
}

}  // namespace ff

// Event: the farmer's tool strikes, called by his work clips at the moment
// the tool lands. Each puts a burst of its particles where the tool hits and
// plays the strike's sound: bark from the axe at the selected tree, soil from
// the hoe at the tile ghost (leaves at a sapling's ghost), leaves from the
// sickle at the selected crop, dust from the hammer at the building ghost.
#pragma once

#include <string_view>

#include "engine/core/Handle.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Component.h"

namespace ff {

class Event : public engine::Component {
   public:
    engine::Ref<engine::ParticleEmitter> Bark, Dirt, Leaves, Build;

    void EventAgacaVur();
    void EventGrassTille();
    void EventHarvest();
    void EventBuild();

    void OnAnimationEvent(std::string_view name) override;
};

}  // namespace ff

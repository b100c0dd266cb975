// An object with a sound source of its own (the farmhouse door, a pen's gate)
// carries one so that the effects and master sliders reach its source too: it
// lists the source in Settings::others before its first frame and takes it out
// when the object goes. A source listed after the last slider move keeps its
// own volume until the effects or master slider moves again.
#pragma once

#include "engine/audio/Audio.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace ff {

class SourceEkleyici : public engine::Component {
   public:
    void Start() override;
    void OnDestroy() override;

   private:
    engine::Ref<engine::AudioSource> source_;
};

}  // namespace ff

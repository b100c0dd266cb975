// Opening and closing sounds of a panel.
#include "common/ShowSound.h"

#include "engine/scene/GameObject.h"

namespace ff {

void ShowSound::PlayCut(Sounds::Clip clip) {
    if (!Sounds::instance) return;
    if (engine::AudioSource* menu = Sounds::instance->MenuSource.Get()) menu->Stop();
    Sounds::MenuPlay(clip);
}

void ShowSound::OnEnable() { PlayCut(ac); }

// Being destroyed (a scene change, the panel removed) is not being hidden.
void ShowSound::OnDisable() {
    if (!gameObject().IsDestroyed()) PlayCut(kapa);
}

}  // namespace ff

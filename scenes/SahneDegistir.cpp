// SahneDegistir: save through OyuncuSave, then load the scene directly.
#include "scenes/SahneDegistir.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "scenes/SaveSystem.h"

namespace ff {

void SahneDegistir::SahneyiDegistir(int sahne) {
    if (SaveSystem* saves = SaveSystem::instance)
        saves->OyuncuSave();
    else
        engine::Log::Warning("SahneyiDegistir: no SaveSystem in this scene, so nothing was saved");
    engine::Engine::Get().scenes.LoadScene(sahne);
}

}  // namespace ff

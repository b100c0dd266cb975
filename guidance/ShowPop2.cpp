// The finish panel's pop and the end of the tutorial from it.
#include "guidance/ShowPop2.h"

#include "common/SceneIds.h"
#include "common/Tags.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"

namespace ff {

void ShowPop2::OnEnable() {
    das.Kill();
    das = engine::Engine::Get().tweens.Scale(transform(), glm::vec3(1.0f), kPopSeconds).SetUnscaled();
}

void ShowPop2::OnDisable() {
    das.Kill();
    transform().SetLocalScale(glm::vec3(0.0f));
}

void ShowPop2::tutorfinish() {
    engine::Engine::Get().preferences.SetInt(kPrefTutorBitti, 1);
    if (!loadThatScene) {
        engine::Log::Warning("ShowPop2: no scene loader to open the farm");
        return;
    }
    loadThatScene(kFarmScene);
}

}  // namespace ff

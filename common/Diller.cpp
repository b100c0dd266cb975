// The language index, shared by every scene for the whole run, and the switch.
#include "common/Diller.h"

#include <string>

#include "common/Localized.h"
#include "common/SceneIds.h"
#include "common/Selection.h"
#include "common/Sounds.h"
#include "common/Texts.h"
#include "common/Tutorial.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/RunStatics.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiControls.h"

namespace ff {

int Diller::DIL = 0;
Diller* Diller::Instance = nullptr;
engine::Signal<int> Diller::languageChanged;

namespace {

constexpr const char* kSelectCharacter = "Select a Character!";

[[maybe_unused]] const bool kReset = engine::RunStatics::Add([] {
    Diller::DIL = 0;
    Diller::Instance = nullptr;
    Diller::languageChanged.Clear();
});

}  // namespace

void Diller::ChangeLanguage(int a) {
    // 1. The index, whatever it is.
    DIL = a;
    engine::Log::Info("Şu anki DIL: " + std::to_string(a));
    // 2. An open world panel closes: it would keep the old language's texts. Panels fill
    //    themselves in the new language when they are next shown.
    if (engine::GameObject* open = Selection::geciciCanvas.Get()) open->SetActive(false);
    // 3. Every translated text of this scene refills itself.
    languageChanged.Emit(a);
    // 4. In the tutorial the old farmer's lines and the quest texts follow.
    if (engine::Engine::Get().scenes.ActiveSceneIndex() == kTutorialScene && Tutorial::instance)
        Tutorial::instance->Quoteler();
}

void Diller::DilDegistir(int a) {
    DIL = a;
    if (!IsLanguage(a)) return;
    if (Instance)
        if (engine::Text* title = Instance->SecimEkrani.Get()) ShowTranslated(*title, kSelectCharacter);
    languageChanged.Emit(a);
}

void Diller::butonses() { Sounds::ButonAc(); }

}  // namespace ff

// Diller: the language manager. Every player text is picked from its English,
// Turkish or Filipino version by the language index DIL (see Texts.h); the
// first-run screen and the settings set it, and the settings file carries it
// from one run to the next.
//
// ChangeLanguage is the one way a running scene switches: it sets DIL, closes an
// open world panel, and tells every text that shows a translation to refill
// itself (languageChanged): the labels of the UI kit (Localized), the shops'
// product names (their items' names), the shopkeepers' greeting in the town;
// in the tutorial the old farmer's lines follow. Texts that exist only in
// another scene (the town's, in the farm) take the language when that scene
// builds them. A label shows the language that was current when its refill
// last ran; an index outside 0..2 is kept but refills nothing.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace ff {

class Diller : public engine::Component {
   public:
    static int DIL;  // 0 English, 1 Turkish, 2 Filipino; 0 when the app starts
    static Diller* Instance;
    // Emitted by ChangeLanguage and DilDegistir with the new index, whatever it is; listeners refill only
    // for 0..2.
    static engine::Signal<int> languageChanged;

    // The character-selection screen's title, where the scene has that screen.
    engine::Ref<engine::Text> SecimEkrani;

    // Switches the language of the running scene (the settings' language buttons; the settings block at
    // scene start).
    static void ChangeLanguage(int a);
    // The character-selection screen's choice: sets DIL and titles the screen; the screen's own texts
    // follow it. Nothing of a playing scene (world panels, the tutorial's lines) is touched.
    static void DilDegistir(int a);
    // The menu-open sound, for buttons that only open something.
    static void butonses();

    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
};

}  // namespace ff

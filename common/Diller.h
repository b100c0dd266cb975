// Diller: the language manager. Every player text is picked from its English,
// Turkish or Filipino version by the language index DIL (see Texts.h); the
// first-run screen and the settings set it, and the settings file carries it
// from one run to the next.
//
// ChangeLanguage is the one way a running scene switches: it sets DIL, closes an
// open world panel, and tells every text that shows a translation to refill
// itself (languageChanged); in the tutorial the old farmer's lines follow.
// A label shows the language that was current when its refill last ran.
#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace ff {

class Diller : public engine::Component {
   public:
    static int DIL;  // 0 English, 1 Turkish, 2 Filipino; 0 when the app starts
    static Diller* Instance;
    // Emitted by ChangeLanguage with the new index, whatever it is; listeners refill only for 0..2.
    static engine::Signal<int> languageChanged;

    // Switches the language of the running scene (the settings' language buttons; the settings block at
    // scene start). An index outside 0..2 is kept in DIL and changes no text.
    static void ChangeLanguage(int a);
    // The character-selection screen's choice: sets DIL and refills the texts on show.
    static void DilDegistir(int a);
    // The menu-open sound, for buttons that only open something.
    static void butonses();

    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
};

}  // namespace ff

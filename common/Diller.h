// Diller: the language manager. Every player text is picked from its English,
// Turkish or Filipino version by the language index DIL; the first-run screen
// sets it and the settings file carries it from one run to the next.
#pragma once

#include "engine/scene/Component.h"

namespace ff {

class Diller : public engine::Component {
   public:
    static int DIL;  // 0 English, 1 Turkish, 2 Filipino; 0 when the app starts
};

}  // namespace ff

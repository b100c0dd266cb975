// What makes a talking character one of the town's shopkeepers: its greeting
// in each of the game's languages, which becomes the character's message in
// the language the player chose (Diller::DIL) before its first frame, once the
// saved settings have set the language.
#pragma once

#include <array>
#include <string>

#include "engine/scene/Component.h"
#include "guidance/NPCScript.h"

namespace ff {

class Shopkeeper : public engine::Component {
   public:
    engine::Ref<NPCScript> npc;
    std::array<std::string, 3> greeting;  // English, Turkish, Filipino

    // Sets the character's message to the greeting in `language` (0 English,
    // 1 Turkish, 2 Filipino); any other index leaves the message as it was.
    void Greet(int language);

    void Start() override;
};

}  // namespace ff

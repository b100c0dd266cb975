// What makes a talking character one of the town's shopkeepers: its greeting
// in each of the game's languages, which becomes the character's message in
// the language the player chose (Diller::DIL) before its first frame, once the
// saved settings have set the language. When the player switches the language
// in the town, every shopkeeper offers its help in the new language instead
// ("How can I help you?"), the words the answers "Shop" and "Leave" reply to.
#pragma once

#include <array>
#include <string>

#include "engine/scene/Component.h"
#include "guidance/NPCScript.h"

namespace ff {

class Shopkeeper : public engine::Component {
   public:
    static constexpr const char* kHelpOffer = "How can I help you?";

    engine::Ref<NPCScript> npc;
    std::array<std::string, 3> greeting;  // English, Turkish, Filipino

    // Sets the character's message to the greeting in `language` (0 English,
    // 1 Turkish, 2 Filipino); any other index leaves the message as it was.
    void Greet(int language);
    // The language switch: the message becomes the offer of help in `language`; any other index
    // leaves it as it was.
    void OfferHelp(int language);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace ff

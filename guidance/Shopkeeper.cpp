// The shopkeeper's greeting in the player's language.
#include "guidance/Shopkeeper.h"

#include "common/Diller.h"
#include "common/Texts.h"

namespace ff {

// Keeps the character's message in the player's language: Start sets the greeting, and a language
// change, listened for from Awake until OnDestroy, replaces it with the translated offer of help.
void Shopkeeper::Greet(int language) {
    NPCScript* character = npc.Get();
    if (!character || !IsLanguage(language)) return;
    character->message = greeting[static_cast<std::size_t>(language)];
}

void Shopkeeper::OfferHelp(int language) {
    NPCScript* character = npc.Get();
    if (!character || !IsLanguage(language)) return;
    character->message = Tr(kHelpOffer, language);
}

void Shopkeeper::Awake() {
    Diller::languageChanged.Connect(this, [this](int language) { OfferHelp(language); });
}

void Shopkeeper::Start() { Greet(Diller::DIL); }

// The handler captures `this`, so it must not outlive the component.
void Shopkeeper::OnDestroy() { Diller::languageChanged.Disconnect(this); }

}  // namespace ff

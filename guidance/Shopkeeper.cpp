// The shopkeeper's greeting in the player's language.
#include "guidance/Shopkeeper.h"

#include "common/Diller.h"

namespace ff {

void Shopkeeper::Greet(int language) {
    NPCScript* character = npc.Get();
    if (!character || language < 0 || language >= static_cast<int>(greeting.size())) return;
    character->message = greeting[static_cast<std::size_t>(language)];
}

void Shopkeeper::Start() { Greet(Diller::DIL); }

}  // namespace ff

// What must hold in every frame of play, whatever the player did: the backpack's
// slots within their limits, the currencies within theirs, no machine holding a
// negative or unnamed count, the world registry's lists naming exactly the live
// objects that belong in them; and, after a quit, every save file readable.
#pragma once

#include <string>

namespace soak {

// The first broken rule of the running game's state, or empty when all hold.
std::string BrokenRule();

// The first save file of `dataFolder` that does not read back as a record, or empty.
std::string UnreadableSave(const std::string& dataFolder);

}  // namespace soak

// What the progress reset control (SaveSystem::Sifirla) is to do to the
// currencies: experience 0 of 2 at level 1, gold 0 of 50, both bars redrawn. It
// touches no file, the backpack, the world or cash, and saves nothing by itself.
#pragma once

namespace ff {

void ResetLevelAndGold();

}  // namespace ff

// What the fields add when the game is put together: how tiles and wild
// trees become save records and are made again, and the fields' part of the
// runner's state dump.
#pragma once

namespace ff {

void RegisterFieldKinds();
void RegisterFieldDumps();

}  // namespace ff

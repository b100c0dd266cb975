// How crops, saplings and fruit trees are saved and made again: each writes its
// code, place, stage and the time its countdown shows, and a re-made one gets
// its stage and that time back, marked as restored, before its first frame.
#pragma once

namespace ff {

// Sets the saved kinds of the three, once, when the game is put together.
void RegisterFieldSaves();

}  // namespace ff

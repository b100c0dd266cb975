// Scene wiring of what grows: the templates the save manager re-makes saved
// crops, saplings and fruit trees from, with their saved kinds, and their part
// of the state dump.
//
//   GiveFieldTemplates(saves);  // a scene whose save manager loads them
//   RegisterFieldDump();        // once, when the game is put together
#pragma once

namespace ff {

class SaveSystem;

// The game's crop, sapling and fruit-tree templates, by code, for the load
// steps, and the saved kinds that write them and give them back their state.
void GiveFieldTemplates(SaveSystem& saves);

// The dump's "crops", "saplings" and "fruits": each registered object's code,
// position, stage and the seconds its countdown shows.
void RegisterFieldDump();

}  // namespace ff

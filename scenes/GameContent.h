// The game's content, loaded once per run and checked before the first scene:
// the art kit's models and the item catalogue (whose template names must be
// templates the scenes can make, which for now means models the art kit has).
#pragma once

#include <string>

#include "economy/ItemDatabase.h"
#include "engine/render/ModelData.h"

namespace ff {

struct GameContent {
    engine::ModelLibrary models;
    ItemDatabase items;
    bool loaded = false;
};

// Loads and checks everything under `assetFolder` (the folder holding models/
// and items/); false with a message naming the bad file and entry.
bool LoadGameContent(const std::string& assetFolder, std::string& error);
// The loaded content; loads the game's own assets on first use if nobody did.
const GameContent& Content();
std::string DefaultAssetFolder();

}  // namespace ff

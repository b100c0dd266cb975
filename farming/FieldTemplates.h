// The templates of what grows, made from the fields content: one per crop,
// sapling and fruit tree, by code (the index the saves use) and by name (what a
// seed's Fidesi and a sapling item's ghostu name).
//
// Each object is named after its thing ("Crop_tomato", "Sapling_apple",
// "FruitTree_apple") and holds its stage models as children (exactly one
// shown), a box the camera's ray hits (a crop's and a sapling's is a trigger
// the farmer walks through; a fruit tree stands on a solid trunk that the
// farmer walks round, with a trigger crown), the item a harvest yields, and a
// small info panel "Panel" over it with the countdown and the growth bar,
// hidden until the object is tapped. Crops are tagged "Crop", saplings and
// fruit trees "Tree" (both can be chopped).
//
//   const engine::Template* crop = CropTemplateNamed(seed.Fidesi);
//   if (crop) world.Instantiate(*crop, tile.Position(), tile.Rotation(), &tile);
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/ModelData.h"
#include "engine/scene/World.h"
#include "farming/FieldContent.h"

namespace ff {

class ItemDatabase;

class FieldTemplates {
   public:
    FieldTemplates() = default;
    // Items and models that are missing leave the object without its item and
    // with boxes of a plain size; the game's content check makes both unreachable.
    FieldTemplates(const FieldContent& fields, const ItemDatabase& items, const engine::ModelLibrary& models);

    const std::vector<engine::Template>& Crops() const { return crops_; }  // by cropKodu
    const std::vector<engine::Template>& Saplings() const { return saplings_; }
    const std::vector<engine::Template>& Fruits() const { return fruits_; }

    // By the content's name ("tomato"); nullptr for a name the content does not have.
    const engine::Template* CropNamed(std::string_view name) const;
    const engine::Template* SaplingNamed(std::string_view name) const;
    const engine::Template* FruitNamed(std::string_view name) const;

   private:
    std::vector<engine::Template> crops_, saplings_, fruits_;
    std::vector<std::string> cropNames_, saplingNames_, fruitNames_;
};

// The game's own templates: made once from the loaded content (scenes/GameContent).
void UseFieldTemplates(FieldTemplates templates);
const FieldTemplates& GameFieldTemplates();
const std::vector<engine::Template>& CropTemplates();
const std::vector<engine::Template>& SaplingTemplates();
const std::vector<engine::Template>& FruitTemplates();
const engine::Template* CropTemplateNamed(std::string_view name);
const engine::Template* SaplingTemplateNamed(std::string_view name);
const engine::Template* FruitTemplateNamed(std::string_view name);

}  // namespace ff

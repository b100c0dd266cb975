// A label that shows an item's name or description in the current language:
// the item's own three texts (ItemName, ItemNameTR, ItemNameFL, ...), picked by
// Diller::DIL when the label is given the item and again whenever the language
// changes. The item catalogue is where item names live, so these labels never
// go through the text table.
//
//   ShowItemText(productName, *item);                    // a shop product's name
//   ShowItemText(info, *item, ItemText::Field::Description);
//   ShowItemText(infoName, nullptr);                     // the label is the game's again
#pragma once

#include "economy/Item.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace ff {

class ItemText : public engine::Component {
   public:
    enum class Field { Name, Description };

    const Item* item = nullptr;  // none: the label shows what others put there
    Field field = Field::Name;

    // Shows the item's text now and after every switch; an index outside 0..2 leaves the label as it is.
    void Refill();

    void Awake() override;
    void OnDestroy() override;

   private:
    engine::Ref<engine::Text> label_;
};

// Puts `item`'s text on `label` in the current language and keeps it following the language; with no
// item the label stops following (and keeps its text).
void ShowItemText(engine::Text& label, const Item* item, ItemText::Field field = ItemText::Field::Name);

}  // namespace ff

// Item definitions: the read-only records of everything the player can carry.
//
// An item is content (assets/items/items.json): names and descriptions in the
// three languages, a picture, a stack limit and the two prices. Its kind is its
// type — seeds, produce, processed goods, saplings, tools and buildings are
// subclasses — and code that treats a kind specially tests the record's type
// (dynamic_cast). Every holder keeps a pointer to the one record of the main
// catalogue, so two pointers name the same item exactly when they are equal.
// Templates (a seed's crop, a ghost, a building) are named, not held: the
// scenes own them and look them up by these names.
#pragma once

#include <string>

namespace ff {

class Item {
   public:
    virtual ~Item() = default;

    int ItemKodu = 0;  // the item code; equals the item's position in the main catalogue
    std::string ItemName, ItemNameTR, ItemNameFL;
    std::string ItemDescription, ItemDescriptionTR, ItemDescriptionFL;
    std::string Icon;     // picture name
    int StackLimit = 1;   // units per slot; a slot is full when its count is exactly this
    int SatisFiyati = 0;  // gold per unit when the player sells
    int AlisFiyati = 0;   // gold per unit in the market

    // The texts for a language index (0 English, 1 Turkish, 2 Filipino);
    // nullptr for any other index, which leaves shown texts as they are.
    const std::string* NameIn(int dil) const;
    const std::string* DescriptionIn(int dil) const;
};

// A seed: planting creates its growing-crop template.
class Tohum : public Item {
   public:
    std::string Fidesi;  // crop template name, e.g. "wheat"
};

class Sebze : public Item {};

class Processed : public Item {};

class Sapling : public Item {
   public:
    std::string ghostu;  // placement ghost template name
};

class Tool : public Item {
   public:
    int KirmaHizi = 0;  // shown on the info panel only
    int Durability = 0;
};

class Building : public Item {
   public:
    std::string Ghostu;  // placement ghost template name
    std::string Objesi;  // building template name
};

}  // namespace ff

// Item texts by language index.
#include "economy/Item.h"

namespace ff {

namespace {
// Chooses among three strings by language index and returns the address of the item's own string,
// so nothing is copied and the pointer is valid only while that item lives.
const std::string* Pick(int dil, const std::string& en, const std::string& tr, const std::string& fl) {
    switch (dil) {
        case 0:
            return &en;
        case 1:
            return &tr;
        case 2:
            return &fl;
        default:
            return nullptr;
    }
}
}  // namespace

const std::string* Item::NameIn(int dil) const { return Pick(dil, ItemName, ItemNameTR, ItemNameFL); }

const std::string* Item::DescriptionIn(int dil) const {
    return Pick(dil, ItemDescription, ItemDescriptionTR, ItemDescriptionFL);
}

}  // namespace ff

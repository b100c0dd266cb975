// libFuzzer entry for the buildings' loader, read against the game's own item
// catalogue and art kit: a text is taken whole, with every building and decor
// at its code and every model in the art kit, or refused with a message and
// nothing changed.
#include "buildings/BuildingContent.h"
#include "economy/Item.h"
#include "tests/fuzz/FuzzContent.h"

using fuzzkit::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ff::BuildingContent content;
    content.buildings[0].name = "untouched";
    std::string error;
    if (ff::BuildingContent::Parse(fuzzkit::Text(data, size), fuzzkit::Items(), fuzzkit::IsModel, content,
                                   error)) {
        for (std::size_t code = 0; code < content.buildings.size(); ++code) {
            const ff::BuildingKind& kind = content.buildings[code];
            Check(kind.binaKodu == static_cast<int>(code) && fuzzkit::IsModel(kind.model));
            if (kind.item) Check(content.KindOf(*kind.item) == &kind);
        }
        for (std::size_t code = 0; code < content.decors.size(); ++code)
            Check(content.decors[code].decorKodu == static_cast<int>(code) &&
                  fuzzkit::IsModel(content.decors[code].model));
    } else {
        Check(!error.empty() && content.buildings[0].name == "untouched");
    }
    return 0;
}

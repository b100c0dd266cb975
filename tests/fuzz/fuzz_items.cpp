// libFuzzer entry for the item catalogue's loader: any text comes back as a
// catalogue whose codes are its positions, or as a message, and a refused text
// leaves the catalogue it was read into as it was.
#include "tests/fuzz/FuzzContent.h"

using fuzzkit::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ff::ItemDatabase catalogue;
    std::string error;
    if (ff::ItemDatabase::Parse(fuzzkit::Text(data, size), fuzzkit::Templates(), catalogue, error)) {
        for (std::size_t code = 0; code < catalogue.items.size(); ++code) {
            Check(catalogue.items[code] && catalogue.items[code]->ItemKodu == static_cast<int>(code));
            Check(catalogue.ByCode(static_cast<int>(code)) == catalogue.items[code]);
        }
        Check(catalogue.ByCode(static_cast<int>(catalogue.items.size())) == nullptr);
        Check(catalogue.ByCode(-1) == nullptr);
    } else {
        Check(!error.empty() && catalogue.items.empty());
    }
    return 0;
}

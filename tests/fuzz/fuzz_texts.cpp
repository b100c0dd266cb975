// libFuzzer entry for the text table's file reader: whatever a file holds, the
// table keeps only entries with all three languages, each English text once,
// and finds every one by its English text; a refusal comes with a message.
#include "common/Diller.h"
#include "common/Texts.h"
#include "tests/fuzz/FuzzContent.h"

using fuzzkit::Check;

// The language index the table's lookups read; the rest of the language switch is the running game's.
int ff::Diller::DIL = 0;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ff::TextTable::Clear();
    std::string error;
    const bool ok = ff::TextTable::AddFile(fuzzkit::Text(data, size), error);
    Check(ok || !error.empty());
    for (const ff::TextEntry& entry : ff::TextTable::All()) {
        for (const std::string& text : entry.byLanguage) Check(!text.empty());
        Check(ff::TextTable::Find(entry.byLanguage[0]) == &entry);
        for (int language = 0; language < ff::TextTable::kLanguages; ++language)
            Check(ff::Tr(entry.byLanguage[0], language) ==
                  entry.byLanguage[static_cast<std::size_t>(language)]);
    }
    return 0;
}

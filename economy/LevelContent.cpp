// Reading and checking levels.json. The first fault stops the load with a
// message naming the entry by its place and level, and the item at fault.
#include "economy/LevelContent.h"

#include <climits>
#include <map>
#include <nlohmann/json.hpp>

#include "common/ContentEntry.h"
#include "common/ContentFile.h"
#include "economy/ItemDatabase.h"

namespace ff {

namespace {

using nlohmann::json;

// Where each code was announced first, so a second announcement can name it.
using FirstLevels = std::map<int, int>;

// `place` counts from zero and a `level` of 0 means the level is not known yet, so place 2 gives
// "levels[2]" before the number is read and "levels[2] (level 3)" after it.
std::string EntryLabel(std::size_t place, int level) {
    std::string label = "levels[" + std::to_string(place) + "]";
    if (level > 0) label += " (level " + std::to_string(level) + ")";
    return label;
}

std::string ItemLabel(const Item& item) {
    return "item " + std::to_string(item.ItemKodu) + " (" + Quoted(item.ItemName) + ")";
}

// One position of a list: null, or a code of the catalogue not announced before.
std::string PositionFault(const json& position, std::size_t i, int level, const ItemDatabase& items,
                          FirstLevels& first, std::optional<int>& out) {
    const std::string at = "items[" + std::to_string(i) + "]";
    // A null keeps its position in the list and is not entered in `first`, so a list may hold
    // several empty pictures.
    if (position.is_null()) {
        out.reset();
        return {};
    }
    if (!position.is_number_integer()) return at + " must be an item code or null";
    const long long code = position.get<long long>();
    // The range is checked on the wide value before the cast; narrowing first could turn
    // 4294967296 into 0 and accept it as a real code.
    const Item* item = code >= 0 && code <= INT_MAX ? items.ByCode(static_cast<int>(code)) : nullptr;
    if (!item) return at + ": " + std::to_string(code) + " is not an item code of the catalogue";
    // try_emplace leaves an existing entry alone, so `earlier` holds the level of the first
    // announcement whether or not the insert took place. A code repeated inside one list is caught
    // too, and is then reported against that same level.
    auto [earlier, isNew] = first.try_emplace(item->ItemKodu, level);
    if (!isNew)
        return at + ": " + ItemLabel(*item) + " is already announced at level " +
               std::to_string(earlier->second) + " (an item opens up at one level)";
    out = item->ItemKodu;
    return {};
}

// One entry; the fault without the entry's label. `level` is read first, so the label can name it.
std::string ReadLevel(const json& entry, std::size_t place, const ItemDatabase& items, FirstLevels& first,
                      int& level, LevelContent::Announced& out) {
    if (!entry.is_object()) return "not an object";
    std::string fault;
    ContentEntry r(entry, fault);
    long long number = 0;
    r.Whole("level", 1, LevelContent::kLevels, number);
    // The level must match the position, since Parse stores the list by place: place 0 needs level
    // 1, and level 5 at place 2 is refused. This also rules out repeated and skipped levels.
    if (r.Ok() && static_cast<std::size_t>(number) != place + 1)
        r.Fail("\"level\" is " + std::to_string(number) + " at place " + std::to_string(place) +
               " (the lists go from level 1 to level " + std::to_string(LevelContent::kLevels) +
               ", one each, in order)");
    if (!r.Ok()) return fault;
    // Set only once the number has passed its checks; for an earlier fault the caller's 0 stands
    // and the label leaves the level out.
    level = static_cast<int>(number);
    if (std::string unknown = r.UnknownField({"level", "items"}); !unknown.empty())
        return "field " + Quoted(unknown) + " is not one of level, items";
    const json* list = r.Field("items");
    if (!list) return fault;
    if (!list->is_array()) return "\"items\" must be a list of item codes (or null for an empty picture)";
    if (list->size() > LevelContent::kMostPerLevel)
        return "\"items\" holds " + std::to_string(list->size()) +
               " entries, but the level-up screen shows " + std::to_string(LevelContent::kMostPerLevel) +
               " pictures at most";
    // Sized up front with empty optionals, so index i here is always index i of the file's list
    // and nulls need no further work.
    LevelContent::Announced announced(list->size());
    for (std::size_t i = 0; i < list->size(); ++i)
        if (std::string bad = PositionFault((*list)[i], i, level, items, first, announced[i]); !bad.empty())
            return bad;
    out = std::move(announced);
    return {};
}

}  // namespace

const LevelContent::Announced* LevelContent::ItemsAt(int level) const {
    if (level < 1 || level > kLevels) return nullptr;
    return &levels[static_cast<std::size_t>(level - 1)];
}

// Scans upwards from level 1. An empty picture never equals a code, and a loaded file names a code
// once at most, so the first match is the only one. A code in no list counts as open from the
// start. ItemsAt cannot return nullptr here because the loop stays within 1 to kLevels.
int LevelContent::UnlockLevelOf(int itemCode) const {
    for (int level = 1; level <= kLevels; ++level)
        for (const std::optional<int>& code : *ItemsAt(level))
            if (code == itemCode) return level;
    return 1;
}

bool LevelContent::Parse(std::string_view text, const ItemDatabase& items, LevelContent& out,
                         std::string& error) {
    // With exceptions turned off, malformed text comes back as a discarded value, which has to be
    // tested before the root is used.
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = root.is_discarded() ? "not valid JSON" : "not an object with a \"levels\" list";
        return false;
    }
    for (const auto& [key, value] : root.items())
        if (key != "levels") {
            error = "field " + Quoted(key) + " is not one of levels";
            return false;
        }
    auto list = root.find("levels");
    if (list == root.end() || !list->is_array()) {
        error = "no \"levels\" list";
        return false;
    }
    LevelContent loaded;
    // Shared by every entry of this load, which is what makes the one-level-per-item rule hold
    // across lists and not just within one.
    FirstLevels first;
    for (std::size_t place = 0; place < list->size(); ++place) {
        int level = 0;
        LevelContent::Announced announced;
        // The bound is tested before the entry is read and before `levels[place]` is written, as
        // the array has just kLevels slots. A 21st entry, at place 20, therefore ends the load
        // here.
        std::string fault = place < static_cast<std::size_t>(kLevels)
                                ? ReadLevel((*list)[place], place, items, first, level, announced)
                                : "one more than the " + std::to_string(kLevels) + " levels that have a list";
        if (!fault.empty()) {
            error = EntryLabel(place, level) + ": " + fault;
            return false;
        }
        loaded.levels[place] = std::move(announced);
    }
    // Too many entries were refused inside the loop, so this catches a list that is too short, an
    // empty one included.
    if (list->size() != static_cast<std::size_t>(kLevels)) {
        error = "\"levels\" holds " + std::to_string(list->size()) + " entries, but every level from 1 to " +
                std::to_string(kLevels) + " has one";
        return false;
    }
    // `out` is assigned only here, after the last check, so a failed load keeps the caller's
    // earlier content whole.
    out = std::move(loaded);
    return true;
}

bool LevelContent::Load(const std::string& path, const ItemDatabase& items, LevelContent& out,
                        std::string& error) {
    return LoadContentFile(path, error, [&](std::string_view text, std::string& fault) {
        return Parse(text, items, out, fault);
    });
}

}  // namespace ff

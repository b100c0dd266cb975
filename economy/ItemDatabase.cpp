// Loading and checking the item catalogue. Each entry is read field by field;
// the first fault stops the load with a message that names the entry by
// position and English name, and the field at fault.
#include "economy/ItemDatabase.h"

#include <climits>
#include <map>
#include <nlohmann/json.hpp>

#include "common/ContentFile.h"
#include "economy/Inventory.h"

namespace ff {

namespace {

using nlohmann::json;
using NameSet = std::set<std::string, std::less<>>;

// Turns catalogue text into typed item records, or into one message about the first fault. Parse
// checks the outer list, then sends each entry through ReadEntry, which picks the type from `kind`
// and reads the fields, and through IdentityFault, which compares it with the entries before it. A
// single fault string passes through all the readers of an entry: once it is filled, later reads
// do nothing. The result is built aside and handed over only when every entry has passed.
constexpr std::string_view kCommonFields[] = {"ItemKodu",
                                              "kind",
                                              "ItemName",
                                              "ItemNameTR",
                                              "ItemNameFL",
                                              "ItemDescription",
                                              "ItemDescriptionTR",
                                              "ItemDescriptionFL",
                                              "Icon",
                                              "StackLimit",
                                              "SatisFiyati",
                                              "AlisFiyati"};

// Ties a JSON key and its wording in messages to the member that receives the text.
struct TextField {
    const char* key;
    const char* what;
    std::string Item::*field;
};

// ReadEntry walks this table in order, so the order decides which of several missing texts is
// reported: without a Turkish name and a picture, the Turkish name is named.
constexpr TextField kTexts[] = {
    {"ItemName", "English name", &Item::ItemName},
    {"ItemNameTR", "Turkish name", &Item::ItemNameTR},
    {"ItemNameFL", "Filipino name", &Item::ItemNameFL},
    {"ItemDescription", "English description", &Item::ItemDescription},
    {"ItemDescriptionTR", "Turkish description", &Item::ItemDescriptionTR},
    {"ItemDescriptionFL", "Filipino description", &Item::ItemDescriptionFL},
    {"Icon", "picture", &Item::Icon},
};

// Reads one entry's fields; the first fault is kept in `fault`.
class EntryReader {
   public:
    // Keeps references only, so the entry and the fault string must outlive the reader. An empty
    // fault string means that all is well so far, hence it must start empty.
    EntryReader(const json& entry, std::string& fault) : entry_(entry), fault_(fault) {}

    bool Ok() const { return fault_.empty(); }

    void Text(const char* key, const char* what, std::string& out) {
        if (!Ok()) return;
        auto it = entry_.find(key);
        // An empty string counts as missing, the same as an absent key or a value of another type.
        if (it == entry_.end() || !it->is_string() || it->get_ref<const std::string&>().empty()) {
            fault_ = std::string("no ") + what + " (" + key + ")";
            return;
        }
        out = it->get<std::string>();
    }

    void Int(const char* key, int minimum, int& out) {
        if (!Ok()) return;
        auto it = entry_.find(key);
        // A value written as 5.0 is a floating-point number to the JSON library and is refused
        // too.
        if (it == entry_.end() || !it->is_number_integer()) {
            fault_ = std::string("no whole number ") + key;
            return;
        }
        // Values above INT_MAX are caught while still unsigned. Converted to a signed type first,
        // 18446744073709551615 would become -1 and be reported as below the minimum instead of too
        // large.
        bool huge = it->is_number_unsigned() && it->get<unsigned long long>() > INT_MAX;
        long long value = huge ? 0 : it->get<long long>();
        if (huge || value > INT_MAX)
            fault_ = std::string(key) + " is too large";
        else if (value < minimum)
            fault_ = std::string(key) + " is " + std::to_string(value) + ", below " + std::to_string(minimum);
        else
            out = static_cast<int>(value);
    }

    void Template(const char* key, const char* what, const NameSet& known, std::string& out) {
        // Presence is checked first, so an absent name is reported as missing and not as an
        // unknown template.
        Text(key, what, out);
        if (Ok() && !known.contains(out))
            fault_ =
                std::string(what) + " \"" + out + "\" (" + key + ") is not a template the scenes provide";
    }

    // Refuses any key that is neither common nor listed for the kind, which exposes misspelt or
    // misplaced fields: `Durability` on a Tohum is a fault.
    void OnlyFields(std::initializer_list<std::string_view> kindFields, std::string_view kind) {
        if (!Ok()) return;
        for (const auto& [key, value] : entry_.items()) {
            bool known = false;
            for (std::string_view f : kCommonFields) known = known || key == f;
            for (std::string_view f : kindFields) known = known || key == f;
            if (!known) {
                fault_ = "field \"" + key + "\" does not belong to a " + std::string(kind);
                return;
            }
        }
    }

    void Fail(std::string fault) {
        if (Ok()) fault_ = std::move(fault);
    }

   private:
    const json& entry_;
    std::string& fault_;
};

// Builds the record whose C++ type matches the kind, since later code tells kinds apart by type.
// Null means an unknown kind only; a bad field still returns a record, with the fault noted in the
// reader. Key spelling is case-sensitive: a Sapling has `ghostu`, a Building `Ghostu`.
std::unique_ptr<Item> ReadKind(std::string_view kind, EntryReader& r, const ItemTemplateNames& known) {
    if (kind == "Tohum") {
        auto item = std::make_unique<Tohum>();
        r.Template("Fidesi", "crop template", known.crops, item->Fidesi);
        r.OnlyFields({"Fidesi"}, kind);
        return item;
    }
    if (kind == "Sapling") {
        auto item = std::make_unique<Sapling>();
        r.Template("ghostu", "sapling ghost template", known.saplingGhosts, item->ghostu);
        r.OnlyFields({"ghostu"}, kind);
        return item;
    }
    if (kind == "Tool") {
        auto item = std::make_unique<Tool>();
        r.Int("KirmaHizi", 0, item->KirmaHizi);
        r.Int("Durability", 0, item->Durability);
        r.OnlyFields({"KirmaHizi", "Durability"}, kind);
        return item;
    }
    if (kind == "Building") {
        auto item = std::make_unique<Building>();
        r.Template("Ghostu", "building ghost template", known.buildingGhosts, item->Ghostu);
        r.Template("Objesi", "building template", known.buildingObjects, item->Objesi);
        r.OnlyFields({"Ghostu", "Objesi"}, kind);
        return item;
    }
    // Stays null when neither of the two kinds without extra fields matches.
    std::unique_ptr<Item> item;
    if (kind == "Sebze") item = std::make_unique<Sebze>();
    if (kind == "Processed") item = std::make_unique<Processed>();
    if (item) r.OnlyFields({}, kind);
    return item;
}

std::unique_ptr<Item> ReadEntry(const json& entry, const ItemTemplateNames& known, std::string& fault) {
    if (!entry.is_object()) {
        fault = "not an object";
        return nullptr;
    }
    // The reader writes into the caller's own fault string, so whatever it records is what Parse
    // reports.
    EntryReader r(entry, fault);
    auto kindIt = entry.find("kind");
    if (kindIt == entry.end() || !kindIt->is_string()) {
        fault = "no kind";
        return nullptr;
    }
    std::string kind = kindIt->get<std::string>();
    std::unique_ptr<Item> item = ReadKind(kind, r, known);
    if (!item) {
        fault = "unknown kind \"" + kind + "\" (one of Tohum, Sebze, Processed, Sapling, Tool, Building)";
        return nullptr;
    }
    // No check is needed between these reads: after a fault, from ReadKind or from here, the rest
    // are skipped and the first message survives.
    for (const TextField& t : kTexts) r.Text(t.key, t.what, (*item).*(t.field));
    r.Int("ItemKodu", 0, item->ItemKodu);
    r.Int("StackLimit", 1, item->StackLimit);
    r.Int("SatisFiyati", 0, item->SatisFiyati);
    r.Int("AlisFiyati", 0, item->AlisFiyati);
    // A bought or stored building takes a slot of its own: placing one empties its slot.
    if (dynamic_cast<Building*>(item.get()) && item->StackLimit != 1)
        r.Fail("a building's StackLimit must be 1");
    return r.Ok() ? std::move(item) : nullptr;
}

// Works on the raw JSON, so an entry that could not be read still gets a label, such as item 3
// ("Wheat"). Positions count from 0.
std::string EntryLabel(std::size_t position, const json& entry) {
    std::string label = "item " + std::to_string(position);
    if (entry.is_object()) {
        auto name = entry.find("ItemName");
        if (name != entry.end() && name->is_string()) label += " (\"" + name->get<std::string>() + "\")";
    }
    return label;
}

// Codes and English names are unique, and each code is its position.
std::string IdentityFault(const Item& item, std::size_t position, std::map<int, std::size_t>& codes,
                          std::map<std::string, std::size_t>& names) {
    // Tested before the position so that a repeat is named as one. Earlier entries all had code
    // equal to position, so code 2 at position 5 repeats item 2, while code 7 there is a position
    // fault.
    if (auto seen = codes.find(item.ItemKodu); seen != codes.end())
        return "code " + std::to_string(item.ItemKodu) + " repeats item " + std::to_string(seen->second);
    if (static_cast<std::size_t>(item.ItemKodu) != position)
        return "code " + std::to_string(item.ItemKodu) + " at position " + std::to_string(position) +
               " (a code must equal its position)";
    if (auto seen = names.find(item.ItemName); seen != names.end())
        return "name \"" + item.ItemName + "\" repeats item " + std::to_string(seen->second);
    // Recorded only after all three tests pass, for comparison with the entries that follow.
    codes.emplace(item.ItemKodu, position);
    names.emplace(item.ItemName, position);
    return {};
}

}  // namespace

const Item* ItemDatabase::ByCode(int code) const {
    // A code is used directly as an index, which holds because Parse accepts only codes equal to
    // their positions. The empty-slot code gives null for a parsed catalogue, which has fewer than
    // 500 entries.
    if (code < 0 || static_cast<std::size_t>(code) >= items.size()) return nullptr;
    return items[static_cast<std::size_t>(code)];
}

bool ItemDatabase::Parse(std::string_view text, const ItemTemplateNames& known, ItemDatabase& out,
                         std::string& error) {
    // With exceptions turned off, malformed text comes back as a discarded value, tested next.
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        error = "the item catalogue is not valid JSON";
        return false;
    }
    auto list = root.is_object() ? root.find("items") : root.end();
    if (!root.is_object() || list == root.end() || !list->is_array()) {
        error = "the item catalogue has no \"items\" list";
        return false;
    }
    if (list->size() >= static_cast<std::size_t>(kEmptySlotCode)) {
        error = "the item catalogue has " + std::to_string(list->size()) +
                " items; code 500 must stay free for an empty slot";
        return false;
    }
    // A failed load returns before this local is moved out, leaving the caller's catalogue as it
    // was.
    ItemDatabase loaded;
    std::map<int, std::size_t> codes;
    std::map<std::string, std::size_t> names;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const json& entry = (*list)[i];
        std::string fault;
        std::unique_ptr<Item> item = ReadEntry(entry, known, fault);
        // Skipped for a rejected entry, because the assignment would otherwise replace the message
        // from ReadEntry.
        if (item) fault = IdentityFault(*item, i, codes, names);
        if (!fault.empty()) {
            error = EntryLabel(i, entry) + ": " + fault;
            return false;
        }
        // The plain pointer is taken before ownership moves on the next line; afterwards `item` is
        // null. Both lists grow together, so they keep the same order.
        loaded.items.push_back(item.get());
        loaded.owned_.push_back(std::move(item));
    }
    out = std::move(loaded);
    return true;
}

bool ItemDatabase::Load(const std::string& path, const ItemTemplateNames& known, ItemDatabase& out,
                        std::string& error) {
    // The file contents go through Parse, which writes its message into the callback's own fault
    // string.
    return LoadContentFile(path, error, [&](std::string_view text, std::string& fault) {
        return Parse(text, known, out, fault);
    });
}

}  // namespace ff

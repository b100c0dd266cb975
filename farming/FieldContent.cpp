// Reading and checking fields.json. Each entry is read field by field; the
// first fault stops the load with a message naming the list, the entry by its
// place and name, and the field at fault.
#include "farming/FieldContent.h"

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <set>

#include "common/ContentEntry.h"
#include "common/ContentFile.h"

namespace ff {

namespace {

using nlohmann::json;

// How one list of growing things is laid out and checked.
struct ListRules {
    const char* list;       // its key in the file
    const char* codeKey;    // the code's name in an entry
    const char* things;     // what the list holds, for messages
    std::size_t count;      // entries the game has codes for
    std::size_t stages;     // stage models per entry
    int steps;              // growTime = steps × growTimeBetween
    const char* numberKey;  // the one field of its own kind: item or tree
};

constexpr ListRules kCropRules{"crops", "cropKodu", "crops", FieldContent::kCrops, 4, 3, "item"};
constexpr ListRules kSaplingRules{"saplings", "saplingKodu", "saplings", FieldContent::kSaplings, 3,
                                  3,          "tree"};
constexpr ListRules kFruitRules{"fruits", "fruitKodu", "fruit trees", FieldContent::kFruits, 3, 2, "item"};

std::string Listed(std::initializer_list<std::string_view> keys) {
    std::string all;
    for (std::string_view k : keys) all += (all.empty() ? "" : ", ") + std::string(k);
    return all;
}

void OnlyFields(ContentEntry& r, std::initializer_list<std::string_view> known) {
    if (!r.Ok()) return;
    std::string unknown = r.UnknownField(known);
    if (!unknown.empty()) r.Fail("field " + Quoted(unknown) + " is not one of " + Listed(known));
}

// The common fields and the kind's own number; the fault without the entry's label.
void ReadEntry(const json& entry, std::size_t position, const ListRules& rules, Growing& out, int& number,
               std::string& fault) {
    if (!entry.is_object()) {
        fault = "not an object";
        return;
    }
    ContentEntry r(entry, fault);
    r.Text("name", out.name);
    r.Whole(rules.codeKey, 0, out.code);
    if (r.Ok() && static_cast<std::size_t>(out.code) != position)
        r.Fail(std::string(rules.codeKey) + " is " + std::to_string(out.code) + " at place " +
               std::to_string(position) + " (each code once, in order: a code is its place in the list)");
    r.Whole(rules.numberKey, 0, number);
    r.Texts("stages", rules.stages, out.stages, "model names");
    r.Whole("growTimeBetween", 1, out.growTimeBetween);
    r.Whole("growTime", 1, out.growTime);
    if (r.Ok() &&
        static_cast<long long>(out.growTime) != static_cast<long long>(rules.steps) * out.growTimeBetween)
        r.Fail("growTime must be " + std::to_string(rules.steps) + " × growTimeBetween (" +
               std::to_string(rules.steps * static_cast<long long>(out.growTimeBetween)) + "), not " +
               std::to_string(out.growTime));
    OnlyFields(r, {rules.codeKey, "name", rules.numberKey, "stages", "growTimeBetween", "growTime"});
}

// Reads one list; its entries come out in code order. Names are the seeds' and
// sapling items' references, so none repeats.
template <class Entry, int Entry::*Number>
bool ReadList(const json& root, const ListRules& rules, std::vector<Entry>& out, std::string& error) {
    auto list = root.find(rules.list);
    if (list == root.end() || !list->is_array()) {
        error = "no " + Quoted(rules.list) + " list";
        return false;
    }
    std::vector<Entry> entries;
    std::set<std::string, std::less<>> names;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const json& item = (*list)[i];
        Entry entry;
        std::string fault;
        ReadEntry(item, i, rules, entry, entry.*Number, fault);
        if (fault.empty() && !names.insert(entry.name).second) fault = "the name repeats an earlier entry";
        if (!fault.empty()) {
            if (entry.name.empty() && item.is_object() && item.contains("name") && item["name"].is_string())
                entry.name = item["name"].get<std::string>();
            entry.code = static_cast<int>(i);
            error = FieldContent::EntryLabel(rules.list, entry) + ": " + fault;
            return false;
        }
        entries.push_back(std::move(entry));
    }
    if (entries.size() != rules.count) {
        error = std::string(rules.list) + ": " + std::to_string(entries.size()) +
                " entries, but the game has " + std::to_string(rules.count) + " " + rules.things + " (" +
                rules.codeKey + " 0.." + std::to_string(rules.count - 1) + ")";
        return false;
    }
    out = std::move(entries);
    return true;
}

// A crop that takes longer pays more experience (cropKodu + 2), so the codes go from the quickest up.
std::string SpeedOrderFault(const std::vector<CropContent>& crops) {
    for (std::size_t i = 1; i < crops.size(); ++i)
        if (crops[i].growTimeBetween < crops[i - 1].growTimeBetween)
            return FieldContent::EntryLabel("crops", crops[i]) + ": grows quicker than " +
                   FieldContent::EntryLabel("crops", crops[i - 1]) +
                   ", but crop codes go from the quickest to the slowest";
    return {};
}

std::string TreeFault(const std::vector<SaplingContent>& saplings, std::size_t fruits) {
    for (const SaplingContent& sapling : saplings)
        if (static_cast<std::size_t>(sapling.tree) >= fruits)
            return FieldContent::EntryLabel("saplings", sapling) + ": \"tree\" " +
                   std::to_string(sapling.tree) + " is not the fruitKodu of a fruit tree";
    return {};
}

template <class Entry>
const Entry* Named(const std::vector<Entry>& entries, std::string_view name) {
    for (const Entry& entry : entries)
        if (entry.name == name) return &entry;
    return nullptr;
}

}  // namespace

const CropContent* FieldContent::CropNamed(std::string_view name) const { return Named(crops, name); }
const SaplingContent* FieldContent::SaplingNamed(std::string_view name) const {
    return Named(saplings, name);
}
const FruitContent* FieldContent::FruitNamed(std::string_view name) const { return Named(fruits, name); }

std::string FieldContent::EntryLabel(std::string_view list, const Growing& entry) {
    std::string label = std::string(list) + "[" + std::to_string(entry.code) + "]";
    if (!entry.name.empty()) label += " (" + entry.name + ")";
    return label;
}

bool FieldContent::Parse(std::string_view text, FieldContent& out, std::string& error) {
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = root.is_discarded() ? "not valid JSON" : "not an object of crops, saplings and fruits";
        return false;
    }
    FieldContent loaded;
    if (!ReadList<CropContent, &CropContent::item>(root, kCropRules, loaded.crops, error) ||
        !ReadList<SaplingContent, &SaplingContent::tree>(root, kSaplingRules, loaded.saplings, error) ||
        !ReadList<FruitContent, &FruitContent::item>(root, kFruitRules, loaded.fruits, error))
        return false;
    error = SpeedOrderFault(loaded.crops);
    if (error.empty()) error = TreeFault(loaded.saplings, loaded.fruits.size());
    if (!error.empty()) return false;
    out = std::move(loaded);
    return true;
}

bool FieldContent::Load(const std::string& path, FieldContent& out, std::string& error) {
    return LoadContentFile(
        path, error, [&](std::string_view text, std::string& fault) { return Parse(text, out, fault); });
}

}  // namespace ff

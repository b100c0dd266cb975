// Reading and checking buildings.json.
#include "buildings/BuildingContent.h"

#include <nlohmann/json.hpp>

#include "common/ContentEntry.h"
#include "economy/ItemDatabase.h"

namespace ff {

namespace {

using nlohmann::json;

// Places count from 0, so the fourth entry of "buildings" is named "buildings[3]".
std::string Label(const char* list, std::size_t i) {
    return std::string(list) + "[" + std::to_string(i) + "]";
}

// The list under `key`, exactly `count` entries long.
const json* List(const json& root, const char* key, std::size_t count, std::string& error) {
    auto it = root.find(key);
    // A missing key, a value that is not a list and a wrong length share one message. The exact
    // length is what lets Parse index each place without a range check.
    if (it == root.end() || !it->is_array() || it->size() != count) {
        error = Quoted(key) + " must be a list of " + std::to_string(count) + " entries";
        return nullptr;
    }
    // Points into `root`, so it is good only while the parsed document lives.
    return &*it;
}

// The model is looked up only while the entry has no fault, so an earlier fault is not followed by
// a second one about the model.
void ReadModel(ContentEntry& r, const std::function<bool(std::string_view)>& isModel, std::string& model) {
    r.Text("model", model);
    if (r.Ok() && !isModel(model)) r.Fail("model " + Quoted(model) + " is not in the art kit");
}

void ReadCode(ContentEntry& r, const char* key, std::size_t place, int& code) {
    r.Whole(key, 0, code);
    // A negative code would become a huge unsigned number here and match no place. At place 3 only
    // code 3 passes.
    if (r.Ok() && static_cast<std::size_t>(code) != place)
        r.Fail(Quoted(key) + " is " + std::to_string(code) + " at place " + std::to_string(place) +
               " (a code is its place in the list)");
}

bool ReadBuilding(const json& entry, std::size_t place, const ItemDatabase& items,
                  const std::function<bool(std::string_view)>& isModel, BuildingKind& out,
                  std::string& fault) {
    // The comma stores the message first, then gives false as the value returned.
    if (!entry.is_object()) return fault = "not an object", false;
    ContentEntry r(entry, fault);
    ReadCode(r, "binaKodu", place, out.binaKodu);
    r.Text("name", out.name);
    ReadModel(r, isModel, out.model);
    const json* item = r.Field("item");
    // A null item is accepted and leaves `out.item` as it came, which is null in the fresh entry
    // Parse passes.
    if (r.Ok() && item && !item->is_null()) {
        int code = -1;
        r.Whole("item", 0, code);
        const Item* found = r.Ok() ? items.ByCode(code) : nullptr;
        // A null `found` stays null through the cast and an item of another type becomes null, so
        // one check covers both. The pointer is the catalogue's own, so the catalogue must outlive
        // this content.
        out.item = dynamic_cast<const Building*>(found);
        if (r.Ok() && !out.item)
            r.Fail("\"item\" " + std::to_string(code) + " is not a building of the catalogue");
    }
    if (r.Ok()) {
        std::string unknown = r.UnknownField({"binaKodu", "name", "item", "model"});
        if (!unknown.empty())
            r.Fail("field " + Quoted(unknown) + " is not one of binaKodu, name, item, model");
    }
    return r.Ok();
}

bool ReadDecor(const json& entry, std::size_t place, const std::function<bool(std::string_view)>& isModel,
               DecorKind& out, std::string& fault) {
    if (!entry.is_object()) return fault = "not an object", false;
    ContentEntry r(entry, fault);
    ReadCode(r, "decorKodu", place, out.decorKodu);
    r.Text("name", out.name);
    ReadModel(r, isModel, out.model);
    if (r.Ok()) {
        std::string unknown = r.UnknownField({"decorKodu", "name", "model"});
        if (!unknown.empty()) r.Fail("field " + Quoted(unknown) + " is not one of decorKodu, name, model");
    }
    return r.Ok();
}

}  // namespace

// Items are compared by address: pass the catalogue's own object, as an equal copy finds nothing.
// Parse lets no two buildings share an item, so the first match is the only one.
const BuildingKind* BuildingContent::KindOf(const Building& item) const {
    for (const BuildingKind& kind : buildings)
        if (kind.item == &item) return &kind;
    return nullptr;
}

bool BuildingContent::Parse(std::string_view text, const ItemDatabase& items,
                            const std::function<bool(std::string_view)>& isModel, BuildingContent& out,
                            std::string& error) {
    // With exceptions off, malformed text comes back as a discarded value, tested on the next
    // line.
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return error = "not a JSON object", false;
    BuildingContent read;
    const json* buildings = List(root, "buildings", kBuildings, error);
    if (!buildings) return false;
    for (std::size_t i = 0; i < kBuildings; ++i) {
        std::string fault;
        if (!ReadBuilding((*buildings)[i], i, items, isModel, read.buildings[i], fault))
            return error = Label("buildings", i) + ": " + fault, false;
        // Compares with the earlier places only, which covers each pair once. If places 2 and 7
        // share an item, the fault is reported at 7 and names 2. Null items are skipped, so
        // several buildings may have none.
        for (std::size_t j = 0; j < i; ++j)
            if (read.buildings[i].item && read.buildings[j].item == read.buildings[i].item)
                return error =
                           Label("buildings", i) + ": its item builds " + Label("buildings", j) + " already",
                       false;
    }
    const json* decors = List(root, "decors", kDecors, error);
    if (!decors) return false;
    for (std::size_t i = 0; i < kDecors; ++i) {
        std::string fault;
        if (!ReadDecor((*decors)[i], i, isModel, read.decors[i], fault))
            return error = Label("decors", i) + ": " + fault, false;
    }
    // Reached only when both lists are sound; until here the results sit in `read`, so a failure
    // leaves `out` untouched.
    out = std::move(read);
    return true;
}

}  // namespace ff

// Reading and checking machines.json, entry by entry; the first fault stops
// the load with a message naming the entry by its place and name.
#include "buildings/MachineContent.h"

#include <nlohmann/json.hpp>
#include <set>

#include "common/ContentEntry.h"
#include "common/ContentFile.h"

namespace ff {

namespace {

using nlohmann::json;

// Turns the text of the machine list into a MachineContent, all or nothing. Load hands the text to
// Parse, which checks the outer shape and the count, then has ReadEntry fill and check one entry
// at a time. A fault travels as a string, where empty means none so far, and Label puts the
// entry's place in front of it, with the name once that has been read. Since each code must equal
// its place, Machine can use a code directly as an index.
std::string Label(std::size_t place, const std::string& name) {
    std::string label = "machines[" + std::to_string(place) + "]";
    return name.empty() ? label : label + " (" + name + ")";
}

void ReadEntry(const json& entry, std::size_t place, MachineEntry& out, std::string& fault) {
    if (!entry.is_object()) {
        fault = "not an object";
        return;
    }
    ContentEntry r(entry, fault);
    r.Whole("binaKodu", 0, out.binaKodu);
    // An entry at place 3 with code 4 fails here. This also rules out repeated codes, and a
    // negative code turns into a huge value in the cast, so it cannot match either.
    if (r.Ok() && static_cast<std::size_t>(out.binaKodu) != place)
        r.Fail("binaKodu is " + std::to_string(out.binaKodu) + " at place " + std::to_string(place) +
               " (each code once, in order: a code is its place in the list)");
    r.Text("name", out.name);
    if (r.Ok() && out.name.empty()) r.Fail("\"name\" is empty");
    r.Number("maxProcessTime", out.maxProcessTime);
    // The negated range also refuses NaN, which fails both comparisons; 0 is refused and 3600
    // passes.
    if (r.Ok() && !(out.maxProcessTime > 0.0f && out.maxProcessTime <= MachineContent::kLongestBaseTime))
        r.Fail("\"maxProcessTime\" must be above 0 and at most " +
               std::to_string(static_cast<int>(MachineContent::kLongestBaseTime)) + " seconds");
    // Stray fields are looked for last, so a fault in a known field is the one reported.
    if (r.Ok()) {
        std::string unknown = r.UnknownField({"binaKodu", "name", "maxProcessTime"});
        if (!unknown.empty())
            r.Fail("field " + Quoted(unknown) + " is not one of binaKodu, name, maxProcessTime");
    }
}

}  // namespace

// The pointer leads into this object's own array, so it must not outlive the MachineContent.
const MachineEntry* MachineContent::Machine(int binaKodu) const {
    if (binaKodu < 0 || binaKodu >= kMachines) return nullptr;
    return &machines[static_cast<std::size_t>(binaKodu)];
}

bool MachineContent::Parse(std::string_view text, MachineContent& out, std::string& error) {
    // The false turns exceptions off: malformed text comes back as a discarded value, caught just
    // below.
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = "not a JSON object";
        return false;
    }
    auto list = root.find("machines");
    if (list == root.end() || !list->is_array()) {
        error = "no \"machines\" list";
        return false;
    }
    // Must come before the loop, which indexes the fixed array of ten by the list's size.
    if (list->size() != kMachines) {
        error = "machines: " + std::to_string(list->size()) + " entries, but the game has " +
                std::to_string(kMachines) + " machine codes (binaKodu 0..9)";
        return false;
    }
    MachineContent content;
    std::set<std::string, std::less<>> names;
    for (std::size_t i = 0; i < list->size(); ++i) {
        MachineEntry& entry = content.machines[i];
        std::string fault;
        ReadEntry((*list)[i], i, entry, fault);
        // insert reports false in second when the name is already in the set.
        if (fault.empty() && !names.insert(entry.name).second) fault = "the name repeats an earlier entry";
        if (!fault.empty()) {
            error = Label(i, entry.name) + ": " + fault;
            return false;
        }
    }
    out = std::move(content);
    return true;
}

bool MachineContent::Load(const std::string& path, MachineContent& out, std::string& error) {
    return LoadContentFile(
        path, error, [&](std::string_view text, std::string& fault) { return Parse(text, out, fault); });
}

}  // namespace ff

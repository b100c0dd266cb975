// Reading and checking the shopkeepers: each entry field by field, then the
// rules between entries (names that repeat, talk zones that meet).
#include "guidance/ShopkeeperContent.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <set>

#include "common/ContentEntry.h"
#include "common/ContentFile.h"
#include "engine/core/Utf8.h"

namespace ff {

namespace {

using nlohmann::json;

// Builds the list of shopkeepers from JSON text and refuses the whole list on the first fault.
// Load passes the file's text to Parse, which fills one entry at a time through ReadEntry and
// ReadGreeting, checks its name against the earlier ones, and compares the talk zones once all
// entries are in. Faults travel upwards as strings, gaining the place they arose on the way, and
// an empty string means none. These keys stand in the order of the greeting array, so index 1
// reads "tr".
constexpr const char* kLanguageKeys[] = {"en", "tr", "fil"};  // by language index

void ReadGreeting(ContentEntry& r, std::array<std::string, 3>& out) {
    const json* greeting = r.Field("greeting");
    if (!greeting) return;
    if (!greeting->is_object()) return r.Fail("\"greeting\" must be an object of \"en\", \"tr\" and \"fil\"");
    std::string fault;
    // The nested object gets its own reader and its own fault, so that the message can be passed
    // to the outer entry with "greeting" in front.
    ContentEntry g(*greeting, fault);
    for (std::size_t language = 0; language < out.size(); ++language)
        g.Text(kLanguageKeys[language], out[language]);
    if (std::string unknown = g.UnknownField({"en", "tr", "fil"}); g.Ok() && !unknown.empty())
        g.Fail(Quoted(unknown) + " is not one of the game's languages (en, tr, fil)");
    for (std::size_t language = 0; g.Ok() && language < out.size(); ++language) {
        // Counted in code points, not bytes: a 'ş' takes two bytes in UTF-8 but is one letter
        // against the limit.
        std::size_t letters = engine::CountCodePoints(out[language]);
        if (letters > kMaxGreetingLetters)
            g.Fail(Quoted(kLanguageKeys[language]) + " is " + std::to_string(letters) +
                   " letters long; the dialogue shows at most " + std::to_string(kMaxGreetingLetters));
    }
    if (!g.Ok()) r.Fail("\"greeting\": " + fault);
}

void ReadEntry(const json& item, const std::function<bool(std::string_view)>& isModel, ShopkeeperContent& out,
               std::string& fault) {
    if (!item.is_object()) {
        fault = "not an object";
        return;
    }
    ContentEntry r(item, fault);
    r.Text("name", out.name);
    r.Text("model", out.model);
    if (r.Ok() && !isModel(out.model)) r.Fail("model " + Quoted(out.model) + " is not in the art kit");
    r.Vector("position", out.position);
    r.Number("yaw", out.yaw, false);
    r.Text("shop", out.shop);
    ReadGreeting(r, out.greeting);
    if (std::string unknown = r.UnknownField({"name", "model", "position", "yaw", "shop", "greeting"});
        r.Ok() && !unknown.empty())
        r.Fail("field " + Quoted(unknown) + " does not belong to a shopkeeper");
}

// Index 2 with the name "Baker" gives "shopkeepers[2] (Baker)"; without a name the brackets are
// dropped.
std::string EntryLabel(std::size_t index, const std::string& name) {
    std::string label = "shopkeepers[" + std::to_string(index) + "]";
    if (!name.empty()) label += " (" + name + ")";
    return label;
}

// Looks in the raw JSON, so the label does not depend on how far ReadEntry got; an item that is no
// object, or a name that is no string, gives an empty name.
std::string NameOf(const json& item) {
    if (!item.is_object()) return {};
    auto name = item.find("name");
    return name != item.end() && name->is_string() ? name->get<std::string>() : std::string();
}

std::string ZonesMeetFault(const std::vector<ShopkeeperContent>& all) {
    // Two radii would let the zones just touch; the gap is added on top of that.
    const float apart = 2.0f * kTalkZoneRadius + kTalkZoneGap;
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = 0; j < i; ++j) {
            glm::vec3 d = all[i].TalkZoneCentre() - all[j].TalkZoneCentre();
            // Measured on the ground plane: with d.x 3 and d.z 4 the distance is 5 whatever the
            // heights, so a difference in y does not keep two zones apart. A distance of exactly
            // `apart` passes.
            float distance = std::sqrt(d.x * d.x + d.z * d.z);
            if (distance >= apart) continue;
            char metres[32];
            std::snprintf(metres, sizeof metres, "%.1f m", static_cast<double>(distance));
            char wanted[32];
            std::snprintf(wanted, sizeof wanted, "%.1f m", static_cast<double>(apart));
            return EntryLabel(i, all[i].name) + ": its talk zone is " + metres + " from that of " +
                   EntryLabel(j, all[j].name) + "; they must be " + wanted +
                   " apart, so that the farmer is near one shopkeeper at a time";
        }
    return {};
}

}  // namespace

glm::vec3 ShopkeeperContent::TalkZoneCentre() const {
    // Yaw is in degrees, and zero faces +Z: yaw 0 moves the centre kTalkZoneAhead along +Z, yaw 90
    // moves it along +X.
    float radians = yaw * 3.14159265f / 180.0f;
    return position + glm::vec3(std::sin(radians), 0.0f, std::cos(radians)) * kTalkZoneAhead +
           glm::vec3(0.0f, kTalkZoneHeight, 0.0f);
}

bool ShopkeeperContent::Parse(std::string_view text, const std::function<bool(std::string_view)>& isModel,
                              std::vector<ShopkeeperContent>& out, std::string& error) {
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = root.is_discarded() ? "not valid JSON" : "not an object with a \"shopkeepers\" list";
        return false;
    }
    auto list = root.find("shopkeepers");
    if (list == root.end() || !list->is_array() || list->empty()) {
        error = "no \"shopkeepers\" list with at least one shopkeeper in it";
        return false;
    }
    for (const auto& [key, value] : root.items())
        if (key != "shopkeepers") {
            error = "field " + Quoted(key) + " does not belong here; only \"shopkeepers\" does";
            return false;
        }
    std::vector<ShopkeeperContent> loaded;
    std::set<std::string, std::less<>> names;
    for (std::size_t i = 0; i < list->size(); ++i) {
        ShopkeeperContent entry;
        std::string fault;
        ReadEntry((*list)[i], isModel, entry, fault);
        // An insert that adds nothing means the name was there already. The comparison is exact,
        // so "Baker" and "baker" count as two names.
        if (fault.empty() && !names.insert(entry.name).second)
            fault = "the name repeats an earlier shopkeeper's";
        if (!fault.empty()) {
            error = EntryLabel(i, NameOf((*list)[i])) + ": " + fault;
            return false;
        }
        loaded.push_back(std::move(entry));
    }
    // Any faulty entry has already returned, so an index in `loaded` is also the index in the file
    // and the labels match. This also clears `error` when no zones meet.
    error = ZonesMeetFault(loaded);
    if (!error.empty()) return false;
    // The caller's list is replaced only here, after the last check, so a failed reading leaves it
    // as it was.
    out = std::move(loaded);
    return true;
}

bool ShopkeeperContent::Load(const std::string& path, const std::function<bool(std::string_view)>& isModel,
                             std::vector<ShopkeeperContent>& out, std::string& error) {
    return LoadContentFile(path, error, [&](std::string_view text, std::string& fault) {
        return Parse(text, isModel, out, fault);
    });
}

}  // namespace ff

// Reading and checking scene layout files. Each entry is read field by field;
// the first fault stops the load with a message that names the file, the entry
// by its part and place (with its kind and name where it has them) and the
// field at fault, so a content author finds the line to mend.
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string_view>
#include <utility>

#include "common/ContentEntry.h"
#include "common/ContentFile.h"
#include "scenes/SceneLayout.h"

namespace ff {

namespace {

using nlohmann::json;

constexpr long long kMaxScatterCount = 1000;  // far more than a scene holds: a typo cannot make millions
// Both messages in ReadEntry print this text, so a kind added to its chain of comparisons has to
// be added here too.
constexpr const char* kKinds = "one of model, fenceSquare, scatterRing";
// Solid::None has no word here: an entry gets it by leaving "solid" out. The message in SolidKind
// repeats these words by hand, so the two lists must change together.
constexpr std::pair<std::string_view, Solid> kSolids[] = {
    {"prop", Solid::Prop}, {"tree", Solid::Tree}, {"building", Solid::Building}};

// The art kit is asked only when the text was read without a fault, so a missing or mistyped field
// is not reported as an unknown model.
void Model(ContentEntry& r, const char* key, const ModelNames& models, std::string& out) {
    r.Text(key, out);
    if (r.Ok() && !models.contains(out)) r.Fail("model " + Quoted(out) + " is not in the art kit");
}

void SolidKind(ContentEntry& r, const char* key, Solid& out) {
    const json* value = r.Field(key, false);
    // With the field absent, `out` keeps the value its caller gave it.
    if (!value) return;
    // A value that is not a string leaves `name` null, matches nothing below and ends in the same
    // message as an unknown word.
    const std::string* name = value->is_string() ? &value->get_ref<const std::string&>() : nullptr;
    for (const auto& [text, solid] : kSolids)
        if (name && *name == text) {
            out = solid;
            return;
        }
    r.Fail(Quoted(key) + " must be one of prop, tree, building");
}

// Every entry has its "kind" besides the fields of that kind.
void OnlyFields(ContentEntry& r, std::initializer_list<std::string_view> fields, std::string_view kind) {
    // After an earlier fault the search is skipped, so that fault's message stands.
    if (!r.Ok()) return;
    std::string unknown = r.UnknownField(fields, "kind");
    if (!unknown.empty())
        r.Fail("field " + Quoted(unknown) + " does not belong to a " + std::string(kind) + " entry");
}

// ---- the three kinds ------------------------------------------------------------------

// "solid", "collider" and "shadow", which a model entry and a scatter ring share.
void ReadBody(ContentEntry& r, Solid& solid, glm::vec3& collider, bool& shadow) {
    SolidKind(r, "solid", solid);
    r.Vector("collider", collider, false);
    r.Switch("shadow", shadow);
    // A collider of all zeros counts as not given and needs no "solid". With "solid" set to
    // "tree", (0, 0, 0) passes here, while (1, 0, 1) goes on to fail the above-zero check.
    if (!r.Ok() || collider == glm::vec3(0.0f)) return;
    if (solid == Solid::None)
        r.Fail("\"collider\" needs a \"solid\": a piece that is walked through has none");
    else if (collider.x <= 0.0f || collider.y <= 0.0f || collider.z <= 0.0f)
        r.Fail("\"collider\" must be above zero");
}

// The reads run on without a test between them; the range checks wait for r.Ok(), so they never
// judge values from a failed read. After a fault the returned piece is incomplete, and ReadPart
// drops it.
LayoutPiece ReadModel(ContentEntry& r, const ModelNames& models) {
    Placement p;
    r.Text("name", p.name);
    Model(r, "model", models, p.model);
    r.Vector("position", p.position);
    r.Number("yaw", p.yaw, false);
    r.Vector("scale", p.scale, false);
    r.Vector("obstacle", p.obstacle, false);
    ReadBody(r, p.solid, p.collider, p.shadow);
    OnlyFields(r, {"name", "model", "position", "yaw", "scale", "obstacle", "solid", "collider", "shadow"},
               "model");
    if (r.Ok() && (p.scale.x <= 0.0f || p.scale.y <= 0.0f || p.scale.z <= 0.0f))
        r.Fail("\"scale\" must be above zero");
    // Unlike the scale, an obstacle may be zero on any axis.
    if (r.Ok() && (p.obstacle.x < 0.0f || p.obstacle.y < 0.0f || p.obstacle.z < 0.0f))
        r.Fail("\"obstacle\" cannot be negative");
    return p;
}

LayoutPiece ReadFenceSquare(ContentEntry& r, const ModelNames& models) {
    FenceSquare fence;
    r.Number("half", fence.half);
    OnlyFields(r, {"half"}, "fenceSquare");
    if (r.Ok() && fence.half <= 0.0f) r.Fail("\"half\" must be above zero");
    // These two names come from constants rather than from the entry, and LayFenceSquare places
    // both models, so both must be in the art kit.
    for (const char* model : {kFenceModel, kGateModel})
        if (r.Ok() && !models.contains(model)) r.Fail("model " + Quoted(model) + " is not in the art kit");
    return fence;
}

LayoutPiece ReadScatterRing(ContentEntry& r, const ModelNames& models) {
    ScatterRing ring;
    // Wide enough for the largest unsigned seed, so the limits are checked before the values are
    // narrowed below.
    long long count = 0, seed = 0;
    float sizes[2] = {1.0f, 1.0f};
    Model(r, "model", models, ring.model);
    r.Whole("count", 0, kMaxScatterCount, count);
    r.Number("inner", ring.inner);
    r.Number("outer", ring.outer);
    r.Whole("seed", 0, std::numeric_limits<unsigned>::max(), seed);
    r.Numbers("sizes", sizes, 2);
    ReadBody(r, ring.solid, ring.collider, ring.shadow);
    OnlyFields(r, {"model", "count", "inner", "outer", "seed", "sizes", "solid", "collider", "shadow"},
               "scatterRing");
    // Equal radii pass: inner 5 and outer 5 is accepted, inner 6 and outer 5 is not.
    if (r.Ok() && (ring.inner < 0.0f || ring.outer < ring.inner))
        r.Fail("\"inner\" and \"outer\" must not be negative, the inner first");
    // Equal sizes give pieces of one size. The pair 0.8, 1.2 passes; 1.2, 0.8 fails.
    if (r.Ok() && (sizes[0] <= 0.0f || sizes[1] < sizes[0]))
        r.Fail("\"sizes\" must be above zero, the smaller first");
    ring.count = static_cast<int>(count);
    ring.seed = static_cast<unsigned>(seed);
    ring.minScale = sizes[0];
    ring.maxScale = sizes[1];
    return ring;
}

bool ReadEntry(const json& entry, const ModelNames& models, LayoutPiece& out, std::string& fault) {
    if (!entry.is_object()) {
        fault = "not an object";
        return false;
    }
    auto kind = entry.find("kind");
    if (kind == entry.end() || !kind->is_string()) {
        fault = std::string("no \"kind\" (") + kKinds + ")";
        return false;
    }
    ContentEntry r(entry, fault);
    const std::string& k = kind->get_ref<const std::string&>();
    if (k == "model")
        out = ReadModel(r, models);
    else if (k == "fenceSquare")
        out = ReadFenceSquare(r, models);
    else if (k == "scatterRing")
        out = ReadScatterRing(r, models);
    else
        r.Fail("unknown kind " + Quoted(k) + " (" + kKinds + ")");
    // `out` may have been assigned even when this is false, so callers must go by the result.
    return r.Ok();
}

// "part 1 entry 0 (model "Farmhouse")": where the entry is, and what it says it is.
std::string EntryLabel(std::size_t part, std::size_t position, const json& entry) {
    std::string label = "part " + std::to_string(part) + " entry " + std::to_string(position);
    if (!entry.is_object()) return label;
    auto text = [&](const char* key) {
        auto it = entry.find(key);
        return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    std::string kind = text("kind"), name = text("name").empty() ? text("model") : text("name");
    if (kind.empty()) return label;
    return label + " (" + kind + (name.empty() ? "" : " " + Quoted(name)) + ")";
}

// Stops at the first faulty entry. The pieces read before it stay in `out`, which is harmless
// because Parse passes a local list.
bool ReadPart(const json& list, std::size_t part, const ModelNames& models, LayoutPart& out,
              std::string& error) {
    if (!list.is_array()) {
        error = "part " + std::to_string(part) + " is not a list of entries";
        return false;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        std::string fault;
        LayoutPiece piece;
        if (!ReadEntry(list[i], models, piece, fault)) {
            error = EntryLabel(part, i, list[i]) + ": " + fault;
            return false;
        }
        out.push_back(std::move(piece));
    }
    return true;
}

}  // namespace

bool SceneLayout::Parse(std::string_view text, const ModelNames& models, std::vector<LayoutPart>& out,
                        std::string& error) {
    // No callback and no exceptions: malformed text comes back as a discarded value.
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        error = "the layout is not valid JSON";
        return false;
    }
    auto list = root.is_object() ? root.find("parts") : root.end();
    if (!root.is_object() || list == root.end() || !list->is_array()) {
        error = "the layout has no \"parts\" list";
        return false;
    }
    // Sized up front so each part keeps its index from the file, even when it is empty.
    std::vector<LayoutPart> parts(list->size());
    for (std::size_t part = 0; part < parts.size(); ++part)
        if (!ReadPart((*list)[part], part, models, parts[part], error)) return false;
    // Replaced only once every part has been read, so a failed parse leaves the caller's layout as
    // it was.
    out = std::move(parts);
    return true;
}

bool SceneLayout::Load(const std::string& path, const ModelNames& models, std::vector<LayoutPart>& out,
                       std::string& error) {
    // Parse writes its message into the `fault` it is handed here, not straight into `error`.
    return LoadContentFile(path, error, [&](std::string_view text, std::string& fault) {
        return Parse(text, models, out, fault);
    });
}

}  // namespace ff

// Reading the art kit's model files. A file is JSON: {"parts": [part, ...]};
// each part names its shape, size, offset, turn, colour, parent and role.
// Everything is checked on load, so a typo in a hand-edited file gives one
// message naming the file, the part and what is wrong instead of a broken
// figure on screen. The rest bounds (every part in its rest pose, model space)
// are computed here once, for culling, shadows and picture framing.
#include "engine/render/ModelData.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/FileIO.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace engine {
namespace {

using Json = nlohmann::json;

constexpr std::size_t kMaxModelFileBytes = 1u << 20;  // a model is a few kilobytes; more is a mistake
constexpr const char* kModelExtension = ".model";
constexpr const char* kPartKeys[] = {"name", "shape", "size", "at", "rotate", "color", "parent", "role", "sides"};

// ============================================================================
// Syntax errors: nlohmann's DOM parse only says "discarded", so a second pass
// through its SAX interface finds where the text stops being JSON.
// ============================================================================

class SyntaxErrorFinder : public nlohmann::json_sax<Json> {
   public:
    std::size_t position = 0;
    std::string reason;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t at, const std::string&, const nlohmann::detail::exception& e) override {
        position = at;
        reason = e.what();
        return false;
    }
};

// Drops the library's "[json.exception...] " tag and its own "parse error at line.., column..: ".
std::string PlainReason(std::string reason) {
    if (auto tag = reason.find("] "); reason.starts_with("[") && tag != std::string::npos)
        reason.erase(0, tag + 2);
    if (reason.starts_with("parse error at ")) {
        if (auto colon = reason.find(": "); colon != std::string::npos) reason.erase(0, colon + 2);
    }
    return reason;
}

std::string DescribeSyntaxError(const std::string& text) {
    SyntaxErrorFinder finder;
    Json::sax_parse(text, &finder);
    // The reported position counts the characters read, the offending one last.
    std::size_t offending = std::min(finder.position, text.size());
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i + 1 < offending; ++i) {
        column = text[i] == '\n' ? 1 : column + 1;
        if (text[i] == '\n') ++line;
    }
    return "not valid JSON at line " + std::to_string(line) + ", column " + std::to_string(column) + ": " +
           PlainReason(finder.reason);
}

// ============================================================================
// Field readers. Each returns an empty text when the value is good, else the fault.
// ============================================================================

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

bool IsFiniteNumber(const Json& value) { return value.is_number() && std::isfinite(value.get<double>()); }

// A model's sizes, offsets and angles stay far inside what a float holds, so that
// the bounds worked out from them (turned, nested, scaled by a scene) stay finite:
// 1e39 reads as a finite double but is infinite as a float.
constexpr double kLargestModelNumber = 100000.0;

std::string ReadVector(const Json& part, const char* key, glm::vec3& out) {
    auto it = part.find(key);
    if (it == part.end()) return {};
    if (!it->is_array() || it->size() != 3) return Quoted(key) + " must be a list of three numbers";
    for (int axis = 0; axis < 3; ++axis) {
        if (!IsFiniteNumber((*it)[axis])) return Quoted(key) + " must be a list of three finite numbers";
        if (std::abs((*it)[axis].get<double>()) > kLargestModelNumber)
            return Quoted(key) + " must be a list of numbers within -100000..100000";
        out[axis] = (*it)[axis].get<float>();
    }
    return {};
}

bool ReadShapeName(const std::string& text, PrimitiveShape& shape) {
    static const std::pair<const char*, PrimitiveShape> kShapes[] = {{"box", PrimitiveShape::Box},
                                                                     {"sphere", PrimitiveShape::Sphere},
                                                                     {"cylinder", PrimitiveShape::Cylinder},
                                                                     {"cone", PrimitiveShape::Cone}};
    for (const auto& [name, value] : kShapes) {
        if (text == name) {
            shape = value;
            return true;
        }
    }
    return false;
}

std::string ReadShape(const Json& part, PrimitiveShape& shape) {
    auto it = part.find("shape");
    if (it == part.end()) return "has no \"shape\"";
    if (!it->is_string() || !ReadShapeName(it->get<std::string>(), shape))
        return "\"shape\" must be one of box, sphere, cylinder, cone";
    return {};
}

// Cylinders and cones have a radius and a height; their third size number is not used.
std::string ReadSize(const Json& part, PrimitiveShape shape, glm::vec3& size) {
    if (!part.contains("size")) return "has no \"size\"";
    if (std::string fault = ReadVector(part, "size", size); !fault.empty()) return fault;
    bool round = shape == PrimitiveShape::Cylinder || shape == PrimitiveShape::Cone;
    if (size.x <= 0.0f || size.y <= 0.0f || (!round && size.z <= 0.0f))
        return round ? "\"size\" radius and height must be above 0"
                     : "\"size\" must be above 0 on every axis";
    return {};
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool ParseColor(const std::string& text, glm::vec4& color) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    color.a = 1.0f;
    for (std::size_t channel = 0; channel * 2 + 1 < text.size(); ++channel) {
        int high = HexDigit(text[channel * 2 + 1]);
        int low = HexDigit(text[channel * 2 + 2]);
        if (high < 0 || low < 0) return false;
        color[static_cast<int>(channel)] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return true;
}

std::string ReadColor(const Json& part, glm::vec4& color) {
    auto it = part.find("color");
    if (it == part.end()) return "has no \"color\"";
    if (!it->is_string() || !ParseColor(it->get<std::string>(), color))
        return "\"color\" must be \"#rrggbb\" or \"#rrggbbaa\" in hexadecimal";
    return {};
}

std::string ReadOptionalText(const Json& part, const char* key, std::string& out) {
    auto it = part.find(key);
    if (it == part.end()) return {};
    if (!it->is_string()) return Quoted(key) + " must be a text";
    out = it->get<std::string>();
    return {};
}

// A box has no sides to choose; a round shape takes a whole number within the range.
std::string ReadSides(const Json& part, ModelPart& out) {
    auto it = part.find("sides");
    if (it == part.end()) return {};
    if (out.shape == PrimitiveShape::Box) return "\"sides\" is for spheres, cylinders and cones, not boxes";
    if (!it->is_number_integer() || it->get<long long>() < kFewestRoundSides ||
        it->get<long long>() > kMostRoundSides)
        return "\"sides\" must be a whole number from " + std::to_string(kFewestRoundSides) + " to " +
               std::to_string(kMostRoundSides);
    out.sides = it->get<int>();
    out.rings = SphereRingsFor(out.sides);
    return {};
}

int IndexOfPart(const std::vector<ModelPart>& parts, const std::string& name) {
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (parts[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// The parent must already be read: parts list parents first, so one pass builds the tree.
std::string ReadParent(const Json& part, const std::vector<ModelPart>& earlier, const Json& allParts,
                       const std::string& self, int& parent) {
    std::string name;
    if (std::string fault = ReadOptionalText(part, "parent", name); !fault.empty()) return fault;
    if (name.empty()) return {};
    if (name == self) return "is its own parent";
    parent = IndexOfPart(earlier, name);
    if (parent >= 0) return {};
    for (const Json& other : allParts) {
        if (other.is_object() && other.value("name", Json()) == name)
            return "parent " + Quoted(name) + " comes after this part (parents must come first)";
    }
    return "parent " + Quoted(name) + " is not a part of this model";
}

std::string FirstUnknownKey(const Json& object, const char* const* known, std::size_t count) {
    for (const auto& item : object.items()) {
        if (std::find_if(known, known + count, [&](const char* key) { return item.key() == key; }) ==
            known + count)
            return item.key();
    }
    return {};
}

// ============================================================================
// One part and the whole model
// ============================================================================

std::string ReadName(const Json& part, const std::vector<ModelPart>& earlier, std::string& name) {
    auto it = part.find("name");
    if (it == part.end() || !it->is_string() || it->get<std::string>().empty())
        return "needs a \"name\" that is a non-empty text";
    name = it->get<std::string>();
    if (IndexOfPart(earlier, name) >= 0) return "the name " + Quoted(name) + " is used by an earlier part";
    return {};
}

std::string ReadPartFields(const Json& json, const std::vector<ModelPart>& earlier, const Json& allParts,
                           ModelPart& part) {
    std::string unknown = FirstUnknownKey(json, kPartKeys, std::size(kPartKeys));
    if (!unknown.empty())
        return "unknown key " + Quoted(unknown) +
               " (a part has name, shape, size, at, rotate, color, parent, role, sides)";
    std::string fault = ReadShape(json, part.shape);
    if (fault.empty()) fault = ReadSize(json, part.shape, part.size);
    if (fault.empty()) fault = ReadSides(json, part);
    if (fault.empty()) fault = ReadVector(json, "at", part.position);
    if (fault.empty()) fault = ReadVector(json, "rotate", part.rotation);
    if (fault.empty()) fault = ReadColor(json, part.color);
    if (fault.empty()) fault = ReadParent(json, earlier, allParts, part.name, part.parent);
    if (fault.empty()) fault = ReadOptionalText(json, "role", part.role);
    return fault;
}

// Parts are counted from 1 in messages, as a person reading the file counts them.
std::string PartLabel(std::size_t index, const std::string& name) {
    std::string label = "part " + std::to_string(index + 1);
    return name.empty() ? label : label + " " + Quoted(name);
}

std::string ReadParts(const Json& allParts, std::vector<ModelPart>& parts) {
    for (std::size_t i = 0; i < allParts.size(); ++i) {
        const Json& json = allParts[i];
        if (!json.is_object()) return PartLabel(i, "") + ": must be an object";
        ModelPart part;
        std::string fault = ReadName(json, parts, part.name);
        if (fault.empty()) fault = ReadPartFields(json, parts, allParts, part);
        if (!fault.empty()) return PartLabel(i, part.name) + ": " + fault;
        parts.push_back(std::move(part));
    }
    return {};
}

std::string ReadModel(const std::string& text, std::vector<ModelPart>& parts) {
    Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded()) return DescribeSyntaxError(text);
    if (!root.is_object()) return "must be a JSON object with a \"parts\" list";
    static const char* const kModelKeys[] = {"parts"};
    if (std::string unknown = FirstUnknownKey(root, kModelKeys, 1); !unknown.empty())
        return "unknown key " + Quoted(unknown) + " (a model has only \"parts\")";
    auto it = root.find("parts");
    if (it == root.end() || !it->is_array()) return "needs a \"parts\" list";
    if (it->empty()) return "has no parts";
    return ReadParts(*it, parts);
}

// ============================================================================
// Rest bounds: each part's frame is its parent's frame moved by "at" and turned
// by "rotate"; the part's extent is measured along the model's axes exactly.
// ============================================================================

struct Frame {
    glm::mat3 axes{1.0f};  // columns: the part's x, y, z axes in model space
    glm::vec3 origin{0.0f};
};

struct Box3 {
    glm::vec3 min{std::numeric_limits<float>::max()};
    glm::vec3 max{std::numeric_limits<float>::lowest()};

    void Add(const glm::vec3& centre, const glm::vec3& half) {
        min = glm::min(min, centre - half);
        max = glm::max(max, centre + half);
    }
};

// Half extent along each model axis of the local vectors axes[j] * scale[j], j = 0..2
// (an ellipsoid when all three are used, a disc when the y scale is 0).
glm::vec3 EllipseHalfExtent(const glm::mat3& axes, const glm::vec3& scale) {
    glm::vec3 half;
    for (int i = 0; i < 3; ++i) {
        glm::vec3 along{axes[0][i] * scale.x, axes[1][i] * scale.y, axes[2][i] * scale.z};
        half[i] = glm::length(along);
    }
    return half;
}

void AddPart(const ModelPart& part, const Frame& frame, Box3& box) {
    float radius = part.size.x;
    glm::vec3 top = frame.origin + frame.axes[1] * part.size.y;
    glm::vec3 disc = EllipseHalfExtent(frame.axes, {radius, 0.0f, radius});
    switch (part.shape) {
        case PrimitiveShape::Box: {
            glm::mat3 absolute{glm::abs(frame.axes[0]), glm::abs(frame.axes[1]), glm::abs(frame.axes[2])};
            box.Add(frame.origin, absolute * (part.size * 0.5f));
            break;
        }
        case PrimitiveShape::Sphere:
            box.Add(frame.origin, EllipseHalfExtent(frame.axes, part.size));
            break;
        case PrimitiveShape::Cylinder:
            box.Add(frame.origin, disc);
            box.Add(top, disc);
            break;
        case PrimitiveShape::Cone:
            box.Add(frame.origin, disc);
            box.Add(top, glm::vec3(0.0f));
            break;
    }
}

void ComputeBounds(ModelData& model) {
    std::vector<Frame> frames(model.parts.size());
    Box3 box, standing;
    for (std::size_t i = 0; i < model.parts.size(); ++i) {
        const ModelPart& part = model.parts[i];
        Frame parent = part.parent >= 0 ? frames[static_cast<std::size_t>(part.parent)] : Frame{};
        frames[i].origin = parent.origin + parent.axes * part.position;
        frames[i].axes = parent.axes * glm::mat3_cast(EulerToQuat(part.rotation));
        Box3 own;
        AddPart(part, frames[i], own);
        box.Add((own.min + own.max) * 0.5f, (own.max - own.min) * 0.5f);
        if (own.min.y <= kStandsOnGround)
            standing.Add((own.min + own.max) * 0.5f, (own.max - own.min) * 0.5f);
    }
    model.boundsMin = box.min;
    model.boundsMax = box.max;
    const Box3& footprint = standing.min.x <= standing.max.x ? standing : box;
    model.footprintMin = {footprint.min.x, 0.0f, footprint.min.z};
    model.footprintMax = {footprint.max.x, box.max.y, footprint.max.z};
}

}  // namespace

bool ParseModel(const std::string& name, const std::string& text, ModelData& out, std::string& error) {
    std::vector<ModelPart> parts;
    if (std::string fault = ReadModel(text, parts); !fault.empty()) {
        error = name + kModelExtension + ": " + fault;
        return false;
    }
    out = ModelData{};
    out.name = name;
    out.parts = std::move(parts);
    ComputeBounds(out);
    return true;
}

// ============================================================================
// The library: one folder of model files, sorted by name for lookups.
// ============================================================================

namespace {

std::vector<std::filesystem::path> ModelFiles(const std::string& folder, std::string& error) {
    std::vector<std::filesystem::path> files;
    std::error_code code;
    for (std::filesystem::directory_iterator it(folder, code), end; !code && it != end; it.increment(code)) {
        if (it->path().extension() == kModelExtension && it->is_regular_file(code))
            files.push_back(it->path());
    }
    if (code) error = folder + ": cannot read the model folder (" + code.message() + ")";
    std::sort(files.begin(), files.end());
    return files;
}

bool LoadModelFile(const std::filesystem::path& path, ModelData& model, std::string& error) {
    ReadResult file = ReadWholeFile(path.string(), kMaxModelFileBytes);
    if (file.status != ReadStatus::Ok) {
        error = path.string() + ": " + (file.error.empty() ? "cannot be read" : file.error);
        return false;
    }
    std::string text(file.bytes.begin(), file.bytes.end());
    if (ParseModel(path.stem().string(), text, model, error)) return true;
    error = path.parent_path().string() + "/" + error;  // the message already starts with the file name
    return false;
}

}  // namespace

bool ModelLibrary::LoadFolder(const std::string& folder, std::vector<std::string>& errors) {
    models_.clear();
    std::size_t errorsBefore = errors.size();
    std::string folderError;
    std::vector<std::filesystem::path> files = ModelFiles(folder, folderError);
    if (!folderError.empty()) errors.push_back(folderError);
    for (const std::filesystem::path& path : files) {
        ModelData model;
        std::string error;
        if (LoadModelFile(path, model, error)) {
            models_.push_back(std::move(model));
        } else {
            errors.push_back(error);
        }
    }
    std::sort(models_.begin(), models_.end(),
              [](const ModelData& a, const ModelData& b) { return a.name < b.name; });
    for (std::size_t i = errorsBefore; i < errors.size(); ++i) Log::Error(errors[i]);
    return errors.size() == errorsBefore;
}

const ModelData* ModelLibrary::Find(const std::string& name) const {
    auto it =
        std::lower_bound(models_.begin(), models_.end(), name,
                         [](const ModelData& model, const std::string& key) { return model.name < key; });
    return it != models_.end() && it->name == name ? &*it : nullptr;
}

}  // namespace engine

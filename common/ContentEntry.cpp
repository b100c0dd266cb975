// Reading one entry of a content file field by field.
#include "common/ContentEntry.h"

#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>

namespace ff {

using nlohmann::json;

// Pulls typed values out of one JSON object. The readers share a path: Field looks the key up, the
// value's type and range are checked, and a fault goes through Fail into a string the caller owns.
// That string being empty is what Ok means. Field returns null once a fault is set, which is how
// later reads come to leave their outputs alone.
std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

void ContentEntry::Fail(std::string fault) {
    if (Ok()) fault_ = std::move(fault);
}

const json* ContentEntry::Field(const char* key, bool required) {
    if (!Ok()) return nullptr;
    auto it = entry_.find(key);
    // A field present with the value null counts as found, so even an optional one then fails its
    // reader's type check.
    if (it != entry_.end()) return &*it;
    if (required) Fail("no " + Quoted(key));
    return nullptr;
}

void ContentEntry::Text(const char* key, std::string& out, bool required) {
    const json* value = Field(key, required);
    if (!value) return;
    if (!value->is_string() || value->get_ref<const std::string&>().empty())
        return Fail(Quoted(key) + " must be a text");
    out = value->get<std::string>();
}

// A number as the game keeps it (a float); one too large for that is not finite.
float ContentEntry::Finite(const json& value, const char* key) {
    if (!value.is_number()) {
        Fail(Quoted(key) + " must be a number");
        return 0.0f;
    }
    // 1e39 fits a double but not a float, whose largest value is about 3.4e38, so it turns
    // infinite here and is refused below.
    float number = static_cast<float>(value.get<double>());
    if (!std::isfinite(number)) Fail(Quoted(key) + " holds a number that is not finite");
    return number;
}

void ContentEntry::Number(const char* key, float& out, bool required) {
    const json* value = Field(key, required);
    if (!value) return;
    float number = Finite(*value, key);
    // Finite returns a number even when it fails, so the fault is checked before `out` is touched.
    if (Ok()) out = number;
}

void ContentEntry::Numbers(const char* key, float* out, std::size_t count, bool required) {
    const json* value = Field(key, required);
    if (!value) return;
    if (!value->is_array() || value->size() != count)
        return Fail(Quoted(key) + " must be a list of " + std::to_string(count) + " numbers");
    for (std::size_t i = 0; i < count && Ok(); ++i) out[i] = Finite((*value)[i], key);
}

void ContentEntry::Vector(const char* key, glm::vec3& out, bool required) {
    // Numbers writes element by element and may stop halfway, so it works on a copy and `out`
    // changes as a whole or not at all. Starting from `out` keeps its values when an optional
    // field is absent.
    float xyz[3] = {out.x, out.y, out.z};
    Numbers(key, xyz, 3, required);
    if (Ok()) out = {xyz[0], xyz[1], xyz[2]};
}

void ContentEntry::Whole(const char* key, long long minimum, long long maximum, long long& out,
                         bool required) {
    const json* value = Field(key, required);
    if (!value) return;
    if (!value->is_number_integer()) return Fail(Quoted(key) + " must be a whole number");
    // Checked while still unsigned: 18446744073709551615 read as a long long would come out as -1
    // and be reported as too small.
    bool huge = value->is_number_unsigned() &&
                value->get<unsigned long long>() > static_cast<unsigned long long>(maximum);
    long long number = huge ? maximum : value->get<long long>();
    if (huge || number > maximum)
        Fail(Quoted(key) + " is above " + std::to_string(maximum));
    else if (number < minimum)
        Fail(Quoted(key) + " is " + std::to_string(number) + ", below " + std::to_string(minimum));
    else
        out = number;
}

void ContentEntry::Whole(const char* key, int minimum, int& out, bool required) {
    long long number = out;
    // The INT_MAX limit is what makes the cast back to int lossless.
    Whole(key, minimum, INT_MAX, number, required);
    if (Ok()) out = static_cast<int>(number);
}

void ContentEntry::Switch(const char* key, bool& out) {
    const json* value = Field(key, false);
    if (!value) return;
    if (!value->is_boolean()) return Fail(Quoted(key) + " must be true or false");
    out = value->get<bool>();
}

void ContentEntry::Texts(const char* key, std::size_t count, std::vector<std::string>& out,
                         const char* what) {
    const json* value = Field(key);
    if (!value) return;
    const std::string fault = Quoted(key) + " must be a list of " + std::to_string(count) + " " + what;
    if (!value->is_array() || value->size() != count) return Fail(fault);
    // Collected aside, so a bad text late in the list leaves `out` as it was.
    std::vector<std::string> texts;
    for (const json& text : *value) {
        if (!text.is_string() || text.get_ref<const std::string&>().empty()) return Fail(fault);
        texts.push_back(text.get<std::string>());
    }
    out = std::move(texts);
}

std::string ContentEntry::UnknownField(std::initializer_list<std::string_view> known,
                                       std::string_view alsoKnown) const {
    for (const auto& [key, value] : entry_.items()) {
        // An empty `alsoKnown` means there is none; without this test a field with an empty name
        // would pass as known.
        bool listed = !alsoKnown.empty() && key == alsoKnown;
        for (std::string_view k : known) listed = listed || key == k;
        if (!listed) return key;
    }
    return {};
}

}  // namespace ff

// Conversion of save records to and from the save inspector's JSON form.
#include "scenes/save/SaveJson.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace ff {

namespace {

using Json = nlohmann::ordered_json;

// The index of a name is its DateTimeKind value, and both directions rely on that order.
// LocalAmbiguous has no name here: it is written as "Local" plus the ambiguousDst flag.
constexpr std::array<std::string_view, 3> kKindNames = {"Unspecified", "Utc", "Local"};

// ---- records to JSON -------------------------------------------------------------

// The shortest of 7 or 9 significant digits that reads back as `value`, as a
// double (which nlohmann prints with the same digits).
double ShortDecimal(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
    // Seven digits do for 0.1f ("0.1"), but 16777216 prints as 1.677722e+07, which reads back as
    // the float 16777220, so nine digits are used.
    if (std::strtof(text, nullptr) != value)
        std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return std::strtod(text, nullptr);
}

Json FloatToJson(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Whole values become JSON integers, so 12 is written as 12 and not 12.0. Below 2^53 the cast
    // to int64 is exact. Negative zero is kept out because an integer would lose its sign;
    // ShortDecimal keeps it as -0.0.
    bool whole =
        value == std::trunc(value) && std::fabs(value) < 0x1p53f && !(value == 0 && std::signbit(value));
    if (whole) return static_cast<std::int64_t>(value);
    return ShortDecimal(value);
}

// The float whose short decimal is `value`. Going through the double can land a
// hair off the float the text named, so the neighbours are checked too; a
// number typed by hand simply becomes the nearest float.
float FloatFromJson(double value) {
    constexpr float kUp = std::numeric_limits<float>::infinity();
    // The caller has to rule out magnitudes beyond the float range first, as Read does.
    float nearest = static_cast<float>(value);
    // A candidate matches when it would itself be written as this very number, so what
    // ShortDecimal wrote comes back as the same float. The finite test is for the largest floats,
    // whose outer neighbour is infinity.
    for (float candidate : {nearest, std::nextafter(nearest, kUp), std::nextafter(nearest, -kUp)})
        if (std::isfinite(candidate) && ShortDecimal(candidate) == value) return candidate;
    // Large whole floats written as integers also end here: 1073741824 has the short decimal
    // 1073741820, so nothing matches, but the plain conversion is already exact.
    return nearest;
}

// The scalar overloads must stay above the array template: its call for int, bool or float
// elements finds only overloads declared before it, as these types have no namespace to search.
Json ValueToJson(std::int32_t value) { return value; }
Json ValueToJson(bool value) { return value; }
Json ValueToJson(float value) { return FloatToJson(value); }

Json ValueToJson(const DateTime& value) {
    bool ambiguous = value.kind == DateTimeKind::LocalAmbiguous;
    Json out = {{"ticks", value.ticks}, {"kind", kKindNames[ambiguous ? 2 : static_cast<int>(value.kind)]}};
    // Written only when true, so an ordinary date-time has exactly two keys.
    if (ambiguous) out["ambiguousDst"] = true;
    return out;
}

template <class Record>
Json ValueToJson(const EmptyReference<Record>&) {
    return nullptr;
}

template <class Element, std::size_t N>
Json ValueToJson(const std::array<Element, N>& values) {
    // Starts as an explicit array because a default Json is null, which is what an array without
    // elements would otherwise be written as.
    Json out = Json::array();
    for (const Element& value : values) out.push_back(ValueToJson(value));
    return out;
}

// ---- JSON to records -------------------------------------------------------------

class JsonReader {
   public:
    // Empty as long as nothing has failed. RecordFromObject tests this text instead of the results
    // of the Read calls.
    std::string error;

    // Keeps only the first fault and always returns false, so a Read can report and fail in one
    // statement.
    bool Fail(std::string_view member, const std::string& fault) {
        if (error.empty()) error = "member '" + std::string(member) + "': " + fault;
        return false;
    }

    // The value is taken as 64 bits and then range-checked, so 2147483648 is refused instead of
    // wrapping to a negative number. A number with a fraction part, even 2.0, is refused too.
    bool Read(const Json& json, std::int32_t& out, std::string_view member) {
        std::int64_t value = 0;
        if (!WholeNumber(json, value) || value < std::numeric_limits<std::int32_t>::min() ||
            value > std::numeric_limits<std::int32_t>::max())
            return Fail(member, "expected an integer from -2147483648 to 2147483647, found " + Shown(json));
        out = static_cast<std::int32_t>(value);
        return true;
    }

    bool Read(const Json& json, bool& out, std::string_view member) {
        if (!json.is_boolean()) return Fail(member, "expected true or false, found " + Shown(json));
        out = json.get<bool>();
        return true;
    }

    bool Read(const Json& json, float& out, std::string_view member) {
        if (json.is_string()) return ReadSpecialFloat(json.get<std::string>(), out, member);
        if (!json.is_number())
            return Fail(member,
                        "expected a number, \"NaN\", \"Infinity\" or \"-Infinity\", found " + Shown(json));
        double value = json.get<double>();
        // The limit lies halfway between the largest float and 2^128. The negated comparison also
        // turns away a NaN.
        if (!(std::fabs(value) < 0x1.ffffffp127))  // rounds to infinity as a float
            return Fail(member, "the number " + Shown(json) + " is too large for a float");
        out = FloatFromJson(value);
        return true;
    }

    bool Read(const Json& json, DateTime& out, std::string_view member) {
        if (!json.is_object() || !json.contains("ticks") || !json.contains("kind"))
            return Fail(member, "expected {\"ticks\": N, \"kind\": \"Local\"}, found " + Shown(json));
        std::int64_t ticks = 0;
        bool ambiguous = json.contains("ambiguousDst") && json["ambiguousDst"] == true;
        // Both required keys are known to be present, so comparing sizes is enough to find a
        // stranger: ticks, kind and one unknown key make 3 where 2 are expected.
        std::size_t keys = 2 + (json.contains("ambiguousDst") ? 1 : 0);
        if (json.size() != keys || (json.contains("ambiguousDst") && !json["ambiguousDst"].is_boolean()))
            return Fail(member, "a date-time has only \"ticks\", \"kind\" and \"ambiguousDst\"");
        if (!WholeNumber(json["ticks"], ticks) || ticks < 0 || ticks > DateTime::kMaxTicks)
            return Fail(member, "ticks must be an integer from 0 to " + std::to_string(DateTime::kMaxTicks));
        int kind = KindIndex(json["kind"]);
        if (kind < 0) return Fail(member, "kind must be \"Unspecified\", \"Utc\" or \"Local\"");
        if (ambiguous && kind != 2) return Fail(member, "only a Local time can be ambiguousDst");
        // 3 is LocalAmbiguous, the reverse of ValueToJson: "Local" (2) with the flag true becomes
        // 3, without it stays 2.
        out = {ticks, static_cast<DateTimeKind>(ambiguous ? 3 : kind)};
        return true;
    }

    template <class Record>
    bool Read(const Json& json, EmptyReference<Record>&, std::string_view member) {
        if (json.is_null()) return true;
        return Fail(member, "the game always leaves it empty: expected null, found " + Shown(json));
    }

    template <class Element, std::size_t N>
    bool Read(const Json& json, std::array<Element, N>& out, std::string_view member) {
        if (!json.is_array() || json.size() != N)
            return Fail(member,
                        "expected an array of " + std::to_string(N) + " values, found " + Shown(json));
        for (std::size_t i = 0; i < N; ++i) {
            Element value{};
            // A bad element is reported under the name of the whole array. Elements before it are
            // already in `out` by then; RecordFromObject drops the entire record on any error.
            if (!Read(json[i], value, member)) return false;
            out[i] = value;
        }
        return true;
    }

   private:
    static bool WholeNumber(const Json& json, std::int64_t& out) {
        // Unsigned values come first because is_number_integer is true for them as well, and one
        // above the int64 maximum would turn negative in the plain conversion.
        if (json.is_number_unsigned()) {
            auto value = json.get<std::uint64_t>();
            if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return false;
            out = static_cast<std::int64_t>(value);
            return true;
        }
        if (!json.is_number_integer()) return false;
        out = json.get<std::int64_t>();
        return true;
    }

    static int KindIndex(const Json& json) {
        if (!json.is_string()) return -1;
        for (std::size_t i = 0; i < kKindNames.size(); ++i)
            if (json.get<std::string>() == kKindNames[i]) return static_cast<int>(i);
        return -1;
    }

    bool ReadSpecialFloat(const std::string& text, float& out, std::string_view member) {
        if (text == "NaN")
            out = std::numeric_limits<float>::quiet_NaN();
        else if (text == "Infinity")
            out = std::numeric_limits<float>::infinity();
        else if (text == "-Infinity")
            out = -std::numeric_limits<float>::infinity();
        else
            return Fail(member,
                        "expected a number, \"NaN\", \"Infinity\" or \"-Infinity\", found " + Shown(text));
        return true;
    }

    static std::string Shown(const Json& json) {
        // Invalid UTF-8 is replaced, since dump would otherwise throw while an error message is
        // being built.
        std::string text = json.dump(-1, ' ', false, Json::error_handler_t::replace);
        return text.size() > 60 ? text.substr(0, 60) + "..." : text;
    }
};

template <class Record>
bool HasMember(std::string_view key) {
    // Member names are reachable only by visiting an object, so a default record serves as the
    // probe.
    Record probe{};
    bool found = false;
    Record::VisitMembers(probe, [&](std::string_view name, auto&) { found = found || name == key; });
    return found;
}

template <class Record>
Decoded<SaveRecord> RecordFromObject(const Json& json) {
    std::string prefix = std::string(Record::kClassName) + " ";
    for (const auto& item : json.items())
        if (item.key() != "class" && !HasMember<Record>(item.key()))
            return {std::nullopt, prefix + "has no member '" + item.key() + "'"};
    Record record{};
    JsonReader reader;
    Record::VisitMembers(record, [&](std::string_view name, auto& member) {
        // The visit cannot be broken off, so after the first fault the remaining members are
        // passed over.
        if (!reader.error.empty()) return;
        auto found = json.find(name);
        if (found == json.end())
            reader.Fail(name, "missing");
        else
            reader.Read(*found, member, name);
    });
    if (!reader.error.empty()) return {std::nullopt, prefix + reader.error};
    return {SaveRecord{record}, {}};
}

template <std::size_t I>
bool RecordFromClassAt(const Json& json, std::string_view name, Decoded<SaveRecord>& result) {
    using Record = std::variant_alternative_t<I, SaveRecord>;
    if (Record::kClassName != name) return false;
    result = RecordFromObject<Record>(json);
    return true;
}

template <std::size_t... I>
Decoded<SaveRecord> RecordFromClass(const Json& json, std::string_view name, std::index_sequence<I...>) {
    Decoded<SaveRecord> result;
    // Stops at the first class whose name matches. `known` is true even if that class then refused
    // the object, so its own error is not replaced by "unknown class".
    bool known = (RecordFromClassAt<I>(json, name, result) || ...);
    if (!known) result.error = "unknown class '" + std::string(name) + "'";
    return result;
}

Decoded<SaveRecord> CountFromJson(const Json& json) {
    std::int32_t count = 0;
    JsonReader reader;
    if (!reader.Read(json, count, "count"))
        return {std::nullopt, "a count must be an integer from -2147483648 to 2147483647"};
    return {SaveRecord{count}, {}};
}

}  // namespace

Json RecordToJson(const SaveRecord& record) {
    return std::visit(
        [](const auto& value) -> Json {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::int32_t>) {
                return value;
            } else {
                // The class name goes in first and the members follow in visiting order, which
                // ordered_json preserves.
                Json out = {{"class", T::kClassName}};
                T::VisitMembers(value, [&](std::string_view name, const auto& member) {
                    out[std::string(name)] = ValueToJson(member);
                });
                return out;
            }
        },
        record);
}

Decoded<SaveRecord> RecordFromJson(const Json& json) {
    // Every number is taken as a count, so 2.5 gets the count's error message and not the one
    // about record objects.
    if (json.is_number()) return CountFromJson(json);
    if (!json.is_object() || !json.contains("class") || !json["class"].is_string())
        return {std::nullopt, "expected a record object with a \"class\" name, or a count"};
    // Leaves out the last alternative of SaveRecord, the bare count, which has no kClassName to
    // compare. A new record class therefore has to go before the count in the variant.
    constexpr std::size_t kRecordClasses = std::variant_size_v<SaveRecord> - 1;
    return RecordFromClass(json, json["class"].get<std::string>(),
                           std::make_index_sequence<kRecordClasses>());
}

}  // namespace ff

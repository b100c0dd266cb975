// Reading one entry of a content file field by field. The first fault is kept
// and every later read does nothing, so a reader lists its fields in order and
// asks once at the end whether the entry was good; the fault names the field
// (the caller puts the file and the entry in front of it).
#pragma once

#include <glm/glm.hpp>
#include <initializer_list>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace ff {

std::string Quoted(std::string_view text);

class ContentEntry {
   public:
    ContentEntry(const nlohmann::json& entry, std::string& fault) : entry_(entry), fault_(fault) {}

    bool Ok() const { return fault_.empty(); }
    void Fail(std::string fault);

    // A field that is absent fails with "no "key"" when required, and leaves `out` as it was when not.
    void Text(const char* key, std::string& out, bool required = true);
    void Number(const char* key, float& out, bool required = true);  // finite as a float
    void Numbers(const char* key, float* out, std::size_t count, bool required = true);
    void Vector(const char* key, glm::vec3& out, bool required = true);
    void Whole(const char* key, long long minimum, long long maximum, long long& out, bool required = true);
    void Whole(const char* key, int minimum, int& out, bool required = true);  // up to the largest int
    void Switch(const char* key, bool& out);                                   // never required
    // A list of `count` texts, none empty; `what` names them in the message ("model names").
    void Texts(const char* key, std::size_t count, std::vector<std::string>& out, const char* what);

    // The first field that is none of `known` nor `alsoKnown`, or empty when there is none.
    std::string UnknownField(std::initializer_list<std::string_view> known,
                             std::string_view alsoKnown = {}) const;

    // The field itself, or none (failing when it is required and absent).
    const nlohmann::json* Field(const char* key, bool required = true);

   private:
    float Finite(const nlohmann::json& value, const char* key);

    const nlohmann::json& entry_;
    std::string& fault_;
};

}  // namespace ff

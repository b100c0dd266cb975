// The integer key-value preference store ("TutorBitti", "SkinCode", ...), kept
// as a small JSON file in the data folder. Every change is written at once, by
// atomic replacement, so a crash never loses or half-writes a preference.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

class Preferences {
   public:
    // Reads <folder>/preferences.json; a missing file is an empty store, a damaged
    // one is logged, kept aside as preferences.json.damaged and treated as empty.
    void Open(const std::string& folder);
    void OpenInMemory();  // for tests that must not touch the disk

    int GetInt(std::string_view key, int fallback = 0) const;
    void SetInt(std::string_view key, int value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);

   private:
    void Save() const;

    std::map<std::string, int, std::less<>> values_;
    std::string path_;  // empty: in memory only
};

}  // namespace engine

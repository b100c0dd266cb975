// Preference store on disk.
#include "engine/services/Preferences.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/core/FileIO.h"
#include "engine/core/Log.h"

namespace engine {

// Holds integer preferences in a map and mirrors that map to a JSON file. Open or OpenInMemory
// comes first, since the path it leaves decides whether later changes reach the disk. Lookups read
// only the map, while a change that alters it rewrites the whole file through Save.
void Preferences::Open(const std::string& folder) {
    values_.clear();
    path_ = folder + "/preferences.json";
    ReadResult read = ReadWholeFile(path_, 1u << 20);
    if (read.status == ReadStatus::Missing) return;
    std::string problem = read.error;
    if (read.status == ReadStatus::Ok) {
        // The last argument turns exceptions off: malformed text gives a discarded value, which is
        // no object and so takes the damaged path below.
        nlohmann::json doc = nlohmann::json::parse(read.bytes.begin(), read.bytes.end(), nullptr, false);
        if (doc.is_object()) {
            // Entries such as 1.5 or true are passed over, so the next Save drops them from the
            // file.
            for (auto& [key, value] : doc.items())
                if (value.is_number_integer()) values_[key] = value.get<int>();
            return;
        }
        problem = "not a JSON object";
    }
    Log::Error("Preferences file " + path_ + " is damaged (" + problem +
               "); kept as preferences.json.damaged");
    std::rename(path_.c_str(), (path_ + ".damaged").c_str());
}

void Preferences::OpenInMemory() {
    values_.clear();
    path_.clear();
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

void Preferences::SetInt(std::string_view key, int value) {
    auto it = values_.find(key);
    // Setting an absent key to 0 still stores it, which HasKey can tell from a fallback.
    if (it != values_.end() && it->second == value) return;
    values_[std::string(key)] = value;
    Save();
}

bool Preferences::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void Preferences::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    Save();
}

void Preferences::Save() const {
    if (path_.empty()) return;
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, value] : values_) doc[key] = value;
    WriteResult result = WriteFileAtomically(path_, doc.dump(2) + "\n");
    if (!result.ok) Log::Error("Preferences not saved: " + result.error);
}

}  // namespace engine

// The text table: loaded once with the game's content, read on every text shown.
#include "common/Texts.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "common/ContentEntry.h"
#include "common/ContentFile.h"
#include "common/Diller.h"

namespace ff {

namespace {

using nlohmann::json;

struct Table {
    std::vector<TextEntry> entries;
    std::map<std::string, std::size_t, std::less<>> byEnglish;  // index into entries
};

Table& TheTable() {
    static Table table;
    return table;
}

bool ReadEntry(const json& item, TextEntry& out, std::string& fault) {
    if (!item.is_object()) {
        fault = "not an object of \"en\", \"tr\" and \"fil\"";
        return false;
    }
    ContentEntry r(item, fault);
    for (int language = 0; language < TextTable::kLanguages; ++language) {
        r.Text(TextTable::kLanguageKeys[language], out.byLanguage[language]);
        if (r.Ok() && out.byLanguage[language].empty())
            r.Fail(Quoted(TextTable::kLanguageKeys[language]) + " is empty");
    }
    if (std::string unknown = r.UnknownField({"en", "tr", "fil"}); r.Ok() && !unknown.empty())
        r.Fail(Quoted(unknown) + " is not one of the game's languages (en, tr, fil)");
    return r.Ok();
}

bool ParseFile(std::string_view text, std::string& error) {
    json file = json::parse(text, nullptr, false);
    if (file.is_discarded() || !file.is_array()) {
        error = "must be an array of texts";
        return false;
    }
    for (std::size_t i = 0; i < file.size(); ++i) {
        TextEntry entry;
        std::string fault;
        std::string label = "texts[" + std::to_string(i) + "]";
        if (!ReadEntry(file[i], entry, fault)) {
            error = label + ": " + fault;
            return false;
        }
        std::string english = entry.byLanguage[0];
        if (!TextTable::Add(std::move(entry))) {
            error = label + ": " + Quoted(english) + " has an entry already";
            return false;
        }
    }
    return true;
}

}  // namespace

bool TextTable::LoadFolder(const std::string& folder, std::string& error) {
    std::error_code failure;
    std::vector<std::filesystem::path> files;
    for (const auto& file : std::filesystem::directory_iterator(folder, failure))
        if (file.path().extension() == ".json") files.push_back(file.path());
    if (failure) {
        error = folder + ": " + failure.message();
        return false;
    }
    std::sort(files.begin(), files.end());
    Clear();
    for (const std::filesystem::path& file : files)
        if (!LoadContentFile(file.string(), error, ParseFile)) return false;
    return true;
}

bool TextTable::Add(TextEntry entry) {
    Table& table = TheTable();
    if (table.byEnglish.count(entry.byLanguage[0])) return false;
    table.byEnglish.emplace(entry.byLanguage[0], table.entries.size());
    table.entries.push_back(std::move(entry));
    return true;
}

void TextTable::Clear() {
    TheTable().entries.clear();
    TheTable().byEnglish.clear();
}

const TextEntry* TextTable::Find(std::string_view english) {
    const Table& table = TheTable();
    auto found = table.byEnglish.find(english);
    return found == table.byEnglish.end() ? nullptr : &table.entries[found->second];
}

const std::vector<TextEntry>& TextTable::All() { return TheTable().entries; }

bool HasLetters(std::string_view text) {
    for (unsigned char c : text)
        if (std::isalpha(c) || c >= 0x80) return true;
    return false;
}

std::string_view Tr(std::string_view english, int language) {
    const TextEntry* entry = TextTable::Find(english);
    return entry ? std::string_view(entry->byLanguage[IsLanguage(language) ? language : 0]) : english;
}

std::string_view Tr(std::string_view english) { return Tr(english, Diller::DIL); }

}  // namespace ff

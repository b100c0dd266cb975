// The text table: loaded once with the game's content, read on every text shown.
#include "common/Texts.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "common/ContentEntry.h"
#include "common/ContentFile.h"
#include "common/Diller.h"

namespace ff {

namespace {

using nlohmann::json;

// Keeps the game's texts in one table, looked up by their English wording. LoadFolder hands the
// files to ParseFile, which checks each entry with ReadEntry and stores it through TextTable::Add;
// the first fault stops the load. Tr reads the table through Find, and FillIn puts values into a
// text's blanks. The map holds indices rather than pointers, because a growing vector moves its
// entries. Add and Clear change both containers together, so an index stays valid.
struct Table {
    std::vector<TextEntry> entries;
    std::map<std::string, std::size_t, std::less<>> byEnglish;  // index into entries
};

Table& TheTable() {
    static Table table;
    return table;
}

// The "{n}" a text puts numbers into, in order of n.
std::set<std::string> Blanks(std::string_view text) {
    // A set, so order and repeats don't count: "{1} of {0}" and "{0} / {1} ({0})" have the same
    // blanks, and a translation may reorder them.
    std::set<std::string> blanks;
    for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
        const std::size_t close = text.find('}', open);
        if (close == std::string_view::npos) break;
        const std::string_view inside = text.substr(open + 1, close - open - 1);
        // all_of is true for an empty range, so "{}" needs its own test; neither it nor "{name}"
        // is a blank.
        if (!inside.empty() && std::all_of(inside.begin(), inside.end(), [](char c) {
                return std::isdigit(static_cast<unsigned char>(c));
            }))
            blanks.emplace(text.substr(open, close - open + 1));
    }
    return blanks;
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
    // A number the English puts in, every language puts in: a lost "{0}" would show a level as nothing.
    for (int language = 1; r.Ok() && language < TextTable::kLanguages; ++language)
        if (Blanks(out.byLanguage[language]) != Blanks(out.byLanguage[0]))
            r.Fail(Quoted(TextTable::kLanguageKeys[language]) + " does not put in the numbers " +
                   Quoted(out.byLanguage[0]) + " does");
    return r.Ok();
}

bool ParseFile(std::string_view text, std::string& error) {
    // With exceptions turned off, malformed JSON comes back as a discarded value, which the next
    // test turns into a message.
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
        // Copied before the entry is moved into Add, because the message for a duplicate still
        // needs it.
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
    // A folder that can't be opened makes the loop above run zero times. This check comes before
    // Clear(), so the texts loaded earlier then stay in place.
    if (failure) {
        error = folder + ": " + failure.message();
        return false;
    }
    // Directory order is unspecified; sorting fixes the order of the entries and which fault is
    // reported first.
    std::sort(files.begin(), files.end());
    Clear();
    // The files fill one table, so an English text repeated in another file fails too. Entries
    // added before a fault stay in the table.
    for (const std::filesystem::path& file : files)
        if (!LoadContentFile(file.string(), error, ParseFile)) return false;
    return true;
}

bool TextTable::AddFile(std::string_view text, std::string& error) { return ParseFile(text, error); }

bool TextTable::Add(TextEntry entry) {
    Table& table = TheTable();
    if (table.byEnglish.count(entry.byLanguage[0])) return false;
    // size() before the push is the index the entry is about to get. The key is copied here,
    // before the next line moves the entry away.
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
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        if (lead < 0x80) {
            if (std::isalpha(lead)) return true;
            ++at;
            continue;
        }
        // One code point of UTF-8: its bits after the lead byte's length marker, then six per byte.
        const std::size_t bytes = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        // The mask leaves the lead byte's data bits. For "ş" (C5 9F) bytes is 2 and the mask 0x1F,
        // so c starts at 5 and becomes 5 * 64 + 31 = 351, U+015F, a letter.
        char32_t c = bytes == 1 ? lead : lead & (0x7Fu >> bytes);
        // The bound on at + i stops the read at the end of a text cut off inside a character.
        for (std::size_t i = 1; i < bytes && at + i < text.size(); ++i)
            c = (c << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3Fu);
        at += bytes;
        // Latin-1's signs (° ± ×) and the punctuation, arrows and symbols from U+2000 on are no letters;
        // the letters of every alphabet are.
        const bool sign = c < 0xC0 || c == 0xD7 || c == 0xF7 || (c >= 0x2000 && c <= 0x2BFF) ||
                          (c >= 0x3000 && c <= 0x303F);
        if (!sign) return true;
    }
    return false;
}

std::string FillIn(std::string_view pattern, std::span<const std::string> values) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (std::size_t at = 0; at < pattern.size();) {
        const std::size_t open = pattern.find('{', at);
        // With no "{" left, close takes npos from open, so one test covers both a missing "{" and
        // an unclosed one; the rest is then copied unchanged.
        const std::size_t close = open == std::string_view::npos ? open : pattern.find('}', open);
        if (close == std::string_view::npos) {
            out.append(pattern.substr(at));
            break;
        }
        out.append(pattern.substr(at, open - at));
        const std::string_view index = pattern.substr(open + 1, close - open - 1);
        std::size_t n = 0;
        bool number = !index.empty();
        for (char digit : index) {
            number = number && std::isdigit(static_cast<unsigned char>(digit));
            n = n * 10 + static_cast<std::size_t>(digit - '0');
        }
        // For "Lv {0}" with the value "7", open is 3 and close 5: "Lv " is copied, then "7", and
        // at moves to 6. An inserted value isn't scanned again, so braces inside it stay.
        if (number && n < values.size())
            out.append(values[n]);
        else
            out.append(pattern.substr(open, close - open + 1));
        at = close + 1;
    }
    return out;
}

std::string_view Tr(std::string_view english, int language) {
    const TextEntry* entry = TextTable::Find(english);
    return entry ? std::string_view(entry->byLanguage[IsLanguage(language) ? language : 0]) : english;
}

std::string_view Tr(std::string_view english) { return Tr(english, Diller::DIL); }

}  // namespace ff

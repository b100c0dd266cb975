// The game's texts in its three languages. Every text the player reads is
// written in English in the code (a caption, a warning) and found here by
// that English text; the Turkish and Filipino versions come from the files
// of assets/texts/, one file per part of the game, each an array of
//
//   {"en": "Not enough gold!", "tr": "Yeterince altının yok!", "fil": "Hindi sapat na ginto!"}
//
// A text with no entry shows in English (and the test of shown texts finds it).
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ff {

struct TextEntry {
    std::array<std::string, 3> byLanguage;  // by language index: English, Turkish, Filipino
};

class TextTable {
   public:
    static constexpr const char* kLanguageKeys[] = {"en", "tr", "fil"};  // by language index
    static constexpr int kLanguages = 3;

    // Reads every *.json file of `folder` (in name order); false with a message naming the file and
    // entry of the first fault (a missing or empty language, an unknown field, an English text twice).
    static bool LoadFolder(const std::string& folder, std::string& error);
    // Adds the entries of one file's text, in order, up to the first fault (named by its entry).
    static bool AddFile(std::string_view text, std::string& error);
    // Adds one entry; false when its English text is already there.
    static bool Add(TextEntry entry);
    static void Clear();

    // The entry whose English text is `english`, or none.
    static const TextEntry* Find(std::string_view english);
    static const std::vector<TextEntry>& All();
};

// `english` in `language` (0..2); `english` itself when it has no entry, English for an index that is none
// of the three. The view lives as long as the table (or as `english`, for a text with no entry).
std::string_view Tr(std::string_view english, int language);
// In the current language (Diller::DIL).
std::string_view Tr(std::string_view english);
// True when `text` holds a letter (of any alphabet): such a text is words, and needs its languages.
// Digits, punctuation, arrows and other signs ("12/50", "+", "\u2191") read the same in every language.
bool HasLetters(std::string_view text);
// `pattern` with each "{n}" put in by values[n]: a text with a number in it is one entry ("Lv {0}"), so
// every language puts the number where its words want it. A "{n}" with no value stays as it is.
std::string FillIn(std::string_view pattern, std::span<const std::string> values);
// True for 0, 1 and 2: only these change a shown text; any other index leaves texts as they are.
constexpr bool IsLanguage(int language) { return language >= 0 && language < TextTable::kLanguages; }

}  // namespace ff

// What the tutorial says, in each of the game's languages, from
// assets/tutorial/tutorial.json, checked when it is loaded: the labels (the
// banner, the farmer's name plate, the finish-or-continue panel), the ten
// short instructions and the old farmer's lines before each quest.
//
//   {"labels": {"QuestCompletedText": {"en": "...", "tr": "...", "fil": "..."}, "Borvik": {...},
//               "finish": {...}, "yes": {...}, "no": {...}},
//    "ShortInstructions": [{"en": ..., "tr": ..., "fil": ...}, ... ten],
//    "quotes": [[{"en": ..., "tr": ..., "fil": ...}, ...], ... ten lists]}
//
// The quest flow counts on the shape: ten instructions (the first sends the
// player to the farmer, the others name quests 0 to 8) and ten conversations
// of 4, 3, 3, 4, 4, 4, 4, 4, 4 and 4 lines (quest 9's is the farewell).
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ff {

constexpr const char* kTutorialTextsFile = "tutorial/tutorial.json";  // below the asset folder

// Everything the tutorial shows in one language.
struct TutorialLanguage {
    std::string QuestCompletedText, Borvik, finish, yes, no;
    std::vector<std::string> ShortInstructions;    // kInstructions of them
    std::vector<std::vector<std::string>> quotes;  // by quest number, kQuests lists
};

struct TutorialTexts {
    static constexpr std::size_t kInstructions = 10;
    static constexpr std::size_t kQuests = 10;
    static constexpr std::array<std::size_t, kQuests> kLines{4, 3, 3, 4, 4, 4, 4, 4, 4, 4};
    // What the dialogue holds on an upright phone, and the instruction strip.
    static constexpr std::size_t kMaxLineLetters = 150;
    static constexpr std::size_t kMaxInstructionLetters = 130;

    std::array<TutorialLanguage, 3> byLanguage;  // English, Turkish, Filipino

    // Reads and checks the whole file; on a fault `out` is left untouched and
    // `error` names the file, the entry and what is wrong with it.
    static bool Load(const std::string& path, TutorialTexts& out, std::string& error);
    static bool Parse(std::string_view text, TutorialTexts& out, std::string& error);
};

}  // namespace ff

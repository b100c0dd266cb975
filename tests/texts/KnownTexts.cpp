// The texts the game may show, by language.
#include "tests/texts/KnownTexts.h"

#include "common/Texts.h"
#include "scenes/GameContent.h"

namespace ff::texttest {

namespace {

// Names stand for themselves in every language: the game's, and each language's own on the first-run
// screen, where a player who reads none of the others finds his.
constexpr const char* kNames[] = {"Furrowfield", "English", "Türkçe", "Filipino"};

}  // namespace

KnownTexts::KnownTexts() {
    const GameContent& content = Content();
    auto add = [this](int language, const std::string& text) {
        if (text.find('{') != std::string::npos)
            patterns_[language].push_back(text);
        else
            exact_[language].insert(text);
    };
    for (const TextEntry& entry : TextTable::All())
        for (int language = 0; language < 3; ++language) add(language, entry.byLanguage[language]);
    for (const Item* item : content.items.items)
        for (int language = 0; language < 3; ++language) {
            if (const std::string* name = item->NameIn(language)) add(language, *name);
            if (const std::string* description = item->DescriptionIn(language)) add(language, *description);
        }
    for (const ShopkeeperContent& keeper : content.shopkeepers)
        for (int language = 0; language < 3; ++language) {
            add(language, keeper.greeting[static_cast<std::size_t>(language)]);
            add(language, keeper.name);
        }
    for (int language = 0; language < 3; ++language) {
        const TutorialLanguage& tutorial = content.tutorial.byLanguage[static_cast<std::size_t>(language)];
        for (const std::string* label :
             {&tutorial.QuestCompletedText, &tutorial.Borvik, &tutorial.finish, &tutorial.yes, &tutorial.no})
            add(language, *label);
        for (const std::string& instruction : tutorial.ShortInstructions) add(language, instruction);
        for (const std::vector<std::string>& lines : tutorial.quotes)
            for (const std::string& line : lines) add(language, line);
    }
    for (int language = 0; language < 3; ++language)
        for (const char* name : kNames) add(language, name);
}

bool KnownTexts::Exact(std::string_view shown, int language) const {
    return exact_[language].find(shown) != exact_[language].end();
}

// Known texts joined by ", " (what a damaged save held: "crops, trees").
bool KnownTexts::ListOfKnown(std::string_view shown, int language) const {
    for (;;) {
        const std::size_t comma = shown.find(", ");
        if (!Exact(shown.substr(0, comma), language)) return false;
        if (comma == std::string_view::npos) return true;
        shown.remove_prefix(comma + 2);
    }
}

// A pattern's words must match in order; each "{n}" takes a run of the shown
// text that has no letters (a number, a count) or is a known text itself, or a
// list of them.
bool KnownTexts::Matches(std::string_view shown, std::string_view pattern, int language) const {
    const std::size_t open = pattern.find('{');
    if (open == std::string_view::npos) return shown == pattern;
    const std::size_t close = pattern.find('}', open);
    if (close == std::string_view::npos) return shown == pattern;
    if (shown.substr(0, open) != pattern.substr(0, open)) return false;
    const std::string_view rest = pattern.substr(close + 1);
    for (std::size_t end = open + 1; end <= shown.size(); ++end) {
        const std::string_view value = shown.substr(open, end - open);
        if ((!HasLetters(value) || ListOfKnown(value, language)) &&
            Matches(shown.substr(end), rest, language))
            return true;
    }
    return false;
}

bool KnownTexts::Accepts(std::string_view shown, int language) const {
    if (!HasLetters(shown) || Exact(shown, language)) return true;
    for (const std::string& pattern : patterns_[language])
        if (Matches(shown, pattern, language)) return true;
    return false;
}

std::vector<int> KnownTexts::LanguagesOf(std::string_view shown) const {
    std::vector<int> languages;
    for (int language = 0; language < 3; ++language)
        if (Accepts(shown, language)) languages.push_back(language);
    return languages;
}

}  // namespace ff::texttest

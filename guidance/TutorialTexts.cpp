// Reading and checking the tutorial's texts: the labels, then the
// instructions, then each conversation line by line; the first fault names
// where it is ("quotes[5][1]") and what is wrong with it.
#include "guidance/TutorialTexts.h"

#include <nlohmann/json.hpp>

#include "common/ContentEntry.h"
#include "common/ContentFile.h"
#include "engine/core/Utf8.h"

namespace ff {

namespace {

using nlohmann::json;

// The order is that of byLanguage: ReadText stores the text of kLanguageKeys[i] in slot i, so
// swapping two keys here would show players the wrong language without any fault being reported.
constexpr const char* kLanguageKeys[] = {"en", "tr", "fil"};  // by language index
// Position in this list is the label number that FieldOf takes, so the two lists must keep the
// same order. The order also decides which missing label is reported first.
constexpr const char* kLabels[] = {"QuestCompletedText", "Borvik", "finish", "yes", "no"};

// Turns a label number into the member it fills, so ReadLabels can loop instead of naming five
// fields. The number is not checked and must be below 5; the pointer is good only as long as
// `language` is.
std::string* FieldOf(TutorialLanguage& language, std::size_t label) {
    std::string* fields[] = {&language.QuestCompletedText, &language.Borvik, &language.finish, &language.yes,
                             &language.no};
    return fields[label];
}

// One text in the three languages, each at most `maxLetters` long; `where` names it in a fault.
bool ReadText(const json& value, const std::string& where, std::size_t maxLetters,
              std::array<std::string, 3>& out, std::string& error) {
    if (!value.is_object()) {
        error = where + ": must be an object of \"en\", \"tr\" and \"fil\"";
        return false;
    }
    // Collects the fault without its place; the place is put in front once, at the end.
    std::string fault;
    ContentEntry r(value, fault);
    for (std::size_t language = 0; language < out.size(); ++language)
        r.Text(kLanguageKeys[language], out[language]);
    // Reported only when all three texts were read without a fault, so an earlier fault is not
    // replaced by this one.
    if (std::string unknown = r.UnknownField({"en", "tr", "fil"}); r.Ok() && !unknown.empty())
        r.Fail(Quoted(unknown) + " is not one of the game's languages (en, tr, fil)");
    // The first text that is too long ends the loop, because r.Ok() turns false.
    for (std::size_t language = 0; r.Ok() && language < out.size(); ++language) {
        // Letters are code points, not bytes: "şeker" takes 6 bytes in UTF-8 but counts as 5, so
        // Turkish texts get the same room as English ones.
        const std::size_t letters = engine::CountCodePoints(out[language]);
        if (letters > maxLetters)
            r.Fail(Quoted(kLanguageKeys[language]) + " is " + std::to_string(letters) +
                   " letters long; it may be at most " + std::to_string(maxLetters));
    }
    if (!r.Ok()) error = where + ": " + fault;
    return r.Ok();
}

// Unknown labels are refused before missing ones are looked for. A misspelt "Finish" is therefore
// reported as not being a label, which points at the mistake, rather than as "finish" missing.
bool ReadLabels(const json& root, TutorialTexts& out, std::string& error) {
    auto labels = root.find("labels");
    if (labels == root.end() || !labels->is_object()) {
        error = "no \"labels\" object";
        return false;
    }
    for (const auto& [key, value] : labels->items()) {
        bool known = false;
        for (const char* label : kLabels) known = known || key == label;
        if (!known) {
            error = "labels: " + Quoted(key) +
                    " is not one of the tutorial's labels (QuestCompletedText, Borvik, finish, yes, no)";
            return false;
        }
    }
    for (std::size_t label = 0; label < std::size(kLabels); ++label) {
        auto entry = labels->find(kLabels[label]);
        const std::string where = std::string("labels.") + kLabels[label];
        if (entry == labels->end()) {
            error = where + ": missing";
            return false;
        }
        // The file groups the languages under each text while byLanguage groups the texts under
        // each language, so each text is read into this small array and then dealt out.
        std::array<std::string, 3> texts;
        if (!ReadText(*entry, where, TutorialTexts::kMaxInstructionLetters, texts, error)) return false;
        for (std::size_t language = 0; language < texts.size(); ++language)
            *FieldOf(out.byLanguage[language], label) = texts[language];
    }
    return true;
}

// Appends to each language's list, so `out` must come with empty lists. An entry is dealt out only
// after all three of its languages passed, which keeps index i the same instruction in each
// language.
bool ReadInstructions(const json& root, TutorialTexts& out, std::string& error) {
    auto list = root.find("ShortInstructions");
    if (list == root.end() || !list->is_array() || list->size() != TutorialTexts::kInstructions) {
        error = "\"ShortInstructions\" must be a list of " + std::to_string(TutorialTexts::kInstructions) +
                " instructions (the way to the farmer, then one for each of quests 0 to 8)";
        return false;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        std::array<std::string, 3> texts;
        if (!ReadText((*list)[i], "ShortInstructions[" + std::to_string(i) + "]",
                      TutorialTexts::kMaxInstructionLetters, texts, error))
            return false;
        for (std::size_t language = 0; language < texts.size(); ++language)
            out.byLanguage[language].ShortInstructions.push_back(texts[language]);
    }
    return true;
}

bool ReadQuotes(const json& root, TutorialTexts& out, std::string& error) {
    auto lists = root.find("quotes");
    if (lists == root.end() || !lists->is_array() || lists->size() != TutorialTexts::kQuests) {
        error = "\"quotes\" must be a list of " + std::to_string(TutorialTexts::kQuests) +
                " conversations, one for each quest 0 to 9";
        return false;
    }
    // The ten empty lists must exist before the loop below, which indexes quotes[quest] and
    // appends to it.
    for (TutorialLanguage& language : out.byLanguage) language.quotes.resize(TutorialTexts::kQuests);
    for (std::size_t quest = 0; quest < lists->size(); ++quest) {
        const json& lines = (*lists)[quest];
        const std::string where = "quotes[" + std::to_string(quest) + "]";
        const std::size_t wanted = TutorialTexts::kLines[quest];
        if (!lines.is_array() || lines.size() != wanted) {
            // With four lines where quest 1 wants three, this gives "quotes[1]: quest 1's
            // conversation must be a list of 3 lines, not 4". The count is left out when the value
            // is not a list, since it would mean nothing.
            error = where + ": quest " + std::to_string(quest) + "'s conversation must be a list of " +
                    std::to_string(wanted) + " lines" +
                    (lines.is_array() ? ", not " + std::to_string(lines.size()) : std::string());
            return false;
        }
        for (std::size_t line = 0; line < lines.size(); ++line) {
            std::array<std::string, 3> texts;
            if (!ReadText(lines[line], where + "[" + std::to_string(line) + "]",
                          TutorialTexts::kMaxLineLetters, texts, error))
                return false;
            for (std::size_t language = 0; language < texts.size(); ++language)
                out.byLanguage[language].quotes[quest].push_back(texts[language]);
        }
    }
    return true;
}

}  // namespace

bool TutorialTexts::Parse(std::string_view text, TutorialTexts& out, std::string& error) {
    // The last argument turns exceptions off: broken JSON comes back as a discarded value, tested
    // next.
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = root.is_discarded() ? "not valid JSON"
                                    : "not an object of \"labels\", \"ShortInstructions\" and \"quotes\"";
        return false;
    }
    for (const auto& [key, value] : root.items())
        if (key != "labels" && key != "ShortInstructions" && key != "quotes") {
            error = "field " + Quoted(key) + " does not belong here (labels, ShortInstructions, quotes)";
            return false;
        }
    // Everything is read into a fresh object because the readers append. Parsing twice into the
    // same `out` replaces its texts instead of doubling them, and a half-read file never reaches
    // it.
    TutorialTexts loaded;
    if (!ReadLabels(root, loaded, error) || !ReadInstructions(root, loaded, error) ||
        !ReadQuotes(root, loaded, error))
        return false;
    out = std::move(loaded);
    return true;
}

// The lambda hands `out` on to Parse, which LoadContentFile knows nothing of; a fault found in the
// text goes into the string the lambda is given, not straight into `error`.
bool TutorialTexts::Load(const std::string& path, TutorialTexts& out, std::string& error) {
    return LoadContentFile(
        path, error, [&](std::string_view text, std::string& fault) { return Parse(text, out, fault); });
}

}  // namespace ff

// No text on screen without its three languages: in every scene, with every
// panel a player can open, in English, Turkish and Filipino, each text with
// letters in it is the text of an entry of assets/texts/ (or an item's name or
// description, a shopkeeper's greeting, a name) in the language shown. A text
// with no entry, or one left in another language after the switch, fails with
// the text, the object that shows it and where.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/SceneIds.h"
#include "engine/core/Screen.h"
#include "tests/texts/KnownTexts.h"
#include "tests/texts/TextsTour.h"

namespace ff::texttest {
namespace {

class EveryShownText : public ::testing::TestWithParam<int> {};

// A text shown where it has no entry in the language of the moment, over all the runs of a scene.
struct Missing {
    std::set<int> languages;  // the languages it showed in without being theirs
    std::set<Way> ways;       // begun in the language, switched to it
    std::string path;         // where it showed first
    std::string where;        // the stop it showed at first
    int places = 0;           // how many objects and stops showed it
};

std::string Languages(const std::set<int>& languages) {
    std::string names;
    for (int language : languages) names += (names.empty() ? "" : ", ") + std::string(LanguageName(language));
    return names;
}

TEST_P(EveryShownText, IsAnEntryOfTheTextsInTheLanguageShown) {
    const int scene = GetParam();
    const KnownTexts known;
    std::map<std::string, Missing> missing;  // by the text shown
    for (int language = 0; language < 3; ++language)
        for (Way way : {Way::Saved, Way::Switched}) {
            TextsRun run(scene, {1280, 720}, language, way);
            int looked = 0;
            run.Tour([&](const Stop& stop) {
                for (const Shown& shown : ShownTexts()) {
                    ++looked;
                    if (known.Accepts(shown.label->text, language)) continue;
                    Missing& m = missing[shown.label->text];
                    m.languages.insert(language);
                    m.ways.insert(way);
                    if (m.places++ == 0) {
                        m.path = shown.path;
                        m.where = stop.Where();
                    }
                }
            });
            EXPECT_GT(looked, 0) << SceneName(scene) << " shows no text";
        }
    // One line a text: with no entry at all, or an entry of another language left on screen.
    for (const auto& [text, m] : missing) {
        std::vector<int> its = known.LanguagesOf(text);
        std::ostringstream line;
        line << "\"" << text << "\" ";
        if (its.empty())
            line << "has no entry of the texts";
        else
            line << "is the " << Languages({its.begin(), its.end()}) << " text, shown in "
                 << Languages(m.languages) << (m.ways.count(Way::Saved) ? "" : " after a switch only");
        line << ": " << m.path << " at " << m.where;
        if (m.places > 1) line << " and " << m.places - 1 << " more places";
        ADD_FAILURE() << line.str();
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, EveryShownText,
                         ::testing::Values(kLoaderScene, kFarmScene, kTownScene, kTutorialScene,
                                           kFirstRunScene),
                         SceneCaseName);

}  // namespace
}  // namespace ff::texttest

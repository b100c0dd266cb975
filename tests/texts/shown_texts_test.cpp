// No text on screen without its three languages: in every scene, with every
// panel a player can open, in English, Turkish and Filipino, each text with
// letters in it is the text of an entry of assets/texts/ (or an item's name or
// description, a shopkeeper's greeting, a name) in the language shown. A text
// with no entry, or one left in another language after the switch, fails with
// the text, the object that shows it and where.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "common/SceneIds.h"
#include "engine/core/Screen.h"
#include "tests/texts/KnownTexts.h"
#include "tests/texts/TextsTour.h"

namespace ff::texttest {
namespace {

struct Missing {
    std::string path;   // where it showed first
    std::string where;  // the stop it showed at first
    int places = 0;     // how many objects and stops showed it
};

class EveryShownText : public ::testing::TestWithParam<int> {};

TEST_P(EveryShownText, IsAnEntryOfTheTextsInTheLanguageShown) {
    const int scene = GetParam();
    for (int language = 0; language < 3; ++language)
        for (Way way : {Way::Saved, Way::Switched}) {
            TextsRun run(scene, {1280, 720}, language, way);
            const KnownTexts known;
            std::map<std::string, Missing> missing;  // by the text shown
            int looked = 0;
            run.Tour([&](const Stop& stop) {
                for (const Shown& shown : ShownTexts()) {
                    ++looked;
                    if (known.Accepts(shown.label->text, language)) continue;
                    Missing& m = missing[shown.label->text];
                    if (m.places++ == 0) {
                        m.path = shown.path;
                        m.where = stop.Where();
                    }
                }
            });
            EXPECT_GT(looked, 0) << SceneName(scene) << " shows no text";
            for (const auto& [text, m] : missing) {
                std::ostringstream also;
                for (int other : known.LanguagesOf(text))
                    also << (also.tellp() ? " and " : "") << LanguageName(other);
                ADD_FAILURE() << "\"" << text << "\" has no " << LanguageName(language) << " text"
                              << (also.tellp() ? " (it is the " + also.str() + " one)" : " (no entry at all)")
                              << ": " << m.path << " at " << m.where
                              << (m.places > 1 ? " and " + std::to_string(m.places - 1) + " more places"
                                               : "");
            }
        }
}

INSTANTIATE_TEST_SUITE_P(Scenes, EveryShownText,
                         ::testing::Values(kLoaderScene, kFarmScene, kTownScene, kTutorialScene,
                                           kFirstRunScene),
                         SceneCaseName);

}  // namespace
}  // namespace ff::texttest

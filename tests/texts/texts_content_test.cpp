// The text files are checked when the game starts: the shipped ones load whole,
// and a bad one stops the start with a message naming the file and the entry.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/Texts.h"
#include "scenes/GameContent.h"
#include "tests/ScratchFolder.h"
#include "tests/ShippedAssets.h"

namespace ff {
namespace {

// The game's table is put back after each test, whatever the test loaded.
class TextFiles : public ::testing::Test {
   protected:
    void SetUp() override {
        // Content() loads the game's table, so it has to run before the copy; otherwise kept_
        // could hold a table not yet filled, and TearDown would put that back.
        Content();
        kept_ = TextTable::All();
    }
    void TearDown() override {
        TextTable::Clear();
        for (TextEntry& entry : kept_) TextTable::Add(std::move(entry));
    }

   private:
    std::vector<TextEntry> kept_;
};

TEST_F(TextFiles, TheShippedOnesLoadWithEveryEntryInThreeLanguages) {
    std::string error;
    // The table is not cleared first and already holds the game's texts, so a load has to replace
    // them rather than refuse each English text as a duplicate.
    ASSERT_TRUE(TextTable::LoadFolder(fftest::kShippedAssetFolder + "/texts", error)) << error;
    EXPECT_GT(TextTable::All().size(), 50u);
    for (const char* english : {"Lv {0}", "Progress can't be saved: {0}", "Opens at a higher level"})
        EXPECT_NE(TextTable::Find(english), nullptr) << english;
    // Tr hands back the pattern with {0} still in it; putting the number in is a separate step.
    EXPECT_EQ(Tr("Lv {0}", 1), "Sv. {0}");
    EXPECT_EQ(Tr("Opens at a higher level", 2), "Magbubukas sa mas mataas na antas");
}

struct BadFiles {
    // Becomes the test's name, so it must be unique and made of letters, digits and underscores.
    const char* name;
    const char* first;   // a.json
    const char* second;  // b.json
    // A part of the error to be found, beginning with the name of the file at fault.
    const char* message;
};

// WithParamInterface adds only the parameter; TestWithParam would bring in a second
// ::testing::Test base beside the one from TextFiles.
class ABadTextFile : public TextFiles, public ::testing::WithParamInterface<BadFiles> {};

TEST_P(ABadTextFile, StopsTheLoadNamingTheFileAndTheEntry) {
    fftest::ScratchFolder scratch;
    scratch.Write("a.json", GetParam().first);
    scratch.Write("b.json", GetParam().second);
    // Were this read as well, its own error could take the place of the one expected.
    scratch.Write("README.md", "not a text file, and not read");
    std::string error;
    EXPECT_FALSE(TextTable::LoadFolder(scratch.Path(), error));
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

constexpr const char* kGood = R"([{"en": "Sell", "tr": "Sat", "fil": "Ibenta"}])";

// The number in texts[n] counts from 0 within its own file: "Sell" is the second entry of b.json,
// hence texts[1]. Duplicates are judged by the English alone, as the Turkish and Filipino differ
// there. Placeholders must match both ways: "Seviye" fails for dropping the {0} of "Lv {0}", and
// "Antas {1}" for adding one that "Level" lacks.
INSTANTIATE_TEST_SUITE_P(
    Faults, ABadTextFile,
    ::testing::Values(BadFiles{"TheSameEnglishInTwoFiles", kGood,
                               R"([{"en": "Back", "tr": "Geri", "fil": "Bumalik"},
                   {"en": "Sell", "tr": "Satış", "fil": "Benta"}])",
                               "b.json: texts[1]: \"Sell\" has an entry already"},
                      BadFiles{"ALanguageMissing", kGood, R"([{"en": "Back", "tr": "Geri"}])",
                               "b.json: texts[0]: no \"fil\""},
                      BadFiles{"ALanguageEmpty", R"([{"en": "Back", "tr": "", "fil": "Bumalik"}])", kGood,
                               "a.json: texts[0]: \"tr\" must be a text"},
                      BadFiles{"ALanguageTheGameHasNot", kGood,
                               R"([{"en": "Back", "tr": "Geri", "fil": "Bumalik", "de": "Zurück"}])",
                               "b.json: texts[0]: \"de\" is not one of the game's languages"},
                      BadFiles{"NotAList", kGood, R"({"en": "Back"})", "b.json: must be an array of texts"},
                      BadFiles{"ANumberLostInTranslation", kGood,
                               R"([{"en": "Lv {0}", "tr": "Seviye", "fil": "Antas {0}"}])",
                               "b.json: texts[0]: \"tr\" does not put in the numbers \"Lv {0}\" does"},
                      BadFiles{"ANumberTheEnglishHasNot", kGood,
                               R"([{"en": "Level", "tr": "Seviye", "fil": "Antas {1}"}])",
                               "b.json: texts[0]: \"fil\" does not put in the numbers \"Level\" does"}),
    [](const ::testing::TestParamInfo<BadFiles>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace ff

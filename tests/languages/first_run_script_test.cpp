// A new player's first screen through the real game and the headless runner:
// they choose Turkish and the third look, read the help forward and back and
// close it, and start the tutorial, which opens in Turkish with the look kept.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common/SceneIds.h"
#include "tests/GameScript.h"
#include "tests/ScratchFolder.h"

namespace ff {
namespace {

using nlohmann::json;

json ControlText(const json& dump, const std::string& control) {
    for (const json& c : dump["ui"])
        if (c["name"] == control) return c["text"];
    return "<not shown>";
}

TEST(FirstRunScript, ChooseTurkishAndALookReadTheHelpBothWaysThenStartTheTutorial) {
    fftest::ScratchFolder scratch;
    const std::string data = scratch / "phone";
    const std::string script =
        "frames 40\ndump\n"                                                                           // 0
        "press Lang1\npress Skin2\npress Help\nframes 2\npress Next\npress Next\npress Back\ndump\n"  // 1
        "press Back\npress Back\nframes 1\ndump\n"                                                    // 2
        "press Start\nframes 2\ndump\n";                                                              // 3
    std::vector<json> dumps = fftest::RunGameScriptIn(data, script, "first-run", "--size 1280x720");
    ASSERT_EQ(dumps.size(), 4u);

    // 0. A first start: the first-run screen, in English.
    EXPECT_EQ(dumps[0]["scene"], kFirstRunScene);
    EXPECT_EQ(dumps[0]["Diller"]["DIL"], 0);
    EXPECT_EQ(dumps[0]["Diller"]["SecimEkrani"], "Select a Character!");
    EXPECT_EQ(ControlText(dumps[0], "Help"), "Help");

    // 1. In Turkish, the second help page up: the tools' text and their button, drawn.
    const json& reading = dumps[1];
    EXPECT_EQ(reading["Diller"]["DIL"], 1);
    EXPECT_EQ(reading["Diller"]["SecimEkrani"], "Bir Karakter Seç!");
    EXPECT_EQ(reading["ButtonTutorial"]["shown"], true);
    EXPECT_EQ(reading["ButtonTutorial"]["kacinci"], 1);
    EXPECT_EQ(reading["ButtonTutorial"]["text"], "Bu buton aletlerinizi açar");
    EXPECT_EQ(reading["ButtonTutorial"]["button"], "Aletler");
    EXPECT_EQ(reading["ButtonTutorial"]["start"], "OYUNU BAŞLAT");
    EXPECT_EQ(ControlText(reading, "Next"), "İleri");
    EXPECT_EQ(ControlText(reading, "Lang1"), "<not shown>") << "the help covers the screen";

    // 2. Back past the first page: the help is gone, the screen is in Turkish.
    const json& closed = dumps[2];
    EXPECT_EQ(closed["ButtonTutorial"]["shown"], false);
    EXPECT_EQ(closed["ButtonTutorial"]["kacinci"], 0);
    EXPECT_EQ(ControlText(closed, "Help"), "Yardım");
    EXPECT_EQ(ControlText(closed, "Lang1"), "Türkçe") << "a language's name is its own";
    EXPECT_EQ(ControlText(closed, "Lang0"), "English");

    // 3. The tutorial, in the language chosen, and the look stored for the farmer.
    EXPECT_EQ(dumps[3]["scene"], kTutorialScene);
    EXPECT_EQ(dumps[3]["Diller"]["DIL"], 1);
    json preferences = json::parse(std::ifstream(data + "/preferences.json"), nullptr, false);
    EXPECT_EQ(preferences.value("SkinCode", -1), 2) << preferences.dump();
}

}  // namespace
}  // namespace ff

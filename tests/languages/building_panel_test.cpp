// A building's panels in the player's language: each part of the panel fills
// its texts when it is shown (DilDegistirici, by `nerde`), the building's name
// and description from its item's own three texts and the fixed words from
// the text table; and the question the panel asks before storing the building.
#include <gtest/gtest.h>

#include <array>
#include <map>

#include "buildings/BuildingScript.h"
#include "buildings/BuildingTemplates.h"
#include "buildings/DilDegistirici.h"
#include "common/Diller.h"
#include "scenes/GameContent.h"
#include "tests/economy/EconomyTestKit.h"

namespace economytest {
namespace {

using ff::DilDegistirici;
using Texts = std::array<const char*, 3>;  // English, Turkish, Filipino

// The language number in Diller::DIL indexes these arrays: 0 English, 1 Turkish, 2 Filipino. The
// name and the description reach the panel through the item that Press() builds, so their wording
// is free.
const Texts kName = {"Cider Press", "Elma Presi", "Pigaan ng Mansanas"};
const Texts kDescription = {"Presses apples.", "Elmaları sıkar.", "Pumipiga ng mansanas."};
// From here on the tests feed nothing in: these strings are compared letter for letter with what
// the panel shows, down to the space before the question mark in "Store the building ?". Reword
// the table and these must follow.
const Texts kNextLevel = {"Next Level For:", "Sonraki Seviye İçin:", "Para sa Susunod na Antas:"};
const Texts kNotEnoughGold = {"Not enough gold for upgrade!", "Yükseltme için yeterli altın yok!",
                              "Hindi sapat na ginto para mag-upgrade!"};
const Texts kNoSpace = {"Not enough space in inventory!", "Envanterde yeterli alan yok!",
                        "Walang sapat na espasyo sa imbentaryo!"};
const Texts kStoreQuestion = {"Store the building ?", "Binayı depola?", "Itabi ang gusali?"};

// All three languages get different texts, so a label filled in the wrong language fails its
// comparison instead of passing by chance.
ff::Building Press() {
    ff::Building press = Goods<ff::Building>(5, "cider_press", 1);
    press.ItemName = kName[0];
    press.ItemNameTR = kName[1];
    press.ItemNameFL = kName[2];
    press.ItemDescription = kDescription[0];
    press.ItemDescriptionTR = kDescription[1];
    press.ItemDescriptionFL = kDescription[2];
    return press;
}

class BuildingPanelTest : public EconomyTest {
   protected:
    // A reference to the catalogue's own item, not a copy, because the storing test compares the
    // address found in the inventory slot with &press.
    const ff::Building& press = catalogue.Add(Press());

    void SetUp() override {
        EconomyTest::SetUp();
        ASSERT_TRUE(ff::Content().loaded);  // the text table with it
    }
    // DIL is static and outlives the fixture; without the reset, a test that sets no language
    // would run in the one the test before it chose.
    void TearDown() override { ff::Diller::DIL = 0; }

    // A label that isn't found gives a text such as "<no Name>", so the comparison fails with a
    // readable message.
    static std::string TextOf(engine::GameObject& holder, const char* label) {
        engine::GameObject* object = holder.FindChild(label);
        return object ? object->GetComponent<engine::Text>()->text : std::string("<no ") + label + ">";
    }
};

// ---- every part of the real panel ----------------------------------------------------------

class RealPanelTest : public BuildingPanelTest, public ::testing::WithParamInterface<int> {
   protected:
    engine::GameObject* panel = nullptr;
    // A handle rather than a pointer, since the storing test asks about the building after it is
    // destroyed. `panel` is a plain pointer into the same object and must not be used past that
    // moment.
    engine::ObjectHandle building;

    void SetUp() override {
        BuildingPanelTest::SetUp();
        // The name given here equals kName[0], so it is the Turkish and Filipino runs that prove
        // the label takes its text from the item.
        const ff::BuildingKind kind{2, "Cider Press", &press, "juicer"};
        engine.world.BeginCreation();
        engine::GameObject& made = engine.world.Instantiate(
            ff::BuildingTemplate(kind, {}, nullptr), glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        engine.world.EndCreation();
        building = made.Handle();
        panel = made.FindChild("Panel");
        Frames(1);
    }

    // The panel itself has to be active already, or the part stays out of sight and counts as not
    // shown.
    void Show(const char* part) {
        panel->FindChild(part)->SetActive(true);
        Frames(1);
    }
    // Inside this fixture the name hides the free function Press() that makes the item. The click
    // goes straight to the button, with no tap looked up on screen.
    void Press(const char* control) {
        panel->FindChild(control)->GetComponent<engine::Button>()->Click();
        Frames(1);
    }
};

TEST_P(RealPanelTest, EachPartFillsItsTextsInTheLanguageWhenShown) {
    const int language = GetParam();
    const auto l = static_cast<std::size_t>(language);
    // Set before the panel is shown, because showing is what fills the texts.
    ff::Diller::DIL = language;
    panel->SetActive(true);
    Frames(1);
    EXPECT_EQ(TextOf(*panel, "Name"), kName[l]);
    EXPECT_EQ(TextOf(*panel, "NextLevelCaption"), kNextLevel[l]);
    Show("NotEnoughGoldError");
    // Both warnings have a child called "Text", so the search starts at the warning; from the
    // panel it could find the other one's.
    EXPECT_EQ(TextOf(*panel->FindChild("NotEnoughGoldError"), "Text"), kNotEnoughGold[l]);
    Show("NoSpaceError");
    EXPECT_EQ(TextOf(*panel->FindChild("NoSpaceError"), "Text"), kNoSpace[l]);
    Press("Store");
    engine::GameObject& question = *panel->FindChild("StorePanel");
    ASSERT_TRUE(question.ActiveSelf()) << "Store asks first";
    EXPECT_EQ(TextOf(question, "StoreName"), kName[l]);
    EXPECT_EQ(TextOf(question, "StoreDesc"), kStoreQuestion[l]);
}

INSTANTIATE_TEST_SUITE_P(Languages, RealPanelTest, ::testing::Values(0, 1, 2),
                         [](const ::testing::TestParamInfo<int>& p) {
                             // The parameter indexes this list directly: a fourth language needs a
                             // name here and a fourth entry in every Texts array.
                             return std::string(std::array{"English", "Turkish", "Filipino"}[p.param]);
                         });

// TEST_F on a fixture that also has parameters: it runs once, without one, so neither this test
// nor SetUp may call GetParam().
TEST_F(RealPanelTest, ShownAgainAfterASwitchItFollowsTheNewLanguage) {
    ff::Diller::DIL = 1;
    panel->SetActive(true);
    Frames(1);
    panel->SetActive(false);
    // Switched while the panel is hidden. Texts filled just once would still read "Elma Presi" at
    // the second showing.
    ff::Diller::DIL = 2;
    panel->SetActive(true);
    Frames(1);
    EXPECT_EQ(TextOf(*panel, "Name"), kName[2]);
    EXPECT_EQ(TextOf(*panel, "NextLevelCaption"), kNextLevel[2]);
}

TEST_F(RealPanelTest, StoringHappensOnlyOnTheAnswerYes) {
    panel->SetActive(true);
    Frames(1);
    Press("Store");
    Press("StoreNo");
    EXPECT_FALSE(panel->FindChild("StorePanel")->ActiveSelf());
    EXPECT_EQ(SlotAt(0).item, nullptr) << "not stored";
    EXPECT_TRUE(panel->ActiveSelf());

    Press("Store");
    Press("StoreYes");
    // The item is in the slot right after the answer, while the building itself gets up to 60 more
    // frames to disappear.
    EXPECT_EQ(SlotAt(0).item, &press);
    Frames(60);
    EXPECT_FALSE(building.Alive()) << "it shrank away";
}

TEST_F(RealPanelTest, EachShowingOfThePanelStartsWithoutTheQuestion) {
    panel->SetActive(true);
    Frames(1);
    Press("Store");
    // Hiding the panel leaves the question's own active flag as it was, so the panel has to clear
    // it; that is why ActiveSelf is checked at the end.
    panel->SetActive(false);  // another tap elsewhere
    panel->SetActive(true);
    Frames(1);
    EXPECT_FALSE(panel->FindChild("StorePanel")->ActiveSelf());
}

TEST_F(RealPanelTest, ARefusedStoreTakesTheQuestionAwaySoItsWarningIsSeen) {
    // Carrots take every slot, leaving the press no room, so the answer yes must end in the
    // warning with the building still standing.
    for (int i = 0; i < ff::kSlotCount; ++i) Fill(i, carrot, 10, true);
    panel->SetActive(true);
    Frames(1);
    Press("Store");
    Press("StoreYes");
    EXPECT_FALSE(panel->FindChild("StorePanel")->ActiveSelf());
    EXPECT_TRUE(panel->FindChild("NoSpaceError")->ActiveSelf());
    EXPECT_TRUE(building.Alive());
}

// ---- what each `nerde` fills ----------------------------------------------------------------

constexpr const char* kUntouched = "untouched";

struct NerdeCase {
    const char* name;
    int nerde;
    int language;
    std::map<std::string, std::string> filled;  // label → text; every other label stays untouched
    // GoogleTest calls this to print a case by its name in its messages instead of dumping the
    // struct's bytes.
    friend void PrintTo(const NerdeCase& c, std::ostream* os) { *os << c.name; }
};

class NerdeTest : public BuildingPanelTest, public ::testing::WithParamInterface<NerdeCase> {};

// A bare tree, Building over Panel over Part, stands in for the real template. Nothing hands the
// item to the texts; the hierarchy is the one link set up between them and the building.
TEST_P(NerdeTest, FillsOnlyItsOwnLabelsWhenItsObjectIsShown) {
    engine::World& world = engine.world;
    world.BeginCreation();
    engine::GameObject& building = world.CreateObject("Building");
    building.AddComponent<ff::BuildingScript>().buildingItem = &press;
    engine::GameObject& canvas = world.CreateObject("Panel", &building.transform());
    engine::GameObject& part = world.CreateObject("Part", &canvas.transform());
    auto& texts = part.AddComponent<DilDegistirici>();
    texts.nerde = GetParam().nerde;
    // Pairs each label's object name with the member that refers to it, so one table serves both
    // to wire the labels and to check them. The names are also the keys of `filled`.
    const std::pair<const char*, engine::Ref<engine::Text> DilDegistirici::*> labels[] = {
        {"isim", &DilDegistirici::isim},
        {"Desc", &DilDegistirici::Desc},
        {"DescName", &DilDegistirici::DescName},
        {"LevelUPName", &DilDegistirici::LevelUPName},
        {"LevelUpDesc", &DilDegistirici::LevelUpDesc},
        {"NotEnoughGoldName", &DilDegistirici::NotEnoughGoldName},
        {"NotEnoughGoldDesc", &DilDegistirici::NotEnoughGoldDesc},
        {"NotEnoughSpaceName", &DilDegistirici::NotEnoughSpaceName},
        {"NotEnoughSpaceDesc", &DilDegistirici::NotEnoughSpaceDesc},
        {"StoreName", &DilDegistirici::StoreName},
        {"StoreDesc", &DilDegistirici::StoreDesc}};
    for (const auto& [name, field] : labels) {
        auto& label = world.CreateObject(name, &part.transform()).AddComponent<engine::Text>();
        // A marker unlike any expected text, which tells a label left alone from one that was
        // filled or emptied.
        label.text = kUntouched;
        texts.*field = &label;
    }
    // Hidden until the language is set, so that the SetActive(true) below is the showing under
    // test. No frame is stepped after it: the texts must be filled by the time it returns.
    part.SetActive(false);
    world.EndCreation();
    Frames(1);

    ff::Diller::DIL = GetParam().language;
    part.SetActive(true);
    for (const auto& [name, field] : labels) {
        // A label missing from the map must still hold the marker. For NameInTurkish, "isim" must
        // read "Elma Presi" and the other ten labels "untouched".
        auto filled = GetParam().filled.find(name);
        EXPECT_EQ((texts.*field)->text, filled == GetParam().filled.end() ? kUntouched : filled->second)
            << name;
    }
}

// Panel numbers 0 to 5 each have a case that fills something. The last three expect no change at
// all: number 6, and languages 3 and -1, which lie outside the three texts.
INSTANTIATE_TEST_SUITE_P(
    Panels, NerdeTest,
    ::testing::Values(
        NerdeCase{"NameInTurkish", 0, 1, {{"isim", kName[1]}}},
        NerdeCase{"InfoInFilipino", 1, 2, {{"DescName", kName[2]}, {"Desc", kDescription[2]}}},
        NerdeCase{"InfoInEnglish", 1, 0, {{"DescName", kName[0]}, {"Desc", kDescription[0]}}},
        NerdeCase{"LevelUpInTurkish", 2, 1, {{"LevelUPName", kName[1]}, {"LevelUpDesc", kNextLevel[1]}}},
        NerdeCase{"NotEnoughGoldInFilipino",
                  3,
                  2,
                  {{"NotEnoughGoldName", kName[2]}, {"NotEnoughGoldDesc", kNotEnoughGold[2]}}},
        NerdeCase{"NotEnoughSpaceInTurkish",
                  4,
                  1,
                  {{"NotEnoughSpaceName", kName[1]}, {"NotEnoughSpaceDesc", kNoSpace[1]}}},
        NerdeCase{"StoreInFilipino", 5, 2, {{"StoreName", kName[2]}, {"StoreDesc", kStoreQuestion[2]}}},
        NerdeCase{"APanelNumberBeyondFive", 6, 1, {}}, NerdeCase{"ALanguageThatIsNone", 5, 3, {}},
        NerdeCase{"ANegativeLanguage", 2, -1, {}}),
    [](const ::testing::TestParamInfo<NerdeCase>& p) { return std::string(p.param.name); });

TEST_F(BuildingPanelTest, ABuildingWithoutAnItemKeepsTheNamesItsPanelWasMadeWith) {
    engine::World& world = engine.world;
    world.BeginCreation();
    engine::GameObject& building = world.CreateObject("Shed");
    building.AddComponent<ff::BuildingScript>();  // the shops never sell it
    engine::GameObject& part = world.CreateObject("Part", &building.transform());
    auto& texts = part.AddComponent<DilDegistirici>();
    texts.nerde = 5;
    auto& name = world.CreateObject("StoreName", &part.transform()).AddComponent<engine::Text>();
    name.text = "Storage Shed";
    texts.StoreName = &name;
    world.EndCreation();
    ff::Diller::DIL = 1;
    // The part was created shown, so it is hidden first to make the next line a fresh showing, now
    // in Turkish.
    part.SetActive(false);
    part.SetActive(true);
    EXPECT_EQ(name.text, "Storage Shed");
}

}  // namespace
}  // namespace economytest

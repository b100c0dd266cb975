// The town in the player's language: a town begun with the language saved in
// the settings shows its shops, the shopkeepers' answers and the shops'
// warnings in that language from the start, and a switch in the town refills
// them all and has every shopkeeper offer help in the new language. The shops'
// product names are their items' own names, as the table below has them (in
// Filipino the sapling shop names only the apple sapling in Filipino, and the
// building shop keeps the English names).
#include <array>
#include <vector>

#include "economy/MarketScripti.h"
#include "guidance/NPCScript.h"
#include "scenes/GameContent.h"
#include "scenes/MarketScene.h"
#include "tests/languages/LanguageTestKit.h"

namespace ff::test {
namespace {

using Names = std::array<const char*, 3>;  // English, Turkish, Filipino

struct ShopNames {
    const char* panel;
    std::vector<Names> products;  // in the order of the panel
};

const std::vector<ShopNames> kShops = {
    {"SeedShop",
     {{"Wheat Seeds", "Buğday Tohumu", "Mga Buto ng Trigo"},
      {"Carrot Seeds", "Havuç Tohumu", "Mga Buto ng Karot"},
      {"Corn Seeds", "Mısır Tohumu", "Mga Buto ng Mais"},
      {"Cabbage Seeds", "Lahana Tohumu", "Mga buto ng repolyo"},
      {"Cucumber Seeds", "Salatalık Tohumu", "Mga Buto ng Pipino"},
      {"Pea Seeds", "Bezelye Tohumu", "Mga Buto ng Gisantes"},
      {"Eggplant Seeds", "Patlıcan Tohumu", "Mga Buto ng Talong"},
      {"Pepper Seeds", "Biber Tohumu", "Mga Buto ng Paminta"},
      {"Potato Seeds", "Patates Tohumu", "Mga buto ng patatas"},
      {"Tomato Seeds", "Domates Tohumu", "Mga buto ng kamatis"}}},
    {"SaplingShop",
     {{"Apple Sapling", "Elma Fidanı", "Punla ng Mansanas"},
      {"Orange Sapling", "Portakal Fidanı", "Orange Sapling"},
      {"Pear Sapling", "Armut Fidanı", "Pear Sapling"},
      {"Peach Sapling", "Şeftali Fidanı", "Peach Sapling"}}},
    {"BuildingShop",
     {{"Cannery", "Konserveci", "Cannery"},
      {"Popcorner", "Patlamış Mısırcı", "Popcorner"},
      {"Juicer", "Meyve Suyu Sıkıcı", "Juicer"},
      {"Loom", "Dokumacı", "Loom"},
      {"Fermenter", "Yoğurtçu", "Fermenter"},
      {"Windmill", "Yel Değirmeni", "Windmill"}}},
    {"AnimalShop",
     {{"Chicken Coop", "Tavuk Kümesi", "Kulungan ng Manok"},
      {"Sheep Pen", "Koyun Ağılı", "Kulungan ng Tupa"},
      {"Cow Barn", "İnek Ahırı", "Barn ng Baka"}}},
};

const Names kShopAnswer = {"Shop", "Mağaza", "Mamili"};
const Names kLeaveAnswer = {"Leave", "Ayrıl", "Umalis"};
const Names kInventoryFull = {"Inventory is full!", "Sırt çantan dolu!", "Puno na ang imbentaryo!"};
const Names kNotEnoughGold = {"Not enough gold!", "Yeterince altının yok!", "Hindi sapat na ginto!"};
const Names kHelpOffer = {"How can I help you?", "Sana nasıl yardımcı olabilirim?",
                          "Paano kita matutulungan?"};

class TownLanguageTest : public LanguageTest {
   protected:
    // The town begun as the app would begin it with the settings saved in `language`.
    void StartTheTownIn(int language) {
        SettingsData settings;
        settings.Language = language;
        ASSERT_TRUE(SaveSingle(folder, std::optional<SettingsData>(settings)));
        Start(kTownScene);
        Frames(2);
    }

    std::vector<NPCScript*> Shopkeepers() {
        std::vector<NPCScript*> npcs;
        engine->world.ForEachObject([&](engine::GameObject& o) {
            if (auto* npc = o.GetComponent<NPCScript>()) npcs.push_back(npc);
        });
        return npcs;
    }

    // Each shopkeeper's dialogue up with its answers, as once it has typed its message.
    void ShowTheAnswers() {
        for (NPCScript* npc : Shopkeepers())
            for (engine::ObjectHandle shown : {npc->AraCanvas, npc->Answers}) shown.Get()->SetActive(true);
        Frames(1);
    }

    // Each shop opened in turn, its warnings up, and what it shows then.
    void ExpectTheShopsIn(int language) {
        const auto l = static_cast<std::size_t>(language);
        for (const ShopNames& shop : kShops) {
            engine::GameObject& panel = *ShopPanel(shop.panel);
            OpenShop(panel);
            for (const char* warning : {"Doldu", "AltinYok"}) panel.FindChild(warning)->SetActive(true);
            Frames(1);
            for (std::size_t i = 0; i < shop.products.size(); ++i)
                EXPECT_EQ(TextUnder(*panel.FindChild("Product" + std::to_string(i)), "Name"),
                          shop.products[i][l])
                    << shop.panel << " product " << i;
            // The chosen product is named in the info box too (while every product of a shop waits for a
            // higher level, none is chosen).
            if (int chosen = panel.GetComponent<MarketScripti>()->FirstOpenProduct(); chosen >= 0) {
                EXPECT_EQ(TextUnder(panel, "InfoName"), shop.products[static_cast<std::size_t>(chosen)][l])
                    << shop.panel;
            }
            EXPECT_EQ(TextUnder(*panel.FindChild("Doldu"), "Text"), kInventoryFull[l]) << shop.panel;
            EXPECT_EQ(TextUnder(*panel.FindChild("AltinYok"), "Text"), kNotEnoughGold[l]) << shop.panel;
            panel.SetActive(false);
        }
    }

    void ExpectTheAnswersIn(int language) {
        const auto l = static_cast<std::size_t>(language);
        for (NPCScript* npc : Shopkeepers()) {
            engine::GameObject& answers = *npc->Answers.Get();
            EXPECT_EQ(TextUnder(*answers.FindChild("Shop"), "Caption"), kShopAnswer[l])
                << npc->gameObject().Name();
            EXPECT_EQ(TextUnder(*answers.FindChild("Leave"), "Caption"), kLeaveAnswer[l])
                << npc->gameObject().Name();
        }
    }
};

TEST_F(TownLanguageTest, ATownBegunInTurkishShowsTurkishShopsAnswersWarningsAndGreetings) {
    StartTheTownIn(1);
    EXPECT_EQ(Diller::DIL, 1);
    ShowTheAnswers();
    ExpectTheAnswersIn(1);
    ExpectTheShopsIn(1);
    ASSERT_EQ(Shopkeepers().size(), Content().shopkeepers.size());
    for (const ShopkeeperContent& shopkeeper : Content().shopkeepers)
        EXPECT_EQ(engine->world.Find(shopkeeper.name)->GetComponent<NPCScript>()->message,
                  shopkeeper.greeting[1])
            << shopkeeper.name << " greets in its own words";
}

class TownSwitchTest : public TownLanguageTest, public ::testing::WithParamInterface<int> {};

TEST_P(TownSwitchTest, RefillsTheShopsAnswersAndWarningsAndEveryShopkeeperOffersHelp) {
    StartTheTownIn(1);  // begun in another language, so every text has to change
    ShowTheAnswers();
    const int language = GetParam();
    Diller::ChangeLanguage(language);
    ExpectTheAnswersIn(language);
    ExpectTheShopsIn(language);
    for (NPCScript* npc : Shopkeepers())
        EXPECT_EQ(npc->message, kHelpOffer[static_cast<std::size_t>(language)]) << npc->gameObject().Name();
}

INSTANTIATE_TEST_SUITE_P(Languages, TownSwitchTest, ::testing::Values(0, 2),
                         [](const ::testing::TestParamInfo<int>& p) {
                             return std::string(p.param == 0 ? "ToEnglish" : "ToFilipino");
                         });

TEST_F(TownLanguageTest, AnIndexThatIsNoLanguageLeavesTheShopkeepersMessages) {
    StartTheTownIn(2);
    std::vector<std::string> before;
    for (NPCScript* npc : Shopkeepers()) before.push_back(npc->message);
    Diller::ChangeLanguage(9);
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(Shopkeepers()[i]->message, before[i]);
}

}  // namespace
}  // namespace ff::test

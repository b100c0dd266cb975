// Texts the game writes itself, after the panel that shows them is made, read
// in the player's language whether the scene began in it or switched to it:
// the message of saves that fail (with the system's reason in that language),
// the sword button's "Back", a building's name on its panel (also of one no
// shop sells) and on its machine's panel, a level lock's level, and a shop's
// "Opens at a higher level".
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <tuple>

#include "buildings/BuildingScript.h"
#include "buildings/Processor.h"
#include "buildings/ProcessorPanel.h"
#include "common/SceneIds.h"
#include "common/Texts.h"
#include "common/Toast.h"
#include "common/WorldRegistry.h"
#include "economy/OnLevelUp.h"
#include "economy/UnlockerScript.h"
#include "engine/ui/UiControls.h"
#include "scenes/MarketScene.h"
#include "tests/texts/TextsTour.h"

namespace ff::texttest {
namespace {

struct Written {
    const char* savesFail;
    const char* back;
    const char* sword;
    const char* juicer;
    const char* shed;
    const char* lock;  // with the level in {0}
    const char* allLocked;
};

constexpr Written kByLanguage[] = {
    {"Progress can't be saved: Not a directory", "Back", "Sword", "Juicer", "Storage Shed", "Lv {0}",
     "Opens at a higher level"},
    {"İlerleme kaydedilemiyor: Klasör değil", "Geri", "Kılıç", "Meyve Suyu Sıkıcı", "Ambar", "Sv. {0}",
     "Daha yüksek seviyede açılır"},
    {"Hindi ma-save ang progreso: Hindi ito folder", "Bumalik", "Espada", "Juicer", "Bodega", "Antas {0}",
     "Magbubukas sa mas mataas na antas"},
};

using Case = std::tuple<int, Way>;

class WrittenTexts : public ::testing::TestWithParam<Case> {
   protected:
    int Language() const { return std::get<0>(GetParam()); }
    const Written& Expected() const { return kByLanguage[Language()]; }
    TextsRun Run(int scene) { return TextsRun(scene, {1280, 720}, Language(), std::get<1>(GetParam())); }

    // The text of the shown object `name`, or of its "Caption" when it is a button.
    static std::string TextOf(engine::Engine& engine, const std::string& name) {
        engine::GameObject* object = engine.world.Find(name);
        if (object && !object->GetComponent<engine::Text>()) object = object->FindChild("Caption");
        auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "(nothing shown named " + name + ")";
    }
};

// The label of the panel of the building of `binaKodu`, shown as a tap shows it.
const engine::Text* NameOnPanel(int binaKodu) {
    for (engine::ObjectHandle handle : WorldRegistry::binalar)
        if (engine::GameObject* building = handle.Get())
            if (auto* script = building->GetComponent<BuildingScript>();
                script && script->binaKodu == binaKodu)
                if (engine::GameObject* panel = script->BuildingInfo.Get()) {
                    panel->SetActive(true);
                    engine::GameObject* name = panel->FindChild("Name");
                    return name ? name->GetComponent<engine::Text>() : nullptr;
                }
    return nullptr;
}

TEST_P(WrittenTexts, OnTheFarm) {
    TextsRun run = Run(kFarmScene);
    engine::Engine& engine = run.Engine();
    run.FailTheNextSave();
    ASSERT_NE(Toast::Current(), nullptr);
    EXPECT_EQ(*Toast::Current(), Expected().savesFail);
    Toast::Clear();

    engine.world.Find("ToolsAc")->GetComponent<engine::Button>()->Click();
    engine.world.Find("Sword")->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(TextOf(engine, "Sword"), Expected().back) << "the sword out";
    engine.world.Find("Sword")->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(TextOf(engine, "Sword"), Expected().sword) << "the sword put away";

    constexpr int kJuicer = 2, kShed = 8;
    ASSERT_NE(NameOnPanel(kJuicer), nullptr);
    EXPECT_EQ(NameOnPanel(kJuicer)->text, Expected().juicer) << "a building sold as an item";
    ASSERT_NE(NameOnPanel(kShed), nullptr);
    EXPECT_EQ(NameOnPanel(kShed)->text, Expected().shed) << "a building no shop sells";
    for (engine::ObjectHandle handle : WorldRegistry::binalar)
        if (auto* machine = handle.Get() ? handle.Get()->GetComponent<Processor>() : nullptr;
            machine && machine->binaKodu == kJuicer) {
            OpenProcessorPanel(*machine);
            EXPECT_EQ(TextOf(engine, "ProcessorTitle"), Expected().juicer) << "the juicer's machine";
        }
}

TEST_P(WrittenTexts, InTheTown) {
    TextsRun run = Run(kTownScene);
    int locks = 0;
    for (const char* name : kShopPanels) {
        engine::GameObject* shop = ShopPanel(name);
        ASSERT_NE(shop, nullptr);
        OpenShop(*shop);
        for (const UnlockerScript* lock : OnLevelUp::locks) {
            if (!lock->gameObject().ActiveInHierarchy()) continue;
            const engine::GameObject* label = lock->gameObject().FindChild("LockLevel");
            ASSERT_NE(label, nullptr);
            const std::string level = std::to_string(lock->UnlockLevel);
            EXPECT_EQ(label->GetComponent<engine::Text>()->text,
                      FillIn(Expected().lock, std::span(&level, 1)));
            ++locks;
        }
    }
    EXPECT_GT(locks, 0) << "a level-1 player meets locked products";
    // Every product of the animal shop waits for a higher level than the first.
    OpenShop(*ShopPanel("AnimalShop"));
    EXPECT_EQ(TextOf(run.Engine(), "InfoName"), Expected().allLocked);
}

INSTANTIATE_TEST_SUITE_P(Languages, WrittenTexts,
                         ::testing::Combine(::testing::Values(0, 1, 2),
                                            ::testing::Values(Way::Saved, Way::Switched)),
                         [](const ::testing::TestParamInfo<Case>& p) {
                             return std::string(LanguageName(std::get<0>(p.param))) +
                                    (std::get<1>(p.param) == Way::Saved ? "Begun" : "Switched");
                         });

}  // namespace
}  // namespace ff::texttest

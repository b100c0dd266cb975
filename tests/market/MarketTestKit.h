// Small market scenes for tests: the economy's tiny scene (tests/economy) with
// the sounds a shop plays, and what each behaviour needs on top — one shop
// panel's MarketScripti with its bare controls, or the cash panel's
// CashBuyings with its sliders bound as the scene binds them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/UiKit.h"
#include "economy/CashBuyings.h"
#include "economy/MarketScripti.h"
#include "tests/economy/EconomyTestKit.h"

namespace markettest {

// The clips a shop and the cash panel play, and the orbs' pick-up sounds.
inline void AddMarketClips(engine::Engine& engine) {
    for (const char* clip : {"Sell", "Deny", "Ac", "Kapa"}) engine.audio.AddClip({clip, 44100, {}, 0.5f});
}

class MarketKit : public economytest::EconomyTest {
   protected:
    void SetUp() override {
        AddMarketClips(engine);
        EconomyTest::SetUp();
    }

    // The clips heard so far, in order, as "source:clip".
    std::vector<std::string> Heard() {
        std::vector<std::string> heard;
        for (const engine::AudioEvent& e : engine.audio.Recorder().events)
            heard.push_back(e.source + ":" + e.clip);
        return heard;
    }
    void ForgetHeard() { engine.audio.Recorder().events.clear(); }

    static int Held(const ff::Item& item) {
        int units = 0;
        for (const ff::Slot& slot : Backpack().inventory->Slots)
            if (slot.item == &item) units += slot.ItemCount;
        return units;
    }

    engine::GameObject& MakeHidden(const char* name) {
        engine::GameObject& object =
            ff::MakePanel(engine.world, *canvas, name, ff::Fill(), glm::vec4(1.0f)).gameObject();
        object.SetActive(false);
        return object;
    }
};

template <typename Kind>
Kind Priced(int code, const std::string& name, int stackLimit, int price) {
    Kind item = economytest::Goods<Kind>(code, name, stackLimit);
    item.AlisFiyati = price;
    return item;
}

// One shop selling pumpkin seeds (limit 50, at 25), lanterns (limit 1, at 5)
// and sheds (a building, at 40); the slider moves the amount as the scene's does.
class ShopKit : public MarketKit {
   protected:
    const ff::Tohum& pumpkinSeeds = catalogue.Add(Priced<ff::Tohum>(5, "pumpkin_seeds", 50, 25));
    const ff::Processed& lamp = catalogue.Add(Priced<ff::Processed>(6, "lamp", 1, 5));
    const ff::Building& shed = catalogue.Add(Priced<ff::Building>(7, "shed", 1, 40));
    ff::MarketScripti* shop = nullptr;

    void SetUp() override {
        MarketKit::SetUp();
        engine::World& world = engine.world;
        world.BeginCreation();
        shop = &world.CreateObject("Shop").AddComponent<ff::MarketScripti>();
        shop->Market.items = {&pumpkinSeeds, &lamp, &shed};
        engine::Slider& slider = ff::MakeSlider(world, *canvas, "Amount", ff::Bottom(0, 40, 400, 32), 1,
                                                ff::MarketScripti::kMostUnits, true);
        slider.onValueChanged = [this](float) { shop->MiktarAyarla(); };
        shop->Slider = &slider;
        shop->InfoIcon =
            &ff::MakePanel(world, *canvas, "InfoIcon", ff::Centre(0, 0, 100, 100), glm::vec4(1.0f));
        shop->GoldText = &ff::MakeLabel(world, *canvas, "GoldText", "", ff::TopLeft(0, 0, 100, 40), 24);
        shop->MiktarText = &ff::MakeLabel(world, *canvas, "MiktarText", "", ff::TopLeft(0, 50, 100, 40), 24);
        shop->Doldu = MakeHidden("Doldu").Handle();
        shop->AltinYok = MakeHidden("AltinYok").Handle();
        world.EndCreation();
        Frames(1);
        ForgetHeard();
    }

    engine::Slider& Amount() { return *shop->Slider.Get(); }
    bool Shown(engine::ObjectHandle warning) { return warning.Get()->ActiveSelf(); }

    // Fills every slot but the last with full stacks of the single-unit lantern,
    // and the last with `count` pumpkin seeds (none for 0).
    void LeaveOneSlot(int count) {
        for (int i = 0; i < ff::kSlotCount - 1; ++i) Fill(i, lantern, 1, true);
        if (count > 0) Fill(ff::kSlotCount - 1, pumpkinSeeds, count, count == pumpkinSeeds.StackLimit);
    }
};

// The cash panel, its sliders bound as the scene binds them, shown.
class CashKit : public MarketKit {
   protected:
    ff::CashBuyings* cash = nullptr;

    void SetUp() override {
        MarketKit::SetUp();
        engine::World& world = engine.world;
        world.BeginCreation();
        engine::GameObject& panel = world.CreateObject("CashPanel");
        cash = &panel.AddComponent<ff::CashBuyings>();
        cash->Pencere = panel.Handle();
        engine::Slider& toXp =
            ff::MakeSlider(world, *canvas, "Cash1", ff::Bottom(0, 40, 300, 32), 0, 1, false);
        toXp.onValueChanged = [this](float) { cash->alinacakXPGuncelle(); };
        engine::Slider& toGold =
            ff::MakeSlider(world, *canvas, "Cash2", ff::Bottom(0, 100, 300, 32), 0, 1, false);
        toGold.onValueChanged = [this](float) { cash->alinacakGOLDGuncelle(); };
        cash->Cash1 = &toXp;
        cash->Cash2 = &toGold;
        using Label = engine::Ref<engine::Text> ff::CashBuyings::*;
        const std::pair<Label, const char*> labels[] = {
            {&ff::CashBuyings::CashSliderText1, "CashSliderText1"},
            {&ff::CashBuyings::CashSliderText2, "CashSliderText2"},
            {&ff::CashBuyings::XPAmount, "XPAmount"},
            {&ff::CashBuyings::GoldAmount, "GoldOnOffer"}};
        float top = 0.0f;
        for (const auto& [field, name] : labels) {
            cash->*field = &ff::MakeLabel(world, *canvas, name, "", ff::TopLeft(0, top, 100, 40), 24);
            top += 50.0f;
        }
        world.EndCreation();
        Frames(1);
        ForgetHeard();
    }

    engine::Slider& ToXp() { return *cash->Cash1.Get(); }
    engine::Slider& ToGold() { return *cash->Cash2.Get(); }
    bool Open() { return cash->gameObject().ActiveSelf(); }
};

}  // namespace markettest

// The settings through the save files: what the player set on the panel (the
// sliders, both switches, the language) is in the settings file after a pause
// and back on the panel, the switches and the volumes in the next run; a
// scene without a panel (the loader) keeps what the file holds; with the
// health bars off every bar of the scene, the farmer's and a saved zombie's
// included, is hidden as the scene begins, and the zombie's voice takes the
// saved effects volume once it is under way.
#include <gtest/gtest.h>

#include <span>

#include "common/Diller.h"
#include "common/Sounds.h"
#include "guidance/Settings.h"
#include "player/HealthScript.h"
#include "player/PlayerController.h"
#include "tests/flow/FlowTestKit.h"
#include "zombies/ZombieScript.h"

namespace ff::test {
namespace {

using engine::AppEvent;

void Slide(engine::Ref<engine::Slider>& slider, float value) { slider->SetValue(value); }

class SettingsSaveTest : public FlowTest {};

SettingsData OnDisk(const std::string& folder) {
    auto loaded = LoadSingle<SettingsData>(folder);
    EXPECT_TRUE(loaded.record) << "no settings file";
    return loaded.record.value_or(SettingsData{});
}

TEST_F(SettingsSaveTest, WhatThePlayerSetIsSavedAndComesBackInTheNextRun) {
    Start(kFarmScene);
    Frames(1);
    Settings* settings = Settings::instance;
    ASSERT_NE(settings, nullptr);
    Slide(settings->SliderALL, 0.3f);
    Slide(settings->SliderMusic, 0.8f);
    settings->OnOffHealths();
    Diller::ChangeLanguage(1);
    Send(AppEvent::Pause);
    EXPECT_EQ(OnDisk(folder), (SettingsData{0.3f, 0.8f, 0.3f, 0.3f, true, false, 1}));

    NewRun();
    ASSERT_TRUE(Settings::HON) << "a new run starts with the bars on";
    Start(kTownScene);
    Frames(1);
    settings = Settings::instance;
    ASSERT_NE(settings, nullptr);
    EXPECT_FLOAT_EQ(settings->SliderALL->Value(), 0.3f);
    EXPECT_FLOAT_EQ(settings->SliderMusic->Value(), 0.8f);
    EXPECT_FLOAT_EQ(settings->SliderEffects->Value(), 0.3f);
    EXPECT_FLOAT_EQ(Sounds::instance->Music->Volume(), 0.8f) << "the volumes follow the restored sliders";
    EXPECT_FLOAT_EQ(Sounds::instance->Source->Volume(), 0.3f);
    EXPECT_TRUE(Settings::ON);
    EXPECT_FALSE(Settings::HON);
    EXPECT_EQ(settings->Hearth->sprite, settings->HOFFs);
    EXPECT_EQ(Diller::DIL, 1);
}

TEST_F(SettingsSaveTest, TheSoundSavedOffStaysOffInTheNextRun) {
    Start(kFarmScene);
    Frames(1);
    Settings::instance->OnOff();
    Send(AppEvent::Pause);
    EXPECT_EQ(OnDisk(folder), (SettingsData{0.0f, 0.0f, 0.0f, 0.0f, false, true, 0}));

    NewRun();
    Start(kFarmScene);
    Frames(1);
    EXPECT_FALSE(Settings::ON);
    EXPECT_EQ(Settings::instance->Hop->sprite, Settings::instance->OFFs);
    EXPECT_FLOAT_EQ(Sounds::instance->Music->Volume(), 0.0f);
}

// The loader has no settings panel: passing through it must not reset the
// player's choices. A language chosen in this run still goes in.
struct LoaderCase {
    const char* name;
    int chosenLanguage;  // -1: none chosen this run
    int savedLanguage;
};

class LoaderKeepsSettings : public SettingsSaveTest, public ::testing::WithParamInterface<LoaderCase> {};

TEST_P(LoaderKeepsSettings, APauseInTheLoaderKeepsTheStoredSettings) {
    const SettingsData stored{0.2f, 0.4f, 0.6f, 0.8f, false, false, 2};
    ASSERT_TRUE(SaveSingle<SettingsData>(folder, stored));
    NewRun();
    if (GetParam().chosenLanguage >= 0) Diller::DIL = GetParam().chosenLanguage;
    Start(kLoaderScene);
    Send(AppEvent::Pause);
    SettingsData expected = stored;
    expected.Language = GetParam().savedLanguage;
    EXPECT_EQ(OnDisk(folder), expected);
}

INSTANTIATE_TEST_SUITE_P(Languages, LoaderKeepsSettings,
                         ::testing::Values(LoaderCase{"NoneChosen", -1, 2},
                                           LoaderCase{"TurkishChosen", 1, 1}),
                         [](const ::testing::TestParamInfo<LoaderCase>& p) {
                             return std::string(p.param.name);
                         });

TEST_F(SettingsSaveTest, WithTheBarsOffEveryBarIsHiddenAsTheSceneBeginsTheFarmersAndAZombiesToo) {
    ASSERT_TRUE(SaveSingle<SettingsData>(folder, SettingsData{1.0f, 1.0f, 1.0f, 0.6f, true, false, 0}));
    const ZombieData zombie{{6.0f, 0.0f, -6.0f}, {0.0f, 0.0f, 0.0f, 1.0f}, 80.0f, 100.0f};
    ASSERT_TRUE(SaveList<ZombieData>(folder, kFarmScene, std::span<const ZombieData>(&zombie, 1)));
    Start(kFarmScene);
    Frames(1);

    ASSERT_NE(PlayerController::instance, nullptr);
    ASSERT_EQ(ZombieScript::Zombiler.size(), 1u);
    ZombieScript& saved = *ZombieScript::Zombiler[0];
    EXPECT_FALSE(PlayerController::instance->healthbar->gameObject().ActiveSelf());
    EXPECT_FALSE(saved.HealthBar->gameObject().ActiveSelf());
    ASSERT_FALSE(HealthScript::healthBars.empty());
    for (const auto& bar : HealthScript::healthBars)
        EXPECT_FALSE(bar->gameObject().ActiveSelf()) << bar->gameObject().Name();

    engine::AudioSource& voice = *saved.ZombieSource;
    voice.SetVolume(1.0f);
    fftest::StepSeconds(*engine, ZombieScript::kLateSeconds);
    EXPECT_FLOAT_EQ(voice.Volume(), 0.6f) << "its voice takes the effects volume once it is under way";
    EXPECT_FALSE(saved.HealthBar->gameObject().ActiveSelf());
}

}  // namespace
}  // namespace ff::test

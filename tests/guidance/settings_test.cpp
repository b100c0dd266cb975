// The settings panel's handlers on the sound player's sources: the master
// slider sets everything to its own value and a category slider only its own;
// the off picture with the master at 0; the sound toggle's way off (0, ON
// false) and back (0.5, ON true), also after settings restored with the sound
// off; the effects slider reaching a door's own source and a zombie's voice;
// the health-bar toggle; and a volume that really changes what is mixed.
#include <gtest/gtest.h>

#include <cmath>

#include "common/SourceEkleyici.h"
#include "engine/platform/SdlAudioOutput.h"
#include "player/HealthScript.h"
#include "scenes/SettingsDatalari.h"
#include "tests/guidance/SettingsTestKit.h"

namespace ff::test {
namespace {

// The door brings a source the sound player does not know. Its SourceEkleyici puts that source on
// Settings::others, which is how the master slider reaches it, so a frame runs before the first
// slide.
TEST_F(SettingsTest, TheMasterSliderSetsEverySliderAndVolumeThenTheMusicSliderOnlyTheMusic) {
    engine::AudioSource* door = nullptr;
    engine.world.BeginCreation();
    engine::GameObject& zone = engine.world.CreateObject("Door");
    door = &zone.AddComponent<engine::AudioSource>();
    zone.AddComponent<SourceEkleyici>();
    engine.world.EndCreation();
    Frames(1);

    Slide(settings->SliderALL, 0.3f);
    ExpectEverySlider(0.3f, "after the master moved to 0.3");
    ExpectEveryVolume(0.3f, "after the master moved to 0.3");
    EXPECT_FLOAT_EQ(door->Volume(), 0.3f) << "a source of its own follows the master";

    // The music moves after the master because the master writes its value to every slider. In the
    // other order the 0.8 would be overwritten with 0.3 and the test could not tell the two
    // handlers apart.
    Slide(settings->SliderMusic, 0.8f);
    Volumes m = Managed();
    EXPECT_FLOAT_EQ(m.music, 0.8f);
    for (float other : {m.ambient, m.effects1, m.effects2, m.walking, m.orbs}) EXPECT_FLOAT_EQ(other, 0.3f);
    EXPECT_FLOAT_EQ(door->Volume(), 0.3f);
    EXPECT_FLOAT_EQ(settings->SliderALL->Value(), 0.3f) << "the master does not follow a category";
}

TEST_F(SettingsTest, EachCategorySliderSetsItsOwnSources) {
    // The volumes begin at 1.0, so a source still at 1.0 was not touched. The effects slider
    // answers for four volumes at once: both effect sources, the walking and the orbs.
    Slide(settings->SliderAmbient, 0.25f);
    EXPECT_FLOAT_EQ(Managed().ambient, 0.25f);
    EXPECT_FLOAT_EQ(Managed().music, 1.0f);
    Slide(settings->SliderEffects, 0.6f);
    Volumes m = Managed();
    for (float effect : {m.effects1, m.effects2, m.walking, m.orbs}) EXPECT_FLOAT_EQ(effect, 0.6f);
    EXPECT_FLOAT_EQ(m.ambient, 0.25f);
    EXPECT_FLOAT_EQ(m.music, 1.0f);
}

TEST_F(SettingsTest, WithTheMasterAtZeroMovingTheMusicShowsTheOffPictureThoughTheSoundIsOn) {
    Slide(settings->SliderALL, 0.0f);
    EXPECT_EQ(SoundPicture(), settings->OFFs);
    // The master's handler sets ON to true even at 0, so ON is put to false by hand here.
    // Otherwise the check after the next slide would hold without the music handler doing
    // anything.
    Settings::ON = false;  // as the toggle would leave it
    Slide(settings->SliderMusic, 0.6f);
    EXPECT_TRUE(Settings::ON);
    EXPECT_EQ(SoundPicture(), settings->OFFs) << "the master is still at 0";
    EXPECT_FLOAT_EQ(Managed().music, 0.6f);
    // The picture follows the master's value and not ON: the music at 0.6 left the off picture up,
    // and only this move of the master above 0 brings the on picture back.
    Slide(settings->SliderALL, 0.2f);
    EXPECT_EQ(SoundPicture(), settings->ONs);
}

TEST_F(SettingsTest, TheSoundToggleGoesToSilenceAndComesBackAtHalfVolume) {
    Slide(settings->SliderALL, 0.8f);
    // OnOff first takes the master to 0, whose handler sets ON to true, and then flips ON to
    // false. With the flip first, the handler would undo it and ON would end up true.
    settings->OnOff();
    EXPECT_FALSE(Settings::ON) << "flipped after the master's handler turned it on";
    ExpectEverySlider(0.0f, "off");
    ExpectEveryVolume(0.0f, "off");
    EXPECT_EQ(SoundPicture(), settings->OFFs);

    // The way back goes to a fixed 0.5. Nothing remembers the 0.8, which is why the test starts
    // from a value other than 0.5.
    settings->OnOff();
    EXPECT_TRUE(Settings::ON);
    ExpectEverySlider(0.5f, "on again");
    ExpectEveryVolume(0.5f, "on again, not the 0.8 from before");
    EXPECT_EQ(SoundPicture(), settings->ONs);
}

TEST_F(SettingsTest, RestoredWithTheSoundOffItStaysOffUntilTheTogglePutsItOnAtHalf) {
    engine.world.BeginCreation();
    auto& block = engine.world.CreateObject("SettingsDatalari").AddComponent<SettingsDatalari>();
    // The stored 0.7 differs from both 0 and 0.5, so it would show if it were applied. With ON
    // false the master comes back at 0 instead, and the later press gives 0.5, not 0.7.
    block.mainSlider = block.musicSlider = block.ambientSlider = block.effectSlider = 0.7f;
    block.ON = false;
    block.HON = true;
    engine.world.EndCreation();
    Frames(1);

    EXPECT_FALSE(Settings::ON);
    EXPECT_EQ(SoundPicture(), settings->OFFs);
    EXPECT_FLOAT_EQ(settings->SliderALL->Value(), 0.0f);
    ExpectEveryVolume(0.0f, "restored off");
    settings->OnOff();
    EXPECT_TRUE(Settings::ON);
    ExpectEveryVolume(0.5f, "the first press");
}

TEST_F(SettingsTest, RestoredSlidersRunTheirHandlersInOrderSoEachKeepsItsOwnValue) {
    engine.world.BeginCreation();
    auto& block = engine.world.CreateObject("SettingsDatalari").AddComponent<SettingsDatalari>();
    // Four different values make the order visible. The master's handler sets all to 0.9 first,
    // then each category puts its own value over that; were the master last, every volume would
    // read 0.9.
    block.mainSlider = 0.9f;
    block.musicSlider = 0.2f;
    block.ambientSlider = 0.4f;
    block.effectSlider = 0.6f;
    block.ON = block.HON = true;
    engine.world.EndCreation();
    Frames(1);

    EXPECT_FLOAT_EQ(settings->SliderALL->Value(), 0.9f);
    Volumes m = Managed();
    EXPECT_FLOAT_EQ(m.music, 0.2f);
    EXPECT_FLOAT_EQ(m.ambient, 0.4f);
    for (float effect : {m.effects1, m.effects2, m.walking, m.orbs}) EXPECT_FLOAT_EQ(effect, 0.6f);
}

TEST_F(SettingsTest, ADamagedVolumeComesBackAsTheNearestOnePlayMakes) {
    engine.world.BeginCreation();
    auto& block = engine.world.CreateObject("SettingsDatalari").AddComponent<SettingsDatalari>();
    // With the master at a valid 0.5, the expected 1.0 and 0.0 cannot be left over from it. NaN
    // becomes 1.0, -3 becomes 0 and 40 becomes 1. NaN needs its own care, since comparisons with
    // it are false and an ordinary clamp may let it through.
    block.mainSlider = 0.5f;
    block.musicSlider = std::nanf("");
    block.ambientSlider = -3.0f;
    block.effectSlider = 40.0f;
    block.ON = block.HON = true;
    engine.world.EndCreation();
    Frames(1);

    Volumes m = Managed();
    EXPECT_FLOAT_EQ(m.music, 1.0f);
    EXPECT_FLOAT_EQ(m.ambient, 0.0f);
    EXPECT_FLOAT_EQ(m.effects1, 1.0f);
}

TEST_F(SettingsTest, TheHealthBarToggleHidesAndShowsEveryBarButLeavesAWholeCropsBarAway) {
    engine.world.BeginCreation();
    engine::GameObject& shed = engine.world.CreateObject("Shed");
    HealthScript& hurt = AddHealth(shed, 2, 2.0f);
    engine::GameObject& crop = engine.world.CreateObject("Crop");
    HealthScript& whole = AddHealth(crop, 2, 1.0f);
    engine.world.EndCreation();
    Frames(1);
    hurt.HasarYe(10);  // its bar shows from the first bite on
    Frames(1);
    // ActiveInHierarchy also counts a bar as hidden when a parent is inactive, so this asks what
    // the player sees and not just the bar's own flag.
    auto seen = [](HealthScript& h) { return h.HealthBar->gameObject().ActiveInHierarchy(); };
    ASSERT_TRUE(seen(hurt));
    ASSERT_FALSE(seen(whole));

    settings->OnOffHealths();
    EXPECT_FALSE(Settings::HON);
    EXPECT_EQ(BarsPicture(), settings->HOFFs);
    EXPECT_FALSE(seen(hurt));
    // This bite lands while the bars are off. It must not show the bar now, but it still counts:
    // when the bars come back on, the crop is no longer whole and its bar appears with the shed's.
    whole.HasarYe(10);
    Frames(1);
    EXPECT_FALSE(seen(whole)) << "bitten with the bars off, it stays hidden";

    settings->OnOffHealths();
    EXPECT_TRUE(Settings::HON);
    EXPECT_EQ(BarsPicture(), settings->HONs);
    EXPECT_TRUE(seen(hurt));
    EXPECT_TRUE(seen(whole));
}

TEST_F(SettingsTest, ASourceOfItsOwnLeavesTheListWithItsObject) {
    engine.world.BeginCreation();
    engine::GameObject& gate = engine.world.CreateObject("Gate");
    gate.AddComponent<engine::AudioSource>();
    gate.AddComponent<SourceEkleyici>();
    engine.world.EndCreation();
    Frames(1);
    ASSERT_EQ(Settings::others.size(), 1u);
    // Settings::others is static and can outlive the gate. An entry left behind would still be
    // reached by the next move of the master, which is why the slider is moved once more after the
    // list is found empty.
    engine.world.Destroy(gate);
    Frames(1);
    EXPECT_TRUE(Settings::others.empty());
    Slide(settings->SliderALL, 0.4f);  // nothing left to set, nothing to trip over
}

TEST_F(SettingsTest, TheEffectsVolumeANewSourceTakesFollowsTheSliderAndTheSwitch) {
    Slide(settings->SliderEffects, 0.35f);
    EXPECT_FLOAT_EQ(SettingsFace::EffectsVolume(1.0f), 0.35f);
    settings->OnOff();
    EXPECT_FLOAT_EQ(SettingsFace::EffectsVolume(1.0f), 0.0f);
    engine.world.Destroy(settings->gameObject());
    Frames(1);
    // ON is static and still false from the toggle, even with the panel gone. Setting it to true
    // keeps the switch out of the result, so the 0.75 comes back because there is no panel to ask.
    Settings::ON = true;
    EXPECT_FLOAT_EQ(SettingsFace::EffectsVolume(0.75f), 0.75f) << "without a panel a source keeps its own";
}

// The engine's audio through the SDL output's own mixer, without a device: what
// the music source's volume does to the samples that would reach the speakers.
class MixingOutput : public engine::AudioOutput {
   public:
    engine::AudioMixer mixer;
    void Started(const engine::Voice& voice, const engine::AudioEvent&) override {
        mixer.Add(voice.id, *voice.clip, voice.volume, voice.loop, voice.position);
    }
    void Stopped(std::uint32_t id) override { mixer.Stop(id); }
    void Update(const std::vector<engine::Voice>& voices) override {
        // Voices are matched by the id they were added under in Started. The mixer glides to a new
        // volume rather than jumping, so Level mixes one block for the glide and reads the next.
        for (const engine::Voice& v : voices) mixer.SetVolume(v.id, v.volume);
    }
    // The level of the mix once any glide is over.
    float Level() {
        std::vector<float> block(2 * 512);
        mixer.Mix(block);  // the glide
        mixer.Mix(block);
        // One sample can stand for the level only because the clip is a constant tone; with a real
        // waveform it would depend on the moment.
        return block.back();
    }
};

class MixedSettingsTest : public SettingsTest {
   protected:
    MixingOutput output;
    void SetUp() override {
        // The output and the clip are in place before Build, so the scene's music finds both when
        // it starts.
        engine.audio.SetOutput(&output);
        engine.audio.AddClip({"AnaMusic", 44100, std::vector<float>(44100, 0.5f), 0.0f});  // a steady tone
        Build();
    }
    // The output is a member of this class and is destroyed before the inherited engine, so it is
    // detached here; otherwise the engine would keep a pointer to a dead object.
    void TearDown() override { engine.audio.SetOutput(nullptr); }
};

TEST_F(MixedSettingsTest, TheMusicSliderAndTheToggleChangeWhatIsMixed) {
    ASSERT_TRUE(Sounds::instance->Music->IsPlaying());
    EXPECT_NEAR(output.Level(), 0.5f, 1e-4f);
    Slide(settings->SliderMusic, 0.4f);
    Frames(1);  // the frame hands the new volumes to the mixer
    // The tone is 0.5 throughout, so the level is 0.5 times the volume: 0.5 * 0.4 = 0.2 here, and
    // 0.5 * 0.5 = 0.25 once the toggle has come back at half.
    EXPECT_NEAR(output.Level(), 0.2f, 1e-4f);
    settings->OnOff();
    Frames(1);
    EXPECT_NEAR(output.Level(), 0.0f, 1e-6f);
    settings->OnOff();
    Frames(1);
    EXPECT_NEAR(output.Level(), 0.25f, 1e-4f);
}

}  // namespace
}  // namespace ff::test

// The sound player's rules: operations that stop their source first cut the
// sound before, plain one-shots overlap, random picks stay within their list,
// and a panel's opening and closing sounds.
#include <gtest/gtest.h>

#include <map>

#include "common/ShowSound.h"
#include "common/Sounds.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"

namespace {

// Plays sounds through the static functions of ff::Sounds and reads back what the engine's audio
// did with them. Two views are compared: the voices still sounding on a source, and the recorder's
// events, which also keep sounds that have since been cut. SetUp registers the clips and then
// builds the sound player in the world. No Build clip is registered, which is what leaves the list
// behind RandomBuild empty. The static functions reach the player through a shared instance, so
// they fall silent once its object is destroyed.
class SoundTest : public ::testing::Test {
   protected:
    engine::Engine engine;

    void SetUp() override {
        // Each clip lasts one second, far longer than the frames stepped here, so a voice that
        // disappears was cut and did not simply run out.
        for (const char* clip : {"Ac", "Kapa", "Pick", "Collect", "Sword1", "Sword2", "Sword3"})
            engine.audio.AddClip({clip, 44100, {}, 1.0f});
        ff::BuildSounds(engine.world);
    }
    // Counts the voices sounding now, not the plays so far. The named object must exist and have
    // an AudioSource.
    int VoicesOn(const char* source) {
        return engine.audio.VoiceCountOf(
            engine.world.Find(source)->GetComponent<engine::AudioSource>()->Id());
    }
    const std::vector<engine::AudioEvent>& Heard() { return engine.audio.Recorder().events; }
};

TEST_F(SoundTest, OpeningTwiceInQuickSuccessionCutsTheFirstAndPlaysTheSecondFromItsStart) {
    ff::Sounds::ButonAc();
    engine.Frame(0.1f);
    ff::Sounds::ButonAc();
    ASSERT_EQ(VoicesOn("MenuSource"), 1);
    // The first sound had advanced by the 0.1 s frame, so a position of zero shows that the
    // remaining voice is the second one.
    for (const engine::Voice& voice : engine.audio.Voices()) EXPECT_EQ(voice.position, 0.0f);
    ASSERT_EQ(Heard().size(), 2u);
    EXPECT_EQ(Heard()[1].clip, "Ac");
    EXPECT_EQ(Heard()[1].source, "MenuSource");
}

TEST_F(SoundTest, TwoEffectsInQuickSuccessionOverlap) {
    ff::Sounds::Play(&ff::Sounds::Collect);
    engine.Frame(0.1f);
    ff::Sounds::Play(&ff::Sounds::Collect);
    EXPECT_EQ(VoicesOn("Source"), 2);
}

TEST_F(SoundTest, AStoppingOperationCutsOnlyItsOwnSource) {
    ff::Sounds::Play(&ff::Sounds::Collect);
    ff::Sounds::MenuPlay(&ff::Sounds::Pick);
    ff::Sounds::MenuPlay(&ff::Sounds::Pick);
    ff::Sounds::Click();
    EXPECT_EQ(VoicesOn("MenuSource"), 1);
    EXPECT_EQ(VoicesOn("Source"), 1);
}

TEST_F(SoundTest, ARandomPickPlaysEveryClipOfItsListAndNothingElse) {
    // The fixed seed makes the picks repeatable. With 300 picks over three clips about 100 each
    // are expected, so the bound of 50 leaves a wide margin.
    engine.random.Seed(7);
    for (int i = 0; i < 300; ++i) ff::Sounds::RandomSword();
    std::map<std::string, int> played;
    for (const engine::AudioEvent& event : Heard()) {
        EXPECT_EQ(event.source, "Source");
        ++played[event.clip];
    }
    // Checked before the loop below, because played[clip] inserts a missing name and would raise
    // the size.
    EXPECT_EQ(played.size(), 3u);
    for (const char* clip : {"Sword1", "Sword2", "Sword3"}) EXPECT_GT(played[clip], 50) << clip;
}

TEST_F(SoundTest, ARandomPickFromAnEmptyListPlaysNothingAndSaysWhichClipsAreMissing) {
    engine::LogCapture log;
    ff::Sounds::RandomBuild();
    EXPECT_TRUE(Heard().empty());
    EXPECT_TRUE(log.Contains("Build1"));
}

TEST_F(SoundTest, APanelPlaysItsOpeningSoundWhenShownAndItsClosingSoundWhenHidden) {
    engine::World& world = engine.world;
    world.BeginCreation();
    engine::GameObject& panel = world.CreateObject("Panel");
    auto& sound = panel.AddComponent<ff::ShowSound>();
    sound.ac = engine.audio.Clip("Ac");
    sound.kapa = engine.audio.Clip("Kapa");
    // Hidden before creation ends, so that the first showing is the SetActive(true) further down.
    panel.SetActive(false);
    world.EndCreation();
    // Gives MenuSource something to cut: a count of one after the panel opens then means the pick
    // was replaced, not joined.
    ff::Sounds::MenuPlay(&ff::Sounds::Pick);
    panel.SetActive(true);
    EXPECT_EQ(VoicesOn("MenuSource"), 1);
    EXPECT_EQ(Heard().back().clip, "Ac");
    panel.SetActive(false);
    EXPECT_EQ(VoicesOn("MenuSource"), 1);
    EXPECT_EQ(Heard().back().clip, "Kapa");
    panel.SetActive(true);
    // Taken after the panel's opening sound is recorded, so any sound made by the removal would
    // show as a larger size.
    std::size_t before = Heard().size();
    world.Destroy(panel);
    engine.Frame(0.01f);
    EXPECT_EQ(Heard().size(), before);  // removed, not hidden: no closing sound
}

TEST_F(SoundTest, WithoutASoundPlayerEveryOperationIsSilent) {
    engine.world.Destroy(*engine.world.Find("Sounds"));
    engine.Frame(0.01f);
    EXPECT_EQ(ff::Sounds::instance, nullptr);
    ff::Sounds::ButonAc();
    ff::Sounds::RandomSword();
    ff::Sounds::PlayOrbs(&ff::Sounds::Gold);
    EXPECT_TRUE(Heard().empty());
}

}  // namespace

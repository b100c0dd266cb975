// Animators (clip choice and clip events), particle bursts and audio sources.
#include <memory>

#include "EngineTestKit.h"

using namespace engine;

namespace {

// Drives animators, particle emitters and audio sources through a headless engine and checks their
// state after a counted number of frames, each a sixtieth of a second. The controller built here
// loops Idle and Run and has a one-off Hoe clip of 0.6 s that raises Strike at 0.4 s. The
// animation fixture gives it to a farmer whose probe writes the events into the journal. The audio
// tests read the voices for what sounds now and the recorder for what was ever played.
std::shared_ptr<AnimatorController> FarmerController() {
    auto c = std::make_shared<AnimatorController>();
    c->clips = {{"Idle", 1.0f, true, {}}, {"Run", 0.5f, true, {}}, {"Hoe", 0.6f, false, {{0.4f, "Strike"}}}};
    c->rules = {{AnimatorRule::When::Trigger, "Tile", "Hoe"},
                {AnimatorRule::When::BoolTrue, "isRunning", "Run"}};
    c->defaultClip = "Idle";
    return c;
}

class AnimationTest : public testkit::EngineTest {
   protected:
    // Member initialisers run in order of declaration, after the base class has made the engine,
    // so the farmer exists before its animator is added.
    GameObject& farmer = engine.world.CreateObject("farmer");
    Animator& animator = farmer.AddComponent<Animator>();
    void SetUp() override {
        animator.controller = FarmerController();
        AddProbe(farmer, "farmer");
        Frames(1);
        // Drops the entries from the probe's own start-up, leaving only what the test itself
        // causes.
        journal.clear();
    }
};

TEST_F(AnimationTest, BoolsPickTheClipAndATriggerPlaysItsClipOnceWithItsEvent) {
    EXPECT_EQ(animator.CurrentClip(), "Idle");
    animator.SetBool("isRunning", true);
    Frames(1);
    EXPECT_EQ(animator.CurrentClip(), "Run");
    animator.SetTrigger("Tile");
    Frames(1);
    EXPECT_EQ(animator.CurrentClip(), "Hoe");
    EXPECT_FALSE(animator.IsTriggerSet("Tile")) << "the trigger is used up";
    Frames(22);  // just short of 0.4 s into the swing
    EXPECT_EQ(Count("farmer.Event:Strike"), 0);
    // 25 frames since the trigger make about 0.417 s, just past the event at 0.4 s; the 23 frames
    // before this made 0.383 s.
    Frames(2);
    EXPECT_EQ(Count("farmer.Event:Strike"), 1);
    // 45 frames make 0.75 s, beyond the 0.6 s swing. isRunning has been true throughout, so Run
    // takes over again, and the count shows that the event did not repeat.
    Frames(20);
    EXPECT_EQ(animator.CurrentClip(), "Run") << "back to what the bools say after the swing";
    EXPECT_EQ(Count("farmer.Event:Strike"), 1);
}

TEST_F(AnimationTest, TheSpeedMultiplierScalesWhenEventsFire) {
    animator.speed = 2.0f;
    animator.SetTrigger("Tile");
    // Twelve frames would land right on the event, where rounding could decide the result; the
    // thirteenth takes the clip to about 0.433 s.
    Frames(13);  // 0.2 s at double speed is 0.4 s of clip
    EXPECT_EQ(Count("farmer.Event:Strike"), 1);
}

class ParticleAudioTest : public testkit::EngineTest {};

TEST_F(ParticleAudioTest, ABurstStopsAtTheEmittersMaximumAndParticlesDieAfterTheirLifetime) {
    ParticleEmitter& orbs = engine.world.CreateObject("GoldOrbs").AddComponent<ParticleEmitter>();
    orbs.maxParticles = 50;
    orbs.lifetime = 0.5f;
    Frames(1);
    // Emit returns how many particles it made, not how many were asked for: 80 requested with room
    // for 50 gives 50.
    EXPECT_EQ(orbs.Emit(80, {1, 2, 3}), 50);
    EXPECT_EQ(orbs.Particles()[0].position, glm::vec3(1, 2, 3));
    orbs.Particles()[0].position = {9, 9, 9};  // gameplay may steer them
    EXPECT_EQ(orbs.Particles()[0].position, glm::vec3(9, 9, 9));
    // About 0.517 s, just over the lifetime of 0.5 s.
    Frames(31);
    EXPECT_EQ(orbs.Count(), 0);
}

TEST_F(ParticleAudioTest, OneShotsOverlapUntilTheSourceIsStopped) {
    engine.audio.AddClip({"Pick", 44100, {}, 0.5f});
    engine.audio.AddClip({"AnaMusic", 44100, {}, 30.0f});
    GameObject& speaker = engine.world.CreateObject("Effects");
    AudioSource& source = speaker.AddComponent<AudioSource>();
    source.clip = engine.audio.Clip("AnaMusic");
    source.loop = true;
    Frames(1);
    source.Play();
    source.PlayOneShot(engine.audio.Clip("Pick"));
    source.PlayOneShot(engine.audio.Clip("Pick"), 0.5f);
    // The looping music and the two one-shots each have a voice of their own.
    EXPECT_EQ(engine.audio.VoiceCountOf(source.Id()), 3);
    // About 0.517 s, enough to outlast the 0.5 s one-shots but not the music.
    Frames(31);
    EXPECT_EQ(engine.audio.VoiceCountOf(source.Id()), 1) << "one-shots end with their clip";
    EXPECT_TRUE(source.IsPlaying());
    source.PlayOneShot(engine.audio.Clip("Pick"));
    source.Stop();
    EXPECT_EQ(engine.audio.VoiceCountOf(source.Id()), 0);
    const auto& heard = engine.audio.Recorder().events;
    // One Play and three one-shots. Stopping the source neither adds an event nor removes one, and
    // index 2 is the one-shot at half volume.
    ASSERT_EQ(heard.size(), 4u);
    EXPECT_EQ(heard[0].kind, AudioEventKind::Play);
    EXPECT_EQ(heard[2].clip, "Pick");
    EXPECT_FLOAT_EQ(heard[2].volume, 0.5f);
}

TEST_F(ParticleAudioTest, TheHeadlessRecordOfSoundsKeepsTheLatestAndStopsGrowing) {
    engine.audio.AddClip({"Pick", 44100, {}, 0.01f});
    AudioSource& source = engine.world.CreateObject("Effects").AddComponent<AudioSource>();
    Frames(1);
    // More than twice the upper bound checked below, so the record cannot pass without letting old
    // events go.
    const std::size_t played = 5 * engine::NullAudioOutput::kRecorded + 7;
    // Only the last play has volume 0.25, which lets the end of the record be recognised.
    for (std::size_t i = 0; i < played; ++i)
        source.PlayOneShot(engine.audio.Clip("Pick"), i == played - 1 ? 0.25f : 1.0f);
    const engine::NullAudioOutput& heard = engine.audio.Recorder();
    EXPECT_GE(heard.events.size(), engine::NullAudioOutput::kRecorded);
    EXPECT_LE(heard.events.size(), 2 * engine::NullAudioOutput::kRecorded);
    EXPECT_EQ(heard.events.size() + heard.forgotten, played) << "only the oldest are let go";
    EXPECT_FLOAT_EQ(heard.events.back().volume, 0.25f) << "the latest is kept";
}

TEST_F(ParticleAudioTest, AMutedSourcePlaysSilentlyAndAHiddenOneStops) {
    engine.audio.AddClip({"Wind", 44100, {}, 10.0f});
    GameObject& speaker = engine.world.CreateObject("Ambient");
    AudioSource& source = speaker.AddComponent<AudioSource>();
    source.clip = engine.audio.Clip("Wind");
    Frames(1);
    source.Play();
    // Muted after Play, so the voice already sounding has to change; front() also relies on that
    // voice still being there.
    source.SetMute(true);
    EXPECT_FLOAT_EQ(engine.audio.Voices().front().volume, 0.0f);
    speaker.SetActive(false);
    EXPECT_EQ(engine.audio.VoiceCountOf(source.Id()), 0);
}

}  // namespace

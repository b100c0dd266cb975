// The SDL sound output around its mixer: with SDL's dummy driver it opens a
// device and the engine's voices reach the mixer; with no usable driver it
// says so once and plays nothing, and the engine carries on regardless.
#include <stdlib.h>

#include <optional>
#include <string>

#include "SoundTestSupport.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"
#include "engine/platform/SdlAudioOutput.h"
#include "tests/engine/EngineTestKit.h"

namespace {

// Sets SDL_AUDIODRIVER for one test and puts the old value back afterwards.
class AudioDriver {
   public:
    explicit AudioDriver(const char* name) {
        if (const char* old = ::getenv("SDL_AUDIODRIVER")) old_ = old;
        ::setenv("SDL_AUDIODRIVER", name, 1);
    }
    ~AudioDriver() {
        if (old_)
            ::setenv("SDL_AUDIODRIVER", old_->c_str(), 1);
        else
            ::unsetenv("SDL_AUDIODRIVER");
    }

   private:
    std::optional<std::string> old_;
};

engine::AudioClip Tone(const char* name, float seconds) {
    return {name, 44100, std::vector<float>(static_cast<std::size_t>(seconds * 44100), 0.25f), seconds};
}

class SdlAudioOutputTest : public testkit::EngineTest {
   protected:
    engine::AudioSource& Speaker() {
        engine::GameObject& speaker = engine.world.CreateObject("speaker");
        return speaker.AddComponent<engine::AudioSource>();
    }
};

TEST_F(SdlAudioOutputTest, WithADeviceTheSourcesVoicesReachTheMixer) {
    AudioDriver dummy("dummy");
    engine::SdlAudioOutput output;
    ASSERT_TRUE(output.IsOpen());
    engine.audio.SetOutput(&output);
    engine.audio.AddClip(Tone("AnaMusic", 2.0f));
    engine.audio.AddClip(Tone("Gold", 1.0f));
    engine::AudioSource& source = Speaker();
    source.clip = engine.audio.Clip("AnaMusic");
    source.loop = true;
    source.Play();
    source.PlayOneShot(engine.audio.Clip("Gold"));
    EXPECT_EQ(output.VoiceCount(), 2);
    source.SetVolume(0.5f);
    Frames(1);  // hands the new volumes over
    engine.audio.SetOutput(nullptr);
}

TEST_F(SdlAudioOutputTest, WithoutADriverItSaysSoOnceAndStaysSilent) {
    AudioDriver missing("no-such-driver");
    engine::LogCapture log;
    engine::SdlAudioOutput output;
    EXPECT_FALSE(output.IsOpen());
    EXPECT_EQ(log.Count("Sound: no audio"), 1);
    EXPECT_EQ(log.Lines().size(), 1u);
    engine.audio.SetOutput(&output);
    engine.audio.AddClip(Tone("Pick", 0.1f));
    engine::AudioSource& source = Speaker();
    source.PlayOneShot(engine.audio.Clip("Pick"));
    Frames(10);
    EXPECT_EQ(output.VoiceCount(), 0);
    EXPECT_EQ(log.Lines().size(), 1u) << "playing without a device logs nothing more";
    engine.audio.SetOutput(nullptr);
}

// An output that plays sound: what each voice's clip held when it started.
class HeardOutput : public engine::AudioOutput {
   public:
    void Started(const engine::Voice& voice, const engine::AudioEvent&) override {
        heard.push_back(voice.clip->samples);
    }
    void Stopped(std::uint32_t) override {}
    void Update(const std::vector<engine::Voice>&) override {}
    std::vector<std::vector<float>> heard;
};

// A sound folder is decoded in the background, yet every voice an output
// plays starts with its clip's samples, the same as read whole; the null
// output, which only counts time, never has them made, but knows each length.
TEST_F(SdlAudioOutputTest, AFolderDecodedInTheBackgroundPlaysEveryClipWhole) {
    soundtest::ScratchFolder folder;
    soundtest::WriteBytes(folder / "Ac.wav", soundtest::MakeWav());
    soundtest::WriteBytes(folder / "Kapa.wav",
                          soundtest::MakeWav({.channels = 2, .samples = {1000, 3000, 5, 7}}));
    std::vector<std::string> errors;
    HeardOutput output;
    engine.audio.SetOutput(&output);
    ASSERT_EQ(engine::LoadClipFolder(folder.Path(), engine.audio, errors), 2);
    engine::AudioSource& source = Speaker();
    source.PlayOneShot(engine.audio.Clip("Kapa"));
    source.PlayOneShot(engine.audio.Clip("Ac"));
    ASSERT_EQ(output.heard.size(), 2u);
    EXPECT_EQ(output.heard[0], engine::ReadWavFile(folder / "Kapa.wav").clip.samples);
    EXPECT_EQ(output.heard[1], engine::ReadWavFile(folder / "Ac.wav").clip.samples);
    engine.audio.SetOutput(nullptr);

    engine::AudioSystem silent;
    ASSERT_EQ(engine::LoadClipFolder(folder.Path(), silent, errors), 2);
    EXPECT_TRUE(silent.Clip("Ac")->samples.empty());
    EXPECT_FLOAT_EQ(silent.Clip("Ac")->length, 4.0f / 44100.0f);
}

}  // namespace

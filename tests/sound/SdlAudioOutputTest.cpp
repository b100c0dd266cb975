// The SDL sound output around its mixer: with SDL's dummy driver it opens a
// device and the engine's voices reach the mixer; with no usable driver it
// says so once and plays nothing, and the engine carries on regardless.
#include <stdlib.h>

#include <optional>
#include <string>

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

}  // namespace

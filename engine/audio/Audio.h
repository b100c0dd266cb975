// Audio model: clips by name, sources on scene objects, and the voices that
// play. The mixer itself is an AudioOutput: the null output used in headless
// runs records what played (tests read it); the SDL output mixes for real.
//
// A source plays one main clip (Play restarts it) and any number of one-shots
// that overlap each other and the main clip; Stop silences all of them.
#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

struct AudioClip {
    std::string name;
    int sampleRate = 44100;      // samples per second
    std::vector<float> samples;  // mono; may be empty in headless runs (then `length` alone counts)
    float length = 0.0f;         // seconds
};

struct Voice {
    std::uint32_t id = 0;
    std::uint32_t sourceId = 0;
    const AudioClip* clip = nullptr;
    float scale = 1.0f;     // the one-shot's own volume scale
    float volume = 1.0f;    // effective: source volume x scale x master, 0 when muted
    float position = 0.0f;  // seconds into the clip
    bool loop = false;
    bool oneShot = false;
};

enum class AudioEventKind { Play, OneShot, Stop };

struct AudioEvent {
    AudioEventKind kind;
    std::string source;  // the source's object name
    std::string clip;
    float volume = 1.0f;
    std::int64_t frame = 0;
};

class AudioOutput {
   public:
    virtual ~AudioOutput() = default;
    virtual void Started(const Voice& voice, const AudioEvent& event) = 0;
    virtual void Stopped(std::uint32_t voiceId) = 0;
    // After each frame: the live voices with their current volumes.
    virtual void Update(const std::vector<Voice>& voices) = 0;
};

// Headless output: remembers the sounds that started, the latest kRecorded of
// them at least, in order (a day of play would otherwise fill the memory with
// sounds nobody reads; `forgotten` counts those let go).
class NullAudioOutput : public AudioOutput {
   public:
    static constexpr std::size_t kRecorded = 4096;
    void Started(const Voice&, const AudioEvent& event) override;
    void Stopped(std::uint32_t) override {}
    void Update(const std::vector<Voice>&) override {}
    std::vector<AudioEvent> events;  // oldest first; at most 2 x kRecorded
    std::size_t forgotten = 0;
};

class AudioSource;

class AudioSystem {
   public:
    AudioSystem();
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;
    void SetOutput(AudioOutput* output);           // nullptr returns to the built-in null output
    NullAudioOutput& Recorder() { return null_; }  // what the null output heard

    void AddClip(AudioClip clip);
    // A clip whose name, rate and length are known but whose samples `decode`
    // makes later: on a background thread, once DecodeInBackground has been
    // called with an output that plays sound set. A clip about to start playing
    // waits for its own samples, so every voice starts with them. The null
    // output only counts time and never needs them, so they are never made there.
    void AddClipDecodedLater(AudioClip clip, std::function<std::vector<float>()> decode);
    void DecodeInBackground();  // also called by SetOutput
    const AudioClip* Clip(std::string_view name) const;
    std::size_t ClipCount() const { return clips_.size(); }

    float MasterVolume() const { return master_; }
    void SetMasterVolume(float volume);

    void Advance(float unscaledDeltaTime, std::int64_t frame);  // ends finished voices
    const std::vector<Voice>& Voices() const { return voices_; }
    int VoiceCountOf(std::uint32_t sourceId) const;

   private:
    friend class AudioSource;
    std::uint32_t StartVoice(AudioSource& source, const AudioClip* clip, float scale, bool oneShot);
    void StopVoices(std::uint32_t sourceId, bool oneShotsToo);
    void RefreshVolumes(const AudioSource& source);

    struct PendingSamples {
        AudioClip* clip = nullptr;
        std::function<std::vector<float>()> decode;  // run by the decoder thread alone
        std::promise<std::vector<float>> made;
        std::future<std::vector<float>> ready;
        bool taken = false;       // main thread: the samples are in the clip
        bool superseded = false;  // main thread: the clip was replaced meanwhile
    };
    AudioClip* Store(AudioClip clip);
    void TakeSamples(const AudioClip* clip);

    std::vector<std::unique_ptr<AudioClip>> clips_;
    // Fixed once the decoder runs: it reads the list, the main thread only the futures and flags.
    std::vector<std::unique_ptr<PendingSamples>> pending_;
    std::thread decoder_;
    std::vector<Voice> voices_;
    NullAudioOutput null_;
    AudioOutput* output_ = nullptr;
    float master_ = 1.0f;
    std::uint32_t nextVoice_ = 1;
    std::uint32_t nextSource_ = 1;
    std::int64_t frame_ = 0;
};

class AudioSource : public Component {
   public:
    const AudioClip* clip = nullptr;
    bool loop = false;
    bool playOnAwake = false;

    float Volume() const { return volume_; }
    void SetVolume(float volume);
    bool Mute() const { return mute_; }
    void SetMute(bool mute);

    void Play();
    void PlayOneShot(const AudioClip* oneShot, float volumeScale = 1.0f);
    void Stop();
    bool IsPlaying() const;  // the main clip
    std::uint32_t Id() const { return id_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

   private:
    friend class AudioSystem;
    float volume_ = 1.0f;
    bool mute_ = false;
    std::uint32_t id_ = 0;
    std::uint32_t mainVoice_ = 0;
};

}  // namespace engine

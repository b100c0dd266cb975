// Sound through SDL2's audio device. The engine's AudioSystem decides what
// plays (voices with volumes, loops and one-shots); this output mixes those
// voices into the device's float stereo stream on SDL's audio thread.
//
// The main thread tells the mixer about voices as they start and stop and, once
// a frame, their current volumes; each of those holds a lock only for a copy of
// a few numbers. The audio callback takes the same lock, mixes into the
// device's buffer and never allocates. Without an audio device (a headless
// machine, CI) the output logs one line and stays silent.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "engine/audio/Audio.h"

namespace engine {

// Mixes voices into interleaved stereo frames at a fixed output rate. Fixed
// capacity, no allocation; not thread-safe by itself (its owner locks).
class AudioMixer {
   public:
    static constexpr int kMaxVoices = 64;
    static constexpr int kStopFadeFrames = 64;  // a stopped voice fades out this long rather than clicking

    explicit AudioMixer(int outputRate = 44100) : rate_(outputRate) {}

    // Starts a voice `startSeconds` into `clip`; false when the clip holds no
    // samples, a one-shot would start past its end, or every voice is busy.
    // The clip's samples must outlive the voice.
    bool Add(std::uint32_t id, const AudioClip& clip, float volume, bool loop, float startSeconds = 0.0f);
    void Stop(std::uint32_t id);
    void SetVolume(std::uint32_t id, float volume);  // glides to it over the next mixed block

    // Overwrites `stereo` (left, right, left, ...) with the mix, clamped to -1..1.
    // Finished one-shots and faded stopped voices free their slot here.
    void Mix(std::span<float> stereo);
    int ActiveCount() const;

   private:
    struct Slot {
        std::uint32_t id = 0;
        const float* samples = nullptr;
        std::size_t frames = 0;
        double step = 1.0;    // clip frames per output frame
        double cursor = 0.0;  // in clip frames
        float volume = 1.0f;  // target
        float gain = 1.0f;    // what the last mixed frame used
        int fadeLeft = 0;     // frames of the stop fade still to play
        bool loop = false;
        bool stopping = false;
        bool active = false;
    };
    Slot* Find(std::uint32_t id);
    void MixSlot(Slot& slot, std::span<float> stereo);
    float Fetch(const Slot& slot) const;

    std::array<Slot, kMaxVoices> slots_{};
    int rate_;
};

class SdlAudioOutput : public AudioOutput {
   public:
    SdlAudioOutput();  // opens the default device, or stays silent
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    bool IsOpen() const;
    int VoiceCount() const;  // voices the mixer is playing right now

    void Started(const Voice& voice, const AudioEvent& event) override;
    void Stopped(std::uint32_t voiceId) override;
    void Update(const std::vector<Voice>& voices) override;

   private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine

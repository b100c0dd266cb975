// Sound through SDL2's audio device (see SdlAudioOutput.h).
#include "engine/platform/SdlAudioOutput.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <string>

#include "engine/core/Log.h"

namespace engine {

// ---- the mixer ----------------------------------------------------------------------

bool AudioMixer::Add(std::uint32_t id, const AudioClip& clip, float volume, bool loop, float startSeconds) {
    if (clip.samples.empty() || clip.sampleRate <= 0) return false;
    auto free = std::find_if(slots_.begin(), slots_.end(), [](const Slot& s) { return !s.active; });
    if (free == slots_.end()) return false;
    Slot slot;
    slot.id = id;
    slot.samples = clip.samples.data();
    slot.frames = clip.samples.size();
    // A 22050 Hz clip on a 44100 Hz output steps 0.5, so each clip sample spans two output frames
    // and keeps its pitch.
    slot.step = static_cast<double>(clip.sampleRate) / rate_;
    // A negative start becomes 0; 1.5 seconds into a 22050 Hz clip is cursor 33075.
    slot.cursor = std::max(0.0, static_cast<double>(startSeconds) * clip.sampleRate);
    // A loop wraps a late start into the clip: 33075 in a clip of 22050 frames becomes 11025. A
    // one-shot is left past its end for the next check to refuse.
    if (loop) slot.cursor = std::fmod(slot.cursor, static_cast<double>(slot.frames));
    if (slot.cursor >= static_cast<double>(slot.frames)) return false;  // a one-shot already over
    // Gain starts at the target, so the first block plays at this volume instead of gliding from
    // the default 1.
    slot.volume = slot.gain = volume;
    slot.loop = loop;
    slot.active = true;
    *free = slot;
    return true;
}

AudioMixer::Slot* AudioMixer::Find(std::uint32_t id) {
    for (Slot& slot : slots_)
        if (slot.active && slot.id == id) return &slot;
    return nullptr;
}

void AudioMixer::Stop(std::uint32_t id) {
    Slot* slot = Find(id);
    // A second stop must not refill fadeLeft, or the fade would start over at full level.
    if (!slot || slot->stopping) return;
    slot->stopping = true;
    slot->fadeLeft = kStopFadeFrames;
}

void AudioMixer::SetVolume(std::uint32_t id, float volume) {
    if (Slot* slot = Find(id)) slot->volume = volume;
}

int AudioMixer::ActiveCount() const {
    return static_cast<int>(
        std::count_if(slots_.begin(), slots_.end(), [](const Slot& s) { return s.active; }));
}

// The clip's value at the cursor, read between samples (linear interpolation):
// this is also how a clip at another rate is resampled to the output's.
float AudioMixer::Fetch(const Slot& slot) const {
    // Add and MixSlot keep the cursor of an active slot below frames, so this index is in range.
    auto index = static_cast<std::size_t>(slot.cursor);
    float frac = static_cast<float>(slot.cursor - static_cast<double>(index));
    float here = slot.samples[index];
    // Past the last sample a loop blends into its first one, while a one-shot blends toward
    // silence.
    float next = index + 1 < slot.frames ? slot.samples[index + 1] : (slot.loop ? slot.samples[0] : 0.0f);
    return here + (next - here) * frac;
}

// A volume change glides across the block instead of jumping (a jump is a
// click); a stopped voice fades over kStopFadeFrames and then frees its slot.
void AudioMixer::MixSlot(Slot& slot, std::span<float> stereo) {
    std::size_t frames = stereo.size() / 2;
    float from = slot.gain;
    for (std::size_t f = 0; f < frames && slot.active; ++f) {
        // The f + 1 makes the last frame land on the target: over 512 frames from 0 to 1, the
        // gains run from 1/512 to 1.
        float gain = from + (slot.volume - from) * static_cast<float>(f + 1) / static_cast<float>(frames);
        // The fade multiplies by 64/64 on its first frame and 1/64 on its last. fadeLeft lives in
        // the slot, so a fade longer than the block carries on in the next one.
        if (slot.stopping) gain *= static_cast<float>(slot.fadeLeft--) / kStopFadeFrames;
        float value = Fetch(slot) * gain;
        stereo[2 * f] += value;
        stereo[2 * f + 1] += value;
        slot.cursor += slot.step;
        if (slot.cursor >= static_cast<double>(slot.frames)) {
            // The fraction survives the wrap, so loops stay in time; the remainder also copes with
            // a step longer than the clip.
            if (slot.loop)
                slot.cursor = std::fmod(slot.cursor, static_cast<double>(slot.frames));
            else
                slot.active = false;
        }
        if (slot.stopping && slot.fadeLeft <= 0) slot.active = false;
    }
    slot.gain = slot.volume;
}

void AudioMixer::Mix(std::span<float> stereo) {
    std::fill(stereo.begin(), stereo.end(), 0.0f);
    for (Slot& slot : slots_)
        if (slot.active) MixSlot(slot, stereo);
    // Clamped after the sum, so voices may pass 1 on the way: 0.8 + 0.7 - 0.6 comes out as 0.9.
    for (float& x : stereo) x = std::clamp(x, -1.0f, 1.0f);
}

// ---- the SDL device -----------------------------------------------------------------

namespace {
constexpr int kDeviceRate = 44100;
constexpr Uint16 kDeviceFrames = 512;  // about 12 ms per callback
}  // namespace

// The device callback gets a pointer to this struct, so it must keep its address and outlive the
// device. The lock guards the mixer; device is 0 when no device is open.
struct SdlAudioOutput::Impl {
    std::mutex lock;
    AudioMixer mixer{kDeviceRate};
    SDL_AudioDeviceID device = 0;

    static void Callback(void* self, Uint8* stream, int length) {
        auto& impl = *static_cast<Impl*>(self);
        std::span<float> out(reinterpret_cast<float*>(stream),
                             static_cast<std::size_t>(length) / sizeof(float));
        std::lock_guard guard(impl.lock);
        impl.mixer.Mix(out);
    }
};

SdlAudioOutput::SdlAudioOutput() : impl_(std::make_unique<Impl>()) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("Sound: no audio (") + SDL_GetError() + "), playing silently");
        return;
    }
    SDL_AudioSpec want{};
    want.freq = kDeviceRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = kDeviceFrames;
    want.callback = &Impl::Callback;
    want.userdata = impl_.get();
    SDL_AudioSpec got{};
    impl_->device = SDL_OpenAudioDevice(nullptr, 0, &want, &got, 0);  // SDL converts if the device differs
    if (impl_->device == 0) {
        Log::Warning(std::string("Sound: no audio device (") + SDL_GetError() + "), playing silently");
        // The destructor returns early when device is 0, so this failed open must give the
        // subsystem back itself.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    SDL_PauseAudioDevice(impl_->device, 0);
}

SdlAudioOutput::~SdlAudioOutput() {
    if (impl_->device == 0) return;
    SDL_CloseAudioDevice(impl_->device);  // waits for a running callback to return
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioOutput::IsOpen() const { return impl_->device != 0; }

int SdlAudioOutput::VoiceCount() const {
    std::lock_guard guard(impl_->lock);
    return impl_->mixer.ActiveCount();
}

void SdlAudioOutput::Started(const Voice& voice, const AudioEvent&) {
    if (!IsOpen() || !voice.clip) return;
    std::lock_guard guard(impl_->lock);
    impl_->mixer.Add(voice.id, *voice.clip, voice.volume, voice.loop, voice.position);
}

void SdlAudioOutput::Stopped(std::uint32_t voiceId) {
    if (!IsOpen()) return;
    std::lock_guard guard(impl_->lock);
    impl_->mixer.Stop(voiceId);
}

void SdlAudioOutput::Update(const std::vector<Voice>& voices) {
    if (!IsOpen()) return;
    // One lock spans the whole list, so a mixed block never sees half of a frame's volumes. Ids
    // the mixer no longer holds are skipped by SetVolume.
    std::lock_guard guard(impl_->lock);
    for (const Voice& voice : voices) impl_->mixer.SetVolume(voice.id, voice.volume);
}

}  // namespace engine

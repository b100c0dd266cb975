// Audio model: voice bookkeeping shared by every output.
#include "engine/audio/Audio.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine {

namespace {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
// With no threads, AddClipDecodedLater decodes on the spot and pending_ stays empty, so
// DecodeInBackground never starts a thread.
constexpr bool kBackgroundThreads = false;
#else
constexpr bool kBackgroundThreads = true;
#endif
}  // namespace

// Once twice the record is held, the older half goes at once: a copy every
// kRecorded sounds keeps the cost per sound constant.
void NullAudioOutput::Started(const Voice&, const AudioEvent& event) {
    // At 8192 events the oldest 4096 go, and the new one makes 4097.
    if (events.size() >= 2 * kRecorded) {
        const auto cut = static_cast<std::ptrdiff_t>(events.size() - kRecorded);
        events.erase(events.begin(), events.begin() + cut);
        forgotten += static_cast<std::size_t>(cut);
    }
    events.push_back(event);
}

AudioSystem::AudioSystem() { output_ = &null_; }

AudioSystem::~AudioSystem() {
    // Destroying a joinable std::thread ends the program, and the decoder still uses the jobs in
    // pending_, so it must finish before the members go.
    if (decoder_.joinable()) decoder_.join();
}

void AudioSystem::SetOutput(AudioOutput* output) {
    output_ = output ? output : &null_;
    DecodeInBackground();
}

AudioClip* AudioSystem::Store(AudioClip clip) {
    // A length given by the caller is kept; otherwise 22050 samples at 44100 per second give 0.5
    // seconds.
    if (clip.length <= 0.0f && clip.sampleRate > 0)
        clip.length = static_cast<float>(clip.samples.size()) / static_cast<float>(clip.sampleRate);
    for (auto& existing : clips_)
        if (existing->name == clip.name) {
            // A job queued for the old contents must not overwrite the new ones when its result
            // arrives, so it is marked here and TakeSamples drops it.
            for (auto& job : pending_)
                if (job->clip == existing.get()) job->superseded = true;
            *existing = std::move(clip);  // voices keep their pointer
            return existing.get();
        }
    clips_.push_back(std::make_unique<AudioClip>(std::move(clip)));
    return clips_.back().get();
}

void AudioSystem::AddClip(AudioClip clip) { Store(std::move(clip)); }

void AudioSystem::AddClipDecodedLater(AudioClip clip, std::function<std::vector<float>()> decode) {
    AudioClip* added = Store(std::move(clip));
    // The decoder has its list already, or there is no thread to decode on (a page
    // without threads): made here and now.
    if (decoder_.joinable() || !kBackgroundThreads) {
        added->samples = decode();
        return;
    }
    auto job = std::make_unique<PendingSamples>();
    job->clip = added;
    job->decode = std::move(decode);
    job->ready = job->made.get_future();
    pending_.push_back(std::move(job));
}

void AudioSystem::DecodeInBackground() {
    // The decoder starts at most once, as decoder_ stays joinable until the destructor. If nothing
    // is pending yet, clips queued later need another call.
    if (output_ == &null_ || decoder_.joinable() || pending_.empty()) return;
    // The thread gets its own list of plain pointers and never touches the pending_ vector. The
    // jobs stay put because each is held by a unique_ptr.
    std::vector<PendingSamples*> jobs;
    for (auto& job : pending_) jobs.push_back(job.get());
    decoder_ = std::thread([jobs = std::move(jobs)] {
        for (PendingSamples* job : jobs) {
            // An exception leaving a thread function would end the program. Stored in the promise,
            // it comes out at get() in TakeSamples.
            try {
                job->made.set_value(job->decode());
            } catch (...) {
                job->made.set_exception(std::current_exception());
            }
        }
    });
}

// Waits, if it must, for the decoder to finish this clip's samples.
void AudioSystem::TakeSamples(const AudioClip* clip) {
    if (!decoder_.joinable()) return;
    for (auto& job : pending_) {
        if (job->clip != clip || job->taken) continue;
        // Set before get(), since a future gives its result only once. A failed decode is
        // therefore not tried again.
        job->taken = true;
        try {
            std::vector<float> samples = job->ready.get();
            if (job->superseded) continue;  // a later one holds the clip's samples now
            job->clip->samples = std::move(samples);
        } catch (...) {  // out of memory while decoding: the clip stays silent
        }
        return;
    }
}

const AudioClip* AudioSystem::Clip(std::string_view name) const {
    for (const auto& clip : clips_)
        if (clip->name == name) return clip.get();
    return nullptr;
}

void AudioSystem::SetMasterVolume(float volume) {
    master_ = std::clamp(volume, 0.0f, 1.0f);
    // Voices whose source the loop below doesn't reach stay at 0.
    for (Voice& v : voices_) v.volume = 0.0f;  // recomputed below from each source
    Engine::Get().world.ForEachAwakeComponent([&](Component& c) {
        if (auto* source = dynamic_cast<AudioSource*>(&c)) RefreshVolumes(*source);
    });
}

// The callers have checked that clip isn't null; it is read here without a test.
std::uint32_t AudioSystem::StartVoice(AudioSource& source, const AudioClip* clip, float scale, bool oneShot) {
    Voice voice;
    voice.id = nextVoice_++;
    voice.sourceId = source.id_;
    voice.clip = clip;
    voice.scale = scale;
    // Volume 0.5, scale 0.8 and master 0.5 give 0.2.
    voice.volume = source.mute_ ? 0.0f : source.volume_ * scale * master_;
    voice.loop = oneShot ? false : source.loop;
    voice.oneShot = oneShot;
    voices_.push_back(voice);
    // May block until the decoder has made this clip's samples; it comes before Started so that
    // the output finds them in place.
    TakeSamples(clip);
    AudioEvent event{oneShot ? AudioEventKind::OneShot : AudioEventKind::Play, source.gameObject().Name(),
                     clip->name, voice.volume, frame_};
    output_->Started(voice, event);
    return voice.id;
}

// Play passes false to replace the main clip while one-shots ring out; Stop passes true.
void AudioSystem::StopVoices(std::uint32_t sourceId, bool oneShotsToo) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (it->sourceId == sourceId && (oneShotsToo || !it->oneShot)) {
            output_->Stopped(it->id);
            it = voices_.erase(it);
        } else {
            ++it;
        }
    }
}

void AudioSystem::RefreshVolumes(const AudioSource& source) {
    // Each voice keeps its own scale, so a one-shot started at half scale stays at half of the
    // source's new volume.
    for (Voice& v : voices_)
        if (v.sourceId == source.id_) v.volume = source.mute_ ? 0.0f : source.volume_ * v.scale * master_;
}

void AudioSystem::Advance(float unscaledDeltaTime, std::int64_t frame) {
    frame_ = frame;
    for (auto it = voices_.begin(); it != voices_.end();) {
        it->position += unscaledDeltaTime;
        // A clip of length 0 has no end to reach, so its voice lasts until it is stopped. The
        // check also keeps the wrapping loop below from running forever.
        if (it->clip->length > 0.0f && it->position >= it->clip->length) {
            if (it->loop) {
                while (it->position >= it->clip->length) it->position -= it->clip->length;
            } else {
                output_->Stopped(it->id);
                it = voices_.erase(it);
                continue;
            }
        }
        ++it;
    }
    // Called after the finished voices are gone, so the output sees only live ones.
    output_->Update(voices_);
}

int AudioSystem::VoiceCountOf(std::uint32_t sourceId) const {
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(),
                                          [&](const Voice& v) { return v.sourceId == sourceId; }));
}

// --- AudioSource ------------------------------------------------------------------

void AudioSource::Awake() { id_ = Engine::Get().audio.nextSource_++; }

void AudioSource::OnEnable() {
    // Runs each time the source is enabled, not just the first, so the clip starts again after a
    // disable.
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    Engine::Get().audio.RefreshVolumes(*this);
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    Engine::Get().audio.RefreshVolumes(*this);
}

void AudioSource::Play() {
    if (!clip || !IsActiveAndEnabled()) return;
    AudioSystem& audio = Engine::Get().audio;
    audio.StopVoices(id_, false);
    mainVoice_ = audio.StartVoice(*this, clip, 1.0f, false);
}

void AudioSource::PlayOneShot(const AudioClip* oneShot, float volumeScale) {
    if (!oneShot || !IsActiveAndEnabled()) return;
    Engine::Get().audio.StartVoice(*this, oneShot, volumeScale, true);
}

void AudioSource::Stop() {
    if (id_ == 0) return;
    Engine::Get().audio.StopVoices(id_, true);
    mainVoice_ = 0;
}

bool AudioSource::IsPlaying() const {
    // A main clip that ended by itself leaves its old id in mainVoice_. Its voice is gone from the
    // list and ids count upward, so the search finds nothing.
    for (const Voice& v : Engine::Get().audio.Voices())
        if (v.id == mainVoice_ && mainVoice_ != 0) return true;
    return false;
}

}  // namespace engine

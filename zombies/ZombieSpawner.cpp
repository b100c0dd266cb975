// The wave countdown, the waves themselves, their counter, music and camera tour.
#include "zombies/ZombieSpawner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/SceneIds.h"
#include "common/Sounds.h"
#include "common/Tutorial.h"
#include "common/WorldRegistry.h"
#include "economy/XP.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"

namespace ff {

ZombieSpawner* ZombieSpawner::instance = nullptr;

namespace {

int ActiveScene() { return engine::Engine::Get().scenes.ActiveSceneIndex(); }
bool CountsWaves(int scene) { return scene == kFarmScene || scene == kTutorialScene; }

void Show(engine::ObjectHandle object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

int PlayerLevel() { return XP::instance ? XP::instance->currentLevel : 1; }

}  // namespace

int FormatWaveCountdown(int seconds, char* out, int size) {
    int length =
        std::snprintf(out, static_cast<std::size_t>(size), "%02d:%02d", (seconds % 3600) / 60, seconds % 60);
    return length < 0 ? 0 : std::min(length, size - 1);
}

void ZombieSpawner::Awake() { instance = this; }

void ZombieSpawner::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void ZombieSpawner::Start() {
    RestartCountdown();
    StartSequence(LateCheck());
}

// Only one countdown runs: a wave started early (the tutorial's) replaces the
// one that was running, so the two never write the time in turns.
void ZombieSpawner::RestartCountdown() {
    StopSequence(countdown_);
    countdown_ = StartSequence(Sayac());
}

void ZombieSpawner::ShowCountdown() {
    engine::Text* text = Sure.Get();
    if (!text) return;
    char shown[16];
    int length = FormatWaveCountdown(zombieCooldown, shown, sizeof shown);
    text->text.assign(shown, static_cast<std::size_t>(length));
}

engine::Sequence ZombieSpawner::Sayac() {
    // 1. The length is taken as the countdown starts.
    const int n = zombieCooldown;
    float elapsed = 0.0f;
    ShowCountdown();
    // 2. Each frame, the whole seconds still to go; the text changes with the second it shows.
    while (elapsed < static_cast<float>(n)) {
        elapsed += engine::Engine::Get().time.deltaTime;
        // Never below zero: the last frame overshoots, and a scene that sends no
        // wave would be left showing a negative time.
        int left = std::max(0, n - static_cast<int>(std::ceil(elapsed)));
        engine::Engine::Get().CountdownRuns(Sure.Get());
        if (left != zombieCooldown) {
            zombieCooldown = left;
            ShowCountdown();
        }
        co_await engine::NextFrame{};
    }
    // 3. Time is up: the chains come off; only the farm sends a wave on the clock.
    Show(Chains, false);
    if (ActiveScene() == kFarmScene) ZombieSpawnla();
}

// Zombies loaded with the farm are a wave that was running when the game left it.
engine::Sequence ZombieSpawner::LateCheck() {
    co_await engine::WaitSeconds{kLateCheckSeconds};
    if (ActiveScene() != kFarmScene) co_return;
    if (!WorldRegistry::zombiler.empty()) {
        waveAktif = true;
        maxZombies = static_cast<int>(WorldRegistry::zombiler.size());
    }
    if (!waveAktif) co_return;
    Show(ZombieCanvas, true);
    Music(false);
    ZombieTextGuncelle();
    Show(OkCanvas, true);
}

void ZombieSpawner::ZombieSpawnla() {
    // 1. The next wave comes ten minutes after this one starts, cleared or not.
    zombieCooldown = kSecondsBetweenWaves;
    Show(Chains, true);
    RestartCountdown();
    // 2. The wave's panels and music.
    Show(OkCanvas, true);
    zombieGosterildiMi = false;
    Music(false);
    Show(ZombieCanvas, true);
    waveAktif = true;
    // 3-4. The zombies, counted in.
    maxZombies += SpawnWave();
    // 5. The counter.
    ZombieTextGuncelle();
    // 6. The camera shows the new zombies.
    ZombiCamButton();
}

// One zombie at each spawn point, upright, with health for the player's level.
// A scene with fewer points gets fewer zombies, and the counter counts those.
int ZombieSpawner::SpawnWave() {
    if (!ZombieTemplate) {
        engine::Log::Error("ZombieSpawner: no zombie template, so no wave comes");
        return 0;
    }
    engine::World& world = gameObject().GetWorld();
    const float health = static_cast<float>(PlayerLevel()) * kHealthPerLevel;
    int spawned = 0;
    for (int i = 0; i < kWaveSize; ++i) {
        engine::GameObject* point =
            i < static_cast<int>(Spawnerlar.size()) ? Spawnerlar[static_cast<std::size_t>(i)].Get() : nullptr;
        if (!point) {
            engine::Log::Warning("ZombieSpawner: spawn point " + std::to_string(i) + " is missing");
            continue;
        }
        engine::GameObject& zombie = world.Instantiate(ZombieTemplate, point->transform().Position(),
                                                       glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        if (giveWaveHealth) giveWaveHealth(zombie, health);
        ++spawned;
    }
    return spawned;
}

void ZombieSpawner::ZombieTextGuncelle() {
    if (!CountsWaves(ActiveScene()) || gameObject().IsDestroyed()) return;
    const int c = static_cast<int>(WorldRegistry::zombiler.size());
    if (engine::Text* text = ZombieText.Get()) {
        char shown[32];
        int length = std::snprintf(shown, sizeof shown, "%d/%d", c, maxZombies);
        if (length > 0) text->text.assign(shown, static_cast<std::size_t>(length));
    }
    // A wave whose total is gone (all killed at once) shows an empty bar, not a broken one.
    if (engine::Slider* slider = ZombieSlider.Get())
        slider->SetValue(maxZombies > 0 ? static_cast<float>(c) / static_cast<float>(maxZombies) : 0.0f);
    if (c <= 0) EndWave();
}

void ZombieSpawner::EndWave() {
    waveAktif = false;
    maxZombies = 0;
    Show(ZombieCanvas, false);
    Music(true);
    Show(OkCanvas, false);
    if (ActiveScene() == kTutorialScene && Tutorial::instance) Tutorial::instance->GorevProgressi += 1.0f;
}

// Destruction comes at the end of the frame; each zombie then reports itself,
// and the last one ends the wave.
void ZombieSpawner::KillAllZombies() {
    waveAktif = false;
    Music(true);
    engine::World& world = gameObject().GetWorld();
    const std::vector<engine::ObjectHandle> zombies = WorldRegistry::zombiler;
    for (engine::ObjectHandle zombie : zombies) {
        world.Destroy(zombie);
        ZombieTextGuncelle();
    }
}

// The flag is not reset when a tour ends by itself, so the press after such a
// tour only brings the view back.
void ZombieSpawner::ZombiCamButton() {
    for (CameraFollow* follower : {a.Get(), b.Get()}) {
        if (!follower) continue;
        if (zombieGosterildiMi)
            follower->ZombieGosterme();
        else
            follower->ZombieGoster();
    }
    zombieGosterildiMi = !zombieGosterildiMi;
}

// A switch that comes while another is still fading takes over from it but
// keeps the volume from before the first, or the music would come back at
// the half-faded level (or silent) and stay there.
void ZombieSpawner::Music(bool reverse) {
    Sounds* sounds = Sounds::instance;
    engine::AudioSource* music = sounds ? sounds->Music.Get() : nullptr;
    if (!music) return;
    if (musicSwitching_) {
        StopSequence(music_);
        fade_.Kill();
    } else {
        oncekiSeviye = music->Volume();
    }
    musicSwitching_ = true;
    music_ = StartSequence(MusicSwitch(reverse));
}

engine::Sequence ZombieSpawner::MusicSwitch(bool reverse) {
    auto& tweens = engine::Engine::Get().tweens;
    auto music = [] {
        return Sounds::instance ? Sounds::instance->Music : engine::Ref<engine::AudioSource>{};
    };
    // 1. Fade the music out.
    fade_ = tweens.To(music(), &engine::AudioSource::Volume, &engine::AudioSource::SetVolume, 0.0f,
                      kMusicFadeOut);
    co_await engine::WaitSeconds{kMusicFadeOut};
    // 2. The other theme, from its start.
    if (engine::AudioSource* source = music().Get()) {
        source->Stop();
        source->clip = reverse ? Sounds::instance->AnaMusic : Sounds::instance->SavasMusic;
        source->Play();
    }
    co_await engine::WaitSeconds{kMusicSilence};
    // 3. Fade it back in to where it was.
    fade_ = tweens.To(music(), &engine::AudioSource::Volume, &engine::AudioSource::SetVolume, oncekiSeviye,
                      kMusicFadeIn);
    co_await engine::WaitSeconds{kMusicFadeIn};
    musicSwitching_ = false;
}

}  // namespace ff

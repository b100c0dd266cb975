// The zombie waves: a countdown in minutes and seconds to the next wave; at
// zero five zombies come at the spawn points with health that grows with the
// player's level, the battle music takes over, the wave panel counts the
// zombies left and the camera tours them, and the countdown starts again at
// ten minutes. The wave ends when no zombie is left, which brings back the
// farm music. The farm runs waves on the countdown; the tutorial starts its
// one wave itself and counts its end as quest progress.
//
// Zombies report their own end: a zombie that goes calls ZombieTextGuncelle()
// after it has left the world registry (SaveSystem.zombiler).
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiControls.h"
#include "player/CameraFollow.h"

namespace ff {

class ZombieSpawner : public engine::Component {
   public:
    static ZombieSpawner* instance;

    static constexpr int kWaveSize = 5;               // zombies per wave, one at each spawn point
    static constexpr int kSecondsBetweenWaves = 600;  // from one wave's start to the next
    static constexpr float kHealthPerLevel = 30.0f;
    static constexpr float kLateCheckSeconds = 0.5f;  // loaded zombies resume their wave this late
    static constexpr float kMusicFadeOut = 1.0f, kMusicSilence = 1.0f, kMusicFadeIn = 2.0f;

    engine::Ref<CameraFollow> a, b;                // the followers the zombie tour drives; b may be empty
    std::vector<engine::ObjectHandle> Spawnerlar;  // spawn points; the first kWaveSize are used
    engine::Template ZombieTemplate;
    // Gives a zombie just made its wave health (maximum and current, bar full).
    std::function<void(engine::GameObject& zombie, float health)> giveWaveHealth;

    engine::Ref<engine::Text> ZombieText;      // "left/total"
    engine::Ref<engine::Slider> ZombieSlider;  // left / total
    engine::ObjectHandle ZombieCanvas;         // the wave panel, shown during a wave
    engine::ObjectHandle OkCanvas;             // the arrow to the nearest zombie, shown during a wave
    engine::ObjectHandle Chains;               // shown while a countdown runs
    engine::Ref<engine::Text> Sure;            // the countdown, "mm:ss"

    int maxZombies = 0;  // the current wave's total; each spawn adds to it
    bool zombieGosterildiMi = false;
    bool waveAktif = false;
    float oncekiSeviye = 1.0f;                  // the music's volume before a switch
    int zombieCooldown = kSecondsBetweenWaves;  // seconds to the next wave (the scene's first value)

    void ZombieSpawnla();
    void ZombieTextGuncelle();
    void KillAllZombies();
    void ZombiCamButton();

    bool MusicSwitching() const { return musicSwitching_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

   private:
    engine::Sequence Sayac();
    engine::Sequence LateCheck();
    void Music(bool reverse);  // reverse: back to the farm music
    engine::Sequence MusicSwitch(bool reverse);
    void RestartCountdown();
    int SpawnWave();
    void EndWave();
    void ShowCountdown();

    engine::SequenceId countdown_{}, music_{};
    bool musicSwitching_ = false;
    engine::TweenHandle fade_;
};

// "mm:ss" of a countdown in whole seconds, whole hours left out (3725 -> "02:05"),
// into `out` (at least 8 chars); the length written.
int FormatWaveCountdown(int seconds, char* out, int size);

}  // namespace ff

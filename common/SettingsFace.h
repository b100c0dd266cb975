// What the settings panel decides that the rest of the game reads: whether the
// sound is on (ON), whether health bars show (HON), the effects volume a new
// sound source takes, and the extra sources that follow the effects volume
// (`others`, filled by SourceEkleyici). The panel itself (guidance/Settings)
// sits above the parts that read these, so they live here, where the game
// also knows them as Settings::ON, Settings::HON and Settings::others.
//
//   if (!SettingsFace::HON) SettingsFace::ShowBar(bar, false);  // a new bar, with the bars off
//   source.SetVolume(SettingsFace::EffectsVolume(source.Volume()));
#pragma once

#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiControls.h"

namespace ff {

struct SettingsFace {
    static bool ON;   // the sound is on; true when the app starts
    static bool HON;  // health bars are shown; true when the app starts
    // Sources of objects of their own (a door, a gate) that the effects and master sliders set.
    static std::vector<engine::Ref<engine::AudioSource>> others;
    // The effects slider of the scene's settings panel; none in a scene without one.
    static engine::Ref<engine::Slider> SliderEffects;

    // The volume a source of the effects kind plays at now: 0 with the sound
    // off, the effects slider's value with it on, and `unchanged` in a scene
    // without a settings panel.
    static float EffectsVolume(float unchanged);

    // The long-play cap: at most 30 frames a second, for hours of play on a
    // phone. It is a preference of its own (the settings record's layout is
    // fixed), so it lasts from one run to the next; it reaches the running
    // engine's frame pacer at the start and whenever it is switched.
    static constexpr float kLongPlayRate = 30.0f;
    static bool FrameCapOn();
    static void SetFrameCap(bool on);
    static void ApplyFrameCap();

    // A health bar shows or hides by its own object, so that a bar its holder
    // keeps out of sight (a whole crop's) stays out of sight when the bars come back.
    static void ShowBar(const engine::Ref<engine::Slider>& bar, bool shown);
    // Every bar of HealthScript::healthBars.
    static void ShowEveryBar(bool shown);
    // Adds `bar` to HealthScript::healthBars unless it is listed already.
    static void ListBar(const engine::Ref<engine::Slider>& bar);
};

}  // namespace ff

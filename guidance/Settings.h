// The settings panel: four volume sliders (all, music, ambient, effects), the
// sound toggle, the health-bar toggle and the long-play toggle (the frame rate
// capped at 30, a preference: SettingsFace::FrameCapOn). The sliders drive the sound
// player's sources and the extra sources of Settings::others; the toggles
// show their state on their pictures. Its handlers keep the game's own odd
// orders on purpose: turning the sound off sets the master slider to 0 (whose
// handler turns ON back on) and only then flips ON; turning it on again always
// comes back at half volume.
//
//   settings.SliderALL->SetValue(0.3f);  // runs ChangeAll: every slider and volume 0.3
//   settings.OnOff();                    // everything 0, ON false
//   settings.OnOff();                    // everything 0.5, ON true
//
// The scene binds each slider's change event to its handler and the two toggle
// buttons to OnOff and OnOffHealths; the handlers rely on a slider's change
// event firing when a handler sets its value.
#pragma once

#include <string>
#include <vector>

#include "common/SettingsFace.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiControls.h"

namespace ff {

class Sounds;

class Settings : public engine::Component {
   public:
    static constexpr float kStartVolume = 1.0f;  // every slider, in a scene that restores none
    static constexpr float kOnAgainVolume = 0.5f;

    static Settings* instance;
    static inline std::vector<engine::Ref<engine::AudioSource>>& others = SettingsFace::others;
    engine::Ref<engine::AudioSource> Music, Ambient, Effects1, Effects2, Walking, Orbs;
    engine::Ref<engine::Slider> SliderALL, SliderMusic, SliderAmbient, SliderEffects;
    static inline bool& ON = SettingsFace::ON;
    static inline bool& HON = SettingsFace::HON;
    engine::Ref<engine::Image> Hop;     // the sound toggle's picture
    engine::Ref<engine::Image> Hearth;  // the health-bar toggle's picture
    std::string ONs, OFFs;              // pictures of the sound toggle, on and off
    std::string HONs, HOFFs;            // pictures of the health-bar toggle, on and off
    engine::Ref<engine::Image> Cap;     // the long-play toggle's picture
    std::string CapOns, CapOffs;        // its pictures, capped and not

    // The sources the sliders drive: the sound player's music, ambience, effects
    // (one-shots and menu sounds), footsteps and pick-ups.
    void TakeSources(const Sounds& sounds);

    void ChangeAll();  // the master slider moved
    void ChangeMusicVolume();
    void ChangeAmbientVolume();
    void ChangeEffectsVolume();
    void OnOff();          // the sound toggle
    void OnOffHealths();   // the health-bar toggle
    void OnOffFrameCap();  // the long-play toggle
    // After the saved ON, HON and slider values are back: the pictures and volumes follow them.
    void Guncelle();

    void Awake() override;
    void OnDestroy() override;

   private:
    static void SetVolume(const engine::Ref<engine::AudioSource>& source, float volume);
    static void SetSlider(const engine::Ref<engine::Slider>& slider, float value);
    static void ShowPicture(const engine::Ref<engine::Image>& image, const std::string& picture);
    // A category slider moved: its source takes the value and the sound counts as on.
    void CategoryMoved(const engine::Ref<engine::AudioSource>& source,
                       const engine::Ref<engine::Slider>& slider);
    void SetOthers(float volume);
    void OffPictureIfMuted();
    float Master() const;
};

}  // namespace ff

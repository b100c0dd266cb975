// The settings panel's handlers.
#include "guidance/Settings.h"

#include "common/EnemyTargets.h"
#include "common/Sounds.h"
#include "engine/core/RunStatics.h"
#include "engine/scene/GameObject.h"

namespace ff {

Settings* Settings::instance = nullptr;

namespace {
[[maybe_unused]] const bool kReset = engine::RunStatics::Add([] { Settings::instance = nullptr; });
}  // namespace

// Every scene's bars register as the scene starts, so the list starts empty here.
void Settings::Awake() {
    instance = this;
    HealthBars::healthBars.clear();
    SettingsFace::SliderEffects = SliderEffects;
    // The switches outlive the scene: its pictures show them as the run has them.
    ShowPicture(Hop, ON ? ONs : OFFs);
    ShowPicture(Hearth, HON ? HONs : HOFFs);
    ShowPicture(Cap, SettingsFace::FrameCapOn() ? CapOns : CapOffs);
}

void Settings::OnDestroy() {
    if (instance != this) return;
    instance = nullptr;
    SettingsFace::SliderEffects = nullptr;
}

void Settings::TakeSources(const Sounds& sounds) {
    Music = sounds.Music;
    Ambient = sounds.Ambient;
    Effects1 = sounds.Source;
    Effects2 = sounds.MenuSource;
    Walking = sounds.Walking;
    Orbs = sounds.Orbs;
}

// The master slider does not scale the others: it sets them all to its own value.
void Settings::ChangeAll() {
    const float v = Master();
    // 1.
    SetVolume(Music, v);
    SetVolume(Ambient, v);
    SetVolume(Effects1, v);
    SetVolume(Effects2, v);
    // 2. Each runs its own slider's handler.
    SetSlider(SliderMusic, v);
    SetSlider(SliderAmbient, v);
    SetSlider(SliderEffects, v);
    // 3.
    SetVolume(Walking, v);
    SetVolume(Orbs, v);
    // 4.
    ShowPicture(Hop, ONs);
    ON = true;
    // 5.
    SetOthers(v);
    // 6.
    OffPictureIfMuted();
}

void Settings::ChangeMusicVolume() { CategoryMoved(Music, SliderMusic); }

void Settings::ChangeAmbientVolume() { CategoryMoved(Ambient, SliderAmbient); }

void Settings::ChangeEffectsVolume() {
    const float e = SliderEffects ? SliderEffects->Value() : 0.0f;
    SetVolume(Effects2, e);
    SetVolume(Effects1, e);
    SetVolume(Walking, e);
    SetVolume(Orbs, e);
    ShowPicture(Hop, ONs);
    ON = true;
    SetOthers(e);
    OffPictureIfMuted();
}

void Settings::CategoryMoved(const engine::Ref<engine::AudioSource>& source,
                             const engine::Ref<engine::Slider>& slider) {
    SetVolume(source, slider ? slider->Value() : 0.0f);
    ShowPicture(Hop, ONs);
    ON = true;
    OffPictureIfMuted();
}

// Off: the master's handler sets ON true again, so the flag is flipped after it.
void Settings::OnOff() {
    if (!ON) {
        ShowPicture(Hop, ONs);
        ON = true;
        SetSlider(SliderALL, kOnAgainVolume);
    } else {
        ShowPicture(Hop, OFFs);
        SetSlider(SliderALL, 0.0f);
        ON = !ON;
    }
}

void Settings::OnOffHealths() {
    if (HON) {
        Sounds::ButonKapa();
        ShowPicture(Hearth, HOFFs);
        SettingsFace::ShowEveryBar(false);
    } else {
        Sounds::ButonAc();
        ShowPicture(Hearth, HONs);
        SettingsFace::ShowEveryBar(true);
    }
    HON = !HON;
}

void Settings::OnOffFrameCap() {
    const bool on = !SettingsFace::FrameCapOn();
    if (on)
        Sounds::ButonAc();
    else
        Sounds::ButonKapa();
    SettingsFace::SetFrameCap(on);
    ShowPicture(Cap, on ? CapOns : CapOffs);
}

// With the bars off every bar is shown here: the settings block lists the
// farmer's bar next and then hides them all, his included.
void Settings::Guncelle() {
    // 1.
    if (!HON) {
        ShowPicture(Hearth, HOFFs);
        SettingsFace::ShowEveryBar(true);
    }
    // 2. As the off branch of OnOff leaves it.
    if (!ON) {
        ShowPicture(Hop, OFFs);
        SetSlider(SliderALL, 0.0f);
        ON = false;
    }
}

void Settings::SetVolume(const engine::Ref<engine::AudioSource>& source, float volume) {
    if (engine::AudioSource* s = source.Get()) s->SetVolume(volume);
}

void Settings::SetSlider(const engine::Ref<engine::Slider>& slider, float value) {
    if (engine::Slider* s = slider.Get()) s->SetValue(value);
}

void Settings::ShowPicture(const engine::Ref<engine::Image>& image, const std::string& picture) {
    if (engine::Image* i = image.Get()) i->sprite = picture;
}

void Settings::SetOthers(float volume) {
    for (const engine::Ref<engine::AudioSource>& source : others) SetVolume(source, volume);
}

void Settings::OffPictureIfMuted() {
    if (Master() == 0.0f) ShowPicture(Hop, OFFs);
}

float Settings::Master() const { return SliderALL ? SliderALL->Value() : 0.0f; }

}  // namespace ff

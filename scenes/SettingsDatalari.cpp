// The settings data block handing the loaded settings to the panel before its first frame.
#include "scenes/SettingsDatalari.h"

#include <cmath>
#include <string>

#include "common/Diller.h"
#include "common/SettingsFace.h"
#include "engine/core/Log.h"
#include "guidance/Settings.h"
#include "player/PlayerController.h"

namespace ff {

namespace {

void SetSlider(const engine::Ref<engine::Slider>& slider, float value) {
    if (engine::Slider* s = slider.Get()) s->SetValue(value);
}

// A volume play never makes (a damaged or hand-edited file) comes back as the
// nearest one play makes, with one warning that names it; NaN as full.
void KeepVolume(const char* field, float& value) {
    const float kept = value;
    value = std::isnan(value) ? Settings::kStartVolume : std::fmin(std::fmax(value, 0.0f), 1.0f);
    if (!(value == kept))
        engine::Log::Warning(std::string("SettingsDatalari: the saved ") + field + " " +
                             (std::isnan(kept) ? std::string("NaN") : std::to_string(kept)) +
                             " is not a volume; loaded as " + std::to_string(value));
}

}  // namespace

void SettingsDatalari::Start() {
    KeepValuesInRange();
    Settings* settings = Settings::instance;
    // 1.
    if (settings) {
        SetSlider(settings->SliderALL, mainSlider);
        SetSlider(settings->SliderMusic, musicSlider);
        SetSlider(settings->SliderAmbient, ambientSlider);
        SetSlider(settings->SliderEffects, effectSlider);
    }
    // 2.
    Settings::HON = HON;
    Settings::ON = ON;
    if (settings) settings->Guncelle();
    // 3.
    Diller::DIL = Dil;
    Diller::ChangeLanguage(Dil);
    // 4.
    if (PlayerController* farmer = PlayerController::instance) SettingsFace::ListBar(farmer->healthbar);
    // 5.
    if (!HON) SettingsFace::ShowEveryBar(false);
}

void SettingsDatalari::KeepValuesInRange() {
    KeepVolume("mainSlider", mainSlider);
    KeepVolume("musicSlider", musicSlider);
    KeepVolume("ambientSlider", ambientSlider);
    KeepVolume("effectSlider", effectSlider);
}

engine::Template SettingsDataBlockTemplate() {
    return {"SettingsDatalari", [](engine::GameObject& root) { root.AddComponent<SettingsDatalari>(); }};
}

}  // namespace ff

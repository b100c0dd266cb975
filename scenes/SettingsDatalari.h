// SettingsDatalari: the settings data block. The save manager makes one from
// its SettingsDataBlogu template while the scene is being created
// (LoadSettings) and fills it with the settings record; before its first
// frame, when the settings panel and the farmer exist, it hands the values
// over in this order:
//   1. the four sliders (each runs its handler, so the volumes follow)
//   2. the switches HON and ON, then Settings::Guncelle
//   3. the language, and Diller::ChangeLanguage with it
//   4. the farmer's health bar joins HealthScript::healthBars
//   5. with HON false, every listed bar hides, the farmer's included.
// It stays in the scene afterwards. A scene without a settings panel still
// takes the switches and the language.
#pragma once

#include "engine/scene/World.h"

namespace ff {

class SettingsDatalari : public engine::Component {
   public:
    float mainSlider = 0, musicSlider = 0, ambientSlider = 0, effectSlider = 0;
    bool ON = false, HON = false;
    int Dil = 0;  // the language index

    void Start() override;

   private:
    void KeepValuesInRange();
};

// The SettingsDataBlogu template of the farm and the town: an object "SettingsDatalari".
engine::Template SettingsDataBlockTemplate();

}  // namespace ff

// The settings record gathered from the settings panel and the language.
#include "scenes/SettingsRecord.h"

#include "common/Diller.h"
#include "engine/core/FileIO.h"
#include "guidance/Settings.h"
#include "scenes/save/SaveFiles.h"

namespace ff {

namespace {

float ValueOf(const engine::Ref<engine::Slider>& slider) {
    const engine::Slider* s = slider.Get();
    return s ? s->Value() : Settings::kStartVolume;
}

// What a player who never saved has: the panel as a scene lays it out.
SettingsData NewPlayersSettings() {
    const float v = Settings::kStartVolume;
    return {v, v, v, v, true, true, 0};
}

}  // namespace

SettingsData DescribeSettings(const std::string& folder) {
    if (const Settings* settings = Settings::instance)
        return {ValueOf(settings->SliderALL),
                ValueOf(settings->SliderMusic),
                ValueOf(settings->SliderAmbient),
                ValueOf(settings->SliderEffects),
                Settings::ON,
                Settings::HON,
                Diller::DIL};
    SettingsData kept = NewPlayersSettings();
    if (engine::FileExists(SingleFilePath(folder, SingleKind::Settings)))
        kept = LoadSingle<SettingsData>(folder).record.value_or(kept);
    // The run starts in English; any other language was chosen since.
    if (Diller::DIL != 0) kept.Language = Diller::DIL;
    return kept;
}

}  // namespace ff

// The settings' switches and the bars and sources they reach.
#include "common/SettingsFace.h"

#include <algorithm>

#include "common/EnemyTargets.h"
#include "common/Tags.h"
#include "engine/Engine.h"
#include "engine/core/RunStatics.h"
#include "engine/scene/GameObject.h"

namespace ff {

bool SettingsFace::ON = true;
bool SettingsFace::HON = true;
std::vector<engine::Ref<engine::AudioSource>> SettingsFace::others;
engine::Ref<engine::Slider> SettingsFace::SliderEffects;

namespace {
[[maybe_unused]] const bool kReset = engine::RunStatics::Add([] {
    SettingsFace::ON = true;
    SettingsFace::HON = true;
    SettingsFace::others.clear();
    SettingsFace::SliderEffects = nullptr;
});
}  // namespace

float SettingsFace::EffectsVolume(float unchanged) {
    if (!ON) return 0.0f;
    const engine::Slider* effects = SliderEffects.Get();
    return effects ? effects->Value() : unchanged;
}

bool SettingsFace::FrameCapOn() {
    return engine::Engine::Exists() && engine::Engine::Get().preferences.GetInt(kPrefFrameCap) == 1;
}

void SettingsFace::SetFrameCap(bool on) {
    if (!engine::Engine::Exists()) return;
    engine::Engine::Get().preferences.SetInt(kPrefFrameCap, on ? 1 : 0);
    ApplyFrameCap();
}

void SettingsFace::ApplyFrameCap() {
    if (engine::Engine::Exists()) engine::Engine::Get().pacing.SetCap(FrameCapOn() ? kLongPlayRate : 0.0f);
}

void SettingsFace::ShowBar(const engine::Ref<engine::Slider>& bar, bool shown) {
    engine::Slider* slider = bar.Get();
    if (slider && slider->gameObject().ActiveSelf() != shown) slider->gameObject().SetActive(shown);
}

void SettingsFace::ShowEveryBar(bool shown) {
    for (const engine::Ref<engine::Slider>& bar : HealthBars::healthBars) ShowBar(bar, shown);
}

// A farm's worth of bars is listed as its scene starts: each is looked for by
// its object first, which is cheap, and only a bar of the same object is
// resolved to compare.
void SettingsFace::ListBar(const engine::Ref<engine::Slider>& bar) {
    std::vector<engine::Ref<engine::Slider>>& bars = HealthBars::healthBars;
    const engine::Slider* slider = bar.Get();
    if (!slider) return;
    const engine::ObjectHandle object = bar.Object();
    const bool listed =
        std::any_of(bars.begin(), bars.end(), [&](const engine::Ref<engine::Slider>& listedBar) {
            return listedBar.Object() == object && listedBar.Get() == slider;
        });
    if (!listed) bars.push_back(bar);
}

}  // namespace ff

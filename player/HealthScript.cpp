// World objects' health and the health-bar registry.
#include "player/HealthScript.h"

#include <algorithm>

#include "common/EnemyTargets.h"
#include "common/SettingsFace.h"
#include "common/UiKit.h"
#include "common/WorldEvents.h"
#include "engine/Engine.h"
#include "player/ActiveScaler.h"

namespace ff {

namespace {

constexpr glm::vec4 kHurtRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr glm::vec4 kWhite{1.0f};
constexpr float kFlashSeconds = 0.5f;

std::vector<engine::ObjectHandle>* ListFor(int prio) {
    if (prio == 0) return &EnemyTargets::targets;
    if (prio == 1) return &EnemyTargets::targets2;
    return nullptr;
}

}  // namespace

// Bars over things in the world are smaller than the farmer's: a field of them
// must not hide the crops they float over.
constexpr glm::vec2 kBarCanvas{120.0f, 24.0f};
constexpr float kBarUnitsPerPixel = 0.01f;

void LetTapsThrough(engine::GameObject& object) {
    if (auto* graphic = object.GetComponent<engine::Graphic>()) graphic->raycastTarget = false;
    for (engine::Transform* child : object.transform().Children()) LetTapsThrough(child->gameObject());
}

engine::Slider& MakeHealthBar(engine::GameObject& object, float height) {
    engine::World& world = object.GetWorld();
    engine::GameObject& canvas =
        MakeWorldCanvas(world, object, "HealthBars", {0.0f, height, 0.0f}, kBarCanvas, kBarUnitsPerPixel);
    engine::Slider& bar = MakeProgressSlider(world, canvas, "HealthBar", Fill(4), UiStyle::kHealthFill);
    bar.SetValueWithoutNotify(1.0f);
    // Only shown: a tap on the bar goes through to the ground or the plant under it.
    LetTapsThrough(canvas);
    ScaleWithZoom(canvas);  // still readable over a crop when the view is widest
    return bar;
}

HealthScript& AddHealth(engine::GameObject& object, int prio, float barHeight) {
    auto& health = object.AddComponent<HealthScript>();
    health.prio = prio;
    health.HealthBar = &MakeHealthBar(object, barHeight);
    for (engine::Transform* child : object.transform().Children())
        if (auto* mesh = child->gameObject().GetComponent<engine::MeshRenderer>())
            health.rendererSkinless.push_back(mesh);
    if (auto* mesh = object.GetComponent<engine::MeshRenderer>()) health.rendererSkinless.push_back(mesh);
    return health;
}

// Through SetValue, so that whatever listens to the bar hears it move.
engine::TweenHandle TweenBar(engine::Ref<engine::Slider> bar, float to, float duration) {
    return engine::To(bar, &engine::Slider::Value, &engine::Slider::SetValue, to, duration);
}

void HealthScript::Awake() {
    if (auto* list = ListFor(prio)) list->push_back(gameObject().Handle());
}

namespace {

// A field of full bars would hide the crops they float over: a bar shows
// from the first bite on.
void ShowBar(const engine::Ref<engine::Slider>& bar, bool shown) {
    engine::Slider* slider = bar.Get();
    engine::Transform* canvas = slider ? slider->transform().Parent() : nullptr;
    if (canvas && canvas->gameObject().ActiveSelf() != shown) canvas->gameObject().SetActive(shown);
}

}  // namespace

// With the bars switched off in the settings, a bar made later stays hidden too.
void HealthScript::Start() {
    SettingsFace::ListBar(HealthBar);
    ShowBar(HealthBar, Health < MaxHealth);
    if (!SettingsFace::HON) SettingsFace::ShowBar(HealthBar, false);
}

void HealthScript::OnDestroy() {
    std::erase(healthBars, HealthBar);
    auto* list = ListFor(prio);
    if (!list) return;
    const engine::ObjectHandle self = gameObject().Handle();
    std::erase(*list, self);
    WorldEvents::targetGone.Emit(self);
}

void HealthScript::HasarYe(int yenecek) {
    if (!renderer.empty()) StartSequence(ColorTransition(renderer, kHurtRed, kWhite, kFlashSeconds));
    if (!rendererSkinless.empty())
        StartSequence(ColorTransition(rendererSkinless, kHurtRed, kWhite, kFlashSeconds));
    Health -= static_cast<float>(yenecek);
    ShowBar(HealthBar, true);
    if (HealthBar) TweenBar(HealthBar, Health / MaxHealth, 0.5f);
    if (Health <= 0.0f) gameObject().GetWorld().Destroy(gameObject());
}

engine::Sequence HealthScript::ColorTransition(const std::vector<engine::Ref<engine::MeshRenderer>>& meshes,
                                               glm::vec4 from, glm::vec4 to, float duration) {
    co_await engine::Over(duration, [&](float, float fraction) {
        engine::Engine::Get().SomethingMoves();  // the flash no tween runs
        for (const auto& mesh : meshes)
            if (mesh && mesh->gameObject().ActiveInHierarchy()) mesh->tint = glm::mix(from, to, fraction);
    });
    for (const auto& mesh : meshes)  // hidden ones too
        if (mesh) mesh->tint = to;
}

}  // namespace ff

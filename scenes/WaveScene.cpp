// The spawner's wiring: spawn points, the zombie template, the heads-up parts.
#include "scenes/WaveScene.h"

#include <array>
#include <string>

#include "common/SceneIds.h"
#include "common/Tags.h"
#include "common/UiKit.h"
#include "common/WorldRegistry.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/runner/StateDump.h"
#include "player/HealthScript.h"
#include "scenes/SaveSystem.h"
#include "scenes/ZombieScene.h"
#include "zombies/ZombiSesKontrolcusu.h"
#include "zombies/ZombieSpawner.h"

namespace ff {

namespace {

// The farm's fence stands 24 m out from the middle; the zombies come out of
// the strip of trees beyond it, one from the middle of each side and one more
// from the front, where the gate is, so that the wave meets the farmer from
// every side. The tutorial's fence is smaller, so its zombies come from nearer.
constexpr std::array<glm::vec3, ZombieSpawner::kWaveSize> kFarmSpawnPoints{{{0.0f, 0.0f, -27.0f},
                                                                            {27.0f, 0.0f, 0.0f},
                                                                            {0.0f, 0.0f, 27.0f},
                                                                            {-27.0f, 0.0f, 0.0f},
                                                                            {-14.0f, 0.0f, -27.0f}}};
constexpr float kTutorialSpawnScale = 17.0f / 27.0f;

// Layout in the safe area, top middle: under the top tray's tab, between the
// currency bars and the right column.
constexpr float kPanelWidth = 200.0f;
constexpr float kChainsTop = 72.0f, kChainsHeight = 50.0f;
constexpr float kWaveTop = 130.0f;
constexpr float kRow = 44.0f, kGap = 6.0f;
constexpr float kCounterHeight = 32.0f, kBarHeight = 14.0f;

engine::GameObject* FindCamera(engine::World& world) {
    engine::GameObject* found = nullptr;
    world.ForEachObject([&](engine::GameObject& o) {
        if (!found && o.CompareTag(kTagMainCamera)) found = &o;
    });
    return found;
}

bool InTutorial() { return engine::Engine::Get().scenes.ActiveSceneIndex() == kTutorialScene; }

void AddSpawnPoints(engine::World& world, ZombieSpawner& spawner) {
    const float scale = InTutorial() ? kTutorialSpawnScale : 1.0f;
    for (std::size_t i = 0; i < kFarmSpawnPoints.size(); ++i) {
        engine::GameObject& point = world.CreateObject("ZombieSpawn" + std::to_string(i));
        point.transform().SetPosition(kFarmSpawnPoints[i] * scale);
        spawner.Spawnerlar.push_back(point.Handle());
    }
}

// The countdown on its plaque ("Chains").
void MakeCountdown(engine::World& world, engine::GameObject& area, ZombieSpawner& spawner) {
    engine::GameObject& chains =
        MakePanel(world, area, "Chains", Top(0, kChainsTop, kPanelWidth * 0.8f, kChainsHeight),
                  UiStyle::kBarBack, kChainsHeight / 3.0f, false)
            .gameObject();
    spawner.Chains = chains.Handle();
    spawner.Sure = &MakeLabel(world, chains, "Sure", "", Fill(), UiStyle::kCooldownFont, UiStyle::kNumber);
}

// The wave panel: the counter, its bar, the camera tour and, for developers, the kill-all.
void MakeWavePanel(engine::World& world, engine::GameObject& area, ZombieSpawner& spawner) {
    const bool developer = engine::Engine::Get().preferences.GetInt(kPrefDeveloperPanel, 0) == 1;
    const float rows = developer ? 2.0f : 1.0f;
    const float height = kGap + kCounterHeight + kGap + kBarHeight + kGap + rows * (kRow + kGap) + kGap;
    engine::GameObject& panel = MakePanel(world, area, "ZombieCanvas", Top(0, kWaveTop, kPanelWidth, height),
                                          UiStyle::kBarBack, UiStyle::kButtonCorner, false)
                                    .gameObject();
    const float inner = kPanelWidth - 2 * 8.0f;
    spawner.ZombieText = &MakeLabel(world, panel, "ZombieText", "0/0", Top(0, kGap, inner, kCounterHeight),
                                    UiStyle::kCaptionFont, UiStyle::kNumber);
    spawner.ZombieSlider =
        &MakeProgressSlider(world, panel, "ZombieSlider",
                            Top(0, 2 * kGap + kCounterHeight, inner, kBarHeight), UiStyle::kHealthFill);
    float top = 4 * kGap + kCounterHeight + kBarHeight;
    MakeButton(world, panel, "ZombiCamButton", "Camera", Top(0, top, inner, kRow),
               [&spawner] { spawner.ZombiCamButton(); });
    if (developer)
        MakeButton(world, panel, "KillAllZombies", "Kill all", Top(0, top + kRow + kGap, inner, kRow),
                   [&spawner] { spawner.KillAllZombies(); });
    panel.SetActive(false);
    spawner.ZombieCanvas = panel.Handle();
}

// The arrow over the middle of the screen, toward the zombie that is heard.
void MakeArrowPanel(engine::World& world, engine::GameObject& canvas, ZombieSpawner& spawner,
                    ZombiSesKontrolcusu& selector) {
    engine::GameObject& holder = world.CreateObject("OkCanvas", &canvas.transform());
    Place(holder, Centre(0, -150, 64, 64));
    engine::Image& arrow = MakeArrow(world, holder, "Ok", Centre(0, 0, 48, 36));
    selector.b = &arrow.gameObject().AddComponent<ZombieArrow>();
    holder.SetActive(false);
    spawner.OkCanvas = holder.Handle();
}

}  // namespace

void GiveWaveHealth(engine::GameObject& zombie, float health) {
    auto* life = zombie.GetComponent<HealthScript>();
    if (!life) return;
    life->MaxHealth = health;
    life->Health = health;
    if (engine::Slider* bar = life->HealthBar.Get()) bar->SetValue(1.0f);
}

void AddWaves(engine::World& world, PlayingScene& scene) {
    engine::GameObject& object = world.CreateObject("ZombieSpawner", &scene.scripts->transform());
    auto& spawner = object.AddComponent<ZombieSpawner>();
    auto& selector = object.AddComponent<ZombiSesKontrolcusu>();
    spawner.ZombieTemplate = ZombieTemplate();
    spawner.giveWaveHealth = GiveWaveHealth;
    if (auto* saves = scene.scripts->GetComponent<SaveSystem>()) saves->ZombieTemplates = {ZombieTemplate()};
    if (engine::GameObject* camera = FindCamera(world)) spawner.a = camera->GetComponent<CameraFollow>();
    AddSpawnPoints(world, spawner);
    engine::GameObject& area = SafeAreaOf(world, *scene.canvas);
    MakeCountdown(world, area, spawner);
    MakeWavePanel(world, area, spawner);
    MakeArrowPanel(world, *scene.canvas, spawner, selector);
}

void RegisterWaveDump() {
    engine::StateDump::Register("ZombieSpawner", [](nlohmann::json& root) {
        const ZombieSpawner* spawner = ZombieSpawner::instance;
        if (!spawner) {
            root["ZombieSpawner"] = nullptr;
            return;
        }
        const engine::Text* counter = spawner->ZombieText.Get();
        const engine::Text* time = spawner->Sure.Get();
        const engine::GameObject* panel = spawner->ZombieCanvas.Get();
        root["ZombieSpawner"] = {
            {"zombieCooldown", spawner->zombieCooldown},
            {"waveAktif", spawner->waveAktif},
            {"maxZombies", spawner->maxZombies},
            {"ZombieText", counter ? nlohmann::json(counter->text) : nlohmann::json(nullptr)},
            {"Sure", time ? nlohmann::json(time->text) : nlohmann::json(nullptr)},
            {"ZombieCanvas", panel && panel->ActiveSelf()},
            {"zombiler", WorldRegistry::zombiler.size()}};
    });
}

}  // namespace ff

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
#include "zombies/ZombieScript.h"
#include "zombies/ZombieSpawner.h"

namespace ff {

namespace {

// The farm's fence stands 24 m out from the middle and its gate is shut, so
// the zombies rise out of the ground just inside it: one by the middle of each
// side (behind the farmhouse, off to the side of its porch) and one more at the
// front, so that the wave meets the farmer from every side. Ones that came out
// of the trees beyond the fence would stand at it for the whole wave.
constexpr std::array<glm::vec3, ZombieSpawner::kWaveSize> kFarmSpawnPoints{{{0.0f, 0.0f, -21.0f},
                                                                            {21.0f, 0.0f, 0.0f},
                                                                            {10.0f, 0.0f, 21.0f},
                                                                            {-21.0f, 0.0f, 0.0f},
                                                                            {-14.0f, 0.0f, -21.0f}}};

// Layout in the safe area, about the top middle: under the top tray when it
// is open (and the message strip), right of the developer panel and over the
// bottom tray's tab on the shortest screen. Upright, the developer panel
// spans the width, so the wave panel waits under it.
constexpr float kChainsTop = 226.0f, kChainsWidth = 160.0f, kChainsHeight = 50.0f;
constexpr float kWaveTop = 276.0f, kUprightWaveTop = 496.0f, kWaveWidth = 260.0f;
constexpr float kRightOfMiddle = 150.0f;  // clear of the farmer standing in the middle
constexpr float kGap = 6.0f, kCounterHeight = 28.0f, kRow = UiStyle::kLeastTouch;
constexpr float kCounterWidth = 64.0f;

engine::GameObject* FindCamera(engine::World& world) {
    engine::GameObject* found = nullptr;
    world.ForEachObject([&](engine::GameObject& o) {
        if (!found && o.CompareTag(kTagMainCamera)) found = &o;
    });
    return found;
}

void AddSpawnPoints(engine::World& world, ZombieSpawner& spawner, const std::vector<glm::vec3>& given) {
    std::vector<glm::vec3> points = given;
    if (points.empty()) points.assign(kFarmSpawnPoints.begin(), kFarmSpawnPoints.end());
    for (std::size_t i = 0; i < points.size(); ++i) {
        engine::GameObject& point = world.CreateObject("ZombieSpawn" + std::to_string(i));
        point.transform().SetPosition(points[i]);
        spawner.Spawnerlar.push_back(point.Handle());
    }
}

// The countdown on its plaque ("Chains").
void MakeCountdown(engine::World& world, engine::GameObject& area, ZombieSpawner& spawner) {
    engine::GameObject& chains =
        MakePanel(world, area, "Chains", Top(kRightOfMiddle, kChainsTop, kChainsWidth, kChainsHeight),
                  UiStyle::kBarBack, kChainsHeight / 3.0f, false)
            .gameObject();
    PlaceByShape(chains, Top(kRightOfMiddle, kChainsTop, kChainsWidth, kChainsHeight),
                 Top(0, kChainsTop, kChainsWidth, kChainsHeight));
    spawner.Chains = chains.Handle();
    spawner.Sure = &MakeLabel(world, chains, "Sure", "", Fill(), UiStyle::kCooldownFont, UiStyle::kNumber);
}

// The wave panel: the counter and its bar on one row; under them the camera
// tour and, for developers, the kill-all.
void MakeWavePanel(engine::World& world, engine::GameObject& area, ZombieSpawner& spawner) {
    const bool developer = engine::Engine::Get().preferences.GetInt(kPrefDeveloperPanel, 0) == 1;
    const float height = kGap + kCounterHeight + kGap + kRow + kGap;
    engine::GameObject& panel =
        MakePanel(world, area, "ZombieCanvas", Top(kRightOfMiddle, kWaveTop, kWaveWidth, height),
                  UiStyle::kBarBack, UiStyle::kButtonCorner, false)
            .gameObject();
    PlaceByShape(panel, Top(kRightOfMiddle, kWaveTop, kWaveWidth, height),
                 Top(0, kUprightWaveTop, kWaveWidth, height));
    const float inner = kWaveWidth - 2 * 8.0f;
    spawner.ZombieText =
        &MakeLabel(world, panel, "ZombieText", "0/0", TopLeft(8, kGap, kCounterWidth, kCounterHeight),
                   UiStyle::kLabelFont, UiStyle::kNumber);
    const float barWidth = inner - kCounterWidth - kGap;
    spawner.ZombieSlider = &MakeProgressSlider(
        world, panel, "ZombieSlider", TopRight(8, kGap + kCounterHeight / 4, barWidth, kCounterHeight / 2),
        UiStyle::kHealthFill);
    const float top = 2 * kGap + kCounterHeight;
    const float buttonWidth = developer ? (inner - kGap) / 2 : inner;
    MakeButton(world, panel, "ZombiCamButton", "Camera", TopLeft(8, top, buttonWidth, kRow),
               [&spawner] { spawner.ZombiCamButton(); });
    if (developer)
        MakeButton(world, panel, "KillAllZombies", "Kill all", TopRight(8, top, buttonWidth, kRow),
                   [&spawner] { spawner.KillAllZombies(); });
    panel.SetActive(false);
    spawner.ZombieCanvas = panel.Handle();
}

// The arrow beside the farmer (the middle of the screen), below the wave
// panel, toward the zombie that is heard.
void MakeArrowPanel(engine::World& world, engine::GameObject& canvas, ZombieSpawner& spawner,
                    ZombiSesKontrolcusu& selector) {
    engine::GameObject& holder = world.CreateObject("OkCanvas", &canvas.transform());
    Place(holder, Centre(170, 60, 64, 64));
    engine::Image& arrow = MakeArrow(world, holder, "Ok", Centre(0, 0, 48, 36));
    selector.b = &arrow.gameObject().AddComponent<ZombieArrow>();
    holder.SetActive(false);
    spawner.OkCanvas = holder.Handle();
}

}  // namespace

void GiveWaveHealth(engine::GameObject& zombie, float health) {
    if (auto* script = zombie.GetComponent<ZombieScript>()) script->ApplyWaveHealth(health);
}

void AddWaves(engine::World& world, PlayingScene& scene, const std::vector<glm::vec3>& spawnPoints) {
    engine::GameObject& object = world.CreateObject("ZombieSpawner", &scene.scripts->transform());
    auto& spawner = object.AddComponent<ZombieSpawner>();
    auto& selector = object.AddComponent<ZombiSesKontrolcusu>();
    spawner.ZombieTemplate = ZombieTemplate();
    spawner.giveWaveHealth = GiveWaveHealth;
    if (engine::GameObject* camera = FindCamera(world)) spawner.a = camera->GetComponent<CameraFollow>();
    AddSpawnPoints(world, spawner, spawnPoints);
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

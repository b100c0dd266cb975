// Building the farmer, what it holds, its camera and controller, and the dump.
#include "scenes/PlayerScene.h"

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>

#include "common/AnimatorParams.h"
#include "common/Tags.h"
#include "economy/Envanter.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/runner/StateDump.h"
#include "farming/Harvest.h"
#include "farming/TilledLandKoy.h"
#include "player/ActiveScaler.h"
#include "player/ButtonController.h"
#include "player/CameraFollow.h"
#include "player/Clamper.h"
#include "player/DeveloperPanel.h"
#include "player/Navigation.h"
#include "player/Player.h"
#include "player/PlayerController.h"
#include "scenes/GameContent.h"
#include "scenes/PlayerHud.h"
#include "scenes/SaveSystem.h"
#include "scenes/SceneKit.h"

namespace ff {

namespace {

std::shared_ptr<const engine::AnimatorController> FarmerClips() {
    using engine::AnimatorRule;
    auto c = std::make_shared<engine::AnimatorController>();
    c->clips = {{"Idle", 2.0f, true, {}, true},
                {"Run", 0.6f, true, {}},
                {"HoeIdle", 2.0f, true, {}, true},
                {"Slash", 0.6f, false, {{0.25f, "Swing"}}},
                {"Dash", 0.6f, false, {{0.2f, "Swing"}}},
                {"Spin", 0.5f, true, {{0.25f, "Swing"}}},
                {"Hurt", 0.4f, false, {}},
                {"Death", 1.5f, false, {}},
                {"Sleep", 2.0f, true, {}, true},
                {"Build", 0.8f, true, {{0.5f, kEventBuild}}},
                {"Tile", 0.9f, true, {{0.55f, kEventGrassTille}}},
                {"Plant", 1.0f, true, {}},
                {"Harvest", 0.7f, true, {{0.45f, kEventHarvest}}},
                {"PickFruit", 1.0f, true, {}},
                {"ChopTree", 0.8f, true, {{0.5f, kEventAgacaVur}}}};
    c->rules = {{AnimatorRule::When::BoolTrue, kAnimIsDead, "Death"},
                {AnimatorRule::When::BoolTrue, kAnimIsSleeping, "Sleep"},
                {AnimatorRule::When::Trigger, kAnimAttack1, "Slash"},
                {AnimatorRule::When::Trigger, kAnimAttack2, "Dash"},
                {AnimatorRule::When::BoolTrue, kAnimAttack3, "Spin"},
                {AnimatorRule::When::BoolTrue, kAnimIsHurt, "Hurt"},
                {AnimatorRule::When::BoolTrue, kAnimBuild, "Build"},
                {AnimatorRule::When::BoolTrue, kAnimTile, "Tile"},
                {AnimatorRule::When::BoolTrue, kAnimPlant, "Plant"},
                {AnimatorRule::When::BoolTrue, kAnimHarvest, "Harvest"},
                {AnimatorRule::When::BoolTrue, kAnimPickFruit, "PickFruit"},
                {AnimatorRule::When::BoolTrue, kAnimChopTree, "ChopTree"},
                {AnimatorRule::When::BoolTrue, kAnimIsRunning, "Run"}};
    c->defaultClip = "Idle";
    return c;
}

// A farmer on foot stops within a step or two when the stick is let go: from a
// run of 5 m/s he comes to rest about 0.2 m on.
constexpr float kFarmerDrag = 20.0f;  // per second

engine::GameObject& Child(engine::World& world, engine::GameObject& parent, const char* name, glm::vec3 at) {
    engine::GameObject& child = world.CreateObject(name, &parent.transform());
    child.transform().SetLocalPosition(at);
    return child;
}

// The tools are drawn larger than life: at the farm camera's distance a
// life-size hoe handle is a pixel or two wide, and the tool in hand must read
// at a glance on a phone.
constexpr float kToolInHandScale = 1.6f;

engine::ObjectHandle ToolInHand(engine::World& world, engine::GameObject& farmer, const char* name,
                                const char* model) {
    // The tool's grip sits in the farmer's hand and follows the arm's swing.
    engine::GameObject& tool = Child(world, farmer, name, glm::vec3(0.0f));
    tool.transform().SetLocalScale(glm::vec3(kToolInHandScale));
    auto& look = tool.AddComponent<engine::MeshRenderer>();
    look.model = model;
    look.attachTo = "hand";
    look.castShadow = false;
    tool.SetActive(false);
    return tool.Handle();
}

engine::ObjectHandle Effect(engine::World& world, engine::GameObject& farmer, const char* name,
                            glm::vec4 color) {
    engine::GameObject& effect = Child(world, farmer, name, {0.0f, 0.6f, 0.0f});
    auto& particles = effect.AddComponent<engine::ParticleEmitter>();
    particles.rate = 80.0f;
    particles.lifetime = 0.5f;
    particles.startColor = color;
    particles.playOnAwake = true;
    effect.SetActive(false);
    return effect.Handle();
}

engine::GameObject& MakeFarmer(engine::World& world) {
    engine::GameObject& farmer = world.CreateObject("Farmer");
    farmer.SetTag(kTagOyuncu);
    farmer.AddComponent<engine::MeshRenderer>().model = "farmer";
    auto& capsule = farmer.AddComponent<engine::Collider>();
    capsule.shape = engine::Collider::Capsule(0.35f, 1.8f, {0.0f, 0.9f, 0.0f});
    capsule.friction = 0.0f;  // he slides along a fence he walks into at a slant; his drag stops him
    auto& body = farmer.AddComponent<engine::Rigidbody>();
    body.freezeRotation = true;
    body.drag = kFarmerDrag;
    body.continuous = true;  // the developer panel may tune his speed far past what a fence holds
    auto& agent = farmer.AddComponent<engine::NavMeshAgent>();
    agent.speed = 5.0f;
    agent.SetEnabled(false);
    farmer.AddComponent<engine::Animator>().controller = FarmerClips();
    farmer.AddComponent<Player>();
    return farmer;
}

engine::GameObject* FindMainCamera(engine::World& world) {
    engine::GameObject* found = nullptr;
    world.ForEachObject([&](engine::GameObject& o) {
        if (!found && o.CompareTag(kTagMainCamera) && o.GetComponent<engine::Camera>()) found = &o;
    });
    return found;
}

void RigCamera(engine::World& world, engine::GameObject& farmer) {
    engine::GameObject* camera = FindMainCamera(world);
    if (!camera) return;
    auto& follow = camera->AddComponent<CameraFollow>();
    follow.target = farmer.Handle();
    // Close enough that the tool in hand reads on a phone; the zoom buttons widen it.
    follow.X = follow.Z = 7.0f;
    follow.Y = 9.9f;
    // Low, the rig stands 2.25 m over the farmer's feet: at 12 degrees down he
    // is just above the middle of the screen at every zoom, clear of the tray.
    follow.lowViewDrop = 3.65f;
    glm::vec3 at = farmer.transform().Position();
    camera->transform().SetPosition({at.x - follow.X, at.y + follow.Y, at.z - follow.Z});
    camera->transform().SetEulerAngles({45.0f, 45.0f, 0.0f});
    camera->AddComponent<Clamper>();
}

// The farmer carries a backpack item only while the backpack still holds one:
// sold, planted or put into a machine, it goes from his hand too.
class CarriedWhileHeld : public engine::Component {
   public:
    void Update() override {
        const auto* look = GetComponent<engine::MeshRenderer>();
        const auto& backpack = Envanter::staticInventory;
        if (!look || !backpack) return;
        for (const Slot& slot : backpack->Slots)
            if (slot.item && slot.ItemCount > 0 && slot.item->Icon == look->model) return;
        gameObject().SetActive(false);
    }
};

void MakeHand(engine::World& world, engine::GameObject& farmer, ButtonController& b) {
    b.Aletler = {ToolInHand(world, farmer, "HandHoe", "hoe"), ToolInHand(world, farmer, "HandAxe", "axe"),
                 ToolInHand(world, farmer, "HandSickle", "sickle"),
                 ToolInHand(world, farmer, "HandSword", "sword"),
                 ToolInHand(world, farmer, "HandMallet", "mallet")};
    b.heldItem = ToolInHand(world, farmer, "HandItem", "potato");
    b.heldItem.Get()->AddComponent<CarriedWhileHeld>();
    // The trail runs along the blade, from the guard to the tip.
    auto& trail = b.Aletler[3].Get()->AddComponent<engine::TrailRenderer>();
    trail.from = {0.0f, 0.15f, 0.0f};
    trail.to = {0.0f, 0.88f, 0.0f};
    trail.color = {0.85f, 0.93f, 1.0f, 0.6f};
    b.swordTrail = &trail;
    engine::GameObject& hit = Child(world, farmer, "SwordHit", {0.0f, 0.9f, 0.9f});
    hit.SetTag(kTagSword);
    auto& volume = hit.AddComponent<engine::Collider>();
    volume.shape = engine::Collider::Box({1.6f, 1.2f, 1.4f});
    volume.isTrigger = true;
    volume.SetEnabled(false);
    b.swordCollider = &volume;
    b.Wind = Effect(world, farmer, "Wind", {0.85f, 0.95f, 1.0f, 0.7f});
    b.SwordSpinWind = Effect(world, farmer, "SwordSpinWind", {0.7f, 0.85f, 1.0f, 0.7f});
}

void MakeController(engine::World& world, engine::GameObject& canvas, engine::GameObject& farmer, int bound) {
    auto& pc = farmer.AddComponent<PlayerController>();
    pc.OyuncuRB = farmer.GetComponent<engine::Rigidbody>();
    pc.animator = farmer.GetComponent<engine::Animator>();
    pc.renderer = {farmer.GetComponent<engine::MeshRenderer>()};
    pc.joystick = &MakeHudJoystick(world, canvas);
    // The health bar and the action bar float over the farmer's head.
    engine::GameObject& bars =
        MakeWorldCanvas(world, farmer, "PlayerBars", {0.0f, 2.45f, 0.0f}, {200.0f, 60.0f}, 0.01f);
    ScaleWithZoom(bars);
    engine::Slider& health =
        MakeProgressSlider(world, bars, "PlayerHealthBar", Top(0, 10, 130, 16), UiStyle::kHealthFill);
    pc.healthbar = &health;
    engine::Slider& progress = MakeProgressSlider(world, bars, "ProgressBar", Top(0, 35, 170, 18));
    progress.gameObject().SetActive(false);
    pc.ProgressB = progress.gameObject().Handle();
    pc.AnaCanvass = canvas.Handle();
    pc.Xmin = pc.Zmin = -bound;
    pc.Xmax = pc.Zmax = bound;
    pc.DeathEkrani = MakeDeathScreen(world).Handle();
}

// An item carried in the hand is shown at about the size of a tool's head,
// whatever its model's own size (a building's picture is the whole building).
constexpr float kHeldItemSize = 0.45f;

float HeldScale(const std::string& model) {
    const engine::ModelData* data = Content().models.Find(model);
    if (!data) return kToolInHandScale;
    const glm::vec3 extent = data->boundsMax - data->boundsMin;
    const float largest = std::max({extent.x, extent.y, extent.z});
    return largest > 0.0f ? std::min(kToolInHandScale, kHeldItemSize / largest) : kToolInHandScale;
}

// What the backpack's information panel asks of the farmer's buttons.
void HookUpTheBackpack() {
    Envanter::hooks.malletAcik = [] {
        return ButtonController::instance && ButtonController::instance->malletAcik;
    };
    Envanter::hooks.Pickleme = [] {
        if (ButtonController* buttons = ButtonController::instance) buttons->Pickleme();
    };
    Envanter::hooks.Equip = [](const Item& item) {
        ButtonController* buttons = ButtonController::instance;
        if (!buttons) return;
        if (dynamic_cast<const Tool*>(&item) && buttons->EquipTool(item.Icon)) return;
        buttons->HoldItem(item.Icon, HeldScale(item.Icon));
    };
}

}  // namespace

engine::GameObject& BuildPlayer(engine::World& world, engine::GameObject& canvas, engine::GameObject& scripts,
                                const std::string& townButton, int bound) {
    engine::GameObject& farmer = MakeFarmer(world);
    MakeController(world, canvas, farmer, bound);
    auto& nav = scripts.AddComponent<Navigation>();
    nav.OyuncuAgent = farmer.GetComponent<engine::NavMeshAgent>();
    nav.joystick = farmer.GetComponent<PlayerController>()->joystick;
    nav.animator = farmer.GetComponent<engine::Animator>();
    scripts.AddComponent<Harvest>().SetEnabled(false);
    scripts.AddComponent<TilledLandKoy>().SetEnabled(false);
    RigCamera(world, farmer);
    ButtonController& buttons = MakeButtonBars(world, canvas, townButton);
    MakeHand(world, farmer, buttons);
    HookUpTheBackpack();
    MakeTrays(world, canvas, buttons);
    // The progress reset belongs to the save manager; the panel only offers its control.
    BuildDeveloperPanel(world, canvas, *farmer.GetComponent<PlayerController>(), [] {
        if (SaveSystem* saves = SaveSystem::instance) saves->Sifirla();
    });
    return farmer;
}

// ---- dump -------------------------------------------------------------------------

namespace {

nlohmann::json Vec(glm::vec3 v) { return {v.x, v.y, v.z}; }

void DumpPlayer(nlohmann::json& root) {
    PlayerController* p = PlayerController::instance;
    if (!p) return;
    root["player"] = {{"position", Vec(p->transform().Position())},
                      {"rotation", Vec(p->transform().EulerAngles())},
                      {"health", p->health},
                      {"maxhealth", p->maxhealth},
                      {"isDead", p->isDead},
                      {"isGrounded", PlayerController::isGrounded},
                      {"isSleeping", p->isSleeping},
                      {"HasarCooldownda", p->HasarCooldownda},
                      {"OyuncuHizi", p->OyuncuHizi},
                      {"timeScale", engine::Time::TimeScale()}};
}

bool Shown(engine::ObjectHandle h) {
    engine::GameObject* o = h.Get();
    return o && o->ActiveSelf();
}

void DumpButtons(nlohmann::json& root) {
    ButtonController* b = ButtonController::instance;
    if (!b) return;
    auto counter = [](const engine::Ref<engine::Text>& t) { return t ? t->text : std::string(); };
    root["ButtonController"] = {{"hoeAcik", b->hoeAcik},
                                {"axeAcik", b->axeAcik},
                                {"orakAcik", b->orakAcik},
                                {"swordAcik", b->swordAcik},
                                {"malletAcik", b->malletAcik},
                                {"isAttacking", b->isAttacking},
                                {"HasarCarpani", b->HasarCarpani},
                                {"Sayac1", counter(b->Sayac1)},
                                {"Sayac2", counter(b->Sayac2)},
                                {"SkillLocked1", Shown(b->SkillLocked1)},
                                {"SkillLocked2", Shown(b->SkillLocked2)},
                                {"shown",
                                 {{"standard", Shown(b->ToolsAc)},
                                  {"tools", Shown(b->ToolsKapa)},
                                  {"sword", Shown(b->Attacks[0])},
                                  {"cancel", Shown(b->Cancel)}}}};
}

}  // namespace

void RegisterPlayerDump() {
    engine::StateDump::Register("player", DumpPlayer);
    engine::StateDump::Register("ButtonController", DumpButtons);
    engine::StateDump::Register("Navigation", [](nlohmann::json& root) {
        if (!Navigation::instance) return;
        root["Navigation"] = {{"isWalking", Navigation::isWalking},
                              {"yeterinceYakin", Navigation::yeterinceYakin},
                              {"kalanMesafe", Navigation::kalanMesafe}};
    });
    engine::StateDump::Register("camera", [](nlohmann::json& root) {
        engine::Camera* camera = engine::Camera::Main();
        if (!camera) return;
        auto* follow = camera->GetComponent<CameraFollow>();
        root["camera"] = {{"fieldOfView", camera->fieldOfView},
                          {"degistiriciY", follow ? follow->degistiriciY : 0.0f}};
    });
}

}  // namespace ff

// The zombie's template, saved kind and dump.
#include "scenes/ZombieScene.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "common/AnimatorParams.h"
#include "common/CollisionLayers.h"
#include "common/Tags.h"
#include "common/WorldRegistry.h"
#include "common/records/RecordTransform.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runner/StateDump.h"
#include "player/HealthScript.h"
#include "scenes/SaveSystem.h"
#include "zombies/ZombiSesKontrolcusu.h"
#include "zombies/ZombieScript.h"
#include "zombies/ZombieSpawner.h"

namespace ff {

namespace {

// A slow, heavy swipe: the blow lands at the bottom of its arc. At
// zombieSpeed 1 it bites once every 1.2 s.
constexpr float kSwipeSeconds = 1.2f;
constexpr float kSwipeLands = 0.7f;

// Built once, on the first call, and shared by each zombie's animator. The controller is const, so
// nothing that differs from one zombie to the next can be kept in it.
std::shared_ptr<const engine::AnimatorController> ZombieClips() {
    using engine::AnimatorRule;
    static const auto clips = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->clips = {{"Idle", 2.0f, true, {}, true},
                    {"Shamble", 1.2f, true, {}},
                    {"Swipe", kSwipeSeconds, true, {{kSwipeLands, kEventHasarYe}}},
                    {"Hurt", 1.0f, false, {}},
                    {"Death", 1.5f, false, {}},
                    {"Feed", 1.0f, true, {}}};
        // The rules refer to clips by name, so renaming a clip means changing both lists. "Idle"
        // has no rule of its own; it is only the default clip.
        c->rules = {{AnimatorRule::When::BoolTrue, kAnimIsDead, "Death"},
                    {AnimatorRule::When::BoolTrue, kAnimIsHurt, "Hurt"},
                    {AnimatorRule::When::BoolTrue, kAnimIsEating, "Feed"},
                    {AnimatorRule::When::BoolTrue, kAnimIsAttacking, "Swipe"},
                    {AnimatorRule::When::BoolTrue, kAnimIsWalking, "Shamble"}};
        c->defaultClip = "Idle";
        return c;
    }();
    return clips;
}

constexpr float kBodyRadius = 0.35f;
constexpr float kBodyHeight = 1.8f;
// Reach: from the zombie's middle, far enough to touch a building's wall from
// the ground the wall's carving leaves, or a farmer an arm's length away.
constexpr float kReachRadius = 0.9f;

// The sphere's centre is 0.9 up and its radius is 0.9, so it spans the body from the ground to
// 1.8. Sideways it goes 0.55 beyond the body's 0.35 radius.
void AddReach(engine::GameObject& root, ZombieScript& script) {
    engine::GameObject& reach = root.GetWorld().CreateObject("Reach", &root.transform());
    auto& volume = reach.AddComponent<engine::Collider>();
    volume.shape = engine::Collider::Sphere(kReachRadius, {0.0f, kBodyHeight * 0.5f, 0.0f});
    volume.isTrigger = true;
    volume.raycastTarget = false;
    reach.AddComponent<engine::Rigidbody>().SetKinematic(true);  // a moving trigger hears what stands still
    // A plain pointer to the script on the parent object: the reach is a child of the zombie's
    // root and has no script of its own.
    reach.AddComponent<ZombieReach>().z = &script;
}

// A zombie is one of the wave: heard through the nearest-zombie sound while it
// lives, and its going counts down the wave's counter.
class WaveMember : public engine::Component {
   public:
    // BuildZombie sets this just after adding the component. Awake lists the voice only if it is
    // already set by then.
    engine::Ref<engine::AudioSource> voice;

    void Awake() override {
        if (voice) ZombiSesKontrolcusu::zombieSources.push_back(voice);
    }
    // Erasing by value does nothing when the voice was never listed, so this also works for a
    // zombie whose Awake skipped it.
    void OnDestroy() override {
        std::erase(ZombiSesKontrolcusu::zombieSources, voice);
        // There may be no spawner at this point; then there is no counter to refresh.
        if (ZombieSpawner* spawner = ZombieSpawner::instance) spawner->ZombieTextGuncelle();
    }
};

// The parts are added first and the script last, because the script is handed pointers to them.
// Those pointers need the components to stay at the same address while more are added to the
// object.
void BuildZombie(engine::GameObject& root) {
    root.SetTag(kTagBasicEnemy);
    auto& look = root.AddComponent<engine::MeshRenderer>();
    look.model = "zombie";
    auto& body = root.AddComponent<engine::Collider>();
    // The centre is lifted by half the height, 0.9, so that the object's origin lies at the feet.
    body.shape = engine::Collider::Capsule(kBodyRadius, kBodyHeight, {0.0f, kBodyHeight * 0.5f, 0.0f});
    body.layer = kLayerZombieBody;
    body.collidesWith = kZombieBodyMeets;
    root.AddComponent<engine::Rigidbody>().SetKinematic(true);  // the crowd walks it
    auto& agent = root.AddComponent<engine::NavMeshAgent>();
    // The agent uses the capsule's own radius and height, so path finding and collision agree on
    // the zombie's size.
    agent.radius = kBodyRadius;
    agent.height = kBodyHeight;
    agent.speed = 1.0f;
    agent.acceleration = 6.0f;
    auto& animator = root.AddComponent<engine::Animator>();
    animator.controller = ZombieClips();
    auto& source = root.AddComponent<engine::AudioSource>();
    source.SetMute(true);  // only the nearest zombie is heard; the wave's sound picks it
    auto& blood = root.AddComponent<engine::ParticleEmitter>();
    // At rate zero there is no steady stream of particles. The script holds the emitter through
    // ZombieBlood.
    blood.rate = 0.0f;
    blood.lifetime = 0.6f;
    blood.startSpeed = 2.0f;
    blood.spread = 0.6f;
    blood.startSize = 0.12f;
    blood.startColor = {0.45f, 0.05f, 0.05f, 1.0f};

    auto& script = root.AddComponent<ZombieScript>();
    script.zombie = &agent;
    script.animator = &animator;
    script.renderer = {&look};
    script.ZombieSource = &source;
    script.ZombieBlood = &blood;
    script.death = engine::Engine::Get().audio.Clip("ZombieDeath");
    // The bar is placed at 1.8 + 0.35 = 2.15, just above the head.
    script.HealthBar = &MakeHealthBar(root, kBodyHeight + 0.35f);
    AddReach(root, script);
    root.AddComponent<WaveMember>().voice = &source;
}

// Gives a JSON array of three numbers in the order x, y, z.
nlohmann::json Vec(glm::vec3 v) { return {v.x, v.y, v.z}; }

}  // namespace

engine::Template ZombieTemplate() { return {"Zombie", BuildZombie}; }

// Does nothing in a scene whose scripts object has no SaveSystem. Otherwise the assignment
// replaces whatever templates were listed before.
void AddZombies(engine::World&, PlayingScene& scene) {
    if (SaveSystem* saves = scene.scripts->GetComponent<SaveSystem>())
        saves->ZombieTemplates = {ZombieTemplate()};
}

// Registers two functions: the first turns an object into its record, or into nothing when it has
// no ZombieScript; the second puts a record back onto an object.
void RegisterZombieKind() {
    SavedKindOf<ZombieData>() = {[](engine::GameObject& object, std::size_t) -> std::optional<ZombieData> {
                                     const auto* zombie = object.GetComponent<ZombieScript>();
                                     if (!zombie) return std::nullopt;
                                     return ZombieData{RecordPosition(object.transform().Position()),
                                                       RecordRotation(object.transform().LocalRotation()),
                                                       zombie->health, zombie->maxHealth};
                                 },
                                 [](engine::GameObject& object, const ZombieData& r) {
                                     // Only the two health values are restored here; the record's
                                     // position and rotation are not applied by this function.
                                     auto* zombie = object.GetComponent<ZombieScript>();
                                     if (!zombie) return;
                                     // A broken file must not leave a zombie that divides by nothing for its
                                     // bar.
                                     zombie->maxHealth = r.maxhealth > 0.0f ? r.maxhealth : 100.0f;
                                     // The test above is written as "greater than zero", so a NaN
                                     // maximum also becomes 100, just as 0 or -5 does.
                                     zombie->health = r.health;
                                 }};
}

void RegisterZombieDump() {
    engine::StateDump::Register("zombies", [](nlohmann::json& root) {
        nlohmann::json list = nlohmann::json::array();
        for (const ZombieScript* zombie : ZombieScript::Zombiler) {
            // The target may be unset or gone; the dump then holds null instead of a name.
            const engine::GameObject* goal = zombie->target.Get();
            list.push_back({{"position", Vec(zombie->transform().Position())},
                            {"health", zombie->health},
                            {"maxHealth", zombie->maxHealth},
                            {"target", goal ? nlohmann::json(goal->Name()) : nlohmann::json(nullptr)},
                            {"state", zombie->StateName()}});
        }
        // Written even when there are no zombies, as an empty array, so the key is present in each
        // dump.
        root["zombies"] = std::move(list);
    });
}

}  // namespace ff

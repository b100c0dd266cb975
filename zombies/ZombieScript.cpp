// A zombie's targeting, chase, bite, hurt, knock-back and death.
#include "zombies/ZombieScript.h"

#include <algorithm>
#include <string>

#include "common/AnimatorParams.h"
#include "common/EnemyTargets.h"
#include "common/SettingsFace.h"
#include "common/Sounds.h"
#include "common/Tags.h"
#include "common/WorldEvents.h"
#include "common/WorldRegistry.h"
#include "economy/GOLD.h"
#include "economy/XP.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/RunStatics.h"
#include "player/ButtonController.h"
#include "player/HealthScript.h"
#include "player/PlayerController.h"

namespace ff {

// Raw pointers, not owned: Awake adds each zombie and OnDestroy must take it out, or the list
// would keep a dangling pointer.
std::vector<ZombieScript*> ZombieScript::Zombiler;

namespace {

// The constant exists for its initialiser, which registers the clearing of the static list.
[[maybe_unused]] const bool kReset = engine::RunStatics::Add([] { ZombieScript::Zombiler.clear(); });

constexpr glm::vec4 kHurtRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr glm::vec4 kWhite{1.0f};
constexpr float kBarSeconds = 0.3f;
constexpr float kFaceSeconds = 0.2f;
// Below this length the farmer and the zombie count as standing on the same spot, and KnockBack
// does not divide by it.
constexpr float kNoDirection = 1e-5f;
// A destination moved less than this is not asked for again: the path to it holds.
constexpr float kReplanDistance = 0.2f;
// A building's middle lies inside the ground its body carves out; the zombie
// walks to the nearest ground it can stand on instead.
constexpr float kAroundTargetSearch = 10.0f;

// Nearest live entry; on equal distances the one found first stays.
engine::ObjectHandle Nearest(const std::vector<engine::ObjectHandle>& list, glm::vec3 from) {
    // Stays empty when no entry is alive, which lets TargetHesapla fall through to its next
    // choice.
    engine::ObjectHandle best;
    float bestDistance = 0.0f;
    for (engine::ObjectHandle handle : list) {
        engine::GameObject* object = handle.Get();
        // An object marked as destroyed can still be reached through its handle, so both cases are
        // skipped.
        if (!object || object->IsDestroyed()) continue;
        float d = glm::distance(object->transform().Position(), from);
        if (!best || d < bestDistance) best = handle, bestDistance = d;
    }
    return best;
}

bool FarmerCanBeTargeted() {
    const PlayerController* player = PlayerController::instance;
    return player && !player->isDead && PlayerController::Oyuncu.Get();
}

// Gives null for an empty list, which PlayOn then ignores.
const engine::AudioClip* AnyOf(const std::vector<const engine::AudioClip*>& clips) {
    if (clips.empty()) return nullptr;
    // Relies on the integer Range leaving out its upper bound, since an index of clips.size()
    // would be past the end.
    return clips[static_cast<std::size_t>(
        engine::Engine::Get().random.Range(0, static_cast<int>(clips.size())))];
}

void PlayOn(engine::AudioSource* source, const engine::AudioClip* clip) {
    if (source && clip) source->PlayOneShot(clip);
}

}  // namespace

// ---- lifecycle ----------------------------------------------------------------------

void ZombieScript::Awake() {
    // A reference that is already set is kept; the lookup on this object is the fallback.
    if (!animator) animator = GetComponent<engine::Animator>();
    if (!zombie) zombie = GetComponent<engine::NavMeshAgent>();
    // Joins three lists and connects to the world's events. OnDestroy undoes each of these, so an
    // addition here needs its counterpart there.
    Zombiler.push_back(this);
    LiveZombies::objects.push_back(gameObject().Handle());
    WorldRegistry::Join(WorldRegistry::zombiler, gameObject().Handle());
    ListenToTheWorld();
}

void ZombieScript::Start() {
    // 1. Faster with every ten levels of the player.
    const int level = XP::instance ? XP::instance->currentLevel : 0;
    // Integer division makes the steps: levels 0 to 9 give speed 1, level 10 gives 2 and level 25
    // gives 3. Without an XP instance the level counts as 0.
    zombieSpeed = static_cast<float>(level / 10 + 1);
    if (engine::NavMeshAgent* agent = zombie.Get()) agent->SetSpeed(zombieSpeed);
    // Multiplies the animator's speed instead of replacing it, so a speed set beforehand still
    // counts. A faster animation also brings its bite events sooner.
    if (engine::Animator* a = animator.Get()) a->speed *= zombieSpeed;
    // 2. The bar.
    if (engine::Slider* b = HealthBar.Get()) {
        b->SetValueWithoutNotify(health / maxHealth);
        HealthBars::healthBars.push_back(HealthBar);
    }
    // 3.
    TargetHesapla();
    // 4. Its voice takes the effects volume, and its bar the bars' switch, once it is under way.
    StartSequence(LateSetUp());
    // 5.
    if (!SettingsFace::HON) SettingsFace::ShowBar(HealthBar, false);
}

engine::Sequence ZombieScript::LateSetUp() {
    co_await engine::WaitSeconds{kLateSeconds};
    // The new volume is worked out from the source's current one, so running this twice would feed
    // in a value that was already adjusted.
    if (engine::AudioSource* source = ZombieSource.Get())
        source->SetVolume(SettingsFace::EffectsVolume(source->Volume()));
    if (!SettingsFace::HON) SettingsFace::ShowBar(HealthBar, false);
}

void ZombieScript::OnDestroy() {
    // Until this runs, a dead zombie that is still fading out remains in the lists.
    std::erase(Zombiler, this);
    std::erase(LiveZombies::objects, gameObject().Handle());
    WorldRegistry::Leave(WorldRegistry::zombiler, gameObject().Handle());
    std::erase(HealthBars::healthBars, HealthBar);
    WorldEvents::farmerDied.Disconnect(this);
    WorldEvents::farmerRespawned.Disconnect(this);
    WorldEvents::targetGone.Disconnect(this);
}

void ZombieScript::ListenToTheWorld() {
    // The handlers capture this, which is why OnDestroy must disconnect all three signals.
    WorldEvents::farmerDied.Connect(this, [this] { StartSequence(ZombieEat()); });
    WorldEvents::farmerRespawned.Connect(this, [this] {
        if (!isDead) TargetHesapla();
    });
    // A zombie reacts only when the lost object is its own target; the others carry on with their
    // chase.
    WorldEvents::targetGone.Connect(this, [this](engine::ObjectHandle gone) {
        if (!isDead && target == gone) TargetHesapla();
    });
}

void ZombieScript::ApplyWaveHealth(float waveHealth) {
    // Sets both values, so the zombie is at full health and the bar can go straight to 1.
    maxHealth = health = waveHealth;
    if (engine::Slider* b = HealthBar.Get()) b->SetValueWithoutNotify(1.0f);
}

// ---- target choice and chase ----------------------------------------------------------

void ZombieScript::TargetHesapla() {
    // Clearing first makes each later step run only if the ones before found nothing: the first
    // list, then the second, then the farmer if alive.
    target = {};
    const glm::vec3 here = transform().Position();
    if (!EnemyTargets::targets.empty()) target = Nearest(EnemyTargets::targets, here);
    if (!target && !EnemyTargets::targets2.empty()) target = Nearest(EnemyTargets::targets2, here);
    if (!target && FarmerCanBeTargeted()) target = PlayerController::Oyuncu;
    if (!target) {
        engine::Log::Info("Hedef yok");
        return;
    }
    engine::Log::Info("Hesapladım");
    engine::Log::Info("Hedef adi " + target.Get()->Name());
    if (engine::Animator* a = animator.Get()) a->SetBool(kAnimIsAttacking, false);
    // Must be cleared before ChaseAgain, because the loop in TakipEt runs only while it is false.
    menzilde = false;
    ChaseAgain();
}

// One chase at a time: a new one takes over from the one running, which would
// only walk to the same place.
void ZombieScript::ChaseAgain() {
    StopSequence(chase_);
    chase_ = StartSequence(TakipEt());
}

// Walks toward the target one frame at a time until StandAndAttack sets menzilde, then stops the
// walk animation and the agent. A dead zombie leaves at once, so callers may start a chase without
// checking.
engine::Sequence ZombieScript::TakipEt() {
    if (isDead) co_return;
    if (engine::Animator* a = animator.Get()) {
        a->SetBool(kAnimIsAttacking, false);
        a->SetBool(kAnimIsWalking, true);
    }
    while (!menzilde) {
        // StandAndAttack and Animasyon switch the agent off. When the chase switches it back on,
        // the earlier destination is no longer relied on and AimAt has to ask again.
        if (engine::NavMeshAgent* agent = zombie.Get(); agent && !agent->Enabled()) {
            agent->SetEnabled(true);
            destinationSet_ = false;
        }
        // Read anew each frame, so a moving farmer is followed. If the target is gone, no new
        // destination is asked for.
        if (engine::GameObject* goal = target.Get()) AimAt(goal->transform().Position());
        co_await engine::NextFrame{};
    }
    if (engine::Animator* a = animator.Get()) a->SetBool(kAnimIsWalking, false);
    if (engine::NavMeshAgent* agent = zombie.Get()) agent->SetEnabled(false);
}

void ZombieScript::AimAt(const glm::vec3& where) {
    engine::NavMeshAgent* agent = zombie.Get();
    if (!agent) return;
    // The move is measured from the last point asked for, so small steps add up: a farmer who
    // drifts 0.15 keeps the old path, and at 0.25 a new one is requested.
    if (destinationSet_ && glm::distance(where, lastDestination_) < kReplanDistance) return;
    bool found = agent->SetDestination(where);
    glm::vec3 onGround;
    if (!found && engine::Engine::Get().navigation.World().NearestPoint(where, kAroundTargetSearch, onGround))
        found = agent->SetDestination(onGround);
    // After a failure this stays false, so the next frame tries again even if the target has not
    // moved.
    destinationSet_ = found;
    // Stores the point asked for, not the ground point found instead. With the latter, a building
    // whose middle is farther than kReplanDistance from walkable ground would be planned again
    // every frame.
    lastDestination_ = where;
}

// ---- reach and bite -------------------------------------------------------------------

void ZombieScript::ReachEntered(engine::GameObject& other) {
    // Other objects inside the reach are ignored; only the current target starts an attack.
    if (!isDead && target && other.Handle() == target) StandAndAttack();
}

void ZombieScript::ReachStays(engine::GameObject& other) {
    // Repeats the entry check because the target can change, or a chase can restart, while the
    // object is already within reach. No new enter event would come then.
    ReachEntered(other);
    if (isDead || !target || target != PlayerController::Oyuncu) return;
    engine::GameObject* farmer = target.Get();
    engine::TweenManager* tweens = engine::TweenManager::Running();
    if (!farmer || !tweens) return;
    // A new turn replaces the one still running, so that two tweens do not pull at the same
    // rotation.
    facing_.Kill();
    glm::vec3 at = farmer->transform().Position();
    at.y = transform().Position().y;  // turns about the vertical only
    facing_ = tweens->LookAt(transform(), at, kFaceSeconds);
}

void ZombieScript::ReachLeft(engine::GameObject& other) {
    // Only the farmer as current target restarts the chase on leaving.
    if (isDead || !other.CompareTag(kTagOyuncu) || target != PlayerController::Oyuncu) return;
    menzilde = false;
    ChaseAgain();
}

void ZombieScript::StandAndAttack() {
    if (engine::Animator* a = animator.Get()) a->SetBool(kAnimIsAttacking, true);
    // Ends the loop in TakipEt at its next check. The agent is switched off here as well, so the
    // zombie does not slide on until then.
    menzilde = true;
    if (engine::NavMeshAgent* agent = zombie.Get()) agent->SetEnabled(false);
}

// Damage is timed by the attack animation: the bite happens when the clip raises this event, not
// when the target comes within reach.
void ZombieScript::OnAnimationEvent(std::string_view name) {
    if (name == kEventHasarYe) EventHasarYe();
}

void ZombieScript::EventHasarYe() {
    engine::GameObject* bitten = target.Get();
    // The target may have vanished between the start of the swing and this event; the bite then
    // hits nothing.
    if (isDead || !bitten) return;
    Sounds* sounds = Sounds::instance;
    // The farmer takes damage through PlayerController, everything else through its HealthScript.
    if (bitten->CompareTag(kTagOyuncu)) {
        if (PlayerController::instance) PlayerController::instance->HasarYe(kFarmerBite);
        Sounds::RandomZombie();
        if (sounds) PlayOn(ZombieSource.Get(), AnyOf(sounds->zombieHitClips));
        return;
    }
    // This local hides the zombie's own health field. The bite sound plays even if the target has
    // no HealthScript.
    HealthScript* health = bitten->GetComponent<HealthScript>();
    const bool crop = bitten->CompareTag(kTagCrop);
    if (sounds) PlayOn(ZombieSource.Get(), crop ? sounds->Harvest : AnyOf(sounds->zombieToBuildingClips));
    if (health) health->HasarYe(crop ? kCropBite : kOtherBite);
}

// ---- the sword, hurt and knock-back ---------------------------------------------------

void ZombieScript::OnTriggerEnter(engine::GameObject& other) {
    // A sword touch counts only during a swing, which SwordContact checks. The same event may also
    // end a throw.
    if (other.CompareTag(kTagSword)) SwordContact();
    StopKnockBackOn(other);
}

void ZombieScript::OnCollisionEnter(engine::GameObject& other) { StopKnockBackOn(other); }

void ZombieScript::SwordContact() {
    const ButtonController* buttons = ButtonController::instance;
    const PlayerController* player = PlayerController::instance;
    // Also guards Hurt and KnockBack, which use ButtonController::instance without a check of
    // their own.
    if (isDead || !buttons || !buttons->isAttacking || !player || player->isDead) return;
    // Hurt may do nothing during the cooldown, yet the blood, the change of target and the throw
    // still follow. If the blow kills, isDead is set here and the chase started below ends at
    // once.
    Hurt();                                                                   // 1.
    if (engine::ParticleEmitter* blood = ZombieBlood.Get()) blood->Emit(12);  // 2.
    menzilde = false;                                                         // 3.
    // Being struck turns the zombie on the farmer, whatever it was going for.
    target = PlayerController::Oyuncu;
    ChaseAgain();
    KnockBack();  // 4.
}

void ZombieScript::KnockBack() {
    engine::GameObject* farmer = PlayerController::Oyuncu.Get();
    engine::TweenManager* tweens = engine::TweenManager::Running();
    if (!farmer || !tweens) return;
    // Along the ground: a hit from a farmer on a step must not push it into the earth.
    glm::vec3 away = transform().Position() - farmer->transform().Position();
    away.y = 0.0f;
    const float length = glm::length(away);
    // A unit vector, so HasarCarpani alone sets the distance. An offset of (3, 1, 4) is flattened
    // to (3, 0, 4), length 5, direction (0.6, 0, 0.8); a multiplier of 2 then throws it by (1.2,
    // 0, 1.6).
    const glm::vec3 direction = length > kNoDirection ? away / length : glm::vec3(0.0f);
    // A second hit starts a fresh throw from the present position instead of adding to the old
    // one.
    git.Kill();
    git = tweens->Move(transform(),
                       transform().Position() + direction * ButtonController::instance->HasarCarpani,
                       kKnockSeconds);
}

// Other zombies, buildings and trees stop a throw where it is.
void ZombieScript::StopKnockBackOn(engine::GameObject& other) {
    if (other.CompareTag(kTagBasicEnemy) || other.CompareTag(kTagBuilding) || other.CompareTag(kTagTree))
        git.Kill();
}

// While thrown back and chasing at once, the crowd must start from where the
// throw has put the zombie, not from where its agent last stood.
void ZombieScript::Update() {
    engine::NavMeshAgent* agent = zombie.Get();
    if (agent && agent->Enabled() && git.IsActive()) {
        agent->Warp(transform().Position());
        // The path was planned from the old position, so AimAt must request it again from the new
        // one.
        destinationSet_ = false;
    }
}

void ZombieScript::Hurt() {
    // Animasyon raises the cooldown flag for as long as the hurt animation lasts, so one swing
    // touching several times takes health once.
    if (isDead || HasarCooldownda) return;  // 1.
    Sounds::RandomSword();                  // 2.
    health -= kSwordDamage * ButtonController::instance->HasarCarpani;
    // Exactly zero health counts as dead.
    if (health > 0.0f) {  // 3.
        StartSequence(Animasyon(kAnimIsHurt, kHurtSeconds, true));
        StartSequence(Flash(kHurtSeconds));
    } else {
        Die();  // 4.
    }
    // Runs after both branches, so the bar also drops on the killing blow. The earlier tween is
    // stopped first, or both would move the same bar.
    bar.Kill();  // 5.
    if (HealthBar) bar = TweenBar(HealthBar, health / maxHealth, kBarSeconds);
}

void ZombieScript::Die() {
    StartSequence(Animasyon(kAnimIsDead, kHurtSeconds, false));
    // Set before the sequences are stopped, so that whatever checks it from here on leaves the
    // zombie alone.
    isDead = true;
    // Ends the chase, a running flash and the wait inside Animasyon, so its last part does not run
    // and HasarCooldownda is not cleared. FadeOut has to start after this line, or it would be
    // stopped too.
    StopAllSequences();
    if (engine::Slider* b = HealthBar.Get())
        if (engine::TweenManager* tweens = engine::TweenManager::Running())
            tweens->Scale(b->gameObject().transform().Parent() ? *b->gameObject().transform().Parent()
                                                               : b->gameObject().transform(),
                          glm::vec3(0.0f), kBarSeconds);
    if (engine::AudioSource* source = ZombieSource.Get()) {
        // ZombiSesKontrolcusu leaves just the nearest zombie audible, so a farther one must be
        // unmuted for its death to be heard. Stop cuts off the voice before the death clip.
        source->SetMute(false);
        source->Stop();
        if (death) source->PlayOneShot(death);
    }
    StartSequence(FadeOut(kFadeSeconds));
}

// Holds the zombie in one animation for the given time, with the hurt cooldown on. With revert the
// flag is taken back afterwards; Die passes false, so the death pose stays.
engine::Sequence ZombieScript::Animasyon(const char* name, float seconds, bool revert) {
    if (engine::NavMeshAgent* agent = zombie.Get()) agent->SetEnabled(false);
    if (engine::Animator* a = animator.Get()) {
        a->SetBool(kAnimIsWalking, false);
        a->SetBool(name, true);
    }
    HasarCooldownda = true;
    co_await engine::WaitSeconds{seconds};
    if (revert)
        if (engine::Animator* a = animator.Get()) a->SetBool(name, false);
    // The walking flag was cleared above, and a new chase sets it again.
    if (!isDead) ChaseAgain();
    HasarCooldownda = false;
}

engine::Sequence ZombieScript::Flash(float seconds) {
    // Blends from red to white over the time given: halfway the tint is (1, 0.5, 0.5, 1).
    co_await engine::Over(seconds, [this](float, float fraction) {
        engine::Engine::Get().SomethingMoves();  // the flash no tween runs
        for (const auto& mesh : renderer)
            if (mesh) mesh->tint = glm::mix(kHurtRed, kWhite, fraction);
    });
    // Leaves an exact white whatever fraction the last step had.
    for (const auto& mesh : renderer)
        if (mesh) mesh->tint = kWhite;
}

engine::Sequence ZombieScript::FadeOut(float seconds) {
    // One renderer supplies the starting colour for all: the second if there are two or more, the
    // sole one otherwise, and white if the list is empty.
    const engine::MeshRenderer* first = renderer.size() > 1 ? renderer[1].Get()
                                        : renderer.empty()  ? nullptr
                                                            : renderer[0].Get();
    // Starts from the present tint, so a flash cut short by death does not make the colour jump.
    const glm::vec4 from = first ? first->tint : kWhite;
    const glm::vec4 to{from.r, from.g, from.b, 0.0f};
    // The gold and XP burst out as the fade begins, while the zombie's transform still exists to
    // place them.
    if (GOLD::instance) GOLD::instance->GOLDPatlat(3, 1, transform());
    if (XP::instance) XP::instance->xpPatlat(3, 1, transform());
    co_await engine::Over(seconds, [&](float, float fraction) {
        engine::Engine::Get().SomethingMoves();  // the fade no tween runs
        for (const auto& mesh : renderer)
            if (mesh) mesh->tint = glm::mix(from, to, fraction);
    });
    // Comes last, since the sequence belongs to the object being destroyed.
    gameObject().GetWorld().Destroy(gameObject());
}

// ---- the dead farmer ------------------------------------------------------------------

engine::Sequence ZombieScript::ZombieEat() {
    // Only zombies that were after the farmer eat; those busy with a building or crop carry on.
    if (!target || target != PlayerController::Oyuncu) co_return;
    // A random wait of 2 to 3 s keeps a crowd from starting to eat in the same moment.
    co_await engine::WaitSeconds{engine::Engine::Get().random.Range(2.0f, 3.0f)};
    eating_ = true;
    if (engine::Animator* a = animator.Get()) {
        a->SetBool(kAnimIsEating, true);
        a->SetBool(kAnimIsAttacking, false);
    }
    co_await engine::WaitSeconds{kEatSeconds};
    if (engine::Animator* a = animator.Get()) a->SetBool(kAnimIsEating, false);
    eating_ = false;
    // While the farmer is dead he cannot be chosen, so the zombie turns to the target lists or
    // stays idle until the respawn event.
    TargetHesapla();
}

const char* ZombieScript::StateName() const {
    // The order matters because the flags overlap: HasarCooldownda can still be set after death,
    // so dying must be tested before hurt.
    if (isDead) return "dying";
    if (eating_) return "eating";
    if (HasarCooldownda) return "hurt";
    if (menzilde) return "attacking";
    if (target.Get()) return "chasing";
    return "idle";
}

// ---- the reach volume -----------------------------------------------------------------

void ZombieReach::OnTriggerEnter(engine::GameObject& other) {
    // The reach is a volume of its own that passes its events on, which keeps them apart from the
    // zombie's body triggers, where the sword is handled.
    if (ZombieScript* zombie = z.Get()) zombie->ReachEntered(other);
}
void ZombieReach::OnTriggerStay(engine::GameObject& other) {
    if (ZombieScript* zombie = z.Get()) zombie->ReachStays(other);
}
void ZombieReach::OnTriggerExit(engine::GameObject& other) {
    if (ZombieScript* zombie = z.Get()) zombie->ReachLeft(other);
}

}  // namespace ff

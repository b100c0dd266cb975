// A zombie: it picks a target by priority (the nearest building, else the
// nearest crop or orchard tree, else the farmer), walks to it on the crowd,
// and once the target is in its reach stands and swings at it, each swing of
// the attack clip landing a bite. The farmer's sword hurts it (with a second's
// flinch in which further hits do nothing) and throws it back; at 0 health it
// falls, bursts into gold and experience, fades and is gone. It eats the dead
// farmer, and chooses again when its target is destroyed or the farmer is back.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiControls.h"

namespace ff {

class ZombieScript : public engine::Component {
   public:
    static std::vector<ZombieScript*> Zombiler;  // live zombies, in the order they came

    static constexpr float kEatSeconds = 3.0f;    // how long a zombie eats the dead farmer
    static constexpr float kHurtSeconds = 1.0f;   // the flinch, in which sword hits do nothing
    static constexpr float kFadeSeconds = 2.0f;   // a dead zombie fades away over this
    static constexpr float kKnockSeconds = 0.5f;  // a sword hit throws it back over this
    static constexpr float kLateSeconds = 0.5f;   // then its sound and bar follow the settings
    static constexpr float kSwordDamage = 10.0f;  // per hit, times the sword's multiplier
    static constexpr int kFarmerBite = 10;
    static constexpr int kCropBite = 35;
    static constexpr int kOtherBite = 5;

    engine::ObjectHandle target;  // what this zombie walks to and bites; none when idle
    engine::Ref<engine::NavMeshAgent> zombie;
    engine::Ref<engine::Animator> animator;
    bool menzilde = false;  // the target is within reach: the chase stops
    float maxHealth = 100.0f, health = 100.0f;
    engine::Ref<engine::Slider> HealthBar;
    std::vector<engine::Ref<engine::MeshRenderer>> renderer;
    bool isDead = false;
    engine::TweenHandle bar;  // the running health-bar tween
    engine::TweenHandle git;  // the running knock-back
    bool HasarCooldownda = false;
    float zombieSpeed = 1.0f;
    const engine::AudioClip* death = nullptr;
    engine::Ref<engine::AudioSource> ZombieSource;
    engine::Ref<engine::ParticleEmitter> ZombieBlood;

    // Chooses the nearest target by priority and starts the chase; with nothing
    // left and the farmer dead or gone it logs "Hedef yok" and stays as it is.
    void TargetHesapla();
    engine::Sequence TakipEt();
    void Hurt();          // one sword hit
    void EventHasarYe();  // one swing of the attack lands on the target
    // A wave's zombie is as strong as the player's level makes it.
    void ApplyWaveHealth(float health);

    // The reach volume's contacts, forwarded by it.
    void ReachEntered(engine::GameObject& other);
    void ReachStays(engine::GameObject& other);
    void ReachLeft(engine::GameObject& other);

    // What it is doing, as the state dump names it.
    const char* StateName() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::GameObject& other) override;
    void OnCollisionEnter(engine::GameObject& other) override;
    void OnAnimationEvent(std::string_view name) override;

   private:
    engine::SequenceId chase_;
    engine::TweenHandle facing_;  // the turn toward the farmer while biting him
    bool eating_ = false;
    glm::vec3 lastDestination_{0.0f};
    bool destinationSet_ = false;

    void ListenToTheWorld();
    void ChaseAgain();
    void StandAndAttack();
    void AimAt(const glm::vec3& where);
    void SwordContact();
    void KnockBack();
    void StopKnockBackOn(engine::GameObject& other);
    void Die();
    engine::Sequence ZombieEat();
    engine::Sequence LateSetUp();
    engine::Sequence Animasyon(const char* name, float seconds, bool revert);
    engine::Sequence Flash(float seconds);
    engine::Sequence FadeOut(float seconds);
};

// The zombie's reach: a trigger on a child of the zombie, telling the zombie
// what comes within biting distance.
class ZombieReach : public engine::Component {
   public:
    engine::Ref<ZombieScript> z;
    void OnTriggerEnter(engine::GameObject& other) override;
    void OnTriggerStay(engine::GameObject& other) override;
    void OnTriggerExit(engine::GameObject& other) override;
};

}  // namespace ff

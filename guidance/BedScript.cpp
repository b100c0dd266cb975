// Lying down in the bed, the health it gives back, and getting up.
#include "guidance/BedScript.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "common/AnimatorParams.h"
#include "common/Tags.h"
#include "common/WorldEvents.h"
#include "engine/Engine.h"
#include "engine/core/RunStatics.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "player/PlayerController.h"

namespace ff {

BedScript* BedScript::occupied = nullptr;

namespace {
[[maybe_unused]] const bool kReset = engine::RunStatics::Add([] { BedScript::occupied = nullptr; });

void Show(engine::ObjectHandle object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

engine::Collider* CapsuleOf(engine::GameObject& farmer) { return farmer.GetComponent<engine::Collider>(); }

}  // namespace

// A farmer killed in his sleep gets up: the death and the respawn take him
// from there, and he is not left unable to move once he is back.
void BedScript::Awake() {
    WorldEvents::farmerDied.Connect(this, [this] {
        if (!sleeping_) return;
        WakeUp();
        if (PlayerController* pc = PlayerController::instance; pc && pc->OyuncuRB)
            pc->OyuncuRB->SetKinematic(true);  // as his death left him
    });
}

void BedScript::OnDestroy() {
    WorldEvents::farmerDied.Disconnect(this);
    if (occupied == this) occupied = nullptr;
}

glm::vec3 BedScript::Spot(glm::vec3 bedSpot) const {
    const engine::GameObject* origin = frame.Get();
    return origin ? origin->transform().TransformPoint(bedSpot) : bedSpot;
}

float BedScript::HeadingDegrees(float degrees) const {
    const engine::GameObject* origin = frame.Get();
    return degrees + (origin ? origin->transform().EulerAngles().y : 0.0f);
}

glm::quat BedScript::Heading(float degrees) const {
    return glm::angleAxis(glm::radians(HeadingDegrees(degrees)), glm::vec3(0.0f, 1.0f, 0.0f));
}

// ---- the sleep button ----------------------------------------------------------------

// Only the farmer counts: a zombie walking past must neither offer the bed
// nor take the button away from the farmer standing at it.
void BedScript::OnTriggerEnter(engine::GameObject& other) {
    if (other.CompareTag(kTagOyuncu) && !sleeping_) GrowButton();
}

void BedScript::OnTriggerExit(engine::GameObject& other) {
    if (other.CompareTag(kTagOyuncu) && !sleeping_) ShrinkButton();
}

void BedScript::GrowButton() {
    engine::GameObject* button = Buton1.Get();
    engine::TweenManager* tweens = engine::TweenManager::Running();
    if (!button || !tweens) return;
    button_.Kill();  // a shrink on its way would hide it under him
    button->SetActive(true);
    button_ = tweens->Scale(button->transform(), glm::vec3(1.0f), kButtonSeconds);
}

void BedScript::ShrinkButton() {
    engine::GameObject* button = Buton1.Get();
    engine::TweenManager* tweens = engine::TweenManager::Running();
    if (!button || !tweens) return;
    button_.Kill();
    engine::ObjectHandle handle = button->Handle();
    button_ = tweens->Scale(button->transform(), glm::vec3(0.0f), kButtonSeconds).OnComplete([handle] {
        Show(handle, false);
    });
}

// ---- sleeping -----------------------------------------------------------------------

void BedScript::Sleep() {
    if (sleeping_ || !PlayerController::instance) return;
    lieDown_ = StartSequence(LieDown());
    StartSequence(CanDoldur());
}

engine::Sequence BedScript::LieDown() {
    PlayerController* pc = PlayerController::instance;
    engine::GameObject* farmer = PlayerController::Oyuncu.Get();
    if (!pc || !farmer) co_return;
    // 1. Down beside the bed, out of the world's way.
    button_.Kill();
    Show(Buton1, false);
    Show(Buton2, true);
    farmer->transform().SetPositionAndRotation(Spot(kLieDownSpot), Heading(kLieDownHeading));
    SetSleeping(true);
    // 2.
    co_await engine::WaitSeconds{kLieDownSeconds};
    // 3. Into the middle of the bed.
    Show(Heal, true);
    engine::TweenManager& tweens = engine::Engine::Get().tweens;
    if (engine::GameObject* f = PlayerController::Oyuncu.Get()) {
        a = tweens.Move(f->transform(), Spot(kRestSpot), kSettleSeconds);
        b = tweens.Rotate(f->transform(), {0.0f, HeadingDegrees(kRestHeading), 0.0f}, kSettleSeconds);
    }
}

// Waking up does not stop it: the health he slept for he keeps getting until
// it is full. The last frame's gain stops at full health (more than full is
// health play never gives). A dead farmer heals no more.
engine::Sequence BedScript::CanDoldur() {
    for (;;) {
        PlayerController* pc = PlayerController::instance;
        if (!pc || pc->isDead) co_return;
        if (pc->health >= pc->maxhealth) break;
        pc->health = std::min(pc->health + kHealPerSecond * engine::Time::DeltaTime(), pc->maxhealth);
        if (engine::Slider* bar = pc->healthbar.Get()) bar->SetValue(pc->health / pc->maxhealth);
        co_await engine::NextFrame{};
    }
    Show(Heal, false);
}

// Pressed before he has settled in, the settling never starts.
void BedScript::WakeUp() {
    if (!sleeping_) return;
    StopSequence(lieDown_);
    a.Kill();
    b.Kill();
    Show(Buton2, false);
    Show(Buton1, true);
    Show(Heal, false);
    // Beside the bed before his collider and body are back, so they never meet the bed.
    if (engine::GameObject* farmer = PlayerController::Oyuncu.Get())
        farmer->transform().SetPosition(Spot(kWakeUpSpot));
    SetSleeping(false);
}

void BedScript::SetSleeping(bool sleeping) {
    sleeping_ = sleeping;
    occupied = sleeping ? this : (occupied == this ? nullptr : occupied);
    PlayerController* pc = PlayerController::instance;
    if (!pc) return;
    if (pc->animator) pc->animator->SetBool(kAnimIsSleeping, sleeping);
    pc->isSleeping = sleeping;
    engine::GameObject* farmer = PlayerController::Oyuncu.Get();
    engine::Collider* capsule = farmer ? CapsuleOf(*farmer) : nullptr;
    // Asleep, nothing bumps him off the bed; awake, the collider is back before the body moves again.
    if (sleeping) {
        if (pc->OyuncuRB) pc->OyuncuRB->SetKinematic(true);
        if (capsule) capsule->SetEnabled(false);
    } else {
        if (capsule) capsule->SetEnabled(true);
        if (pc->OyuncuRB) pc->OyuncuRB->SetKinematic(false);
    }
}

}  // namespace ff

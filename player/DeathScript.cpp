// The death screen's slide-in, countdown and respawns.
#include "player/DeathScript.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "guidance/Sounds.h"
#include "player/HealthScript.h"
#include "player/PlayerController.h"
#include "zombies/ZombieScript.h"

namespace ff {

DeathScript* DeathScript::instance = nullptr;

namespace {

constexpr float kHiddenX = -2700.0f;

engine::RectTransform* RectOf(engine::ObjectHandle handle) {
    engine::GameObject* object = handle.Get();
    return object ? object->GetComponent<engine::RectTransform>() : nullptr;
}

void SlideToZero(engine::ObjectHandle panel, float seconds) {
    engine::RectTransform* rect = RectOf(panel);
    if (!rect) return;
    engine::To(engine::Ref<engine::RectTransform>(rect), &engine::RectTransform::anchoredPosition,
               {0.0f, rect->anchoredPosition.y}, seconds);
}

void SetShown(engine::ObjectHandle handle, bool shown) {
    if (engine::GameObject* object = handle.Get()) object->SetActive(shown);
}

}  // namespace

void DeathScript::Awake() { instance = this; }

void DeathScript::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void DeathScript::OnEnable() {
    Sounds::Play(&Sounds::Death);
    gecici = SiyahArka;
    SlideToZero(SiyahArka, 1.5f);
    SlideToZero(Arka, 2.0f);
    StartSequence(Countdown());
}

void DeathScript::OnDisable() {
    for (engine::ObjectHandle panel : {SiyahArka, Arka})
        if (engine::RectTransform* rect = RectOf(panel)) rect->anchoredPosition.x = kHiddenX;
    SetShown(BlockingButon, true);
}

// Whole seconds left, rounded down: the last second reads 0, and so does a
// last frame that ends a little past the countdown.
engine::Sequence DeathScript::Countdown() {
    co_await engine::Over(static_cast<float>(RemainingTime), [this](float elapsed, float) {
        int left = std::max(0, RemainingTime - static_cast<int>(std::ceil(elapsed)));
        if (Sayac) Sayac->text = std::to_string(left);
    });
    SetShown(BlockingButon, false);
}

void DeathScript::Respawn() { RespawnWith(20.0f, 0.2f, 0.4f); }

void DeathScript::RespawnAD() { RespawnWith(100.0f, 1.0f, 2.0f); }

void DeathScript::RespawnWith(float health, float bar, float barSeconds) {
    PlayerController* player = PlayerController::instance;
    if (!player) return;
    player->isDead = false;
    player->health = health;
    if (player->healthbar) TweenBar(player->healthbar, bar, barSeconds);
    if (engine::GameObject* farmer = PlayerController::Oyuncu.Get()) farmer->transform().SetPosition(glm::vec3(0.0f));
    if (player->animator) player->animator->SetBool("IsDead", false);
    if (player->OyuncuRB) player->OyuncuRB->SetKinematic(false);
    for (ZombieScript* zombie : ZombieScript::Zombiler) zombie->TargetHesapla();
    gameObject().SetActive(false);
}

}  // namespace ff

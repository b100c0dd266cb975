// The death screen's slide-in, countdown and respawns.
#include "player/DeathScript.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/AnimatorParams.h"
#include "common/Sounds.h"
#include "common/UiKit.h"
#include "common/WorldEvents.h"
#include "engine/Engine.h"
#include "engine/core/RunStatics.h"
#include "player/HealthScript.h"
#include "player/PlayerController.h"

namespace ff {

// Enabling the object starts the panels sliding in and the countdown, and when that ends the cover
// over the free button is hidden. Both respawn methods go through RespawnWith, which restores the
// farmer's state, announces the respawn and then deactivates this object. That last step leads to
// OnDisable, which resets the panels and the cover for the next death.
DeathScript* DeathScript::instance = nullptr;

namespace {
[[maybe_unused]] const bool kReset = engine::RunStatics::Add([] { DeathScript::instance = nullptr; });
}  // namespace

namespace {

// The panels slide in along x alone; nothing else moves them.
void SlideToZero(engine::ObjectHandle panel, float seconds) {
    SlideTo(panel, {0.0f, OffsetOf(panel).y}, seconds);
}

void SetShown(engine::ObjectHandle handle, bool shown) {
    if (engine::GameObject* object = handle.Get()) object->SetActive(shown);
}

}  // namespace

void DeathScript::Awake() { instance = this; }

void DeathScript::OnDestroy() {
    // A newer screen may have registered itself since, and its pointer must survive this one's
    // destruction.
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
    for (engine::ObjectHandle panel : {SiyahArka, Arka}) SetOffset(panel, {kHiddenX, OffsetOf(panel).y});
    // OnEnable does not show the cover itself, so the next countdown relies on it being put back
    // here.
    SetShown(BlockingButon, true);
}

// Whole seconds left, rounded down: the last second reads 0, and so does a
// last frame that ends a little past the countdown.
engine::Sequence DeathScript::Countdown() {
    co_await engine::Over(static_cast<float>(RemainingTime), [this](float elapsed, float) {
        // With RemainingTime 10, 0.5 s elapsed gives 10 - 1 = 9, while 10.02 s gives 10 - 11 = -1,
        // raised to 0.
        int left = std::max(0, RemainingTime - static_cast<int>(std::ceil(elapsed)));
        engine::Engine::Get().CountdownRuns(Sayac.Get());
        if (Sayac) Sayac->text = std::to_string(left);
    });
    SetShown(BlockingButon, false);
}

// Health and bar fill are passed separately and must agree: 20 of 100 is 0.2.
void DeathScript::Respawn() { RespawnWith(20.0f, 0.2f, 0.4f); }

void DeathScript::RespawnAD() { RespawnWith(100.0f, 1.0f, 2.0f); }

void DeathScript::RespawnWith(float health, float bar, float barSeconds) {
    PlayerController* player = PlayerController::instance;
    // Without a player the screen stays open, as hiding it comes last.
    if (!player) return;
    player->isDead = false;
    player->health = health;
    if (player->healthbar) TweenBar(player->healthbar, bar, barSeconds);
    if (engine::GameObject* farmer = PlayerController::Oyuncu.Get())
        farmer->transform().SetPosition(glm::vec3(0.0f));
    if (player->animator) player->animator->SetBool(kAnimIsDead, false);
    if (player->OyuncuRB) player->OyuncuRB->SetKinematic(false);
    WorldEvents::farmerRespawned.Emit();
    gameObject().SetActive(false);
}

}  // namespace ff

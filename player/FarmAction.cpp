// The walk and the work of a farm action.
#include "player/FarmAction.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiControls.h"
#include "player/Navigation.h"
#include "player/PlayerController.h"

namespace ff {

namespace {

bool StickMoved() {
    engine::Joystick* stick = PlayerController::joysticc.Get();
    return stick && stick->Moved();
}

void ShowBar(bool shown, float fill) {
    if (engine::GameObject* bar = PlayerController::ProgressBar.Get()) bar->SetActive(shown);
    if (engine::Slider* slider = PlayerController::ProgressBarSlider.Get()) slider->SetValue(fill);
}

}  // namespace

void SetFarmerPose(const char* flag, bool on) {
    if (PlayerController* farmer = PlayerController::instance)
        if (engine::Animator* animator = farmer->animator.Get()) animator->SetBool(flag, on);
}

void FaceFarmerTowards(glm::vec3 point, float seconds) {
    engine::GameObject* farmer = PlayerController::Oyuncu.Get();
    engine::TweenManager* tweens = engine::TweenManager::Running();
    if (!farmer || !tweens) return;
    engine::Transform& body = farmer->transform();
    point.y = body.Position().y;  // level: he turns, he does not lean
    if (glm::distance(point, body.Position()) < 1e-3f) return;
    tweens->LookAt(body, point, seconds);
}

engine::Sequence WalkThenWork(const FarmAction& action, FarmActionResult& result) {
    result = FarmActionResult::NotReached;
    Navigation* navigation = Navigation::instance;
    if (!navigation) co_return;
    auto wanted = [&action] { return !action.stillWanted || action.stillWanted(); };

    // 1. The walk, which stops by itself on stick input.
    Navigation::kalanMesafe = action.arrival;
    navigation->MoveTo(action.spot);
    co_await engine::WaitUntil(
        [&] { return Navigation::yeterinceYakin || !Navigation::isWalking || !wanted(); });
    if (!wanted()) {
        if (Navigation* stillThere = Navigation::instance) stillThere->Stop();
        result = FarmActionResult::Cancelled;
        co_return;
    }
    if (!Navigation::yeterinceYakin) {
        // The walk ended short of the spot: stopped by the stick, or no way there.
        result = StickMoved() ? FarmActionResult::Cancelled : FarmActionResult::NotReached;
        co_return;
    }

    // 2. The work; a job without one (taking a tile away) is done on arrival.
    if (action.seconds <= 0.0f) {
        result = FarmActionResult::Done;
        co_return;
    }
    if (action.onArrival) action.onArrival();
    ShowBar(true, 0.0f);
    bool done = co_await engine::Over(action.seconds, [&](float, float fraction) {
        if (StickMoved() || !wanted() || !action.spot.Alive()) return false;
        ShowBar(true, fraction);
        return true;
    });

    // 3. The bar goes either way.
    ShowBar(false, 0.0f);
    result = done ? FarmActionResult::Done : FarmActionResult::Cancelled;
}

}  // namespace ff

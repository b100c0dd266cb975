// The farmhouse door.
#include "buildings/MainHouse.h"

#include "common/Tags.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"

namespace ff {

namespace {
constexpr float kButtonSeconds = 0.5f;
constexpr float kDoorSeconds = 0.5f;
}  // namespace

std::shared_ptr<const engine::AnimatorController> MainHouse::DoorClips() {
    using engine::AnimatorRule;
    auto c = std::make_shared<engine::AnimatorController>();
    c->clips = {{"DoorShut", 1.0f, true, {}, true},
                {"DoorOpen", kDoorSeconds, false, {}},
                {"DoorOpened", 1.0f, true, {}, true},
                {"DoorClose", kDoorSeconds, false, {}}};
    // The swing plays to its end; after the opening swing the door stays open
    // for as long as the farmer is there.
    c->rules = {{AnimatorRule::When::Trigger, "OnDoorOpen", "DoorOpen"},
                {AnimatorRule::When::Trigger, "OnDoorClose", "DoorClose"},
                {AnimatorRule::When::BoolTrue, "DoorIsOpen", "DoorOpened"}};
    c->defaultClip = "DoorShut";
    return c;
}

// The farmer at the door: its button grows in, the door swings open with its creak.
void MainHouse::OnTriggerEnter(engine::GameObject& other) {
    if (!other.CompareTag(kTagOyuncu)) return;
    if (engine::GameObject* button = Buton.Get()) {
        buttonTween_.Kill();
        button->SetActive(true);
        if (auto* tweens = engine::TweenManager::Running())
            buttonTween_ = tweens->Scale(button->transform(), glm::vec3(1.0f), kButtonSeconds);
    }
    if (engine::Animator* door = animator.Get()) {
        door->SetTrigger("OnDoorOpen");
        door->SetBool("DoorIsOpen", true);
    }
    if (engine::AudioSource* creak = source.Get()) creak->Play();
}

// Walking away: the button shrinks away and goes, the door swings shut.
void MainHouse::OnTriggerExit(engine::GameObject& other) {
    if (!other.CompareTag(kTagOyuncu)) return;
    if (engine::GameObject* button = Buton.Get()) {
        buttonTween_.Kill();
        if (auto* tweens = engine::TweenManager::Running()) {
            engine::ObjectHandle handle = Buton;
            buttonTween_ =
                tweens->Scale(button->transform(), glm::vec3(0.0f), kButtonSeconds).OnComplete([handle] {
                    if (engine::GameObject* b = handle.Get()) b->SetActive(false);
                });
        }
    }
    if (engine::Animator* door = animator.Get()) {
        door->SetBool("DoorIsOpen", false);
        door->SetTrigger("OnDoorClose");
    }
    if (engine::AudioSource* creak = source.Get()) creak->Play();
}

}  // namespace ff

// The lock's registration and start check, and the cover that AddLevelLock lays over a control.
#include "economy/UnlockerScript.h"

#include <algorithm>
#include <string>

#include "common/Localized.h"
#include "common/UiKit.h"
#include "economy/OnLevelUp.h"
#include "economy/XP.h"
#include "engine/scene/GameObject.h"

namespace ff {

bool UnlockerScript::Reached() const { return XP::instance && XP::instance->currentLevel >= UnlockLevel; }

void UnlockerScript::Awake() { OnLevelUp::locks.push_back(this); }

void UnlockerScript::Start() {
    if (Reached()) gameObject().GetWorld().Destroy(gameObject());
}

void UnlockerScript::OnDestroy() { std::erase(OnLevelUp::locks, this); }

namespace {

constexpr const char* kPadlockPicture = "hud_lock";
constexpr float kPad = 6.0f;
constexpr float kLargestPadlock = 64.0f;
constexpr float kSmallestPadlock = 16.0f;  // below this the label alone says it

// The control's size as laid out now; its own size where it has no place in a canvas yet.
glm::vec2 SizeOf(engine::GameObject& control) {
    auto* rect = control.GetComponent<engine::RectTransform>();
    if (!rect) return glm::vec2(0.0f);
    glm::vec2 size = rect->CanvasRect().Size();
    return size.x > 0.0f && size.y > 0.0f ? size : rect->sizeDelta;
}

// The padlock left of the label on a wide control (a row of the tool bar), above it on any other.
void LayOutLook(engine::World& world, engine::GameObject& lock, glm::vec2 size, int level) {
    const float line = LineHeight(UiStyle::kLockFont);
    const bool beside = size.x >= 1.6f * size.y;
    float padlock = beside ? std::min(size.y - 2.0f * kPad, kLargestPadlock)
                           : std::min({size.y - line - 3.0f * kPad, size.x - 2.0f * kPad, kLargestPadlock});
    const bool withPadlock = padlock >= kSmallestPadlock;
    if (withPadlock) {
        UiPlace place = beside ? Left(kPad, 0, padlock, padlock)
                               : Top(0, (size.y - padlock - kPad - line) / 2.0f, padlock, padlock);
        MakePanel(world, lock, "Padlock", place, UiStyle::kPicture, 0.0f, false).sprite = kPadlockPicture;
    }
    UiPlace text = Fill();
    if (withPadlock && beside)
        text = Right(kPad, 0, size.x - padlock - 3.0f * kPad, line);
    else if (withPadlock)
        text = Bottom(0, (size.y - padlock - kPad - line) / 2.0f, size.x - 2.0f * kPad, line);
    ShowTranslated(MakeLabel(world, lock, "LockLevel", "", text, UiStyle::kLockFont, UiStyle::kNumber),
                   "Lv {0}", {std::to_string(level)});
}

}  // namespace

// No creation step of its own: inside a scene's, the lock wakes with the scene,
// after the save manager has put the saved level in place; outside one, its
// start check still waits for the next frame, when its level is set.
engine::GameObject& AddLevelLock(engine::World& world, engine::GameObject& control, int level) {
    engine::GameObject& lock =
        MakePanel(world, control, kLevelLockName, Fill(), UiStyle::kLevelLock, UiStyle::kButtonCorner)
            .gameObject();
    lock.AddComponent<UnlockerScript>().UnlockLevel = level;
    LayOutLook(world, lock, SizeOf(control), level);
    return lock;
}

}  // namespace ff

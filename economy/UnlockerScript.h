// A level lock: a cover over a control (a shop product, a button) that keeps
// its taps until the player reaches `UnlockLevel`. The event system gives a tap
// to the control whose own graphic was hit, so the cover, a graphic that takes
// taps without being a control, refuses it for the control under it; the
// runner's `press` and the dump's list of controls treat it the same way.
//
// A lock lives in OnLevelUp::locks from its first wake to its end. Before its
// first frame it goes at once if the level is already reached (the saved
// level is applied by then), and otherwise at the level-up that reaches it.
//
//   AddLevelLock(world, productButton, levels.UnlockLevelOf(item.ItemKodu));
//
// Lay the lock over the control after the control's own parts, so it is drawn
// over them. A lock on a control that starts hidden wakes, and so registers
// and makes its start check, when the control is first shown.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace ff {

class UnlockerScript : public engine::Component {
   public:
    int UnlockLevel = 1;  // the player level at which the lock goes away

    // The player's level is at least UnlockLevel (false while the scene has no experience manager).
    bool Reached() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

// The lock's object is named kLevelLockName; it is the last child of `control`,
// stretched over it, with a padlock picture and the label "Lv <level>".
constexpr const char* kLevelLockName = "LevelLock";
engine::GameObject& AddLevelLock(engine::World& world, engine::GameObject& control, int level);

}  // namespace ff

// A short message to the player that does not stop play: "Progress can't be
// saved: ..." and the like. Any part of the game shows one; each scene's
// ToastView (on its main canvas) puts it on screen for a few seconds of real
// time, and a message shown where there is no view waits for the next scene
// that has one.
#pragma once

#include <string>

#include "engine/ui/UiControls.h"

namespace ff {

class Toast {
   public:
    static constexpr float kSeconds = 5.0f;  // how long a message stays, in real seconds

    static void Show(std::string text);
    // The message on screen now, or null.
    static const std::string* Current();
    static void Advance(float realSeconds);  // the view's clock
    static void Clear();

   private:
    static std::string text_;
    static float remaining_;  // seconds
};

// Shows the current toast in its label while there is one.
class ToastView : public engine::Component {
   public:
    engine::Ref<engine::Text> label;
    engine::ObjectHandle panel;  // shown while a message is up

    void Update() override;
};

}  // namespace ff

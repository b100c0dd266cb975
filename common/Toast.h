// A short message to the player that does not stop play: "Progress can't be
// saved: ..." and the like. Any part of the game shows one; each scene's
// ToastView (on its main canvas) puts it on screen for a few seconds of real
// time, and a message shown where there is no view waits for the next scene
// that has one. Messages told in turn (ShowInTurn) wait for the one before them
// to have had its time, so several of them each get the whole strip.
#pragma once

#include <deque>
#include <string>

#include "engine/ui/UiControls.h"

namespace ff {

class Toast {
   public:
    static constexpr float kSeconds = 5.0f;  // how long a message stays, in real seconds

    // Shows `text` at once, in place of the message up now.
    static void Show(std::string text);
    // Shows `text` after the message up now and those waiting before it; at once when none is up.
    static void ShowInTurn(std::string text);
    // The message on screen now, or null.
    static const std::string* Current();
    static void Advance(float realSeconds);  // the view's clock
    static void Clear();

   private:
    static std::string text_;
    static float remaining_;  // seconds
    static std::deque<std::string> waiting_;
};

// Shows the current toast in its label while there is one.
class ToastView : public engine::Component {
   public:
    engine::Ref<engine::Text> label;
    engine::ObjectHandle panel;  // shown while a message is up

    void Update() override;
};

}  // namespace ff

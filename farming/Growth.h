// What crops, saplings and fruit trees share: the countdown on their panel,
// the one stage model shown, the restored stage their time left implies, and
// their one place in the world registry.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/sequence/Sequence.h"
#include "engine/ui/UiControls.h"

namespace ff {

// The countdown text once the time has run out.
constexpr const char* kCountdownDone = "00:00";

// Shows whole seconds as hours, minutes and seconds, each at least two digits
// ("01:02:05", "100:00:00"). The text's own buffer is reused: a countdown that
// writes every new second allocates nothing.
void ShowCountdown(engine::Text* text, int seconds);

// The countdown (Sayac) of `g` whole seconds: `gosterge` follows the seconds
// still to go, counted from the first frame's time on, and the text shows them;
// once they are over the text reads "00:00" and `gosterge` keeps its last value.
engine::Sequence Countdown(int g, int& gosterge, engine::Ref<engine::Text> sure);

// The growth slider at `fraction` of the running step of stage `stage`: the
// stages done and that share of the next, as a share of all `steps`. (The
// steps are of one length, so this is (fraction × b + b × stage) ÷ (steps × b)
// for any growTimeBetween b, and still a number when b is 0.)
void ShowGrowth(engine::Slider* slider, float fraction, int stage, int steps);

// Shows model `shown` of the stage models and hides the others.
void ShowStage(const std::vector<engine::ObjectHandle>& models, int shown);

// The whole stages of `steps` that are done when `timeLeft` of
// steps × growTimeBetween seconds is still to go (0 when a step takes no time).
int StageDone(int steps, int growTimeBetween, int timeLeft);

// The seconds left once the time away is taken off, within the whole growth:
// never below 0, and never more than a whole growth of steps (a damaged
// record, or one saved while the content had longer times, starts the growth
// again rather than showing a stage that does not exist). A growth of no
// length (no time between steps) sets no upper bound.
int TimeLeftAfterAway(int saved, int away, int wholeGrowth);

// A registry list holds an object once, however often it is shown.
void JoinRegistry(std::vector<engine::ObjectHandle>& list, engine::ObjectHandle object);
void LeaveRegistry(std::vector<engine::ObjectHandle>& list, engine::ObjectHandle object);

}  // namespace ff

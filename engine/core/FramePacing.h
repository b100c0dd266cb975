// How often the window loop draws. A frame in which something moves on screen
// or input comes runs the loop at the display's rate (or at the player's cap,
// whichever is lower); once nothing has moved for a moment the loop drops to a
// low rate and stays there until something does. A still screen that shows a
// running countdown keeps a higher low rate than one where nothing changes at
// all, so its seconds turn over on time and all at once.
//
// The pacer only says the rate; the loop sleeps to it (engine/platform), and the
// engine tells it after every frame how lively that frame was (Engine::Frame).
// Game time follows the real length of frames, so timers keep real time at any rate.
#pragma once

#include <cstdint>

namespace engine {

enum class Liveliness : std::uint8_t {
    Still,    // nothing on screen changes
    Ticking,  // only a countdown in view changes, once a second
    Moving,   // something moves, or the player is giving input
};

const char* LivelinessName(Liveliness liveliness);

class FramePacer {
   public:
    static constexpr float kStillRate = 10.0f;    // frames a second when nothing changes
    static constexpr float kTickingRate = 15.0f;  // when only a countdown in view changes
    // A short pause between two movements (a tap and the panel it opens, one
    // tween and the next) keeps the display rate.
    static constexpr float kGraceSeconds = 0.5f;
    static constexpr float kUnknownDisplayRate = 60.0f;

    // The display's refresh rate; 0 or less when the display does not say.
    void SetDisplayRate(float hz);
    float DisplayRate() const { return display_; }
    // The player's cap; 0 for none.
    void SetCap(float hz);
    float Cap() const { return cap_; }
    // The rate while something moves: the display's, or the cap when it is lower.
    float FullRate() const;

    // After every frame: how lively it was and how long it lasted in real seconds.
    void Note(Liveliness frame, float realSeconds);

    Liveliness Level() const;  // what the rate follows now, the grace taken into account
    float Rate() const;        // frames a second the loop is paced to now

   private:
    static constexpr float kLongAgo = 1e9f;
    float display_ = kUnknownDisplayRate;
    float cap_ = 0.0f;
    float sinceMoving_ = kLongAgo;   // real seconds since the last frame that moved
    float sinceTicking_ = kLongAgo;  // ... that moved or ticked
};

}  // namespace engine

// The rate the window loop is paced to.
#include "engine/core/FramePacing.h"

#include <algorithm>

namespace engine {

// Turns the reported liveliness of frames into a target frame rate. Note resets or advances two
// clocks of real time, Level compares them with the grace period, and Rate maps the result to a
// number never above FullRate. Both clocks start at kLongAgo, so a new pacer is Still until a
// livelier frame is noted.
const char* LivelinessName(Liveliness liveliness) {
    switch (liveliness) {
        case Liveliness::Still:
            return "still";
        case Liveliness::Ticking:
            return "ticking";
        case Liveliness::Moving:
            return "moving";
    }
    return "still";
}

void FramePacer::SetDisplayRate(float hz) { display_ = hz > 0.0f ? hz : kUnknownDisplayRate; }

void FramePacer::SetCap(float hz) { cap_ = std::max(0.0f, hz); }

float FramePacer::FullRate() const { return cap_ > 0.0f ? std::min(display_, cap_) : display_; }

void FramePacer::Note(Liveliness frame, float realSeconds) {
    float seconds = std::max(0.0f, realSeconds);
    sinceMoving_ = frame == Liveliness::Moving ? 0.0f : std::min(kLongAgo, sinceMoving_ + seconds);
    sinceTicking_ = frame != Liveliness::Still ? 0.0f : std::min(kLongAgo, sinceTicking_ + seconds);
}

Liveliness FramePacer::Level() const {
    // Tested first because a moving frame resets both clocks: 0.3 s after one, both read 0.3 and
    // the answer must be Moving.
    if (sinceMoving_ < kGraceSeconds) return Liveliness::Moving;
    if (sinceTicking_ < kGraceSeconds) return Liveliness::Ticking;
    return Liveliness::Still;
}

float FramePacer::Rate() const {
    const float full = FullRate();
    switch (Level()) {
        case Liveliness::Moving:
            return full;
        case Liveliness::Ticking:
            return std::min(full, kTickingRate);
        case Liveliness::Still:
            return std::min(full, kStillRate);
    }
    return full;
}

}  // namespace engine

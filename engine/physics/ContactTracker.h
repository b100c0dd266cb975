// Remembers which pairs of bodies touch from one fixed step to the next and turns
// the difference into Enter / Stay / Exit phases. It knows nothing of Bullet: the
// physics world feeds it the pairs that touch this step, and it reports each pair
// in ascending (a, b) order so that two identical runs give identical events.
// Both pair lists are sorted vectors that keep their capacity, so a running game
// steps without allocating.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/physics/PhysicsWorld.h"

namespace engine {

class ContactTracker {
   public:
    void Reserve(std::size_t pairs) {
        previous_.reserve(pairs);
        current_.reserve(pairs);
    }

    // Starts collecting the pairs that touch in the step just simulated.
    void BeginStep() { current_.clear(); }

    // Order of the two ids does not matter; the same pair may be added twice.
    void AddTouching(BodyId first, BodyId second) { current_.push_back(MakeKey(first, second)); }

    // Compares this step's pairs with the last step's and calls
    // emit(phase, a, b) for every pair, a < b, in ascending pair order.
    template <typename Emit>
    void EndStep(Emit&& emit) {
        std::sort(current_.begin(), current_.end());
        current_.erase(std::unique(current_.begin(), current_.end()), current_.end());
        auto now = current_.begin();
        auto before = previous_.begin();
        while (now != current_.end() || before != previous_.end()) {
            if (before == previous_.end() || (now != current_.end() && *now < *before)) {
                EmitKey(emit, ContactPhase::Enter, *now++);
            } else if (now == current_.end() || *before < *now) {
                EmitKey(emit, ContactPhase::Exit, *before++);
            } else {
                EmitKey(emit, ContactPhase::Stay, *now++);
                ++before;
            }
        }
        previous_.swap(current_);
    }

    // Forgets every touching pair that involves body (it left the world) and
    // calls emit(ContactPhase::Exit, a, b) for each, in ascending pair order.
    template <typename Emit>
    void DropBody(BodyId body, Emit&& emit) {
        auto kept = std::remove_if(previous_.begin(), previous_.end(), [&](PairKey key) {
            if (FirstOf(key) != body && SecondOf(key) != body) return false;
            EmitKey(emit, ContactPhase::Exit, key);
            return true;
        });
        previous_.erase(kept, previous_.end());
    }

    std::size_t TouchingCount() const { return previous_.size(); }

   private:
    using PairKey = std::uint64_t;  // smaller id in the high half, so keys sort by (a, b)

    static PairKey MakeKey(BodyId first, BodyId second) {
        const BodyId a = std::min(first, second);
        const BodyId b = std::max(first, second);
        return (static_cast<PairKey>(a) << 32) | b;
    }
    static BodyId FirstOf(PairKey key) { return static_cast<BodyId>(key >> 32); }
    static BodyId SecondOf(PairKey key) { return static_cast<BodyId>(key & 0xffffffffu); }

    template <typename Emit>
    static void EmitKey(Emit& emit, ContactPhase phase, PairKey key) {
        emit(phase, FirstOf(key), SecondOf(key));
    }

    std::vector<PairKey> previous_;  // pairs that touched after the last step, sorted
    std::vector<PairKey> current_;   // scratch for the step being evaluated
};

}  // namespace engine

// The trail's ring of recorded edges.
#include "engine/render/TrailRenderer.h"

namespace engine {

// Expired edges go first, so a full ring gives up a live edge only when all of them are still
// young enough.
void TrailRenderer::Record(const glm::mat4& world, double now) {
    Forget(now);
    if (time <= 0.0f) return;
    // When full, the oldest slot is freed for the new edge: first_ 0 and count_ 160 become 1 and
    // 159, and (1 + 159) % 160 writes slot 0.
    if (count_ == kCapacity) {
        first_ = (first_ + 1) % kCapacity;
        --count_;
    }
    Edge& edge = edges_[static_cast<std::size_t>((first_ + count_) % kCapacity)];
    edge.from = glm::vec3(world * glm::vec4(from, 1.0f));
    edge.to = glm::vec3(world * glm::vec4(to, 1.0f));
    edge.at = now;
    ++count_;
}

void TrailRenderer::Forget(double now) {
    if (time <= 0.0f) {
        first_ = count_ = 0;
        return;
    }
    // Stopping at the first young edge relies on `now` never going backwards between calls.
    while (count_ > 0 && now - At(0).at > time) {
        first_ = (first_ + 1) % kCapacity;
        --count_;
    }
}

const TrailRenderer::Edge& TrailRenderer::At(int i) const {
    return edges_[static_cast<std::size_t>((first_ + i) % kCapacity)];
}

RegisteredList<TrailRenderer>& TrailRenderer::All() {
    static RegisteredList<TrailRenderer> all;
    return all;
}
void TrailRenderer::OnEnable() { All().Register(this); }
void TrailRenderer::OnDisable() {
    All().Unregister(this);
    first_ = count_ = 0;
}

}  // namespace engine

// The generated pieces of scenery (a fence square, a scatter ring) and the
// scatter source they draw from: plain placements, with no world to make them in.
#include <algorithm>
#include <cmath>
#include <string>

#include "scenes/SceneLayout.h"

namespace ff {

// A 32-bit linear congruential step (Numerical Recipes constants): fully
// specified, so the scenery is identical everywhere.
float ScatterSource::Range(float low, float high) {
    state_ = state_ * 1664525u + 1013904223u;
    float unit = static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
    return low + (high - low) * unit;
}

// ---- pieces several scenes lay out -------------------------------------------------

namespace {
constexpr float kFenceSegment = 1.0f;  // the art kit's fence and gate are this long

void AddFence(std::vector<Placement>& out, glm::vec3 at, float yaw, float length) {
    Placement p{"Fence" + std::to_string(out.size()), kFenceModel, at, yaw, {length, 1.0f, 1.0f}};
    p.solid = Solid::Prop;
    out.push_back(std::move(p));
}

void AddGate(std::vector<Placement>& out, const char* name, glm::vec3 at, float yaw, float length) {
    Placement p{name, kGateModel, at, yaw, {length, 1.0f, 1.0f}};
    p.solid = Solid::Prop;
    out.push_back(std::move(p));
}
}  // namespace

// An even number of segments to a side, each stretched a little if the side is
// not a whole number of metres, so that the corners close and the gate's two
// leaves take the middle pair of the near side.
void LayFenceSquare(std::vector<Placement>& out, float half) {
    const int pairs = std::max(1, static_cast<int>(std::lround(half / kFenceSegment)));
    const int segments = 2 * pairs;
    const float length = 2.0f * half / static_cast<float>(segments);
    for (int i = 0; i < segments; ++i) {
        float along = -half + length * (static_cast<float>(i) + 0.5f);
        AddFence(out, {along, 0.0f, half}, 0.0f, length);
        AddFence(out, {half, 0.0f, along}, 90.0f, length);
        AddFence(out, {-half, 0.0f, along}, 90.0f, length);
        if (i != pairs - 1 && i != pairs) AddFence(out, {along, 0.0f, -half}, 0.0f, length);
    }
    AddGate(out, "GateLeft", {-length * 0.5f, 0.0f, -half}, 0.0f, length);
    AddGate(out, "GateRight", {length * 0.5f, 0.0f, -half}, 180.0f, length);
}

void LayScatterRing(std::vector<Placement>& out, const ScatterRing& ring) {
    ScatterSource source(ring.seed);
    for (int i = 0; i < ring.count; ++i) {
        float along = source.Range(-ring.outer, ring.outer);
        float across = source.Range(ring.inner, ring.outer);
        int side = static_cast<int>(source.Range(0.0f, 4.0f)) % 4;
        glm::vec3 at = side == 0   ? glm::vec3(along, 0.0f, across)
                       : side == 1 ? glm::vec3(along, 0.0f, -across)
                       : side == 2 ? glm::vec3(across, 0.0f, along)
                                   : glm::vec3(-across, 0.0f, along);
        float size = source.Range(ring.minScale, ring.maxScale);
        Placement p{ring.model + std::to_string(i), ring.model, at, source.Range(0.0f, 360.0f),
                    glm::vec3(size)};
        p.solid = ring.solid;
        p.collider = ring.collider;
        p.shadow = ring.shadow;
        out.push_back(std::move(p));
    }
}

void Lay(std::vector<Placement>& out, const LayoutPiece& piece) {
    if (const auto* single = std::get_if<Placement>(&piece)) out.push_back(*single);
    if (const auto* fence = std::get_if<FenceSquare>(&piece)) LayFenceSquare(out, fence->half);
    if (const auto* ring = std::get_if<ScatterRing>(&piece)) LayScatterRing(out, *ring);
}

}  // namespace ff

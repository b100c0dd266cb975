// A ribbon left behind by a moving edge: the sword's swing. Each drawn frame
// the renderer records where the edge (from `from` to `to` in the object's own
// space) is, and draws the ribbon through the recorded edges, fading with age.
// Gameplay only sets `time`, how long a recorded edge stays; 0 draws nothing
// and forgets the ribbon, so the next swing starts clean.
#pragma once

#include <array>
#include <glm/glm.hpp>

#include "engine/core/Slots.h"
#include "engine/scene/Component.h"

namespace engine {

class TrailRenderer : public Component {
   public:
    struct Edge {
        glm::vec3 from{0.0f};
        glm::vec3 to{0.0f};
        double at = 0.0;  // when it was recorded, in game seconds
    };
    static constexpr int kCapacity = 160;  // past this many edges the oldest go first

    float time = 0.0f;               // seconds an edge stays
    glm::vec3 from{0.0f};            // the ribbon's near edge point, in the object's space
    glm::vec3 to{0.0f, 1.0f, 0.0f};  // its far edge point
    glm::vec4 color{1.0f, 1.0f, 1.0f, 0.55f};

    // Records the edge under `world` (the object's drawn world matrix) at `now`
    // and forgets edges older than `time`.
    void Record(const glm::mat4& world, double now);
    int Count() const { return count_; }
    const Edge& At(int i) const;  // 0 is the oldest kept edge

    static RegisteredList<TrailRenderer>& All();
    void OnEnable() override;
    void OnDisable() override;

   private:
    void Forget(double now);

    std::array<Edge, kCapacity> edges_{};
    int first_ = 0;  // ring index of the oldest edge
    int count_ = 0;
};

}  // namespace engine

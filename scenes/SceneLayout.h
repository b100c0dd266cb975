// A scene's fixed scenery (the farmhouse, fences, trees, stalls, ...) as a list
// of placed models, worked out in parts. An asynchronous load prepares one part
// per frame, so the loader's slider moves while a scene is made ready; a direct
// load prepares whatever is left while the scene is built.
#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace engine {
class World;
class Transform;
}  // namespace engine

namespace ff {

struct Placement {
    std::string name;   // object name
    std::string model;  // art kit model
    glm::vec3 position{0.0f};
    float yaw = 0.0f;  // degrees about the vertical axis
    glm::vec3 scale{1.0f};
    glm::vec3 obstacle{0.0f};  // size of the navigation obstacle it carves; zero for none
};

class SceneLayout {
   public:
    using Part = std::function<void(std::vector<Placement>& out)>;
    explicit SceneLayout(std::vector<Part> parts);

    // One preparation step per part, for the scene's definition.
    std::vector<std::function<void()>> PreparationSteps();
    // Creates every placement (preparing the parts no step has prepared) under
    // `parent`, then forgets them, so each load starts afresh.
    void Build(engine::World& world, engine::Transform* parent = nullptr);
    std::size_t PreparedParts() const;

   private:
    void Prepare(std::size_t part);

    std::vector<Part> parts_;
    std::vector<std::vector<Placement>> prepared_;
    std::vector<bool> ready_;
};

// Scattered scenery from a fixed seed, the same on every machine and every run
// (it never draws from the game's random source).
class ScatterSource {
   public:
    explicit ScatterSource(unsigned seed) : state_(seed) {}
    float Range(float low, float high);

   private:
    unsigned state_;
};

// ---- pieces several scenes lay out -------------------------------------------------

// A square fence of 2 m pieces around the origin, `half` metres out, with a 4 m
// gate in the middle of the side nearest the camera (-Z). The art kit builds
// both along their own X axis.
void LayFenceSquare(std::vector<Placement>& out, float half);
// `count` copies of a model scattered on the ground between `inner` and
// `outer` metres from the centre lines (a square ring), with random turns and
// sizes between minScale and maxScale.
void ScatterRing(std::vector<Placement>& out, const std::string& model, int count, float inner, float outer,
                 unsigned seed, float minScale, float maxScale);

}  // namespace ff

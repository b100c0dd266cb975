// A scene's fixed scenery (the farmhouse, fences, trees, stalls, the hills on
// the horizon, ...): where each model stands, read from the scene's layout file
// assets/layouts/<scene>.json and checked when the game starts, then worked out
// in parts. An asynchronous load prepares one part per frame, so the loader's
// slider moves while a scene is made ready; a direct load prepares whatever is
// left while the scene is built.
//
// File format: a list of parts, each a list of entries of one of three kinds.
//   {"parts": [
//     [{"kind": "model", "name": "Farmhouse", "model": "farmhouse", "position": [0, 0, 16],
//       "yaw": 180, "scale": [1, 1, 1], "obstacle": [8, 5, 6], "solid": "building",
//       "collider": [5.2, 5.4, 4.2], "shadow": true}],
//     [{"kind": "fenceSquare", "half": 24}],
//     [{"kind": "scatterRing", "model": "tree_oak", "count": 22, "inner": 25.5, "outer": 29,
//       "seed": 101, "sizes": [0.8, 1.4], "solid": "tree"}]]}
// A model entry places one art kit model; "yaw" (degrees), "scale", "obstacle"
// (the box it carves out of the navigation mesh), "solid" (what stops the farmer,
// and what it is to the game's rules), "collider" (the box that stops him, when
// the model's footprint is not the right one) and "shadow" may be left out.
// A fence square and a scatter ring are the generated pieces (LayFenceSquare,
// LayScatterRing below). Every number must be finite, every model one the art kit
// has, and no entry may carry a field its kind does not read.
#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {
class World;
class Transform;
class ModelLibrary;
}  // namespace engine

namespace ff {

// What a piece of scenery is when the farmer or a zombie meets it. Anything but
// None stops them with a static box and carves the navigation mesh; a tree and a
// building carry the tags the game's rules look for (the farmer stands on a
// building as on the ground, a zombie's knock-back ends at either). Grass and
// flowers are None: they are walked through.
enum class Solid { None, Prop, Tree, Building };

struct Placement {
    std::string name;   // object name
    std::string model;  // art kit model
    glm::vec3 position{0.0f};
    float yaw = 0.0f;  // degrees about the vertical axis
    glm::vec3 scale{1.0f};
    glm::vec3 obstacle{0.0f};  // size of the navigation obstacle it carves; zero: its collider's, if solid
    Solid solid = Solid::None;
    // The box that stops the farmer, standing on the ground under the origin, in the
    // object's axes and scaled with it; zero: the model's footprint.
    glm::vec3 collider{0.0f};
    bool shadow = true;  // a blob shadow under it (none for the ground and the far hills)
};

// A square fence around the origin, `half` metres out, of fence segments end to
// end, with a double gate in the middle of the side nearest the camera (-Z). Every
// piece is solid.
struct FenceSquare {
    float half = 0.0f;
};

// `count` copies of a model scattered on the ground between `inner` and
// `outer` metres from the centre lines (a square ring), with turns and sizes
// drawn from `seed`.
struct ScatterRing {
    std::string model;
    int count = 0;
    float inner = 0.0f;
    float outer = 0.0f;
    unsigned seed = 0;
    float minScale = 1.0f;
    float maxScale = 1.0f;
    Solid solid = Solid::None;  // each copy's, as a placement's
    glm::vec3 collider{0.0f};
    bool shadow = true;
};

using LayoutPiece = std::variant<Placement, FenceSquare, ScatterRing>;
using LayoutPart = std::vector<LayoutPiece>;  // prepared in one step
using ModelNames = std::set<std::string, std::less<>>;

constexpr const char* kFenceModel = "fence";
constexpr const char* kGateModel = "gate";

// The tag a solid piece carries; null for none.
const char* SolidTag(Solid solid);

class SceneLayout {
   public:
    // `artKit` gives the footprints that solid pieces without a collider of their own are fitted to.
    SceneLayout(std::vector<LayoutPart> parts, const engine::ModelLibrary& artKit);

    // Reads and checks a layout file against the art kit's model names; on a
    // fault `out` is left untouched and `error` names the file, the entry and
    // what is wrong with it.
    static bool Load(const std::string& path, const ModelNames& models, std::vector<LayoutPart>& out,
                     std::string& error);
    static bool Parse(std::string_view text, const ModelNames& models, std::vector<LayoutPart>& out,
                      std::string& error);

    // One preparation step per part, for the scene's definition.
    std::vector<std::function<void()>> PreparationSteps();
    // Creates every placement (preparing the parts no step has prepared) under
    // `parent`, then forgets them, so each load starts afresh.
    void Build(engine::World& world, engine::Transform* parent = nullptr);
    std::size_t PreparedParts() const;
    // The placements of one part, worked out afresh (what a step prepares).
    std::vector<Placement> Placements(std::size_t part) const;

   private:
    void Prepare(std::size_t part);

    std::vector<LayoutPart> parts_;
    const engine::ModelLibrary* artKit_;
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

// ---- the generated pieces ------------------------------------------------------------

// The art kit builds the fence segment and the gate along their own X axis, 1 m
// long. Segments are named by their place in the part ("Fence3"), the gate's two
// leaves "GateLeft" and "GateRight" (hinged at its outer ends).
void LayFenceSquare(std::vector<Placement>& out, float half);
// Copies are named after the model and their number in the ring ("rock7").
void LayScatterRing(std::vector<Placement>& out, const ScatterRing& ring);
void Lay(std::vector<Placement>& out, const LayoutPiece& piece);

}  // namespace ff

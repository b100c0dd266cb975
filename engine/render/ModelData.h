// The art kit's models: low-poly figures built from primitives (boxes, spheres,
// cylinders, cones) with colours and offsets, kept as small hand-editable JSON
// files under assets/models/<name>.model. Parts form a tree (a hand holds a
// tool, a head sits on a body); a part's role names the limb that procedural
// animation moves ("armL", "armR", "legL", "legR", "head", "body", "tool", ...).
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

enum class PrimitiveShape { Box, Sphere, Cylinder, Cone };

// How finely a round shape is cut: sides around a cylinder, a cone or a sphere,
// and a sphere's rings from pole to pole. A model may ask for fewer sides on a
// part seen by the thousand (a crop's leaves); one that says nothing keeps the
// ten sides and six rings every model had before a part could choose.
constexpr int kDefaultRoundSides = 10;
constexpr int kDefaultSphereRings = 6;
constexpr int kFewestRoundSides = 3;
constexpr int kMostRoundSides = 16;
// The rings of a sphere whose sides were chosen: about half as many, two at the least.
constexpr int SphereRingsFor(int sides) { return sides / 2 > 2 ? sides / 2 : 2; }

struct ModelPart {
    std::string name;
    PrimitiveShape shape = PrimitiveShape::Box;
    // Box: full size on each axis. Sphere: x, y, z radii (an ellipsoid).
    // Cylinder and cone: x = radius at the base, y = height (along local +Y, base at the origin), z unused.
    glm::vec3 size{1.0f};
    glm::vec3 position{0.0f};  // in the parent part's space (the model's space for roots)
    glm::vec3 rotation{0.0f};  // Euler degrees, engine convention
    glm::vec4 color{1.0f};
    int parent = -1;           // index into parts; always lower than this part's own index
    std::string role;          // empty for parts that never move on their own
    int sides = kDefaultRoundSides;   // spheres, cylinders and cones only
    int rings = kDefaultSphereRings;  // spheres only: SphereRingsFor(sides) once sides are chosen
};

struct ModelData {
    std::string name;
    std::vector<ModelPart> parts;
    glm::vec3 boundsMin{0.0f};  // over all parts at rest, in model space
    glm::vec3 boundsMax{0.0f};
    // What stands on the ground: across x and z, the parts at rest that reach down
    // to it (a tree's trunk, not its crown; a house's foundation, not its eaves);
    // up the y axis, from the ground to the model's top. All the bounds above the
    // ground when no part reaches it.
    glm::vec3 footprintMin{0.0f};
    glm::vec3 footprintMax{0.0f};
};

// A part whose lowest point is this close above the ground, or under it, stands on it.
constexpr float kStandsOnGround = 0.05f;  // metres

// Parses one model file's text; false with a message naming the file, the part and the fault.
bool ParseModel(const std::string& name, const std::string& text, ModelData& out, std::string& error);

class ModelLibrary {
public:
    // Loads every *.model file of the folder; each bad file adds one message to `errors`.
    bool LoadFolder(const std::string& folder, std::vector<std::string>& errors);
    const ModelData* Find(const std::string& name) const;
    std::size_t Count() const { return models_.size(); }
    const std::vector<ModelData>& All() const { return models_; }

private:
    std::vector<ModelData> models_;  // sorted by name
};

}  // namespace engine

// What a scene object looks like: a model from the art kit (assets/models),
// tinted per object. The renderer draws every enabled MeshRenderer; objects
// that show the same model are drawn together, instanced.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/Slots.h"
#include "engine/scene/Component.h"

namespace engine {

class MeshRenderer : public Component {
public:
    std::string model;       // model name: the file name under assets/models without ".model"
    glm::vec4 tint{1.0f};    // multiplies the model's colours; alpha < 1 draws it translucent (ghosts)
    bool castShadow = true;  // a soft blob shadow on the ground under it
    // A part role of the parent object's model ("hand"): the object then rides
    // on that part as the parent's character moves, its local transform taken
    // from the posed part. Empty: placed by its own transform alone.
    std::string attachTo;

    static RegisteredList<MeshRenderer>& All();  // every enabled renderer
    void OnEnable() override;
    void OnDisable() override;
};

// The scene's sun: a directional light along the object's forward, plus ambient light.
class Light : public Component {
public:
    glm::vec3 color{1.0f, 0.97f, 0.9f};
    float intensity = 1.0f;  // multiplies the colour
    glm::vec3 ambient{0.45f, 0.5f, 0.55f};

    static RegisteredList<Light>& All();
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine

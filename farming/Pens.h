// Animal pens: what a placed chicken coop, sheep pen or cow barn gets to live.
// AddAnimals gives a pen object (a building at any place and turn) its animals
// wandering between the waypoints of its fenced yard, the fence that keeps the
// farmer out, and the gate that opens for him. Everything is made as children
// of the pen, in its own frame, so it turns and moves with the pen and goes when
// the pen is stored or destroyed. Animals are decoration: never saved, never
// registered.
//
//   engine::GameObject& coop = ...;  // the placed building, model "chicken_coop"
//   AddAnimals(world, coop, AnimalKind::Chicken);
//
// DumpAnimals lists every live animal for the state dump.
#pragma once

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <span>
#include <string_view>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace ff {

enum class AnimalKind { Chicken, Sheep, Cow };

// The layout of one kind of pen, in the pen's own frame (metres; +Z is the gate's side).
struct YardLayout {
    std::string_view animalModel;
    int animals = 0;
    float speed = 0.0f;        // metres a second the animals walk
    glm::vec2 fenceMin{0.0f};  // the fence's rectangle on the ground (x, z)
    glm::vec2 fenceMax{0.0f};
    float reach = 0.0f;         // how far an animal reaches out from where it stands
    glm::vec3 gateHinge{0.0f};  // the gate leaf's hinge, on the left of the opening
    std::span<const glm::vec3> waypoints;
};

const YardLayout& YardOf(AnimalKind kind);

void AddAnimals(engine::World& world, engine::GameObject& pen, AnimalKind kind);

nlohmann::json DumpAnimals();

}  // namespace ff

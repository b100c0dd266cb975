// Small builders every scene shares: the screen canvas and its controls, the
// main camera, the sun, and the ground with its navigation mesh. Positions of
// controls are reference-screen pixels (1280x720) from the top-left corner.
#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <string>

#include "engine/scene/World.h"
#include "engine/ui/UiControls.h"

namespace ff {

engine::GameObject& MakeScreenCanvas(engine::World& world, std::string name);
// A small canvas that floats over `holder` at `offset` and turns to the camera
// (bars over the farmer, a building or a zombie). One canvas pixel is
// `unitsPerPixel` world units; controls are placed in its `size` as on screen.
engine::GameObject& MakeWorldCanvas(engine::World& world, engine::GameObject& holder, std::string name,
                                    glm::vec3 offset, glm::vec2 size, float unitsPerPixel);
engine::GameObject& MakeLabel(engine::World& world, engine::GameObject& canvas, std::string name,
                              std::string text, glm::vec2 center, float fontSize);
// A rounded button with a centred caption; the object carries `name`, so scripts press it by name.
engine::Button& MakeButton(engine::World& world, engine::GameObject& canvas, std::string name,
                           std::string caption, glm::vec2 center, glm::vec2 size,
                           std::function<void()> onClick);
// A light one-line text box the player taps and types into; the field draws its own text.
engine::InputField& MakeInputField(engine::World& world, engine::GameObject& canvas, std::string name,
                                   std::string text, glm::vec2 center, glm::vec2 size);
// A 0..1 bar the player cannot drag; its fill follows the value.
engine::Slider& MakeProgressSlider(engine::World& world, engine::GameObject& canvas, std::string name,
                                   glm::vec2 center, glm::vec2 size);

// The camera tagged "MainCamera": at `position`, yawed 0 (looking along +Z) and
// pitched down by `pitch` degrees.
engine::GameObject& MakeMainCamera(engine::World& world, glm::vec3 position, float pitch, float fieldOfView);
engine::GameObject& MakeSun(engine::World& world);
// Flat ground tagged "Zemin" whose top is y = 0, centred on the origin, with a
// box collider; the navigation mesh is built over it.
engine::GameObject& MakeGround(engine::World& world, glm::vec2 size, std::string model);

class SceneLayout;
// An outdoor place: the ground, the laid-out scenery, the sun and the main
// camera at `cameraAt` looking down at 45 degrees.
void MakeOutdoorPlace(engine::World& world, glm::vec2 groundSize, SceneLayout& layout, glm::vec3 cameraAt);
// The scene's script object ("Scripts" tag) holding its SaveSystem.
engine::GameObject& MakeScripts(engine::World& world);

}  // namespace ff

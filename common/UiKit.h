// The UI kit: canvases and the controls every screen is built from. Positions
// of controls are reference-screen pixels (1280x720) from the top-left corner.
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

}  // namespace ff

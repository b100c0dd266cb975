// Small builders every scene shares: the main camera, the sun, the ground
// with its navigation mesh and the scenery from the layout files (the
// controls come from the UI kit, common/UiKit.h).
#pragma once

#include <glm/glm.hpp>
#include <string>
#include <string_view>

#include "common/UiKit.h"
#include "engine/scene/World.h"

namespace ff {

// The camera tagged "MainCamera": at `position`, yawed 0 (looking along +Z) and
// pitched down by `pitch` degrees.
engine::GameObject& MakeMainCamera(engine::World& world, glm::vec3 position, float pitch, float fieldOfView);
engine::GameObject& MakeSun(engine::World& world);
// Flat ground tagged "Zemin" whose top is y = 0, centred on `centre` (on the
// ground plane), with a box collider; the navigation mesh is built over it.
engine::GameObject& MakeGround(engine::World& world, glm::vec2 size, std::string model,
                               glm::vec3 centre = glm::vec3(0.0f));

class SceneLayout;
// The scenery of the layout file `layoutName` (GameContent.h), one layout per
// name for the whole run: its preparation steps and its build share it.
SceneLayout& Scenery(std::string_view layoutName);
// An outdoor place: the ground, the laid-out scenery, the sun and the main
// camera at `cameraAt` looking down at 45 degrees. The ground and the layout
// are centred on `centre`: a layout's positions are taken from there.
void MakeOutdoorPlace(engine::World& world, glm::vec2 groundSize, SceneLayout& layout, glm::vec3 cameraAt,
                      glm::vec3 centre = glm::vec3(0.0f));
// The scene's script object ("Scripts" tag) holding its SaveSystem.
engine::GameObject& MakeScripts(engine::World& world);
// The toast "Toast" near the top of `canvas` (upright, over the bottom tray): a
// dark strip with light text that takes no taps, shown while a message is up.
void MakeToastView(engine::World& world, engine::GameObject& canvas);

}  // namespace ff

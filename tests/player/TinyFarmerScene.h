// The smallest scene the farmer's own wiring runs in: the script object, the
// main canvas with a town button "ToTown", and the farmer from BuildPlayer,
// kept within 10 m of the origin. `more` adds what a test's behaviour needs
// (a ground, an obstacle) in the same creation step.
#pragma once

#include <functional>
#include <utility>

#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "scenes/PlayerScene.h"
#include "scenes/SceneKit.h"

namespace ff::test {

inline engine::SceneDefinition TinyFarmerScene(std::function<void(engine::World&)> more = {}) {
    return {"TinyFarmer",
            [more = std::move(more)](engine::World& world) {
                engine::GameObject& scripts = world.CreateObject("Scripts");
                scripts.SetTag("Scripts");
                engine::GameObject& canvas = MakeScreenCanvas(world, "AnaCanvas");
                MakeButton(world, SafeAreaOf(world, canvas), "ToTown", "Town", TopRight(0, 100, 120, 60),
                           [] {});
                BuildPlayer(world, canvas, scripts, "ToTown", 10);
                if (more) more(world);
            },
            {}};
}

}  // namespace ff::test

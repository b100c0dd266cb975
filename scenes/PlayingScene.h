// What the scenes the farmer plays in share (the farm, the town and the
// tutorial): the script object with its save manager, the main canvas, the
// sound player, the button to the other scene, and the farmer with its
// backpack and currencies.
//
//   PlayingScene scene = BeginPlayingScene(world, true);
//   MakeSceneChangeButton(world, scene, "ToTown", "Town", kTownScene);
//   AddFarmer(world, scene, "ToTown", 23);
#pragma once

#include <string>

#include "engine/scene/World.h"

namespace ff {

struct PlayingScene {
    engine::GameObject* scripts = nullptr;  // tagged "Scripts": the save manager, navigation, scene changes
    engine::GameObject* canvas = nullptr;   // the main heads-up canvas "AnaCanvas"
};

// `keepsProgress`: the scene loads and saves the player and its world, so its
// save manager gets the player data block template and the templates of what grows.
PlayingScene BeginPlayingScene(engine::World& world, bool keepsProgress);

// The button `name` that leaves for `targetScene` through a scene change on the script object.
engine::GameObject& MakeSceneChangeButton(engine::World& world, PlayingScene& scene, std::string name,
                                          std::string caption, int targetScene);

// The farmer (kept within `bound` of the origin) and the economy on it; the
// button named `townButton` is the one the tool bar shows and hides.
engine::GameObject& AddFarmer(engine::World& world, PlayingScene& scene, const std::string& townButton,
                              int bound);

}  // namespace ff

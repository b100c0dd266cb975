// Scene wiring of the farmer: the farm, town and tutorial builders call these.
//
//   engine::GameObject& farmer = BuildPlayer(world, canvas, scripts, "ToTown", 23);
//   RegisterPlayerDump();   // once per run
//
// BuildPlayer creates, inside the scene's creation step:
//   - the farmer "Farmer" (tag "Oyuncu") at the origin: model "farmer", a capsule
//     collider and rigidbody, a disabled navigation agent, its animator, the
//     PlayerController and Player, the five tool models riding on its hand
//     ("HandHoe", "HandAxe", "HandSickle", "HandSword", "HandMallet") with the
//     sword's hit volume "SwordHit" (tag "Sword") and the effects "Wind" and
//     "SwordSpinWind", and over its head the world canvas "PlayerBars" with the
//     health bar "PlayerHealthBar" and the action bar "ProgressBar";
//   - Navigation on `scripts`, and the hidden harvest and tilled-land modes;
//   - on the main camera: CameraFollow on the farmer and Clamper;
//   - on `canvas`: the heads-up controls (player/PlayerHud.h) and the hidden
//     developer panel "DeveloperPanel" (player/DeveloperPanel.h).
// The town button is the canvas's control named `townButton`.
// The farmer stays within `bound` metres of the origin along both ground axes.
#pragma once

#include <string>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace ff {

engine::GameObject& BuildPlayer(engine::World& world, engine::GameObject& canvas, engine::GameObject& scripts,
                                const std::string& townButton, int bound);

// The dump's "player", "ButtonController", "Navigation" and "camera" parts.
void RegisterPlayerDump();

}  // namespace ff

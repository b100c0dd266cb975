// The farmer's heads-up controls, built by BuildPlayer (player/PlayerScene.h)
// on the scene's main canvas:
//   - the joystick "Joystick" at the bottom left;
//   - the button bars of the ButtonController (on the canvas, tag "Butonlar"):
//     "ToolsAc", "ToolsKapa", "Hoe", "Axe", "Orak", "Sword", "Mallet",
//     "Attack1".."Attack3" (locks "SkillLocked1"/"SkillLocked2" with counters
//     "Sayac") and "Cancel"; the town button is the canvas's control named
//     `townButton`, the backpack button "InventoryButton";
//   - the bottom tray "TrayItself" (toggle "TrayButton", arrow "trayImage") with
//     the camera buttons "Aci", "ZoomIn", "ZoomOut", and the top tray
//     "TrayItself2" ("TrayButton2", "trayImage2") with "Quit";
//   - the hidden death screen "DeathEkrani" with "Respawn" and the respawn ad's
//     "ShowRewardedAd2" (hidden until the scene's ads manager has an ad for it),
//     on a canvas of its own ("DeathCanvas") above everything else.
#pragma once

#include <string>

namespace engine {
class GameObject;
class Joystick;
class World;
}  // namespace engine

namespace ff {

class ButtonController;

constexpr const char* kDeathCanvas = "DeathCanvas";
constexpr const char* kRespawnAdButton = "ShowRewardedAd2";

engine::Joystick& MakeHudJoystick(engine::World& world, engine::GameObject& canvas);
ButtonController& MakeButtonBars(engine::World& world, engine::GameObject& canvas,
                                 const std::string& townButton);
void MakeTrays(engine::World& world, engine::GameObject& canvas, ButtonController& buttons);
engine::GameObject& MakeDeathScreen(engine::World& world);

}  // namespace ff

// The settings in the farm and the town: the heads-up button "SettingsButton"
// under the currency bars opens the settings panel "SettingsPanel" over a dim
// backdrop (a tap beside it, or its cross "SettingsClose", closes it). The
// panel holds the sliders "SliderALL", "SliderMusic", "SliderAmbient" and
// "SliderEffects", the sound toggle "ON" (picture "Hop") and the health-bar
// toggle "HON" (picture "Hearth"), the long-play toggle "FrameCap" (picture
// "Battery": the frame rate capped at 30), the text sizes "TextSize100",
// "TextSize125" and "TextSize150", the hands "HandRight" and "HandLeft", and
// the language buttons "Lang0".."Lang2". The dump's "Settings" reads the four
// sliders, the two switches, the cap ("frameCap"), the text size ("TextSize",
// percent) and the hand ("Hand").
#pragma once

namespace engine {
class World;
}

namespace ff {

struct PlayingScene;

void BuildSettings(engine::World& world, PlayingScene& scene);
void RegisterSettingsDump();

}  // namespace ff

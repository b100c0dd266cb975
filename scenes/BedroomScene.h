// The bed and the wardrobe on the farmhouse's porch (their models stand in the
// farm's layout as "Bed" and "Wardrobe"): each gets the zone in front of it
// that offers its button above the joystick ("Sleep", "WakeUp" for the bed,
// "Wardrobe" for the wardrobe), the farmer his healing effect "Heal", and the
// wardrobe its display far off the farm: the four looks on a turntable
// ("Circle") with the display camera ("WardrobeCamera"), and its screen
// "WardrobeCanvas" with the scrollbar "WardrobeScroll", "Select" and
// "WardrobeClose". A layout without the bed or the wardrobe leaves it out.
// The dump's "Bed" tells whether the farmer sleeps and the healing shows;
// "Wardrobe" whether the display is open, the look chosen last, the one the
// farmer wears, the one facing the camera and the turntable's turn.
#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace ff {

struct PlayingScene;

void AddBedAndWardrobe(engine::World& world, PlayingScene& scene, engine::GameObject& farmer);
void RegisterBedroomDump();

}  // namespace ff

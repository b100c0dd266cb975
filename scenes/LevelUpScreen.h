// The level-up screen of the playing scenes, built by BuildEconomy with the
// rest of the economy's HUD (scenes/EconomyScene.h):
//   - "OnLevelUp", the controller, with the level lists made from the content;
//   - on `canvas`, hidden at start, "levelEkrani": a dimmed backdrop that keeps
//     every tap while the screen is up, and on it the card "LevelCard" with the
//     title "Level up!", the new level in a badge ("LevelUpNumber", XP's
//     onleveluptext), the heading "NowUnlocked" ("Now Unlocked:", shown when
//     the level brings anything), the pictures "Unlocked0".."Unlocked8" with the item's
//     name under each ("UnlockedName0"..), and the close button "LevelClose".
// The shown pictures stand in centred rows of three, in their order, and the
// card is as tall as its rows, so a level of one item shows one picture in the
// middle rather than one corner of an empty grid.
#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace ff {

class ItemDatabase;
class XP;
struct LevelContent;

// Inside the scene's creation step. Without `levels` the screen announces nothing.
void BuildLevelUpScreen(engine::World& world, engine::GameObject& canvas, XP& xp,
                        const ItemDatabase& database, const LevelContent* levels);

// The dump's "OnLevelUp": "shown", "level" (the level text on the screen),
// "pictures" (the item code of each of the nine pictures, null while hidden)
// and "locks" (each lock left: "control", the name of what it covers, and "UnlockLevel").
void RegisterLevelUpDump();

}  // namespace ff

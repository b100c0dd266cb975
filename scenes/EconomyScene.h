// Scene wiring of the economy: the farm scene's builder calls these.
//
//   BuildSounds(world);                          // guidance/Sounds.h, first: credits play through it
//   BuildEconomy(world, canvas, catalogue);      // managers, orb emitters, HUD bars, backpack
//   RegisterEconomyDump();                       // once per run
//
// BuildEconomy creates, inside one creation step:
//   - the managers Envanter (on `player` when given, else on an object of its
//     own named "Envanter"), GOLD, XP and CASH, each its class's instance;
//   - the four orb emitters (xpParticles, GOLDParticles, GOLDParticles2,
//     CASHParticles) with their ParticleController, and one orb target per
//     bar (XPTarget, GOLDTarget, CASHTarget) kept where the bar is on screen;
//   - on `canvas`: the bars XPBar (fill XPSlider, text LevelAmount, badge
//     LevelBadge/Level), GOLDBar (GOLDSlider, GoldAmount) and CASHBar
//     (CashAmount), reading current "/" maximum (cash: the amount alone), the
//     backpack button "InventoryButton" and the hidden inventory screen
//     "EnvanterEkrani" with its slot buttons "Slot0".."Slot24" (picture
//     "Icon", count text "Count") and its close button "EnvanterKapat";
//   - the level-up screen "levelEkrani" and its controller OnLevelUp, whose
//     level lists come from `levels` (scenes/LevelUpScreen.h).
// A new game starts with kStartingGold of the first cap; a loaded game
// overwrites the values before the first frame.
#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace ff {

class ItemDatabase;
struct LevelContent;

constexpr int kStartingGold = 50;  // enough for five wheat seeds or ten potato seeds
constexpr const char* kEmptySlotPicture = "slot_empty";

// `database` is the main catalogue; it must outlive the scene (the backpack and
// the level lists hold its records). Without `levels` the level-up screen announces nothing.
void BuildEconomy(engine::World& world, engine::GameObject& canvas, const ItemDatabase& database,
                  engine::GameObject* player = nullptr, const LevelContent* levels = nullptr);

// The dump's "Envanter", "GOLD", "XP", "CASH" and "OnLevelUp" parts; each is
// left out while its manager does not exist.
void RegisterEconomyDump();

}  // namespace ff

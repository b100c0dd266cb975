// Scene wiring of the town's shopkeepers (assets/town/shopkeepers.json); the
// town builder calls it after the farmer:
//
//   AddShopkeepers(world, scene, Content().shopkeepers);
//   RegisterShopkeeperDump();   // once per run
//
// Each shopkeeper is an object of its content name, drawn with its model, with
// an animator (clips "Idle", "Wave" and "Talk" on "IsWaving" and "IsTalking"),
// its talk zone (a trigger ball), NPCScript and Shopkeeper; under it the solid
// "Body" (which also keeps the farmer back from its face) and the close-up
// camera "Kamerasi", off until they talk. On the scene's canvas, above the
// joystick, its hidden talk button "Talk"; the talk buttons share that place
// and show one at a time. Its dialogue is a canvas "AraCanvas" of its own over
// the HUD, hidden: the name plate "NamePlate", the typed text "konusma" and
// the answers "Answers" with "Shop" and "Leave". "Shop" shows the scene object
// named by the shopkeeper's "shop" (its market panel), if there is one yet.
#pragma once

#include <vector>

#include "engine/scene/World.h"
#include "guidance/ShopkeeperContent.h"

namespace ff {

struct PlayingScene;

void AddShopkeepers(engine::World& world, PlayingScene& scene,
                    const std::vector<ShopkeeperContent>& shopkeepers);

// The dump's "NPCs": each talking character's name, position, state ("idle",
// "near", "talking"), the text typed so far and whether its answers and its
// talk button show.
void RegisterShopkeeperDump();

}  // namespace ff

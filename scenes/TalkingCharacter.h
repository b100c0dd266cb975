// What every talking character of the scenes is made of (the town's
// shopkeepers, the tutorial's old farmer): the object of its name, drawn with
// its model, with an animator (clips "Idle", "Wave" and "Talk" on "IsWaving"
// and "IsTalking"), its talk zone (a trigger ball in front of it) and an
// NPCScript; under it the solid "Body" (which also keeps the farmer back
// from its face) and the close-up camera "Kamerasi", off until they talk.
// Its talk button "Talk" stands on the scene's canvas above the joystick,
// hidden until the farmer walks up, and grows when it is shown.
//
//   NPCScript& npc = AddTalkingCharacter(world, {"Ayla", "shopkeeper_seeds", {-12, 0, 4.75f}, 180});
//   npc.Butonu = MakeTalkButton(world, scene, [&npc] { npc.Konus(); }).Handle();
#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <string>

#include "engine/scene/World.h"

namespace ff {

class NPCScript;
struct PlayingScene;

struct TalkingCharacterLook {
    std::string name;
    std::string model;
    glm::vec3 position{0.0f};
    float yaw = 0.0f;  // degrees about the vertical axis; 0 faces +z
};

// The character and its close-up; its dialogue and talk button are the scene's to add.
NPCScript& AddTalkingCharacter(engine::World& world, const TalkingCharacterLook& look);

// The talk button "Talk"; `onTalk` is what a press does.
engine::GameObject& MakeTalkButton(engine::World& world, PlayingScene& scene, std::function<void()> onTalk);

}  // namespace ff

// Building a talking character: its body, its close-up and its talk button.
#include "scenes/TalkingCharacter.h"

#include <memory>
#include <utility>

#include "common/AnimatorParams.h"
#include "common/UiKit.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "guidance/NPCScript.h"
#include "guidance/ShopkeeperContent.h"
#include "guidance/ShowScale.h"
#include "guidance/ShownAlone.h"
#include "scenes/PlayingScene.h"

namespace ff {

namespace {

std::shared_ptr<const engine::AnimatorController> TalkingClips() {
    using engine::AnimatorRule;
    auto c = std::make_shared<engine::AnimatorController>();
    c->clips = {{"Idle", 2.0f, true, {}, true}, {"Wave", 1.0f, true, {}}, {"Talk", 1.2f, true, {}}};
    // A wave, hello or goodbye, comes before the chat while the farmer stands near.
    c->rules = {{AnimatorRule::When::BoolTrue, kAnimIsWaving, "Wave"},
                {AnimatorRule::When::BoolTrue, kAnimIsTalking, "Talk"}};
    c->defaultClip = "Idle";
    return c;
}

// ---- the body and the close-up ---------------------------------------------------

// The body's box reaches out in front of the character, so the farmer stops a
// talking distance away and never stands between the close-up and the face.
constexpr glm::vec3 kBodySize{0.68f, 1.9f, 1.25f};
constexpr glm::vec3 kBodyCentre{0.0f, 0.95f, 0.425f};
// The close-up stands inside that reach, at eye level, and looks down a little,
// so the face sits above the dialogue at the bottom of the screen.
constexpr glm::vec3 kCloseUpAt{0.0f, 1.66f, 1.0f};
constexpr float kCloseUpPitch = 12.0f;        // degrees down
constexpr float kCloseUpFieldOfView = 60.0f;  // degrees: head and shoulders from this near
constexpr float kCloseUpNearClip = 0.05f;     // metres
constexpr float kCloseUpFarClip = 1000.0f;    // metres: the backdrop's hills behind the stalls
constexpr int kCloseUpDepth = 1;              // over the view that follows the farmer

void AddBody(engine::World& world, engine::GameObject& character) {
    engine::GameObject& body = world.CreateObject("Body", &character.transform());
    body.AddComponent<engine::Collider>().shape = engine::Collider::Box(kBodySize, kBodyCentre);
    auto& obstacle = body.AddComponent<engine::NavMeshObstacle>();  // walks to a target go round
    obstacle.size = kBodySize;
    obstacle.center = kBodyCentre;
}

engine::GameObject& AddCloseUp(engine::World& world, engine::GameObject& character) {
    engine::GameObject& closeUp = world.CreateObject("Kamerasi", &character.transform());
    closeUp.transform().SetLocalPosition(kCloseUpAt);
    closeUp.transform().SetLocalEulerAngles({kCloseUpPitch, 180.0f, 0.0f});  // back at the face
    auto& camera = closeUp.AddComponent<engine::Camera>();
    camera.fieldOfView = kCloseUpFieldOfView;
    camera.nearClip = kCloseUpNearClip;
    camera.farClip = kCloseUpFarClip;
    camera.depth = kCloseUpDepth;
    closeUp.SetActive(false);
    return closeUp;
}

}  // namespace

NPCScript& AddTalkingCharacter(engine::World& world, const TalkingCharacterLook& look) {
    engine::GameObject& character = world.CreateObject(look.name);
    character.transform().SetPosition(look.position);
    character.transform().SetEulerAngles({0.0f, look.yaw, 0.0f});
    character.AddComponent<engine::MeshRenderer>().model = look.model;
    character.AddComponent<engine::Animator>().controller = TalkingClips();
    auto& zone = character.AddComponent<engine::Collider>();
    zone.shape = engine::Collider::Sphere(kTalkZoneRadius, {0.0f, kTalkZoneHeight, kTalkZoneAhead});
    zone.isTrigger = true;
    zone.raycastTarget = false;  // a tap on the ground in front of the stall reaches the ground
    AddBody(world, character);
    NPCScript& npc = character.AddComponent<NPCScript>();
    npc.Kamerasi = AddCloseUp(world, character).Handle();
    return npc;
}

// ---- the talk button -------------------------------------------------------------

namespace {

// Above the joystick, under the left thumb that has just walked the farmer up;
// it grows and shrinks about its middle.
constexpr glm::vec2 kTalkSize{240.0f, 72.0f};
constexpr glm::vec2 kTalkCorner{8.0f, 268.0f};  // its bottom left, from the safe area's

UiPlace TalkPlace() {
    UiPlace place = BottomLeft(kTalkCorner.x, kTalkCorner.y, kTalkSize.x, kTalkSize.y);
    place.pivot = {0.5f, 0.5f};
    place.offset += kTalkSize * 0.5f;
    return place;
}

}  // namespace

engine::GameObject& MakeTalkButton(engine::World& world, PlayingScene& scene, std::function<void()> onTalk) {
    engine::GameObject& button =
        MakeButton(world, SafeAreaOf(world, *scene.canvas), "Talk", "Talk", TalkPlace(), std::move(onTalk))
            .gameObject();
    button.AddComponent<ShowScale>();
    button.AddComponent<ShownAlone>();
    button.transform().SetLocalScale(glm::vec3(0.0f));  // the show effect grows it the first time too
    button.SetActive(false);
    return button;
}

}  // namespace ff

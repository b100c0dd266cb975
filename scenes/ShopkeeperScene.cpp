// Building the town's shopkeepers, their talk buttons and dialogues, and the dump.
#include "scenes/ShopkeeperScene.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "common/AnimatorParams.h"
#include "common/UiKit.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runner/StateDump.h"
#include "guidance/NPCScript.h"
#include "guidance/Shopkeeper.h"
#include "guidance/ShowScale.h"
#include "guidance/ShownAlone.h"
#include "scenes/PlayingScene.h"

namespace ff {

namespace {

std::shared_ptr<const engine::AnimatorController> ShopkeeperClips() {
    using engine::AnimatorRule;
    auto c = std::make_shared<engine::AnimatorController>();
    c->clips = {{"Idle", 2.0f, true, {}}, {"Wave", 1.0f, true, {}}, {"Talk", 1.2f, true, {}}};
    // A wave, hello or goodbye, comes before the chat while the farmer stands near.
    c->rules = {{AnimatorRule::When::BoolTrue, kAnimIsWaving, "Wave"},
                {AnimatorRule::When::BoolTrue, kAnimIsTalking, "Talk"}};
    c->defaultClip = "Idle";
    return c;
}

// ---- the body and the close-up ---------------------------------------------------

// The body's box reaches out in front of the shopkeeper, so the farmer stops a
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

void AddBody(engine::World& world, engine::GameObject& shopkeeper) {
    engine::GameObject& body = world.CreateObject("Body", &shopkeeper.transform());
    body.AddComponent<engine::Collider>().shape = engine::Collider::Box(kBodySize, kBodyCentre);
    auto& obstacle = body.AddComponent<engine::NavMeshObstacle>();  // walks to a target go round
    obstacle.size = kBodySize;
    obstacle.center = kBodyCentre;
}

engine::GameObject& AddCloseUp(engine::World& world, engine::GameObject& shopkeeper) {
    engine::GameObject& closeUp = world.CreateObject("Kamerasi", &shopkeeper.transform());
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

engine::GameObject& MakeShopkeeperObject(engine::World& world, const ShopkeeperContent& content) {
    engine::GameObject& shopkeeper = world.CreateObject(content.name);
    shopkeeper.transform().SetPosition(content.position);
    shopkeeper.transform().SetEulerAngles({0.0f, content.yaw, 0.0f});
    shopkeeper.AddComponent<engine::MeshRenderer>().model = content.model;
    shopkeeper.AddComponent<engine::Animator>().controller = ShopkeeperClips();
    auto& zone = shopkeeper.AddComponent<engine::Collider>();
    zone.shape = engine::Collider::Sphere(kTalkZoneRadius, {0.0f, kTalkZoneHeight, kTalkZoneAhead});
    zone.isTrigger = true;
    zone.raycastTarget = false;  // a tap on the ground in front of the stall reaches the ground
    AddBody(world, shopkeeper);
    return shopkeeper;
}

// ---- the talk button -------------------------------------------------------------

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

engine::GameObject& MakeTalkButton(engine::World& world, PlayingScene& scene, NPCScript& npc) {
    engine::GameObject& button =
        MakeButton(world, SafeAreaOf(world, *scene.canvas), "Talk", "Talk", TalkPlace(), [&npc] {
            npc.Konus();
        }).gameObject();
    button.AddComponent<ShowScale>();
    button.AddComponent<ShownAlone>();
    button.transform().SetLocalScale(glm::vec3(0.0f));  // the show effect grows it the first time too
    button.SetActive(false);
    return button;
}

// ---- the dialogue ----------------------------------------------------------------

// Over the HUD (which it hides), under the death screen.
constexpr int kDialogueSortOrder = 5;
// At the bottom of the screen, as wide as an upright phone allows, wider on a landscape screen.
constexpr float kDialogueHeight = 290.0f;
constexpr float kDialogueWide = 900.0f, kDialogueNarrow = 680.0f;
constexpr float kPadding = 20.0f;
constexpr glm::vec2 kPlateSize{280.0f, 48.0f};
constexpr float kTextTop = 76.0f;
constexpr int kTextLines = 3;  // a greeting of kMaxGreetingLetters on the narrow dialogue
constexpr glm::vec2 kAnswerSize{180.0f, 64.0f};
constexpr float kAnswerGap = 16.0f;

// The typed text spans the panel less its padding, under the name plate.
UiPlace TextPlace() {
    UiPlace place;
    place.anchorMin = {0.0f, 1.0f};
    place.anchorMax = {1.0f, 1.0f};
    place.pivot = {0.5f, 1.0f};
    place.offset = {0.0f, -kTextTop};
    place.size = {-2.0f * kPadding, kTextLines * LineHeight(UiStyle::kCaptionFont)};
    return place;
}

struct Dialogue {
    engine::GameObject* canvas;
    engine::GameObject* answers;
    engine::Text* text;
};

engine::GameObject& MakeAnswers(engine::World& world, engine::GameObject& panel, NPCScript& npc) {
    engine::GameObject& answers = world.CreateObject("Answers", &panel.transform());
    Place(answers, BottomRight(kPadding, 16.0f, 2.0f * kAnswerSize.x + kAnswerGap, kAnswerSize.y));
    MakeButton(world, answers, "Shop", "Shop", Left(0, 0, kAnswerSize.x, kAnswerSize.y),
               [&npc] { npc.ShopAnswer(); });
    MakeButton(world, answers, "Leave", "Leave", Right(0, 0, kAnswerSize.x, kAnswerSize.y),
               [&npc] { npc.Leave(); });
    answers.SetActive(false);
    return answers;
}

Dialogue MakeDialogue(engine::World& world, const ShopkeeperContent& content, NPCScript& npc) {
    engine::GameObject& canvas = MakeScreenCanvas(world, "AraCanvas", kDialogueSortOrder);
    MarkAsPanel(canvas);
    // Takes every tap off the world behind the close-up: nothing starts a walk while they talk.
    MakePanel(world, canvas, "DialogueCatcher", Fill(), UiStyle::kClear);
    const UiPlace wide = Bottom(0, 0, kDialogueWide, kDialogueHeight);
    engine::GameObject& panel = MakePanel(world, SafeAreaOf(world, canvas), "DialoguePanel", wide,
                                          UiStyle::kDialogue, UiStyle::kDialogueCorner)
                                    .gameObject();
    PlaceByShape(panel, wide, Bottom(0, 0, kDialogueNarrow, kDialogueHeight));
    engine::GameObject& plate =
        MakePanel(world, panel, "NamePlate", TopLeft(kPadding, 16, kPlateSize.x, kPlateSize.y),
                  UiStyle::kNamePlate, UiStyle::kButtonCorner)
            .gameObject();
    MakeLabel(world, plate, "Name", content.name, Fill(), UiStyle::kCaptionFont);
    engine::Text& text = MakeLabel(world, panel, "konusma", "", TextPlace(), UiStyle::kCaptionFont);
    text.align = engine::TextAlign::Left;
    engine::GameObject& answers = MakeAnswers(world, panel, npc);
    canvas.SetActive(false);
    return {&canvas, &answers, &text};
}

// ---- the shop answer -------------------------------------------------------------

// The market panels may start hidden, so the search looks at every object.
engine::GameObject* FindAnyNamed(engine::World& world, const std::string& name) {
    engine::GameObject* found = nullptr;
    world.ForEachObject([&](engine::GameObject& o) {
        if (!found && !o.IsDestroyed() && o.Name() == name) found = &o;
    });
    return found;
}

std::function<bool()> ShopOpener(engine::World& world, const ShopkeeperContent& content) {
    return [&world, shop = content.shop, who = content.name] {
        engine::GameObject* panel = FindAnyNamed(world, shop);
        if (!panel) {
            engine::Log::Warning("Shopkeeper " + who + ": there is no shop panel \"" + shop +
                                 "\" in the scene; the conversation stays open");
            return false;
        }
        panel->SetActive(true);
        return true;
    };
}

engine::GameObject& AddShopkeeper(engine::World& world, PlayingScene& scene,
                                  const ShopkeeperContent& content) {
    engine::GameObject& object = MakeShopkeeperObject(world, content);
    NPCScript& npc = object.AddComponent<NPCScript>();
    auto& shopkeeper = object.AddComponent<Shopkeeper>();
    shopkeeper.npc = &npc;
    shopkeeper.greeting = content.greeting;
    npc.Kamerasi = AddCloseUp(world, object).Handle();
    Dialogue dialogue = MakeDialogue(world, content, npc);
    npc.AraCanvas = dialogue.canvas->Handle();
    npc.Answers = dialogue.answers->Handle();
    npc.konusma = dialogue.text;
    npc.openShop = ShopOpener(world, content);
    engine::GameObject& talk = MakeTalkButton(world, scene, npc);
    npc.Butonu = talk.Handle();
    return talk;
}

// ---- dump -------------------------------------------------------------------------

bool Shown(engine::ObjectHandle h) {
    engine::GameObject* o = h.Get();
    return o && o->ActiveSelf();
}

void DumpNpcs(nlohmann::json& root) {
    engine::World* world = engine::World::Current();
    if (!world) return;
    nlohmann::json npcs = nlohmann::json::array();
    world->ForEachObject([&](engine::GameObject& o) {
        auto* npc = o.GetComponent<NPCScript>();
        if (!npc || o.IsDestroyed()) return;
        glm::vec3 at = o.transform().Position();
        const char* state = npc->Talking() ? "talking" : npc->PlayerNear() ? "near" : "idle";
        npcs.push_back({{"name", o.Name()},
                        {"position", {at.x, at.y, at.z}},
                        {"state", state},
                        {"typed", npc->konusma ? npc->konusma->text : std::string()},
                        {"answersShown", Shown(npc->Answers)},
                        {"buttonShown", Shown(npc->Butonu)}});
    });
    if (!npcs.empty()) root["NPCs"] = npcs;
}

}  // namespace

void AddShopkeepers(engine::World& world, PlayingScene& scene,
                    const std::vector<ShopkeeperContent>& shopkeepers) {
    std::vector<engine::ObjectHandle> talkButtons;
    for (const ShopkeeperContent& content : shopkeepers)
        talkButtons.push_back(AddShopkeeper(world, scene, content).Handle());
    for (engine::ObjectHandle button : talkButtons)
        button.Get()->GetComponent<ShownAlone>()->group = talkButtons;
}

void RegisterShopkeeperDump() { engine::StateDump::Register("NPCs", DumpNpcs); }

}  // namespace ff

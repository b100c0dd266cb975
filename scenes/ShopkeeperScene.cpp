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
#include "scenes/TalkingCharacter.h"

namespace ff {

namespace {

// ---- the dialogue ----------------------------------------------------------------

// Over the HUD (which it hides), under the death screen.
constexpr int kDialogueSortOrder = 5;
// At the bottom of the screen, as wide as an upright phone allows, wider on a landscape screen.
constexpr float kDialogueHeight = 290.0f;
constexpr float kDialogueWide = 900.0f, kDialogueNarrow = 680.0f;
constexpr float kPadding = 20.0f;
constexpr glm::vec2 kPlateSize{280.0f, 48.0f};
// The name plate starts 16 below the panel's top and is 48 tall, so it ends at 64; 76 leaves 12
// clear under it. A taller plate needs this raised too.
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
    // With the anchors at both sides, the width is a difference from the panel's: -40 gives 860 on
    // the wide dialogue and 640 on the narrow one, so one place serves both shapes.
    place.size = {-2.0f * kPadding, kTextLines * LineHeight(UiStyle::kCaptionFont)};
    return place;
}

// Non-owning pointers to what MakeDialogue built. AddShopkeeper uses them at once to fill in the
// NPCScript and keeps none of them itself.
struct Dialogue {
    engine::GameObject* canvas;
    engine::GameObject* answers;
    engine::Text* text;
};

// The row is exactly two buttons and the gap wide, 2 * 180 + 16 = 376, so "Shop" at its left edge
// and "Leave" at its right stay 16 apart. Both callbacks hold `npc` by reference, so it has to
// outlive the buttons. The row starts hidden.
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

// Builds the whole dialogue under its own canvas and switches that canvas off at the end. The
// greeting's label starts empty; its text is what the dump later reports as "typed".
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
    // The first live object of that name wins, and later ones of the same name are passed over.
    // Null means there is none.
    engine::GameObject* found = nullptr;
    world.ForEachObject([&](engine::GameObject& o) {
        if (!found && !o.IsDestroyed() && o.Name() == name) found = &o;
    });
    return found;
}

// The panel is looked up when the answer is pressed, not here: the town builds its shops after its
// shopkeepers, so it would not be found yet. The two names are copied into the callback, which
// therefore does not depend on `content` staying alive; the world is held by reference and must.
// False means that no panel was opened.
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
    // The character comes first because the dialogue's answers and the talk button both call back
    // into its NPCScript.
    NPCScript& npc = AddTalkingCharacter(world, {content.name, content.model, content.position, content.yaw});
    auto& shopkeeper = npc.gameObject().AddComponent<Shopkeeper>();
    shopkeeper.npc = &npc;
    shopkeeper.greeting = content.greeting;
    Dialogue dialogue = MakeDialogue(world, content, npc);
    npc.AraCanvas = dialogue.canvas->Handle();
    npc.Answers = dialogue.answers->Handle();
    npc.konusma = dialogue.text;
    npc.openShop = ShopOpener(world, content);
    engine::GameObject& talk = MakeTalkButton(world, scene, [&npc] { npc.Konus(); });
    npc.Butonu = talk.Handle();
    // Handed back so that AddShopkeepers can group the buttons once all of them exist.
    return talk;
}

// ---- dump -------------------------------------------------------------------------

bool Shown(engine::ObjectHandle h) {
    engine::GameObject* o = h.Get();
    return o && o->ActiveSelf();
}

void DumpNpcs(nlohmann::json& root) {
    // The dump is registered without a world, so the current one is looked up at each dump.
    engine::World* world = engine::World::Current();
    if (!world) return;
    nlohmann::json npcs = nlohmann::json::array();
    world->ForEachObject([&](engine::GameObject& o) {
        // Goes by the NPCScript, not the Shopkeeper, so other talking characters are listed as
        // well.
        auto* npc = o.GetComponent<NPCScript>();
        if (!npc || o.IsDestroyed()) return;
        glm::vec3 at = o.transform().Position();
        // Talking is tested first: a character that is talking with the farmer near reads
        // "talking".
        const char* state = npc->Talking() ? "talking" : npc->PlayerNear() ? "near" : "idle";
        npcs.push_back({{"name", o.Name()},
                        {"position", {at.x, at.y, at.z}},
                        {"state", state},
                        {"typed", npc->konusma ? npc->konusma->text : std::string()},
                        {"answersShown", Shown(npc->Answers)},
                        {"buttonShown", Shown(npc->Butonu)}});
    });
    // A scene with no talking characters gets no "NPCs" key at all, rather than an empty list.
    if (!npcs.empty()) root["NPCs"] = npcs;
}

}  // namespace

void AddShopkeepers(engine::World& world, PlayingScene& scene,
                    const std::vector<ShopkeeperContent>& shopkeepers) {
    // Two passes, since each button needs the complete list. With four shopkeepers, every group
    // holds the same four handles, the button's own among them. The second pass relies on
    // MakeTalkButton having put a ShownAlone on each button.
    std::vector<engine::ObjectHandle> talkButtons;
    for (const ShopkeeperContent& content : shopkeepers)
        talkButtons.push_back(AddShopkeeper(world, scene, content).Handle());
    for (engine::ObjectHandle button : talkButtons)
        button.Get()->GetComponent<ShownAlone>()->group = talkButtons;
}

void RegisterShopkeeperDump() { engine::StateDump::Register("NPCs", DumpNpcs); }

}  // namespace ff

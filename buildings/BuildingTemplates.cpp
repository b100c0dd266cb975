// Building, ghost and decor templates.
#include "buildings/BuildingTemplates.h"

#include "buildings/BuildingScript.h"
#include "buildings/CanPlaceable.h"
#include "buildings/DilDegistirici.h"
#include "buildings/StoreQuestion.h"
#include "common/ShownBriefly.h"
#include "common/Tags.h"
#include "common/UiKit.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "farming/PlacementGhost.h"
#include "player/HealthScript.h"

namespace ff {

namespace {

constexpr float kPanelScale = 0.014f;  // about one screen pixel per panel pixel at the farm camera
// Room for the next level's caption on two lines (it is long in Turkish and Filipino) and a machine's
// button (kPanelExtraTop) above the two.
constexpr glm::vec2 kPanelSize{320.0f, 320.0f};
constexpr float kNextLevelTop = 88.0f;
constexpr float kNextLevelHeight = 2.0f * LineHeight(UiStyle::kLabelFont);
constexpr float kGhostShare = 0.96f;  // a ghost's trigger, a little inside its building's body
constexpr int kBuildingPriority = 0;  // what zombies go for first

// Which panel a DilDegistirici serves (its `nerde`).
constexpr int kChangeName = 0, kLevelUpInfo = 2, kNotEnoughGoldInfo = 3, kNotEnoughSpaceInfo = 4,
              kStoreInfo = 5;

void AddLook(engine::GameObject& object, const std::string& model) {
    object.AddComponent<engine::MeshRenderer>().model = model;
}

void AddBody(engine::GameObject& object, const BuildingLook& look) {
    object.AddComponent<engine::Collider>().shape = engine::Collider::Box(look.size, look.centre);
    auto& carved = object.AddComponent<engine::NavMeshObstacle>();
    carved.size = look.size;
    carved.center = look.centre;
}

// The panel's texts follow the player's language each time a part of it is shown.
DilDegistirici& TextsOf(engine::GameObject& part, int nerde) {
    auto& texts = part.AddComponent<DilDegistirici>();
    texts.nerde = nerde;
    return texts;
}

engine::GameObject& Warning(engine::World& world, engine::GameObject& panel, const char* name,
                            const char* text, int nerde) {
    engine::GameObject& warning =
        MakePanel(world, panel, name, Bottom(0, -76, 300, 68), UiStyle::kWarning, UiStyle::kButtonCorner)
            .gameObject();
    engine::Text& label = MakeLabel(world, warning, "Text", text, Fill(4), UiStyle::kCountFont);
    DilDegistirici& texts = TextsOf(warning, nerde);
    (nerde == kNotEnoughGoldInfo ? texts.NotEnoughGoldDesc : texts.NotEnoughSpaceDesc) = &label;
    warning.AddComponent<ShownBriefly>();
    warning.SetActive(false);
    return warning;
}

// Over the whole panel, so that nothing under it takes a tap while it asks; it
// is the panel's last part, over what the building's own extras add to it (a machine's button).
void AddStoreQuestion(engine::World& world, engine::GameObject& panel, const BuildingKind& kind) {
    StoreQuestion& asking = *panel.GetComponent<StoreQuestion>();
    engine::GameObject& question =
        MakePanel(world, panel, "StorePanel", Fill(), UiStyle::kFieldQuestion, UiStyle::kButtonCorner)
            .gameObject();
    DilDegistirici& texts = TextsOf(question, kStoreInfo);
    texts.StoreName =
        &MakeLabel(world, question, "StoreName", kind.name, Top(0, 10, 300, 36), UiStyle::kCaptionFont);
    texts.StoreDesc = &MakeLabel(world, question, "StoreDesc", BuildingTexts::kStoreQuestion,
                                 Top(0, 62, 296, 80), UiStyle::kCaptionFont);
    engine::Ref<StoreQuestion> ask = &asking;
    MakeButton(world, question, "StoreYes", BuildingTexts::kStore, BottomLeft(12, 16, 142, 60), [ask] {
        if (ask) ask->Answer(true);
    });
    MakeButton(world, question, "StoreNo", BuildingTexts::kCancel, BottomRight(12, 16, 142, 60), [ask] {
        if (ask) ask->Answer(false);
    });
    question.SetActive(false);
    asking.question = question.Handle();
}

// The panel the building's tap opens, floating before the building's middle
// (over a tall building's roof it would leave the screen): its name, level
// and the cost of the next, "LevelUp" and "Store", the two warnings under it,
// and (AddStoreQuestion) the question "Store" asks first.
engine::GameObject& BuildPanel(engine::World& world, engine::GameObject& building, const BuildingKind& kind,
                               const BuildingLook& look, BuildingScript& script) {
    engine::GameObject& panel =
        MakeWorldPanel(world, building, "Panel", {0.0f, look.height * 0.5f, 0.0f}, kPanelSize, kPanelScale);
    MakePanel(world, panel, "Back", Fill(), UiStyle::kFieldPanel, UiStyle::kButtonCorner, false);
    TextsOf(panel, kChangeName).isim =
        &MakeLabel(world, panel, "Name", kind.name, Top(0, 10, 300, 36), UiStyle::kCaptionFont);
    MakeLabel(world, panel, "LevelCaption", BuildingTexts::kLevel, TopLeft(16, 52, 140, 32),
              UiStyle::kLabelFont);
    script.level1 = &MakeLabel(world, panel, "Level1", "", TopRight(16, 52, 140, 32), UiStyle::kCaptionFont,
                               UiStyle::kNumber);
    engine::Text& nextLevel =
        MakeLabel(world, panel, "NextLevelCaption", BuildingTexts::kNextLevel,
                  TopLeft(16, kNextLevelTop, 200, kNextLevelHeight), UiStyle::kLabelFont);
    TextsOf(nextLevel.gameObject(), kLevelUpInfo).LevelUpDesc = &nextLevel;
    script.GoldAmountForUP =
        &MakeLabel(world, panel, "GoldAmountForUP", "", TopRight(16, kNextLevelTop, 90, kNextLevelHeight),
                   UiStyle::kCaptionFont, UiStyle::kNumber);
    engine::Ref<BuildingScript> self = &script;
    MakeButton(world, panel, "LevelUp", BuildingTexts::kLevelUp, BottomLeft(12, 16, 142, 60), [self] {
        if (self) self->LevelUp();
    });
    StoreQuestion& asking = panel.AddComponent<StoreQuestion>();
    asking.building = &script;
    engine::Ref<StoreQuestion> ask = &asking;
    MakeButton(world, panel, "Store", BuildingTexts::kStore, BottomRight(12, 16, 142, 60), [ask] {
        if (ask) ask->Ask();
    });
    script.NotEnoughGoldError =
        Warning(world, panel, "NotEnoughGoldError", BuildingTexts::kNotEnoughGold, kNotEnoughGoldInfo)
            .Handle();
    script.NoSpaceError =
        Warning(world, panel, "NoSpaceError", BuildingTexts::kNoSpace, kNotEnoughSpaceInfo).Handle();
    script.BuildingInfo = panel.Handle();
    panel.SetActive(false);
    return panel;
}

void BuildBuilding(engine::GameObject& building, const BuildingKind& kind, const BuildingLook& look,
                   const BuildingExtra& extra) {
    engine::World& world = *engine::World::Current();
    building.SetTag(kTagBuilding);
    AddLook(building, kind.model);
    AddBody(building, look);
    auto& script = building.AddComponent<BuildingScript>();
    script.binaKodu = kind.binaKodu;
    script.buildingItem = kind.item;
    engine::GameObject& panel = BuildPanel(world, building, kind, look, script);
    if (extra) extra(world, building, script);
    AddStoreQuestion(world, panel, kind);
    AddHealth(building, kBuildingPriority, look.height + 0.3f);
}

void BuildGhost(engine::GameObject& ghost, const BuildingKind& kind, const BuildingLook& look,
                const engine::Template& building) {
    engine::World& world = *engine::World::Current();
    AddLook(ghost, kind.model);
    auto& volume = ghost.AddComponent<engine::Collider>();
    volume.shape = engine::Collider::Box(look.size * kGhostShare, look.centre);
    volume.isTrigger = true;
    ghost.AddComponent<engine::Rigidbody>().SetKinematic(true);  // a moving trigger hears what stands still
    MakeGhostSigns(world, ghost);
    auto& placeable = ghost.AddComponent<CanPlaceable>();
    placeable.MainObject = building;
    placeable.Mesafe = std::max(look.size.x, look.size.z) * 0.5f + 1.0f;  // work from beside it, not inside
    MakeGhostButtonsFor(world, ghost, placeable);
}

}  // namespace

engine::Template BuildingTemplate(const BuildingKind& kind, const BuildingLook& look, BuildingExtra extra) {
    return {kind.name, [kind, look, extra](engine::GameObject& building) {
                BuildBuilding(building, kind, look, extra);
            }};
}

engine::Template BuildingGhostTemplate(const BuildingKind& kind, const BuildingLook& look,
                                       engine::Template building) {
    return {kind.name + " Ghost",
            [kind, look, building](engine::GameObject& ghost) { BuildGhost(ghost, kind, look, building); }};
}

engine::Template DecorTemplate(const DecorKind& kind, const BuildingLook& look) {
    return {kind.name, [kind, look](engine::GameObject& decor) {
                AddLook(decor, kind.model);
                decor.AddComponent<engine::Collider>().shape = engine::Collider::Box(look.size, look.centre);
                decor.AddComponent<DecorScript>().decorKodu = kind.decorKodu;
            }};
}

}  // namespace ff

// Building the bed and the wardrobe with their zones, buttons and the wardrobe's display.
#include "scenes/BedroomScene.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common/ShowSound.h"
#include "common/Sounds.h"
#include "common/Tags.h"
#include "common/UiKit.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runner/StateDump.h"
#include "engine/ui/UiRect.h"
#include "guidance/ActivateTimer.h"
#include "guidance/BedScript.h"
#include "guidance/ClamperFixed.h"
#include "guidance/FadeOut.h"
#include "guidance/ShownAlone.h"
#include "guidance/WardrobeScript.h"
#include "player/PlayerController.h"
#include "scenes/PlayingScene.h"

namespace ff {

namespace {

// ---- the buttons over the joystick -------------------------------------------------

// Where the town's talk buttons stand: above the joystick, under the left thumb
// that has just walked the farmer up; they grow and shrink about their middle.
constexpr glm::vec2 kButtonSize{240.0f, 72.0f};
constexpr glm::vec2 kButtonCorner{8.0f, 268.0f};  // its bottom left, from the safe area's

UiPlace ButtonPlace() {
    UiPlace place = BottomLeft(kButtonCorner.x, kButtonCorner.y, kButtonSize.x, kButtonSize.y);
    place.pivot = {0.5f, 0.5f};
    place.offset += kButtonSize * 0.5f;
    return place;
}

engine::GameObject& HiddenButton(engine::World& world, PlayingScene& scene, const char* name,
                                 const char* caption, float scale, std::function<void()> onClick) {
    engine::GameObject& button =
        MakeButton(world, SafeAreaOf(world, *scene.canvas), name, caption, ButtonPlace(), std::move(onClick))
            .gameObject();
    button.transform().SetLocalScale(glm::vec3(scale));
    button.SetActive(false);
    return button;
}

engine::GameObject& Zone(engine::World& world, engine::GameObject& furniture, const char* name,
                         glm::vec3 centre, glm::vec3 size) {
    engine::GameObject& zone = world.CreateObject(name, &furniture.transform());
    auto& trigger = zone.AddComponent<engine::Collider>();
    trigger.shape = engine::Collider::Box(size, centre);
    trigger.isTrigger = true;
    trigger.raycastTarget = false;  // a tap on the porch reaches the ground
    return zone;
}

// ---- the bed ------------------------------------------------------------------------

// The bed stands at (4, 0, 3) of its own scene, its head toward that scene's +z.
constexpr glm::vec3 kBedInItsScene{4.0f, 0.0f, 3.0f};
// In the bed's own axes (its head toward -z): the zone takes in the bed and the
// side the farmer gets up on, a metre out to the bed's +x.
constexpr glm::vec3 kBedZoneCentre{0.7f, 1.0f, 0.0f};
constexpr glm::vec3 kBedZoneSize{2.6f, 2.0f, 2.6f};
// The healing sign floats over the farmer lying in the bed. It first shows
// with him at the lying-down heading (-90 degrees in the bed's scene); turned
// a further 135 degrees it then faces the farm camera, which looks along a
// heading of 45, and keeps facing it as he turns.
constexpr glm::vec3 kHealAt{0.0f, 1.35f, 0.0f};  // the sign's foot
constexpr float kHealSignTurn = 135.0f;

engine::GameObject& BedFrame(engine::World& world, const engine::GameObject& bed) {
    engine::GameObject& frame = world.CreateObject("BedFrame");
    const glm::quat turn =
        bed.transform().Rotation() * glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0));
    frame.transform().SetPositionAndRotation(bed.transform().Position() - turn * kBedInItsScene, turn);
    return frame;
}

engine::GameObject& HealEffect(engine::World& world, engine::GameObject& farmer) {
    engine::GameObject& heal = world.CreateObject("Heal", &farmer.transform());
    heal.transform().SetLocalPosition(kHealAt);
    heal.transform().SetLocalEulerAngles({0.0f, kHealSignTurn, 0.0f});
    heal.AddComponent<engine::MeshRenderer>().model = "heal_plus";
    heal.AddComponent<ClamperFixed>();
    auto& sparkles = heal.AddComponent<engine::ParticleEmitter>();
    sparkles.rate = 12.0f;
    sparkles.lifetime = 1.2f;
    sparkles.startSpeed = 0.6f;
    sparkles.spread = 0.8f;
    sparkles.startSize = 0.1f;
    sparkles.startColor = {0.45f, 0.9f, 0.4f, 0.9f};
    sparkles.playOnAwake = true;
    heal.SetActive(false);
    return heal;
}

BedScript& AddBed(engine::World& world, PlayingScene& scene, engine::GameObject& bed,
                  engine::GameObject& farmer) {
    BedScript& script = Zone(world, bed, "BedZone", kBedZoneCentre, kBedZoneSize).AddComponent<BedScript>();
    engine::Ref<BedScript> self = &script;
    script.frame = BedFrame(world, bed).Handle();
    script.Buton1 = HiddenButton(world, scene, "Sleep", "Sleep", 0.0f, [self] {
                        if (self) self->Sleep();
                    }).Handle();
    script.Buton2 = HiddenButton(world, scene, "WakeUp", "Wake up", 1.0f, [self] {
                        if (self) self->WakeUp();
                    }).Handle();
    script.Heal = HealEffect(world, farmer).Handle();
    return script;
}

// ---- the wardrobe -------------------------------------------------------------------

// In the wardrobe's own axes (its doors toward +z): the zone in front of the doors.
constexpr glm::vec3 kWardrobeZoneCentre{0.0f, 1.0f, 1.1f};
constexpr glm::vec3 kWardrobeZoneSize{1.4f, 2.0f, 1.8f};

// The display stands far out on the meadow, beyond the hills; the camera looks
// away from the farm at the mountains, with the sun behind it on the looks' fronts.
constexpr glm::vec3 kDisplayAt{0.0f, 0.0f, 300.0f};
constexpr float kLookRadius = 1.3f;     // metres from the turntable's middle
constexpr float kTurntableTop = 0.13f;  // the looks stand on it
// The camera's rig: the rig's own scale turns the camera's small offsets into
// metres (3.6 m in front of the look facing it, rising 2.3 m over the
// scrollbar), and its turn puts that offset straight in front of the look.
constexpr float kRigScale = 26.0f;
constexpr float kRigHeight = 0.5f;  // the camera's height at the bottom of the scrollbar
constexpr float kFocusHeight = 1.0f;
constexpr float kDisplayFieldOfView = 40.0f;
constexpr int kDisplayCameraDepth = 1;  // over the farm's camera
constexpr int kDisplayLayer = 5;        // over the heads-up display (which it hides)

// The looks stand round the turntable so that with the turntable turned by
// 90 x i degrees look i stands in front (toward -z, where the camera is), facing the camera.
void AddLooks(engine::World& world, engine::GameObject& table, const std::vector<std::string>& skins) {
    const glm::vec3 up{0.0f, 1.0f, 0.0f};
    for (std::size_t i = 0; i < skins.size(); ++i) {
        const float heading = -WardrobeScript::kStep * static_cast<float>(i);
        engine::GameObject& look = world.CreateObject("Look" + std::to_string(i), &table.transform());
        const glm::quat turn = glm::angleAxis(glm::radians(heading), up);
        look.transform().SetLocalPosition(turn * glm::vec3(0.0f, kTurntableTop, -kLookRadius));
        look.transform().SetLocalRotation(turn * glm::angleAxis(glm::radians(180.0f), up));
        look.AddComponent<engine::MeshRenderer>().model = skins[i];
    }
}

void AddDisplayWorld(engine::World& world, WardrobeScript& wardrobe) {
    engine::GameObject& table = world.CreateObject("Circle");
    table.transform().SetPosition(kDisplayAt);
    table.AddComponent<engine::MeshRenderer>().model = "turntable";
    AddLooks(world, table, wardrobe.Skinler);
    wardrobe.Circle = table.Handle();

    const glm::vec3 front = kDisplayAt + glm::vec3(0.0f, 0.0f, -kLookRadius);
    const glm::vec3 low = WardrobeScript::kCameraLow;
    engine::GameObject& rig = world.CreateObject("WardrobeRig");
    rig.transform().SetPositionAndRotation(front + glm::vec3(0.0f, kRigHeight, 0.0f),
                                           glm::angleAxis(std::atan2(low.x, -low.z), glm::vec3(0, 1, 0)));
    rig.transform().SetLocalScale(glm::vec3(kRigScale));
    engine::GameObject& cam = world.CreateObject("WardrobeCamera", &rig.transform());
    auto& camera = cam.AddComponent<engine::Camera>();
    camera.fieldOfView = kDisplayFieldOfView;
    camera.depth = kDisplayCameraDepth;
    camera.farClip = 1000.0f;  // the mountains behind
    cam.SetActive(false);
    wardrobe.cam = cam.Handle();
    wardrobe.focus = front + glm::vec3(0.0f, kFocusHeight, 0.0f);
}

// A short note over the display that the look is his now; it fades and goes.
void ShowChosenNote(engine::World& world, engine::ObjectHandle displayArea) {
    engine::GameObject* area = displayArea.Get();
    if (!area) return;
    engine::GameObject& note = MakePanel(world, *area, "NewLookNote", Bottom(0, 112, 320, 64),
                                         UiStyle::kToast, UiStyle::kButtonCorner, false)
                                   .gameObject();
    MakeLabel(world, note, "NewLookText", "New look!", Fill(8), UiStyle::kCaptionFont);
    auto& fade = note.AddComponent<FadeOut>();
    fade.canvasGroup = &note.AddComponent<engine::CanvasGroup>();
    fade.delayBeforeDestroy = 1.0f;  // long enough to read
}

void AddDisplayScreen(engine::World& world, WardrobeScript& wardrobe) {
    engine::GameObject& canvas = MakeScreenCanvas(world, "WardrobeCanvas", kDisplayLayer);
    engine::GameObject& area = SafeAreaOf(world, canvas);
    engine::Ref<WardrobeScript> self = &wardrobe;

    engine::Image& track =
        MakePanel(world, area, "WardrobeScroll", Right(16, 0, 56, 420), UiStyle::kTrack, 28.0f);
    auto& scroll = track.gameObject().AddComponent<engine::Scrollbar>();
    scroll.size = 0.2f;
    scroll.onValueChanged = [self](float) {
        if (!self) return;
        self->Dondur();
        self->KameraOynat();
    };
    scroll.onBeginDrag = [self] {
        if (self) self->BeginDrag();
    };
    scroll.onEndDrag = [self] {
        if (self) self->EndDrag();
    };
    wardrobe.scroll = &scroll;

    // For the player who has not found the bar yet: a word and an arrow beside it.
    engine::GameObject& hint = MakePanel(world, area, "TurnHint", Right(88, -40, 240, 56), UiStyle::kToast,
                                         UiStyle::kButtonCorner, false)
                                   .gameObject();
    MakeLabel(world, hint, "TurnHintText", "Drag to turn", Fill(6), UiStyle::kLabelFont);
    engine::GameObject& arrow = MakeArrow(world, area, "TurnArrow", Right(28, -250, 32, 24)).gameObject();
    hint.SetActive(false);
    arrow.SetActive(false);
    auto& later = canvas.AddComponent<ActivateTimer>();
    later.one = hint.Handle();
    later.two = arrow.Handle();

    MakeButton(world, area, "Select", "Select", Bottom(0, 16, 260, 80), [self] {
        if (self) self->Select();
    });
    MakeButton(world, area, "WardrobeClose", "Close", TopRight(0, 0, 160, 64), [self] {
        if (self) self->CloseDisplay();
    });
    const engine::ObjectHandle areaHandle = area.Handle();
    wardrobe.chosen = [areaHandle] { ShowChosenNote(engine::Engine::Get().world, areaHandle); };
    if (Sounds::instance) {
        auto& sound = canvas.AddComponent<ShowSound>();
        sound.ac = Sounds::instance->Ac;
        sound.kapa = Sounds::instance->Kapa;
    }
    canvas.SetActive(false);
    wardrobe.display = canvas.Handle();
}

WardrobeScript& AddWardrobe(engine::World& world, PlayingScene& scene, engine::GameObject& furniture,
                            PlayerController& farmer) {
    WardrobeScript& wardrobe = Zone(world, furniture, "WardrobeZone", kWardrobeZoneCentre, kWardrobeZoneSize)
                                   .AddComponent<WardrobeScript>();
    engine::Ref<WardrobeScript> self = &wardrobe;
    wardrobe.renderer = farmer.renderer;
    wardrobe.rendererSkinless = farmer.rendererSkinless;
    wardrobe.Skinler = farmer.skins;
    wardrobe.SecilenSkin = engine::Engine::Get().preferences.GetInt(kPrefSkinCode, 0);  // the look he wears
    wardrobe.Buton = HiddenButton(world, scene, "WardrobeButton", "Wardrobe", 0.0f, [self] {
                         if (self) self->OpenDisplay();
                     }).Handle();
    AddDisplayWorld(world, wardrobe);
    AddDisplayScreen(world, wardrobe);
    return wardrobe;
}

// The sleep and wardrobe buttons share their place: when one shows, the other
// finishes going at once, so the two never stand one over the other.
void ShareThePlace(const std::vector<engine::ObjectHandle>& group) {
    for (engine::ObjectHandle handle : group)
        if (engine::GameObject* button = handle.Get()) button->AddComponent<ShownAlone>().group = group;
}

}  // namespace

void AddBedAndWardrobe(engine::World& world, PlayingScene& scene, engine::GameObject& farmer) {
    std::vector<engine::ObjectHandle> sharing;
    if (engine::GameObject* bed = world.Find("Bed"))
        sharing.push_back(AddBed(world, scene, *bed, farmer).Buton1);
    else
        engine::Log::Warning("The farm's layout has no Bed; the farmer has nowhere to sleep");
    PlayerController* controller = farmer.GetComponent<PlayerController>();
    if (engine::GameObject* wardrobe = world.Find("Wardrobe"); wardrobe && controller)
        sharing.push_back(AddWardrobe(world, scene, *wardrobe, *controller).Buton);
    else
        engine::Log::Warning("The farm's layout has no Wardrobe; the farmer keeps his look");
    ShareThePlace(sharing);
}

void RegisterBedroomDump() {
    auto shown = [](engine::ObjectHandle h) {
        const engine::GameObject* o = h.Get();
        return o && o->ActiveSelf();
    };
    engine::StateDump::Register("Bed", [shown](nlohmann::json& root) {
        engine::GameObject* zone = engine::Engine::Get().world.Find("BedZone");
        const BedScript* bed = zone ? zone->GetComponent<BedScript>() : nullptr;
        if (!bed) return;
        root["Bed"] = {{"sleeping", bed->Sleeping()}, {"Heal", shown(bed->Heal)}};
    });
    engine::StateDump::Register("Wardrobe", [shown](nlohmann::json& root) {
        engine::GameObject* zone = engine::Engine::Get().world.Find("WardrobeZone");
        const WardrobeScript* wardrobe = zone ? zone->GetComponent<WardrobeScript>() : nullptr;
        if (!wardrobe) return;
        const engine::GameObject* table = wardrobe->Circle.Get();
        const PlayerController* farmer = PlayerController::instance;
        root["Wardrobe"] = {{"open", shown(wardrobe->display)},
                            {"SecilenSkin", wardrobe->SecilenSkin},
                            {"wearing", farmer ? nlohmann::json(farmer->skinKodu) : nlohmann::json(nullptr)},
                            {"facing", wardrobe->FacingSkin()},
                            {"turn", table ? table->transform().LocalEulerAngles().y : 0.0f}};
    });
}

}  // namespace ff

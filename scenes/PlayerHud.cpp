// The farmer's heads-up controls: the joystick, the tool bar, the sword bar
// with its skill locks, the placement cancel, the two trays and the death screen.
#include "scenes/PlayerHud.h"

#include <functional>
#include <utility>

#include "common/Ads.h"
#include "common/Tags.h"
#include "engine/render/Camera.h"
#include "player/ButtonController.h"
#include "player/CameraFollow.h"
#include "player/Clamper.h"
#include "player/DeathScript.h"
#include "scenes/SaveSystem.h"
#include "scenes/SceneKit.h"

namespace ff {

namespace {

// Every place below is in the canvas's safe area (SafeAreaOf), except the
// trays, which slide in from beyond the screen's edges.
//
// The right column, under the backpack and the scene-change button: the tool
// bar's toggle, the five tools and the placement cancel.
constexpr float kToolsTop = 172.0f;
constexpr float kToolStep = 64.0f;
constexpr glm::vec2 kToolSize{120.0f, 56.0f};
// The sword bar about the right thumb: the slash in the corner, the dash to its
// left, the spin between them on the diagonal, clear of the right column.
constexpr float kSlashSize = 120.0f;
constexpr float kSkillSize = 100.0f;
constexpr float kSpinSize = 96.0f;
// A tray's tab stands this far from its panel, so a closed tray's tab is still
// clear of the screen's margin on the tallest upright phone (9:22).
constexpr float kTabGap = 36.0f;
constexpr glm::vec2 kTabSize{72.0f, UiStyle::kLeastTouch};
UiPlace ToolPlace(int row) {
    return TopRight(0, kToolsTop + kToolStep * static_cast<float>(row), kToolSize.x, kToolSize.y);
}

engine::ObjectHandle Hidden(engine::Button& button) {
    button.gameObject().SetActive(false);
    return button.gameObject().Handle();
}

engine::GameObject& SkillLock(engine::World& world, engine::Button& skill, const char* name) {
    // Catches the tap while the skill cools down.
    engine::GameObject& lock =
        MakePanel(world, skill.gameObject(), name, Fill(), UiStyle::kSkillLock, UiStyle::kButtonCorner)
            .gameObject();
    lock.SetActive(false);
    return lock;
}

engine::Ref<engine::Text> Counter(engine::World& world, engine::GameObject& lock) {
    return &MakeLabel(world, lock, "Sayac", "", Fill(), UiStyle::kCooldownFont, UiStyle::kNumber);
}

// The tool column at the right edge: its toggles, the five tools and the placement cancel.
void MakeToolButtons(engine::World& world, engine::GameObject& canvas, ButtonController& b) {
    b.ToolsAc = MakeButton(world, canvas, "ToolsAc", "Tools", ToolPlace(0), [&b] { b.ToolsAcc(); })
                    .gameObject()
                    .Handle();
    b.ToolsKapa =
        Hidden(MakeButton(world, canvas, "ToolsKapa", "Close", ToolPlace(0), [&b] { b.ToolsKapaa(); }));
    b.Hoe = Hidden(MakeButton(world, canvas, "Hoe", "Hoe", ToolPlace(1), [&b] { b.HoePickle(); }));
    b.Axe = Hidden(MakeButton(world, canvas, "Axe", "Axe", ToolPlace(2), [&b] { b.AxePickle(); }));
    b.Orak = Hidden(MakeButton(world, canvas, "Orak", "Sickle", ToolPlace(3), [&b] { b.OrakPickle(); }));
    engine::Button& sword =
        MakeButton(world, canvas, "Sword", "Sword", ToolPlace(4), [&b] { b.SwordPickle(); });
    b.swordImage = sword.gameObject().GetComponentInChildren<engine::Text>(true);
    b.Sword = Hidden(sword);
    b.Mallet =
        Hidden(MakeButton(world, canvas, "Mallet", "Mallet", ToolPlace(5), [&b] { b.MalletPickle(); }));
    b.Cancel =
        Hidden(MakeButton(world, canvas, "Cancel", "Cancel", ToolPlace(0), [&b] { b.CancelButton(); }));
}

// The sword bar, in reach of the right thumb: the slash in the corner, the dash beside it and the spin
// between them.
void MakeAttackButtons(engine::World& world, engine::GameObject& area, ButtonController& b) {
    engine::Button& slash = MakeButton(world, area, "Attack1", "Slash",
                                       BottomRight(0, 0, kSlashSize, kSlashSize), [&b] { b.Attack1(); });
    engine::Button& dash =
        MakeButton(world, area, "Attack2", "Dash", BottomRight(kSlashSize + 16, 0, kSkillSize, kSkillSize),
                   [&b] { b.Attack2(); });
    engine::Button& spin = MakeButton(world, area, "Attack3", "Spin",
                                      BottomRight(kToolSize.x + 8, kSkillSize + 16, kSpinSize, kSpinSize),
                                      [&b] { b.Attack3(); });
    engine::GameObject& lock1 = SkillLock(world, dash, "SkillLocked1");
    engine::GameObject& lock2 = SkillLock(world, spin, "SkillLocked2");
    b.SkillLocked1 = lock1.Handle();
    b.SkillLocked2 = lock2.Handle();
    b.Sayac1 = Counter(world, lock1);
    b.Sayac2 = Counter(world, lock2);
    b.Attacks = {Hidden(slash), Hidden(dash), Hidden(spin)};
}

// A death screen panel over the whole screen, waiting off to the left until the screen slides it in.
engine::GameObject& SlidingPanel(engine::World& world, engine::GameObject& screen, const char* name,
                                 glm::vec4 color) {
    UiPlace place = Fill();
    place.offset.x = DeathScript::kHiddenX;
    return MakePanel(world, screen, name, place, color).gameObject();
}

// The camera controls sit in a row in the bottom tray; on an upright screen
// the tray stands between the joystick and the sword bar and holds them in a column.
void MakeCameraButtons(engine::World& world, engine::GameObject& tray) {
    auto withCamera = [](auto action) {
        return [action] {
            if (engine::Camera* camera = engine::Camera::Main()) action(camera->gameObject());
        };
    };
    const glm::vec2 row{96.0f, 56.0f}, column{84.0f, 56.0f};
    auto place = [&](engine::Button& button, int i) {
        float k = static_cast<float>(i - 1);
        PlaceByShape(button.gameObject(), Centre(110 * k, 0, row.x, row.y),
                     Centre(0, 70 * k, column.x, column.y));
    };
    place(MakeButton(world, tray, "Aci", "View", {}, withCamera([](engine::GameObject& c) {
                         if (auto* follow = c.GetComponent<CameraFollow>()) follow->aciDegistir();
                     })),
          0);
    place(MakeButton(world, tray, "ZoomIn", "+", {}, withCamera([](engine::GameObject& c) {
                         if (auto* zoom = c.GetComponent<Clamper>()) zoom->CameraFov(true);
                     })),
          1);
    place(MakeButton(world, tray, "ZoomOut", "-", {}, withCamera([](engine::GameObject& c) {
                         if (auto* zoom = c.GetComponent<Clamper>()) zoom->CameraFov(false);
                     })),
          2);
}

// A tray: a panel that waits just past a screen edge and slides in, with its
// toggle (an arrow on a tab) outside the panel, on the side that faces the
// screen's middle, so it stays on screen when the tray is away. What the tray
// holds is hidden while the tray is wholly out of sight.
struct Tray {
    engine::GameObject* panel;
    engine::GameObject* arrow;
};

Tray MakeTray(engine::World& world, engine::GameObject& canvas, const char* name, const char* toggle,
              const char* arrowName, bool fromBottom, glm::vec2 size, glm::vec2 uprightSize,
              std::function<void()> onToggle) {
    auto placeOf = [&](glm::vec2 s) { return fromBottom ? Below(0, s.x, s.y) : Above(0, s.x, s.y); };
    engine::GameObject& panel =
        MakePanel(world, canvas, name, placeOf(size), UiStyle::kTray, UiStyle::kTrayCorner).gameObject();
    PlaceByShape(panel, placeOf(size), placeOf(uprightSize), true);
    UiPlace tabPlace =
        fromBottom ? Above(kTabGap, kTabSize.x, kTabSize.y) : Below(kTabGap, kTabSize.x, kTabSize.y);
    engine::Button& tab = MakeButton(world, panel, toggle, "", tabPlace, std::move(onToggle));
    engine::Image& arrow = MakeArrow(world, tab.gameObject(), arrowName, Centre(0, 0, 26, 18));
    panel.AddComponent<OutOfSightHider>();
    return {&panel, &arrow.gameObject()};
}

// Everything in the tray but its tab.
void HideWithTray(Tray& tray) {
    auto* hider = tray.panel->GetComponent<OutOfSightHider>();
    engine::GameObject* tab =
        tray.arrow->transform().Parent() ? &tray.arrow->transform().Parent()->gameObject() : nullptr;
    for (engine::Transform* child : tray.panel->transform().Children())
        if (&child->gameObject() != tab) hider->contents.push_back(child->gameObject().Handle());
}

}  // namespace

engine::Joystick& MakeHudJoystick(engine::World& world, engine::GameObject& canvas) {
    // Under the left thumb.
    return MakeJoystick(world, SafeAreaOf(world, canvas), "Joystick", BottomLeft(8, 8, 240, 240));
}

ButtonController& MakeButtonBars(engine::World& world, engine::GameObject& canvas,
                                 const std::string& townButton) {
    auto& b = canvas.AddComponent<ButtonController>();
    canvas.SetTag(kTagButonlar);
    if (engine::GameObject* town = canvas.FindChild(townButton)) b.Town = town->Handle();
    if (engine::GameObject* backpack = canvas.FindChild("InventoryButton")) b.Inventory = backpack->Handle();
    engine::GameObject& area = SafeAreaOf(world, canvas);
    MakeToolButtons(world, area, b);
    MakeAttackButtons(world, area, b);
    return b;
}

// The death screen has a canvas of its own above the heads-up controls, so
// nothing else shows through it or takes a tap while the farmer is dead. Its
// content stands about the middle of the screen.
engine::GameObject& MakeDeathScreen(engine::World& world) {
    engine::GameObject& canvas = MakeScreenCanvas(world, kDeathCanvas, 10);
    // Invisible, but it takes every tap from the moment the screen shows, while the panels still slide in.
    engine::GameObject& screen =
        MakePanel(world, canvas, "DeathEkrani", Fill(), UiStyle::kClear).gameObject();
    auto& death = screen.AddComponent<DeathScript>();
    death.SiyahArka = SlidingPanel(world, screen, "SiyahArka", UiStyle::kDeathBackdrop).Handle();
    engine::GameObject& back = SlidingPanel(world, screen, "Arka", UiStyle::kDeathPanel);
    death.Arka = back.Handle();
    MakeLabel(world, back, "Title", "You died", Centre(0, -140, 640, LineHeight(UiStyle::kHeadingFont)),
              UiStyle::kHeadingFont);
    death.Sayac =
        &MakeLabel(world, back, "Sayac", "", Centre(0, -30, 640, LineHeight(UiStyle::kCountdownFont)),
                   UiStyle::kCountdownFont);
    engine::Button& free = MakeButton(world, back, "Respawn", "Respawn", Centre(-160, 110, 220, 72),
                                      [&death] { death.Respawn(); });
    // The ads manager shows it once it has an ad to offer; a scene without one never does.
    MakeButton(world, back, kRespawnAdButton, "Watch ad: full health", Centre(120, 110, 300, 72),
               [] {
                   if (AdsFace* ads = AdsFace::instance) ads->ShowRewardedAd2();
               })
        .gameObject()
        .SetActive(false);
    death.BlockingButon = MakePanel(world, free.gameObject(), "BlockingButon", Fill(), UiStyle::kBlocked,
                                    UiStyle::kButtonCorner)
                              .gameObject()
                              .Handle();
    death.RemainingTime = 10;
    screen.SetActive(false);
    return screen;
}

// The bottom tray (camera controls) starts open; the top tray (leaving the
// game) starts closed. Open, an arrow points the way the tray goes away.
void MakeTrays(engine::World& world, engine::GameObject& canvas, ButtonController& b) {
    Tray bottom = MakeTray(world, canvas, "TrayItself", "TrayButton", "trayImage", true, {360.0f, 100.0f},
                           {100.0f, 220.0f}, [&b] { b.TrayOnOff(); });
    SetOffset(bottom.panel->Handle(), {0.0f, ButtonController::kTrayOpenY});
    bottom.arrow->transform().SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
    MakeCameraButtons(world, *bottom.panel);
    HideWithTray(bottom);
    b.TrayItself = bottom.panel->Handle();
    b.trayImage = bottom.arrow->Handle();

    Tray top = MakeTray(world, canvas, "TrayItself2", "TrayButton2", "trayImage2", false, {220.0f, 100.0f},
                        {220.0f, 100.0f}, [&b] { b.TrayOnOff2(); });
    top.arrow->transform().SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
    MakeButton(world, *top.panel, "Quit", "Save and quit", Centre(0, 0, 196, 56), [] {
        if (SaveSystem* saves = SaveSystem::instance) saves->QuitGame();
    });
    HideWithTray(top);
    b.TrayItself2 = top.panel->Handle();
    b.trayImage2 = top.arrow->Handle();
}

}  // namespace ff

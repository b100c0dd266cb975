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

constexpr float kToolsRight = 40.0f;  // the tool column, in from the screen's right edge
constexpr float kToolsTop = 202.0f;   // under the scene-change button
constexpr float kToolStep = 70.0f;
constexpr glm::vec2 kToolSize{120.0f, 56.0f};
constexpr float kSkillSize = 110.0f;
constexpr float kBottomTrayOpen = 250.0f;  // the bottom tray's offset while open, as its toggle slides it

UiPlace ToolPlace(int row) {
    return TopRight(kToolsRight, kToolsTop + kToolStep * static_cast<float>(row), kToolSize.x, kToolSize.y);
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

// The sword bar, in reach of the right thumb: the slash, the dash beside it and the spin over it.
void MakeAttackButtons(engine::World& world, engine::GameObject& canvas, ButtonController& b) {
    const float side = kSkillSize;
    engine::Button& slash = MakeButton(world, canvas, "Attack1", "Slash", BottomRight(185, 45, side, side),
                                       [&b] { b.Attack1(); });
    engine::Button& dash =
        MakeButton(world, canvas, "Attack2", "Dash", BottomRight(305, 25, side, side), [&b] { b.Attack2(); });
    engine::Button& spin = MakeButton(world, canvas, "Attack3", "Spin", BottomRight(175, 165, side, side),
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

// The camera controls sit in a row in the bottom tray.
void MakeCameraButtons(engine::World& world, engine::GameObject& tray) {
    auto withCamera = [](auto action) {
        return [action] {
            if (engine::Camera* camera = engine::Camera::Main()) action(camera->gameObject());
        };
    };
    const glm::vec2 size{96.0f, 56.0f};
    MakeButton(world, tray, "Aci", "View", Centre(-110, 0, size.x, size.y),
               withCamera([](engine::GameObject& c) {
                   if (auto* follow = c.GetComponent<CameraFollow>()) follow->aciDegistir();
               }));
    MakeButton(world, tray, "ZoomIn", "+", Centre(0, 0, size.x, size.y),
               withCamera([](engine::GameObject& c) {
                   if (auto* zoom = c.GetComponent<Clamper>()) zoom->CameraFov(true);
               }));
    MakeButton(world, tray, "ZoomOut", "-", Centre(110, 0, size.x, size.y),
               withCamera([](engine::GameObject& c) {
                   if (auto* zoom = c.GetComponent<Clamper>()) zoom->CameraFov(false);
               }));
}

// A tray: a panel that waits just past a screen edge and slides in, with its
// toggle (an arrow on a tab) outside the panel, on the side that faces the
// screen's middle, so it stays on screen when the tray is away.
struct Tray {
    engine::GameObject* panel;
    engine::GameObject* arrow;
};

Tray MakeTray(engine::World& world, engine::GameObject& canvas, const char* name, const char* toggle,
              const char* arrowName, bool fromBottom, glm::vec2 size, std::function<void()> onToggle) {
    UiPlace place = fromBottom ? Below(0, size.x, size.y) : Above(0, size.x, size.y);
    engine::GameObject& panel =
        MakePanel(world, canvas, name, place, UiStyle::kTray, UiStyle::kTrayCorner).gameObject();
    UiPlace tabPlace = fromBottom ? Above(4, 72, 40) : Below(4, 72, 40);
    engine::Button& tab = MakeButton(world, panel, toggle, "", tabPlace, std::move(onToggle));
    engine::Image& arrow = MakeArrow(world, tab.gameObject(), arrowName, Centre(0, 0, 26, 18));
    return {&panel, &arrow.gameObject()};
}

}  // namespace

engine::Joystick& MakeHudJoystick(engine::World& world, engine::GameObject& canvas) {
    return MakeJoystick(world, canvas, "Joystick", BottomLeft(50, 50, 240, 240));  // under the left thumb
}

ButtonController& MakeButtonBars(engine::World& world, engine::GameObject& canvas,
                                 const std::string& townButton) {
    auto& b = canvas.AddComponent<ButtonController>();
    canvas.SetTag(kTagButonlar);
    if (engine::GameObject* town = canvas.FindChild(townButton)) b.Town = town->Handle();
    if (engine::GameObject* backpack = canvas.FindChild("InventoryButton")) b.Inventory = backpack->Handle();
    MakeToolButtons(world, canvas, b);
    MakeAttackButtons(world, canvas, b);
    return b;
}

// The death screen has a canvas of its own above the heads-up controls, so
// nothing else shows through it or takes a tap while the farmer is dead. Its
// content stands about the middle of the screen.
engine::GameObject& MakeDeathScreen(engine::World& world) {
    engine::GameObject& canvas = MakeScreenCanvas(world, "DeathCanvas", 10);
    // Invisible, but it takes every tap from the moment the screen shows, while the panels still slide in.
    engine::GameObject& screen =
        MakePanel(world, canvas, "DeathEkrani", Fill(), UiStyle::kClear).gameObject();
    auto& death = screen.AddComponent<DeathScript>();
    death.SiyahArka = SlidingPanel(world, screen, "SiyahArka", UiStyle::kDeathBackdrop).Handle();
    engine::GameObject& back = SlidingPanel(world, screen, "Arka", UiStyle::kDeathPanel);
    death.Arka = back.Handle();
    MakeLabel(world, back, "Title", "You died", Centre(0, -140, 900, LineHeight(UiStyle::kHeadingFont)),
              UiStyle::kHeadingFont);
    death.Sayac =
        &MakeLabel(world, back, "Sayac", "", Centre(0, -30, 900, LineHeight(UiStyle::kCountdownFont)),
                   UiStyle::kCountdownFont);
    engine::Button& free = MakeButton(world, back, "Respawn", "Respawn", Centre(-120, 110, 220, 72),
                                      [&death] { death.Respawn(); });
    MakeButton(world, back, "RespawnAD", "Watch ad: full health", Centre(160, 110, 300, 72), [&death] {
        // Without an ads layer in the scene the button keeps its promise at once.
        if (AdsFace* ads = AdsFace::instance)
            ads->ShowRewardedAd2();
        else
            death.RespawnAD();
    });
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
                           [&b] { b.TrayOnOff(); });
    SetOffset(bottom.panel->Handle(), {0.0f, kBottomTrayOpen});
    bottom.arrow->transform().SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
    MakeCameraButtons(world, *bottom.panel);
    b.TrayItself = bottom.panel->Handle();
    b.trayImage = bottom.arrow->Handle();

    Tray top = MakeTray(world, canvas, "TrayItself2", "TrayButton2", "trayImage2", false, {260.0f, 100.0f},
                        [&b] { b.TrayOnOff2(); });
    top.arrow->transform().SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
    MakeButton(world, *top.panel, "Quit", "Save and quit", Centre(0, 0, 220, 56), [] {
        if (SaveSystem* saves = SaveSystem::instance) saves->QuitGame();
    });
    b.TrayItself2 = top.panel->Handle();
    b.trayImage2 = top.arrow->Handle();
}

}  // namespace ff

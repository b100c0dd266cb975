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

engine::ObjectHandle Hidden(engine::Button& button) {
    button.gameObject().SetActive(false);
    return button.gameObject().Handle();
}

engine::Ref<engine::Text> Counter(engine::World& world, engine::GameObject& lock) {
    engine::GameObject& label = world.CreateObject("Sayac", &lock.transform());
    label.AddComponent<engine::RectTransform>().Fill();
    auto& text = label.AddComponent<engine::Text>();
    text.fontSize = 32.0f;
    return &text;
}

engine::GameObject& SkillLock(engine::World& world, engine::Button& skill, const char* name) {
    engine::GameObject& lock = world.CreateObject(name, &skill.gameObject().transform());
    lock.AddComponent<engine::RectTransform>().Fill();
    auto& cover = lock.AddComponent<engine::Image>();
    cover.color = {0.12f, 0.14f, 0.12f, 0.94f};  // the counter reads clean over the skill's caption
    cover.cornerRadius = 12.0f;
    cover.raycastTarget = true;  // catches the tap while the skill cools down
    lock.SetActive(false);
    return lock;
}

void MakeToolButtons(engine::World& world, engine::GameObject& canvas, ButtonController& b) {
    const glm::vec2 size{120.0f, 56.0f};
    b.ToolsAc = MakeButton(world, canvas, "ToolsAc", "Tools", {1180.0f, 230.0f}, size, [&b] { b.ToolsAcc(); })
                    .gameObject()
                    .Handle();
    b.ToolsKapa = Hidden(
        MakeButton(world, canvas, "ToolsKapa", "Close", {1180.0f, 230.0f}, size, [&b] { b.ToolsKapaa(); }));
    b.Hoe = Hidden(MakeButton(world, canvas, "Hoe", "Hoe", {1180.0f, 300.0f}, size, [&b] { b.HoePickle(); }));
    b.Axe = Hidden(MakeButton(world, canvas, "Axe", "Axe", {1180.0f, 370.0f}, size, [&b] { b.AxePickle(); }));
    b.Orak = Hidden(
        MakeButton(world, canvas, "Orak", "Sickle", {1180.0f, 440.0f}, size, [&b] { b.OrakPickle(); }));
    engine::Button& sword =
        MakeButton(world, canvas, "Sword", "Sword", {1180.0f, 510.0f}, size, [&b] { b.SwordPickle(); });
    b.swordImage = sword.gameObject().GetComponentInChildren<engine::Text>(true);
    b.Sword = Hidden(sword);
    b.Mallet = Hidden(
        MakeButton(world, canvas, "Mallet", "Mallet", {1180.0f, 580.0f}, size, [&b] { b.MalletPickle(); }));
    b.Cancel = Hidden(
        MakeButton(world, canvas, "Cancel", "Cancel", {1180.0f, 230.0f}, size, [&b] { b.CancelButton(); }));
}

void MakeAttackButtons(engine::World& world, engine::GameObject& canvas, ButtonController& b) {
    const glm::vec2 size{110.0f, 110.0f};
    engine::Button& slash =
        MakeButton(world, canvas, "Attack1", "Slash", {1040.0f, 620.0f}, size, [&b] { b.Attack1(); });
    engine::Button& dash =
        MakeButton(world, canvas, "Attack2", "Dash", {920.0f, 640.0f}, size, [&b] { b.Attack2(); });
    engine::Button& spin =
        MakeButton(world, canvas, "Attack3", "Spin", {1050.0f, 500.0f}, size, [&b] { b.Attack3(); });
    engine::GameObject& lock1 = SkillLock(world, dash, "SkillLocked1");
    engine::GameObject& lock2 = SkillLock(world, spin, "SkillLocked2");
    b.SkillLocked1 = lock1.Handle();
    b.SkillLocked2 = lock2.Handle();
    b.Sayac1 = Counter(world, lock1);
    b.Sayac2 = Counter(world, lock2);
    b.Attacks = {Hidden(slash), Hidden(dash), Hidden(spin)};
}

engine::GameObject& Panel(engine::World& world, engine::GameObject& parent, const char* name,
                          glm::vec4 color) {
    engine::GameObject& panel = world.CreateObject(name, &parent.transform());
    auto& rect = panel.AddComponent<engine::RectTransform>();
    rect.Fill();
    rect.anchoredPosition.x = -2700.0f;
    auto& image = panel.AddComponent<engine::Image>();
    image.color = color;
    return panel;
}

// The camera controls sit in the bottom tray.
void MakeCameraButtons(engine::World& world, engine::GameObject& tray) {
    auto withCamera = [](auto action) {
        return [action] {
            if (engine::Camera* camera = engine::Camera::Main()) action(camera->gameObject());
        };
    };
    const glm::vec2 size{96.0f, 56.0f};
    MakeButton(world, tray, "Aci", "View", {70.0f, 50.0f}, size, withCamera([](engine::GameObject& c) {
                   if (auto* follow = c.GetComponent<CameraFollow>()) follow->aciDegistir();
               }));
    MakeButton(world, tray, "ZoomIn", "+", {180.0f, 50.0f}, size, withCamera([](engine::GameObject& c) {
                   if (auto* zoom = c.GetComponent<Clamper>()) zoom->CameraFov(true);
               }));
    MakeButton(world, tray, "ZoomOut", "-", {290.0f, 50.0f}, size, withCamera([](engine::GameObject& c) {
                   if (auto* zoom = c.GetComponent<Clamper>()) zoom->CameraFov(false);
               }));
}

// A tray: a panel that slides in from a screen edge, with its toggle (an arrow
// on a tab) outside the panel so it stays on screen when the tray is away.
struct Tray {
    engine::GameObject* panel;
    engine::GameObject* arrow;
};

Tray MakeTray(engine::World& world, engine::GameObject& canvas, const char* name, const char* toggle,
              bool fromBottom, glm::vec2 size, std::function<void()> onToggle) {
    engine::GameObject& panel = world.CreateObject(name, &canvas.transform());
    auto& rect = panel.AddComponent<engine::RectTransform>();
    rect.anchorMin = rect.anchorMax = {0.5f, fromBottom ? 0.0f : 1.0f};
    rect.pivot = {0.5f, fromBottom ? 1.0f : 0.0f};  // the edge that faces the screen's middle
    rect.sizeDelta = size;
    auto& look = panel.AddComponent<engine::Image>();
    look.color = {0.12f, 0.16f, 0.1f, 0.55f};
    look.cornerRadius = 14.0f;
    float tabY = fromBottom ? -24.0f : size.y + 24.0f;
    engine::Button& tab =
        MakeButton(world, panel, toggle, "", {size.x * 0.5f, tabY}, {72.0f, 40.0f}, std::move(onToggle));
    engine::GameObject& arrow =
        world.CreateObject(fromBottom ? "trayImage" : "trayImage2", &tab.gameObject().transform());
    auto& arrowRect = arrow.AddComponent<engine::RectTransform>();
    arrowRect.sizeDelta = {26.0f, 18.0f};
    auto& head = arrow.AddComponent<engine::Image>();
    head.arrow = true;
    head.raycastTarget = false;
    return {&panel, &arrow};
}

}  // namespace

engine::Joystick& MakeJoystick(engine::World& world, engine::GameObject& canvas) {
    engine::GameObject& object = world.CreateObject("Joystick", &canvas.transform());
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.anchorMin = rect.anchorMax = {0.0f, 0.0f};
    rect.anchoredPosition = {170.0f, 170.0f};
    rect.sizeDelta = {240.0f, 240.0f};
    auto& pad = object.AddComponent<engine::Image>();
    pad.color = {1.0f, 1.0f, 1.0f, 0.25f};
    pad.cornerRadius = 120.0f;
    engine::GameObject& knob = world.CreateObject("Handle", &object.transform());
    auto& knobRect = knob.AddComponent<engine::RectTransform>();
    knobRect.sizeDelta = {96.0f, 96.0f};
    auto& knobImage = knob.AddComponent<engine::Image>();
    knobImage.color = {1.0f, 1.0f, 1.0f, 0.6f};
    knobImage.cornerRadius = 48.0f;
    knobImage.raycastTarget = false;
    return object.AddComponent<engine::Joystick>();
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
// nothing else shows through it or takes a tap while the farmer is dead.
engine::GameObject& MakeDeathScreen(engine::World& world) {
    engine::GameObject& canvas = MakeScreenCanvas(world, "DeathCanvas");
    canvas.GetComponent<engine::Canvas>()->sortOrder = 10;
    engine::GameObject& screen = world.CreateObject("DeathEkrani", &canvas.transform());
    screen.AddComponent<engine::RectTransform>().Fill();
    // Invisible, but it takes every tap from the moment the screen shows, while the panels still slide in.
    screen.AddComponent<engine::Image>().color = glm::vec4(0.0f);
    auto& death = screen.AddComponent<DeathScript>();
    death.SiyahArka = Panel(world, screen, "SiyahArka", {0.0f, 0.0f, 0.0f, 0.85f}).Handle();
    engine::GameObject& back = Panel(world, screen, "Arka", {0.25f, 0.08f, 0.08f, 0.9f});
    death.Arka = back.Handle();
    MakeLabel(world, back, "Title", "You died", {640.0f, 220.0f}, 56.0f);
    death.Sayac = MakeLabel(world, back, "Sayac", "", {640.0f, 330.0f}, 72.0f).GetComponent<engine::Text>();
    engine::Button& free = MakeButton(world, back, "Respawn", "Respawn", {520.0f, 470.0f}, {220.0f, 72.0f},
                                      [&death] { death.Respawn(); });
    MakeButton(world, back, "RespawnAD", "Watch ad: full health", {800.0f, 470.0f}, {300.0f, 72.0f},
               [&death] {
                   // Without an ads layer in the scene the button keeps its promise at once.
                   if (AdsFace* ads = AdsFace::instance)
                       ads->ShowRewardedAd2();
                   else
                       death.RespawnAD();
               });
    engine::GameObject& block = world.CreateObject("BlockingButon", &free.gameObject().transform());
    block.AddComponent<engine::RectTransform>().Fill();
    auto& cover = block.AddComponent<engine::Image>();
    cover.color = {0.2f, 0.2f, 0.2f, 0.8f};
    cover.cornerRadius = 12.0f;
    death.BlockingButon = block.Handle();
    death.RemainingTime = 10;
    screen.SetActive(false);
    return screen;
}

// The bottom tray (camera controls) starts open; the top tray (leaving the
// game) starts closed. Open, an arrow points the way the tray goes away.
void MakeTrays(engine::World& world, engine::GameObject& canvas, ButtonController& b) {
    Tray bottom =
        MakeTray(world, canvas, "TrayItself", "TrayButton", true, {360.0f, 100.0f}, [&b] { b.TrayOnOff(); });
    bottom.panel->GetComponent<engine::RectTransform>()->anchoredPosition.y = 250.0f;
    bottom.arrow->transform().SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
    MakeCameraButtons(world, *bottom.panel);
    b.TrayItself = bottom.panel->Handle();
    b.trayImage = bottom.arrow->Handle();

    Tray top = MakeTray(world, canvas, "TrayItself2", "TrayButton2", false, {260.0f, 100.0f},
                        [&b] { b.TrayOnOff2(); });
    top.arrow->transform().SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
    MakeButton(world, *top.panel, "Quit", "Save and quit", {130.0f, 50.0f}, {220.0f, 56.0f}, [] {
        if (SaveSystem* saves = SaveSystem::instance) saves->QuitGame();
    });
    b.TrayItself2 = top.panel->Handle();
    b.trayImage2 = top.arrow->Handle();
}

}  // namespace ff

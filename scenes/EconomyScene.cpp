// Building the economy's managers, orb emitters and HUD, and its dump writers.
#include "scenes/EconomyScene.h"

#include <nlohmann/json.hpp>
#include <string>

#include "common/ShowSound.h"
#include "economy/CASH.h"
#include "economy/Envanter.h"
#include "economy/GOLD.h"
#include "economy/ItemDatabase.h"
#include "economy/OrbTarget.h"
#include "economy/ParticleController.h"
#include "economy/XP.h"
#include "engine/Engine.h"
#include "engine/runner/StateDump.h"

namespace ff {

namespace {

// ---- layout helpers ---------------------------------------------------------------

struct Place {
    glm::vec2 anchor{0.5f};
    glm::vec2 position{0.0f};
    glm::vec2 size{100.0f};
    glm::vec2 pivot{0.5f};
};

engine::GameObject& UiObject(engine::World& world, engine::GameObject& parent, const std::string& name,
                             const Place& place) {
    engine::GameObject& object = world.CreateObject(name, &parent.transform());
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.anchorMin = rect.anchorMax = place.anchor;
    rect.anchoredPosition = place.position;
    rect.sizeDelta = place.size;
    rect.pivot = place.pivot;
    return object;
}

// Stretches over the parent, `inset` pixels in from every edge.
engine::GameObject& Filling(engine::World& world, engine::GameObject& parent, const std::string& name,
                            float inset = 0.0f) {
    engine::GameObject& object = UiObject(world, parent, name, {});
    auto* rect = object.GetComponent<engine::RectTransform>();
    rect->Fill();
    rect->sizeDelta = glm::vec2(-2.0f * inset);
    return object;
}

engine::Image& Panel(engine::GameObject& object, glm::vec4 color, float corner, bool catchesPointer = false) {
    auto& image = object.AddComponent<engine::Image>();
    image.color = color;
    image.cornerRadius = corner;
    image.raycastTarget = catchesPointer;
    return image;
}

engine::Text& Label(engine::GameObject& object, float size,
                    engine::TextAlign align = engine::TextAlign::Center) {
    auto& text = object.AddComponent<engine::Text>();
    text.fontSize = size;
    text.align = align;
    return text;
}

// ---- the three bars ---------------------------------------------------------------

constexpr glm::vec4 kBarBack{0.08f, 0.08f, 0.1f, 0.8f};
constexpr float kBarHeight = 44.0f;

struct Bar {
    engine::GameObject* object;
    engine::Image* fill;  // nullptr for the cash bar
    engine::Text* amount;
};

struct BarLayout {
    const char* name;
    float width;
    float top;                   // its centre, in pixels below the screen's top edge
    const glm::vec4* fillColor;  // nullptr: no fill (cash has no maximum)
    const char* fillName;
    const char* amountName;
};

Bar MakeBar(engine::World& world, engine::GameObject& canvas, const BarLayout& layout) {
    Place place{
        {0.0f, 1.0f}, {24.0f + layout.width / 2.0f, -layout.top}, {layout.width, kBarHeight}, {0.5f, 0.5f}};
    engine::GameObject& bar = UiObject(world, canvas, layout.name, place);
    Panel(bar, kBarBack, kBarHeight / 3.0f);
    engine::Image* fill = nullptr;
    if (layout.fillColor)
        fill = &Panel(Filling(world, bar, layout.fillName, 4.0f), *layout.fillColor, kBarHeight / 4.0f);
    engine::Text& amount = Label(Filling(world, bar, layout.amountName), 22.0f);
    return {&bar, fill, &amount};
}

engine::GameObject& BarBadge(engine::World& world, engine::GameObject& bar, const std::string& name,
                             const std::string& picture) {
    engine::GameObject& badge = UiObject(world, bar, name, {{0.0f, 0.5f}, {0.0f, 0.0f}, {56.0f, 56.0f}});
    Panel(badge, picture.empty() ? glm::vec4(0.2f, 0.45f, 0.9f, 1.0f) : glm::vec4(1.0f), 28.0f).sprite =
        picture;
    return badge;
}

// ---- managers and their orbs -------------------------------------------------------

struct OrbLook {
    int maxParticles;
    glm::vec4 color;
};

engine::GameObject& MakeTarget(engine::World& world, const std::string& name, engine::GameObject& bar) {
    engine::GameObject& target = world.CreateObject(name);
    target.AddComponent<OrbTarget>().bar = bar.Handle();
    return target;
}

engine::ParticleEmitter& MakeEmitter(engine::World& world, const std::string& name, const OrbLook& look,
                                     int particleType, engine::GameObject& target) {
    engine::GameObject& object = world.CreateObject(name);
    auto& emitter = object.AddComponent<engine::ParticleEmitter>();
    emitter.maxParticles = look.maxParticles;
    emitter.lifetime = 6.0f;    // long enough to reach the bar from anywhere (a flight takes about 1 s)
    emitter.startSpeed = 0.6f;  // a slight spread, so a burst reads as many orbs; the flight outpaces it
    emitter.spread = 1.0f;
    emitter.startSize = 0.25f;
    emitter.startColor = look.color;
    auto& controller = object.AddComponent<ParticleController>();
    controller.target = target.Handle();
    controller.particleType = particleType;
    return emitter;
}

// The largest bursts: a machine emptying a full output (49 + 48 + ... orbs of
// experience), a sale of a whole stack of the dearest goods (hundreds of fives).
constexpr OrbLook kXpOrbs{4096, {0.45f, 0.75f, 1.0f, 1.0f}};
constexpr OrbLook kGoldOrbs{2048, {1.0f, 0.82f, 0.2f, 1.0f}};
constexpr OrbLook kGoldRemainderOrbs{64, {1.0f, 0.9f, 0.45f, 1.0f}};
constexpr OrbLook kCashOrbs{256, {0.35f, 0.95f, 0.55f, 1.0f}};

void BuildXP(engine::World& world, engine::GameObject& canvas) {
    constexpr glm::vec4 kFill{0.35f, 0.6f, 1.0f, 1.0f};
    Bar bar = MakeBar(world, canvas, {"XPBar", 300.0f, 42.0f, &kFill, "XPSlider", "LevelAmount"});
    engine::GameObject& badge = BarBadge(world, *bar.object, "LevelBadge", "");
    engine::Text& level = Label(Filling(world, badge, "Level"), 26.0f);
    engine::GameObject& target = MakeTarget(world, "XPTarget", *bar.object);
    XP& xp = world.CreateObject("XP").AddComponent<XP>();
    xp.XPBar = bar.object->Handle();
    xp.XPSlider = bar.fill;
    xp.LevelAmount = bar.amount;
    xp.Level = &level;
    xp.xpParticles = &MakeEmitter(world, "xpParticles", kXpOrbs, 0, target);
}

void BuildGold(engine::World& world, engine::GameObject& canvas) {
    constexpr glm::vec4 kFill{0.95f, 0.75f, 0.15f, 1.0f};
    Bar bar = MakeBar(world, canvas, {"GOLDBar", 300.0f, 96.0f, &kFill, "GOLDSlider", "GoldAmount"});
    BarBadge(world, *bar.object, "GoldIcon", "hud_gold");
    engine::GameObject& target = MakeTarget(world, "GOLDTarget", *bar.object);
    GOLD& gold = world.CreateObject("GOLD").AddComponent<GOLD>();
    gold.GOLDBar = bar.object->Handle();
    gold.GOLDSlider = bar.fill;
    gold.GoldAmount = bar.amount;
    gold.currentGOLD = kStartingGold;
    gold.GOLDParticles = &MakeEmitter(world, "GOLDParticles", kGoldOrbs, 1, target);
    gold.GOLDParticles2 = &MakeEmitter(world, "GOLDParticles2", kGoldRemainderOrbs, 2, target);
}

void BuildCash(engine::World& world, engine::GameObject& canvas) {
    Bar bar = MakeBar(world, canvas, {"CASHBar", 200.0f, 150.0f, nullptr, "", "CashAmount"});
    BarBadge(world, *bar.object, "CashIcon", "hud_cash");
    engine::GameObject& target = MakeTarget(world, "CASHTarget", *bar.object);
    CASH& cash = world.CreateObject("CASH").AddComponent<CASH>();
    cash.CASHBar = bar.object->Handle();
    cash.CashAmount = bar.amount;
    cash.CASHParticles = &MakeEmitter(world, "CASHParticles", kCashOrbs, 3, target);
}

// ---- the backpack -----------------------------------------------------------------

constexpr int kColumns = 5;
constexpr float kCell = 96.0f, kGap = 12.0f, kPadding = 24.0f, kHeader = 56.0f;

void AddSlotButton(engine::World& world, engine::GameObject& screen, Envanter& envanter, int i) {
    glm::vec2 at{kPadding + static_cast<float>(i % kColumns) * (kCell + kGap),
                 -kHeader - static_cast<float>(i / kColumns) * (kCell + kGap)};
    engine::GameObject& slot =
        UiObject(world, screen, "Slot" + std::to_string(i), {{0.0f, 1.0f}, at, {kCell, kCell}, {0.0f, 1.0f}});
    Panel(slot, {0.93f, 0.86f, 0.7f, 1.0f}, 12.0f, true);
    slot.AddComponent<engine::Button>().onClick = [i] {
        if (Envanter::Instance) Envanter::Instance->itemSec(i);
    };
    engine::Image& icon = Panel(Filling(world, slot, "Icon", 10.0f), glm::vec4(1.0f), 0.0f);
    icon.sprite = envanter.Bos;
    engine::GameObject& count =
        UiObject(world, slot, "Count", {{1.0f, 0.0f}, {-6.0f, 4.0f}, {64.0f, 28.0f}, {1.0f, 0.0f}});
    Label(count, 20.0f, engine::TextAlign::Right);
    envanter.Butonlar.push_back(slot.Handle());
    envanter.ButonlarImages.push_back(&icon);
}

engine::GameObject& BuildInventoryScreen(engine::World& world, engine::GameObject& canvas,
                                         Envanter& envanter) {
    float side = 2.0f * kPadding + kColumns * kCell + (kColumns - 1) * kGap;
    engine::GameObject& screen = UiObject(world, canvas, "EnvanterEkrani",
                                          {{0.5f, 0.5f}, {0.0f, 0.0f}, {side, side + kHeader - kPadding}});
    Panel(screen, {0.2f, 0.14f, 0.09f, 0.95f}, 20.0f, true);
    for (int i = 0; i < kSlotCount; ++i) AddSlotButton(world, screen, envanter, i);
    engine::GameObject& close = UiObject(world, screen, "EnvanterKapat",
                                         {{1.0f, 1.0f}, {-8.0f, -8.0f}, {44.0f, 44.0f}, {1.0f, 1.0f}});
    Panel(close, glm::vec4(1.0f), 22.0f, true).sprite = "hud_close";
    engine::ObjectHandle handle = screen.Handle();
    close.AddComponent<engine::Button>().onClick = [handle] {
        if (engine::GameObject* s = handle.Get()) s->SetActive(false);
    };
    auto& sound = screen.AddComponent<ShowSound>();
    sound.ac = engine::Engine::Get().audio.Clip("Ac");
    sound.kapa = engine::Engine::Get().audio.Clip("Kapa");
    screen.SetActive(false);
    return screen;
}

void BuildInventoryButton(engine::World& world, engine::GameObject& canvas, engine::ObjectHandle screen) {
    engine::GameObject& button =
        UiObject(world, canvas, "InventoryButton", {{1.0f, 1.0f}, {-64.0f, -64.0f}, {88.0f, 88.0f}});
    Panel(button, glm::vec4(1.0f), 18.0f, true).sprite = "hud_backpack";
    button.AddComponent<engine::Button>().onClick = [screen] {
        engine::GameObject* s = screen.Get();
        if (!s) return;
        if (Envanter::Instance) Envanter::Instance->EnvanterYenile();  // placing and storing skip the buttons
        s->SetActive(true);
    };
}

void BuildBackpack(engine::World& world, engine::GameObject& canvas, const ItemDatabase& database,
                   engine::GameObject* player) {
    engine::GameObject& holder = player ? *player : world.CreateObject("Envanter");
    Envanter& envanter = holder.AddComponent<Envanter>();
    envanter.Bos = kEmptySlotPicture;
    envanter.test1 = database.ByCode(9);   // wheat seeds
    envanter.test2 = database.ByCode(19);  // wheat
    engine::GameObject& screen = BuildInventoryScreen(world, canvas, envanter);
    envanter.EnvanterEkrani = screen.Handle();
    BuildInventoryButton(world, canvas, screen.Handle());
}

// ---- dump -------------------------------------------------------------------------

void DumpEnvanter(nlohmann::json& root) {
    Envanter* envanter = Envanter::Instance;
    if (!envanter || !envanter->inventory) return;
    nlohmann::json slots = nlohmann::json::array();
    for (const Slot& slot : envanter->inventory->Slots)
        slots.push_back({{"code", slot.item ? slot.item->ItemKodu : kEmptySlotCode},
                         {"ItemCount", slot.ItemCount},
                         {"isFull", slot.isFull},
                         {"Level", slot.Level}});
    root["Envanter"] = {
        {"slots", slots}, {"secilenItem", Envanter::secilenItem}, {"TohumSelected", Envanter::TohumSelected}};
}

}  // namespace

void BuildEconomy(engine::World& world, engine::GameObject& canvas, const ItemDatabase& database,
                  engine::GameObject* player) {
    world.BeginCreation();
    BuildXP(world, canvas);
    BuildGold(world, canvas);
    BuildCash(world, canvas);
    BuildBackpack(world, canvas, database, player);
    world.EndCreation();
}

void RegisterEconomyDump() {
    engine::StateDump::Register("Envanter", DumpEnvanter);
    engine::StateDump::Register("GOLD", [](nlohmann::json& root) {
        if (GOLD* gold = GOLD::instance)
            root["GOLD"] = {{"currentGOLD", gold->currentGOLD}, {"MaxGOLD", gold->MaxGOLD}};
    });
    engine::StateDump::Register("XP", [](nlohmann::json& root) {
        if (XP* xp = XP::instance)
            root["XP"] = {
                {"currentXP", xp->currentXP}, {"MaxXP", xp->MaxXP}, {"currentLevel", xp->currentLevel}};
    });
    engine::StateDump::Register("CASH", [](nlohmann::json& root) {
        if (CASH* cash = CASH::instance) root["CASH"] = {{"currentCASH", cash->currentCASH}};
    });
}

}  // namespace ff

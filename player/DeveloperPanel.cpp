// The developer panel: its layout at the top centre of the screen, clear of the
// currency bars (top left), the town and tool buttons (right) and the camera
// buttons and joystick (left), and its toggles.
#include "player/DeveloperPanel.h"

#include <charconv>

#include "common/UiKit.h"
#include "engine/Engine.h"
#include "engine/core/Time.h"

namespace ff {

namespace {

constexpr glm::vec2 kPanelCenter{640.0f, 118.0f};  // reference pixels from the top left
constexpr glm::vec2 kPanelSize{484.0f, 204.0f};    // reference pixels
constexpr glm::vec4 kPanelColor{0.1f, 0.13f, 0.09f, 0.85f};
// Reference pixels from the top left, like the panel's centre: over the camera buttons.
constexpr glm::vec2 kDevButtonCenter{60.0f, 224.0f};
constexpr float kRowHeight = 52.0f;      // reference pixels
constexpr std::size_t kFieldLimit = 12;  // code points: plenty for a number

engine::GameObject& MakePanel(engine::World& world, engine::GameObject& canvas) {
    engine::GameObject& panel = world.CreateObject("DeveloperPanel", &canvas.transform());
    auto& rect = panel.AddComponent<engine::RectTransform>();
    rect.anchorMin = rect.anchorMax = {0.0f, 1.0f};
    rect.anchoredPosition = {kPanelCenter.x, -kPanelCenter.y};
    rect.sizeDelta = kPanelSize;
    auto& background = panel.AddComponent<engine::Image>();
    background.color = kPanelColor;
    background.cornerRadius = 16.0f;
    engine::GameObject& title =
        MakeLabel(world, panel, "DeveloperTitle", "Developer", {kPanelSize.x * 0.5f, 34.0f}, 26.0f);
    title.GetComponent<engine::RectTransform>()->sizeDelta.x = kPanelSize.x;
    return panel;
}

// One row: the caption, the field, and its Set button; positions inside the panel.
engine::InputField& MakeRow(engine::World& world, engine::GameObject& panel, float y, const char* caption,
                            const char* field, const char* button, std::function<void()> set) {
    engine::GameObject& label =
        MakeLabel(world, panel, std::string(field) + "Label", caption, {105.0f, y}, 24.0f);
    label.GetComponent<engine::RectTransform>()->sizeDelta.x = 170.0f;
    label.GetComponent<engine::Text>()->align = engine::TextAlign::Right;
    engine::InputField& input = MakeInputField(world, panel, field, "", {290.0f, y}, {160.0f, kRowHeight});
    input.characterLimit = kFieldLimit;
    MakeButton(world, panel, button, "Set", {421.0f, y}, {86.0f, kRowHeight}, std::move(set));
    return input;
}

}  // namespace

std::string TuningText(float value) {
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

void DeveloperPanel::Update() {
    if (engine::Engine::Get().input.GetKeyDown(kToggleKey)) Toggle();
}

void DeveloperPanel::Toggle() {
    engine::GameObject* shown = panel.Get();
    if (!shown) return;
    bool open = !shown->ActiveSelf();
    if (open) ShowCurrentValues();
    shown->SetActive(open);
}

void DeveloperPanel::ShowCurrentValues() {
    PlayerController* pc = controller.Get();
    if (!pc) return;
    if (engine::InputField* speed = pc->inputField.Get()) speed->SetText(TuningText(pc->OyuncuHizi));
    if (engine::InputField* gameSpeed = pc->input2.Get())
        gameSpeed->SetText(TuningText(engine::Time::TimeScale()));
}

void BuildDeveloperPanel(engine::World& world, engine::GameObject& canvas, PlayerController& controller) {
    engine::Ref<PlayerController> pc(&controller);
    engine::GameObject& panel = MakePanel(world, canvas);
    controller.inputField = &MakeRow(world, panel, 96.0f, "Speed", "inputField", "UpdateVariable", [pc] {
        if (pc) pc->UpdateVariable();
    });
    controller.input2 = &MakeRow(world, panel, 164.0f, "Game speed", "input2", "UpdateVariable2", [pc] {
        if (pc) pc->UpdateVariable2();
    });
    auto& toggles = canvas.AddComponent<DeveloperPanel>();
    toggles.panel = panel.Handle();
    toggles.controller = pc;
    toggles.ShowCurrentValues();
    panel.SetActive(false);
    if (engine::Engine::Get().preferences.GetInt(DeveloperPanel::kPreference) == 1)
        MakeButton(world, canvas, "DevPanel", "Dev", kDevButtonCenter, {96.0f, 48.0f},
                   [&toggles] { toggles.Toggle(); });
}

}  // namespace ff

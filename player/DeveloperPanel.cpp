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

constexpr glm::vec2 kPanelSize{484.0f, 204.0f};  // canvas pixels
constexpr float kRowHeight = 52.0f;              // canvas pixels
constexpr float kFirstRowTop = 70.0f;            // canvas pixels below the panel's top: under the title
constexpr float kSecondRowTop = 138.0f;
constexpr float kResetRowTop = 206.0f;
constexpr std::size_t kFieldLimit = 12;  // code points: plenty for a number

engine::GameObject& MakeTuningPanel(engine::World& world, engine::GameObject& canvas, bool withReset) {
    const float height = kPanelSize.y + (withReset ? kResetRowTop - kSecondRowTop : 0.0f);
    engine::GameObject& panel = MakePanel(world, canvas, "DeveloperPanel", Top(0, 16, kPanelSize.x, height),
                                          UiStyle::kDeveloperPanel, UiStyle::kDeveloperPanelCorner)
                                    .gameObject();
    MakeLabel(world, panel, "DeveloperTitle", "Developer", Top(0, 14, kPanelSize.x, 40),
              UiStyle::kCaptionFont);
    return panel;
}

// One row, `top` pixels below the panel's top edge: the caption, the field, and its Set button.
engine::InputField& MakeRow(engine::World& world, engine::GameObject& panel, float top, const char* caption,
                            const char* field, const char* button, std::function<void()> set) {
    MakeLabel(world, panel, std::string(field) + "Label", caption, TopLeft(20, top, 170, kRowHeight),
              UiStyle::kLabelFont)
        .align = engine::TextAlign::Right;
    engine::InputField& input = MakeInputField(world, panel, field, "", TopLeft(210, top, 160, kRowHeight));
    input.characterLimit = kFieldLimit;
    MakeButton(world, panel, button, "Set", TopLeft(378, top, 86, kRowHeight), std::move(set));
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

void BuildDeveloperPanel(engine::World& world, engine::GameObject& canvas, PlayerController& controller,
                         std::function<void()> resetProgress) {
    engine::Ref<PlayerController> pc(&controller);
    engine::GameObject& panel = MakeTuningPanel(world, canvas, static_cast<bool>(resetProgress));
    controller.inputField =
        &MakeRow(world, panel, kFirstRowTop, "Speed", "inputField", "UpdateVariable", [pc] {
            if (pc) pc->UpdateVariable();
        });
    controller.input2 =
        &MakeRow(world, panel, kSecondRowTop, "Game speed", "input2", "UpdateVariable2", [pc] {
            if (pc) pc->UpdateVariable2();
        });
    if (resetProgress)
        MakeButton(world, panel, "Sifirla", "Reset level and gold", Top(0, kResetRowTop, 444, kRowHeight),
                   std::move(resetProgress));
    auto& toggles = canvas.AddComponent<DeveloperPanel>();
    toggles.panel = panel.Handle();
    toggles.controller = pc;
    toggles.ShowCurrentValues();
    panel.SetActive(false);
    if (engine::Engine::Get().preferences.GetInt(DeveloperPanel::kPreference) == 1)
        MakeButton(world, canvas, "DevPanel", "Dev", TopLeft(12, 200, 96, 48),  // under the currency bars
                   [&toggles] { toggles.Toggle(); });
}

}  // namespace ff

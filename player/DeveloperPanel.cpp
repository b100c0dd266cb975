// The developer panel: its layout in the left column of the safe area, under
// the currency bars and over the joystick, clear of the trays' tabs in the
// middle and the tool column at the right, and its toggles.
#include "player/DeveloperPanel.h"


#include "common/UiKit.h"
#include "engine/Engine.h"
#include "engine/core/NumberText.h"
#include "engine/core/Time.h"

namespace ff {

namespace {

// Narrow enough to leave the bottom tray's tab clear on a 4:3 screen.
constexpr glm::vec2 kPanelSize{410.0f, 170.0f};
constexpr float kRowHeight = 48.0f;
constexpr float kFirstRowTop = 52.0f;  // below the title
constexpr float kSecondRowTop = 110.0f;
// Landscape, the panel opens under the currency bars, and its "Dev" button
// sits beside the cash bar; upright, there is room for the button under the
// bars and the panel under it.
constexpr float kPanelTop = 256.0f, kUprightPanelTop = 316.0f;
constexpr std::size_t kFieldLimit = 12;  // code points: plenty for a number

engine::GameObject& MakeTuningPanel(engine::World& world, engine::GameObject& canvas, bool withReset) {
    UiPlace place = TopLeft(0, kPanelTop, kPanelSize.x, kPanelSize.y);
    engine::GameObject& panel = MakePanel(world, SafeAreaOf(world, canvas), "DeveloperPanel", place,
                                          UiStyle::kDeveloperPanel, UiStyle::kDeveloperPanelCorner)
                                    .gameObject();
    PlaceByShape(panel, place, TopLeft(0, kUprightPanelTop, kPanelSize.x, kPanelSize.y));
    // With the reset, the title moves left to leave the title row's right end to its button.
    MakeLabel(world, panel, "DeveloperTitle", "Developer",
              withReset ? TopLeft(16, 6, 190, 40) : Top(0, 6, kPanelSize.x, 40), UiStyle::kCaptionFont);
    return panel;
}

// One row, `top` pixels below the panel's top edge: the caption, the field, and its Set button.
engine::InputField& MakeRow(engine::World& world, engine::GameObject& panel, float top, const char* caption,
                            const char* field, const char* button, std::function<void()> set) {
    MakeLabel(world, panel, std::string(field) + "Label", caption, TopLeft(12, top, 156, kRowHeight),
              UiStyle::kLabelFont)
        .align = engine::TextAlign::Right;
    engine::InputField& input = MakeInputField(world, panel, field, "", TopLeft(176, top, 130, kRowHeight));
    input.characterLimit = kFieldLimit;
    MakeButton(world, panel, button, "Set", TopLeft(314, top, 84, kRowHeight), std::move(set));
    return input;
}

}  // namespace

std::string TuningText(float value) { return engine::ShortestText(value); }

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
        MakeButton(world, panel, "Sifirla", "Reset level", TopRight(20, 4, 170, UiStyle::kLeastTouch),
                   std::move(resetProgress));
    auto& toggles = canvas.AddComponent<DeveloperPanel>();
    toggles.panel = panel.Handle();
    toggles.controller = pc;
    toggles.ShowCurrentValues();
    panel.SetActive(false);
    if (engine::Engine::Get().preferences.GetInt(DeveloperPanel::kPreference) == 1) {
        engine::Button& dev = MakeButton(world, SafeAreaOf(world, canvas), "DevPanel", "Dev", {},
                                         [&toggles] { toggles.Toggle(); });
        PlaceByShape(dev.gameObject(), TopLeft(190, 124, 80, 48), TopLeft(0, 256, 96, 48));
    }
}

}  // namespace ff

// The developer panel on the farm's main canvas: two tuning fields, the
// farmer's speed ("inputField", into OyuncuHizi) and the game speed ("input2",
// the global time scale), each with a "Set" button bound to PlayerController's
// UpdateVariable / UpdateVariable2. The panel starts hidden. F2 opens and closes
// it on a desktop; a phone has no F2, so with the preference "DeveloperPanel"
// set to 1 a small "Dev" button (object "DevPanel") does the same.
#pragma once

#include <functional>
#include <string>

#include "common/Tags.h"
#include "engine/scene/World.h"
#include "player/PlayerController.h"

namespace ff {

// Sits on the canvas (always shown), so that F2 still reaches it while the panel is hidden.
class DeveloperPanel : public engine::Component {
   public:
    static constexpr const char* kToggleKey = "f2";
    static constexpr const char* kPreference = kPrefDeveloperPanel;

    engine::ObjectHandle panel;  // the "DeveloperPanel" object
    engine::Ref<PlayerController> controller;

    // Opening shows the values in force now (a rejected entry does not stay in the field).
    void Toggle();
    void ShowCurrentValues();  // the fields read the speed and the time scale in force

    void Update() override;
};

// The number as a tuning field shows it: the shortest text that reads back the same ("2.5", "1").
std::string TuningText(float value);

// Builds the hidden panel and its toggles on `canvas` and points the
// controller's inputField and input2 at the two fields.
// With `resetProgress`, a third row holds the button "Sifirla" that calls it.
void BuildDeveloperPanel(engine::World& world, engine::GameObject& canvas, PlayerController& controller,
                         std::function<void()> resetProgress = {});

}  // namespace ff

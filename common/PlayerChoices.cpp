// The text size and the hand, between the preferences and what draws and places the controls.
#include "common/PlayerChoices.h"

#include <algorithm>

#include "common/Tags.h"
#include "common/UiKit.h"
#include "engine/Engine.h"
#include "engine/ui/UiControls.h"

namespace ff {

namespace {

// Sizes must match exactly: 110 is refused, not rounded to a neighbour.
bool Listed(int percent) {
    return std::find(kTextSizes.begin(), kTextSizes.end(), percent) != kTextSizes.end();
}

// Null while no engine exists. Reads then fall back to their defaults, and a choice still takes
// effect but is not stored.
engine::Preferences* Store() {
    return engine::Engine::Exists() ? &engine::Engine::Get().preferences : nullptr;
}

}  // namespace

int TextSize() {
    engine::Preferences* store = Store();
    const int percent = store ? store->GetInt(kPrefTextSize, kTextSizes.front()) : kTextSizes.front();
    // Catches a stored number outside the list: 110 reads as 100.
    return Listed(percent) ? percent : kTextSizes.front();
}

bool ChooseTextSize(int percent) {
    if (!Listed(percent)) return false;
    if (engine::Preferences* store = Store()) store->SetInt(kPrefTextSize, percent);
    // The share is a factor, so 125 percent becomes 1.25.
    engine::Text::SetSizeShare(static_cast<float>(percent) / 100.0f);
    return true;
}

bool ChoseLeftHand() {
    engine::Preferences* store = Store();
    // Only a stored 1 means left; a missing entry or another number means right.
    return store && store->GetInt(kPrefLeftHanded, 0) == 1;
}

void ChooseHand(bool left) {
    if (engine::Preferences* store = Store()) store->SetInt(kPrefLeftHanded, left ? 1 : 0);
    SetLeftHanded(left);
}

// Applies without writing back, so an unlisted stored size stays in the preferences while 100 is
// shown.
void ApplyPlayerChoices() {
    engine::Text::SetSizeShare(static_cast<float>(TextSize()) / 100.0f);
    SetLeftHanded(ChoseLeftHand());
}

}  // namespace ff

// How the game reads and lies under the player's hands: the text size and the
// hand he plays with. They are preferences ("TextSize", "LeftHanded"), kept
// beside the settings record rather than in it, because that record's layout
// is fixed; so they also hold for the first-run screen, which reads no record.
// A choice takes effect at once, and every scene takes both when it begins.
//
//   ChooseTextSize(150);  // every label half as big again, as far as its box holds it
//   ChooseHand(true);     // the joystick to the right, the sword bar to the left
#pragma once

#include <array>

namespace ff {

inline constexpr std::array<int, 3> kTextSizes = {100, 125, 150};  // percent

int TextSize();  // the chosen size; 100 when none, or one not listed, is stored
// Stores and applies a listed size; false (and nothing changes) for any other.
bool ChooseTextSize(int percent);
bool ChoseLeftHand();
void ChooseHand(bool left);
// Both choices from the preferences, as a scene begins.
void ApplyPlayerChoices();

}  // namespace ff

// What the save manager needs of the settings, so that it knows no subsystem
// itself: the settings record as the player has them now.
#pragma once

#include <string>

#include "common/records/SaveRecords.h"

namespace ff {

// The live sliders, switches and language where the scene has a settings
// panel. A scene without one (the loader) keeps what the file in `folder`
// holds, so passing through it never resets the player's choices; only a
// language chosen in this run (the first-run screen's) replaces the stored one.
SettingsData DescribeSettings(const std::string& folder);

}  // namespace ff

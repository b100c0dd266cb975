// The time the app was away from the farm: the whole seconds from the exit time
// the last farm visit saved to the moment the farm began again. The save
// manager (scenes/SaveSystem, where the game knows it as SaveSystem::offlineTime)
// works it out while the farm scene is being created; the growth timers and the
// machines read it before their first frame to make up for the closed app.
#pragma once

#include <algorithm>

namespace ff {

struct OfflineTime {
    // Never negative: a clock set back since the exit was saved counts as no time away.
    static int seconds;

    // What a timer takes off for the time away. A clock set back is no time
    // away: it never lengthens a timer.
    static int Credited() { return std::max(0, seconds); }
};

}  // namespace ff

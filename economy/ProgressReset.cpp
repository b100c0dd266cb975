// The progress reset's currency part.
#include "economy/ProgressReset.h"

#include "economy/GOLD.h"
#include "economy/XP.h"

namespace ff {

// Writes the starting values into whichever of the two managers exists, and redraws each one after
// its fields are set.
void ResetLevelAndGold() {
    if (XP* xp = XP::instance) {
        xp->currentXP = 0;
        xp->currentLevel = 1;
        xp->MaxXP = 2;
        xp->XPGuncelle();
    }
    if (GOLD* gold = GOLD::instance) {
        gold->MaxGOLD = 50;
        gold->currentGOLD = 0;
        gold->GoldGuncelle();
    }
}

}  // namespace ff

// Harvest: publishing the mode.
#include "farming/Harvest.h"

namespace ff {

Harvest* Harvest::instance = nullptr;

void Harvest::Awake() { instance = this; }

void Harvest::OnDestroy() {
    if (instance == this) instance = nullptr;
}

}  // namespace ff

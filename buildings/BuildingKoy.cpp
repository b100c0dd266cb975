// BuildingKoy: publishing the mode.
#include "buildings/BuildingKoy.h"

namespace ff {

BuildingKoy* BuildingKoy::Instance = nullptr;

void BuildingKoy::Awake() { Instance = this; }

void BuildingKoy::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

}  // namespace ff

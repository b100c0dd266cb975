// TilledLandKoy: publishing the mode.
#include "farming/TilledLandKoy.h"

namespace ff {

TilledLandKoy* TilledLandKoy::Instance = nullptr;

void TilledLandKoy::Awake() { Instance = this; }

void TilledLandKoy::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

}  // namespace ff

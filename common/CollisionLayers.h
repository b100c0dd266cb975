// Which collision layers the game's bodies are on. Pairs that no rule reads
// are left out of the physics altogether: a zombie shambling through a field
// would otherwise have its body tested against every crop's tap box it crosses.
#pragma once

#include <cstdint>

namespace ff {

constexpr std::uint32_t kLayerDefault = 1u << 0;
constexpr std::uint32_t kLayerCropTap = 1u << 1;     // crops' tap boxes: taps, and zombies' reach
constexpr std::uint32_t kLayerZombieBody = 1u << 2;  // a zombie's capsule

// A zombie's body meets everything but the crops' tap boxes (its reach still does).
constexpr std::uint32_t kZombieBodyMeets = ~kLayerCropTap;

}  // namespace ff

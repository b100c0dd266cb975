// What the save manager needs of the player's side, so that it knows no
// subsystem itself: the player record gathered from the backpack, the
// currencies and the farmer, the place of the player object, and the
// progress reset of the currencies.
#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <string>

#include "common/records/SaveRecords.h"

namespace engine {
class Transform;
}

namespace ff {

// None in a scene without the backpack and the currencies (the loader, the
// first run), so such a scene never replaces the player's file with an empty
// one. `folder` holds the player's files: a scene without the farmer keeps the
// health and death on disk.
std::optional<OyuncuData> DescribePlayer(const std::string& folder);
// The object carrying the backpack, whose place the position record keeps; none without one.
const engine::Transform* PlayerPlace();
// Where that place is saved: where he stands, or, asleep, beside the bed where he gets up,
// so that the next start does not put him inside it.
glm::vec3 SavedPlayerPosition(const engine::Transform& player);
// Experience 0 of 2 at level 1 and gold 0 of 50, both bars redrawn.
void ResetProgress();

}  // namespace ff

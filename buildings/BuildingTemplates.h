// The templates of what the player builds: each building (its look, solid
// body and navigation obstacle, BuildingScript, and the info panel its tap
// opens with "LevelUp" and "Store", which asks "StoreYes" or "StoreNo" first,
// in the player's language), each building's placement ghost, and each piece
// of decor. A scene adds to a building what is its own: the machine inside,
// the animals of a pen.
#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <string>

#include "buildings/BuildingContent.h"
#include "engine/scene/World.h"

namespace ff {

class BuildingScript;

// What the art kit says of a model: the ground it stands on and how tall it is.
struct BuildingLook {
    glm::vec3 size{1.0f};    // the solid box, standing on the ground
    glm::vec3 centre{0.0f};  // its middle, in the model's frame
    float height = 2.0f;     // where the info panel floats
};

using BuildingExtra = std::function<void(engine::World&, engine::GameObject& building, BuildingScript&)>;

engine::Template BuildingTemplate(const BuildingKind& kind, const BuildingLook& look, BuildingExtra extra);
engine::Template BuildingGhostTemplate(const BuildingKind& kind, const BuildingLook& look,
                                       engine::Template building);
engine::Template DecorTemplate(const DecorKind& kind, const BuildingLook& look);

// Where a building's own extras go on its panel: a machine's button, under the next level's row.
constexpr float kPanelExtraTop = 172.0f;

// The texts of a building's panel, in one place so that the languages can switch them.
struct BuildingTexts {
    static constexpr const char* kNextLevel = "Next Level For:";
    static constexpr const char* kNotEnoughGold = "Not enough gold for upgrade!";
    static constexpr const char* kNoSpace = "Not enough space in inventory!";
    static constexpr const char* kLevelUp = "Level up";
    static constexpr const char* kStore = "Store";
    static constexpr const char* kStoreQuestion = "Store the building ?";
    static constexpr const char* kCancel = "Cancel";
    static constexpr const char* kLevel = "Level";
    static constexpr const char* kMachine = "Machine";
};

}  // namespace ff

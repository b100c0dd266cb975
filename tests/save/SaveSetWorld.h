// A small world of save records for the save-set tests: every generation
// differs from the one before in its crop list (whose length goes up and down),
// its player and its place; its buildings change every other generation and its
// decor never, so a save writes some files, leaves others and shortens lists.
// The generation is the player's gold, so a loaded world says which save it is.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "economy/Inventory.h"
#include "scenes/save/SaveFiles.h"

namespace ff::test {

inline constexpr int kWorldScene = 1;

struct SavedWorld {
    std::vector<CropData> crops;
    std::vector<BuildingData> buildings;
    std::vector<DecorData> decors;
    OyuncuData player;
    PlayerPosData place;
    bool operator==(const SavedWorld&) const = default;
};

inline SavedWorld WorldOf(int generation) {
    SavedWorld world;
    for (int i = 0; i < 2 + generation % 4; ++i)
        world.crops.push_back(
            {i % 10, {1.0f * i, 0, 0.5f * (generation % 7)}, {0, 0, 0, 1}, i % 4, generation * 100 + i});
    for (int i = 0; i < 1 + (generation / 2) % 2; ++i) {
        BuildingData building;
        building.binaKodu = i;
        building.binalevel = 1 + generation / 2;
        building.inputID = building.outputID = building.islemdeID = kEmptySlotCode;
        world.buildings.push_back(building);
    }
    world.decors = {{{3, 0, 3}, {0, 0, 0, 1}, 1}, {{-3, 0, 3}, {0, 0, 0, 1}, 2}};
    world.player.envanterKodları.fill(kEmptySlotCode);
    world.player.GOLD = generation;
    world.place = {{0.25f * generation, 0, 1}, {0, 0, 0, 1}, generation};
    return world;
}

// The whole world as one save set.
inline bool SaveWorld(const std::string& folder, const SavedWorld& world) {
    SaveSet set(folder);
    SaveList<CropData>(folder, kWorldScene, world.crops);
    SaveList<BuildingData>(folder, kWorldScene, world.buildings);
    SaveList<DecorData>(folder, kWorldScene, world.decors);
    SaveSingle(folder, std::optional(world.player));
    SaveSingle(folder, std::optional(world.place));
    return set.Commit();
}

// The world in `folder` when every file of it reads whole from there; none otherwise.
inline std::optional<SavedWorld> LoadWorld(const std::string& folder) {
    SavedWorld world;
    bool whole = true;
    auto list = [&](auto& into) {
        using Record = typename std::decay_t<decltype(into)>::value_type;
        ListLoadReport report =
            LoadList<Record>(folder, kWorldScene, [&](const Record& record) { into.push_back(record); });
        whole &= report.countFile == FileState::Good && report.recovery == Recovery::None &&
                 report.loaded == report.count;
    };
    list(world.crops);
    list(world.buildings);
    list(world.decors);
    SingleLoad<OyuncuData> player = LoadSingle<OyuncuData>(folder);
    SingleLoad<PlayerPosData> place = LoadSingle<PlayerPosData>(folder);
    if (!whole || !player.record || !place.record || player.recovery != Recovery::None ||
        place.recovery != Recovery::None)
        return std::nullopt;
    world.player = *player.record;
    world.place = *place.record;
    return world;
}

// Which generation `world` is, when it is exactly one; -1 otherwise.
inline int GenerationOf(const std::optional<SavedWorld>& world) {
    if (!world || world->player.GOLD < 0) return -1;
    return *world == WorldOf(world->player.GOLD) ? world->player.GOLD : -1;
}

}  // namespace ff::test

// The fields' saved kinds and dump writers.
#include "farming/FieldWiring.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "common/WorldRegistry.h"
#include "common/records/RecordTransform.h"
#include "engine/runner/StateDump.h"
#include "engine/scene/GameObject.h"
#include "farming/Chop.h"
#include "farming/Harvest.h"
#include "farming/PlantSeed.h"
#include "farming/PlantingRow.h"
#include "farming/TilledLandKoy.h"
#include "farming/WildTree.h"

namespace ff {

namespace {

// Turns the live field objects into save records and into JSON for the state dump.
// RegisterFieldKinds sets up tiles and wild trees with a pair of functions each: one makes a
// record from an object, the other applies a record to an object. RegisterFieldDumps registers
// four writers, which add their own keys to the root object they are given. The writers read the
// registry lists and the instance pointers as they stand at the call, and leave out what no longer
// resolves.
nlohmann::json Vec(glm::vec3 v) { return {v.x, v.y, v.z}; }

void DumpTiles(nlohmann::json& root) {
    nlohmann::json tiles = nlohmann::json::array();
    for (engine::ObjectHandle handle : WorldRegistry::tiles) {
        engine::GameObject* tile = handle.Get();
        // A handle whose object is gone gives null and is passed over, so the array can be shorter
        // than the registry list.
        if (!tile) continue;
        const PlantSeed* planting = tile->GetComponent<PlantSeed>();
        // A tile without a PlantSeed still gets an entry, with both flags false, because the null
        // check comes first in each.
        tiles.push_back({{"position", Vec(tile->transform().Position())},
                         {"hasCrop", planting && planting->HasCrop()},
                         {"busy", planting && planting->Busy()}});
    }
    root["tiles"] = std::move(tiles);
}

void DumpWildTrees(nlohmann::json& root) {
    nlohmann::json trees = nlohmann::json::array();
    for (engine::ObjectHandle handle : WorldRegistry::wildTrees)
        if (engine::GameObject* tree = handle.Get()) {
            const WildTree* wild = tree->GetComponent<WildTree>();
            // A tree without a WildTree is listed with code -1; the save kind below makes no
            // record for such an object.
            trees.push_back(
                {{"treeKodu", wild ? wild->treeKodu : -1}, {"position", Vec(tree->transform().Position())}});
        }
    root["wildTrees"] = std::move(trees);
}

void DumpHarvest(nlohmann::json& root) {
    Harvest* harvest = Harvest::instance;
    // This return also skips the "Chop" part below, so neither key is written while there is no
    // Harvest.
    if (!harvest) return;
    root["Harvest"] = {{"HarvestMode", Harvest::HarvestMode},
                       {"isHarvesting", harvest->isHarvesting},
                       {"queued", harvest->Queued().size()}};
    if (Chop* chop = Chop::instance) {
        engine::GameObject* tree = chop->Chopping().Get();
        // Both branches are wrapped as json so that the conditional has one type; with no tree
        // being chopped the value is null.
        root["Chop"] = {{"chopping", tree ? nlohmann::json(tree->Name()) : nlohmann::json(nullptr)}};
    }
}

// The hoe's row of ghosts (each cell and whether it is free) and the tiles a seed drag queued.
void DumpRows(nlohmann::json& root) {
    if (TilledLandKoy* hoe = TilledLandKoy::Instance) {
        nlohmann::json row = nlohmann::json::array();
        for (engine::ObjectHandle handle : hoe->Row())
            if (engine::GameObject* ghost = handle.Get()) {
                const RowGhost* look = ghost->GetComponent<RowGhost>();
                row.push_back(
                    {{"position", Vec(ghost->transform().Position())}, {"free", look && look->Free()}});
            }
        root["TilledLandKoy"] = {{"row", std::move(row)}};
    }
    if (PlantingRow* planting = PlantingRow::instance)
        root["PlantingRow"] = {{"queued", planting->Queued().size()}, {"planting", planting->Planting()}};
}

}  // namespace

void RegisterFieldKinds() {
    SavedKindOf<TileData>() = {[](engine::GameObject& tile, std::size_t) -> std::optional<TileData> {
                                   // A tile's record takes only its place and turn, and the
                                   // applying function beside it does nothing with them.
                                   return TileData{RecordPosition(tile.transform().Position()),
                                                   RecordRotation(tile.transform().LocalRotation())};
                               },
                               [](engine::GameObject&, const TileData&) {}};
    SavedKindOf<TreeData>() = {[](engine::GameObject& tree, std::size_t) -> std::optional<TreeData> {
                                   const WildTree* wild = tree.GetComponent<WildTree>();
                                   if (!wild) return std::nullopt;
                                   // Only the x scale is kept, since a tree's size is uniform: a
                                   // saved 1.2 is put back on all three axes.
                                   return TreeData{RecordPosition(tree.transform().Position()),
                                                   RecordRotation(tree.transform().LocalRotation()),
                                                   wild->treeKodu, tree.transform().LocalScale().x};
                               },
                               [](engine::GameObject& tree, const TreeData& r) {
                                   // A broken size (a hand-edited file) leaves the tree as its template made
                                   // it.
                                   if (std::isfinite(r.size) && r.size > 0.1f && r.size < 5.0f)
                                       tree.transform().SetLocalScale(glm::vec3(r.size));
                               }};
}

void RegisterFieldDumps() {
    engine::StateDump::Register("tiles", DumpTiles);
    engine::StateDump::Register("wildTrees", DumpWildTrees);
    engine::StateDump::Register("Harvest", DumpHarvest);
    // The registered name need not be the key written: this writer fills "TilledLandKoy" and
    // "PlantingRow", each only if its instance exists.
    engine::StateDump::Register("rows", DumpRows);
}

}  // namespace ff

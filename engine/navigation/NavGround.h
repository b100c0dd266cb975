// Navigation internals (only the navigation's own files include this): how the
// flat ground is cut into tile-cache tiles, and the small helpers the tile cache needs to turn
// those tiles into navigation mesh again whenever an obstacle changes. Detour
// types are only forward-declared so that no library header leaks from here.
#pragma once

#include <memory>

#include "engine/navigation/NavWorld.h"

class dtTileCache;
struct dtTileCacheAlloc;
struct dtTileCacheCompressor;
struct dtTileCacheMeshProcess;

namespace engine {

constexpr int kNavMaxLayersPerTile = 4;        // flat ground needs one; room for later terrain
constexpr unsigned char kNavAreaGround = 1;    // area id of every walkable polygon
constexpr unsigned short kNavFlagWalk = 0x01;  // polygon flag the crowd's filter accepts

// Voxel sizes derived from NavSettings, shared by the rasteriser and the tile cache.
struct NavGrid {
    int tilesX = 0;
    int tilesZ = 0;
    int tileCells = 0;    // tile edge in cells
    int borderCells = 0;  // extra cells rasterised around a tile so erosion matches at seams
    int walkableHeightCells = 0;
    int walkableClimbCells = 0;
    int walkableRadiusCells = 0;
    float tileSize = 0.0f;  // tile edge in world units
};

// Detour's 32-bit polygon references share 22 bits between tile and polygon index;
// the tiles (all layers) may take at most this many.
constexpr int kNavMaxTileBits = 14;

// Returns nullptr when the settings can build a mesh, otherwise why they cannot.
const char* NavSettingsProblem(const NavSettings& settings);
NavGrid MakeNavGrid(const NavSettings& settings);
int NavTileBits(const NavGrid& grid);  // bits needed to number every tile layer

// Scratch memory for one tile rebuild, reused for every rebuild (no heap use).
std::unique_ptr<dtTileCacheAlloc> MakeNavScratchAllocator(const NavGrid& grid);
// Stores layers as they are: the ground is small and memory is not the issue here.
std::unique_ptr<dtTileCacheCompressor> MakeNavCopyCompressor();
// Marks every polygon the tile cache produces as walkable ground.
std::unique_ptr<dtTileCacheMeshProcess> MakeNavGroundMeshProcess();

// Rasterises the ground rectangle into layers and adds them to the cache; logs and
// returns false when Recast fails. Tiles that rasterise the same ground get a
// copy of the first one's layers, placed where they stand, unless told not to.
bool AddGroundTiles(const NavSettings& settings, const NavGrid& grid, dtTileCache& cache,
                    bool copyAlikeTiles = true);

}  // namespace engine

// The ground's tiles are rasterised once per kind and copied to the tiles
// alike: every copied tile must hold, byte for byte, what rasterising it
// would have made, on the farm's ground and on grounds whose rim falls
// anywhere in a tile.
#include <DetourAlloc.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/navigation/NavGround.h"

namespace engine {
namespace {

// Fills two tile caches from the same settings, one by copying tiles and one by rasterising every
// tile, and compares them tile by tile. GroundCache holds a cache together with the allocator,
// compressor and mesh process it was initialised with. AddGroundTiles fills it afterwards, and
// TileBytes reads the stored data back for the comparison.
struct GroundCache {
    explicit GroundCache(const NavSettings& s)
        : grid(MakeNavGrid(s)),
          scratch(MakeNavScratchAllocator(grid)),
          compressor(MakeNavCopyCompressor()),
          process(MakeNavGroundMeshProcess()),
          cache(dtAllocTileCache()) {
        dtTileCacheParams params{};
        std::copy(&s.boundsMin.x, &s.boundsMin.x + 3, params.orig);
        params.cs = s.cellSize;
        params.ch = s.cellHeight;
        params.width = params.height = grid.tileCells;
        params.walkableHeight = s.agentHeight;
        params.walkableRadius = s.agentRadius;
        params.walkableClimb = s.agentMaxClimb;
        params.maxSimplificationError = 1.3f;
        // Every grid tile may hold several layers, and each layer takes a tile of its own in the
        // cache.
        params.maxTiles = grid.tilesX * grid.tilesZ * kNavMaxLayersPerTile;
        params.maxObstacles = 16;
        EXPECT_FALSE(dtStatusFailed(cache->init(&params, scratch.get(), compressor.get(), process.get())));
    }
    // The destructor's body runs before the members are destroyed, so the cache is freed while its
    // allocator, compressor and mesh process still exist.
    ~GroundCache() { dtFreeTileCache(cache); }

    // Declared first because members are initialised in this order, and the scratch allocator and
    // the cache parameters are made from the grid.
    NavGrid grid;
    std::unique_ptr<dtTileCacheAlloc> scratch;
    std::unique_ptr<dtTileCacheCompressor> compressor;
    std::unique_ptr<dtTileCacheMeshProcess> process;
    dtTileCache* cache;
};

// Joins the data of all layers present at one grid position, lowest layer first, and returns an
// empty vector when there are none. The data includes each layer's header, so that is compared
// too.
std::vector<unsigned char> TileBytes(dtTileCache& cache, int tx, int tz) {
    std::vector<unsigned char> bytes;
    for (int layer = 0; layer < kNavMaxLayersPerTile; ++layer)
        if (const dtCompressedTile* tile = cache.getTileAt(tx, tz, layer))
            bytes.insert(bytes.end(), tile->data, tile->data + tile->dataSize);
    return bytes;
}

class NavigationGround : public ::testing::TestWithParam<NavSettings> {};

TEST_P(NavigationGround, ACopiedTileHoldsWhatRasterisingItWouldHaveMade) {
    const NavSettings& settings = GetParam();
    GroundCache copied(settings), rasterised(settings);
    ASSERT_TRUE(AddGroundTiles(settings, copied.grid, *copied.cache, true));
    ASSERT_TRUE(AddGroundTiles(settings, rasterised.grid, *rasterised.cache, false));
    for (int tz = 0; tz < copied.grid.tilesZ; ++tz)
        for (int tx = 0; tx < copied.grid.tilesX; ++tx) {
            const std::vector<unsigned char> bytes = TileBytes(*rasterised.cache, tx, tz);
            // Two tiles that are both absent would compare equal, so the rasterised one must hold
            // something for the comparison to mean anything.
            EXPECT_FALSE(bytes.empty()) << tx << "," << tz;
            EXPECT_EQ(TileBytes(*copied.cache, tx, tz), bytes) << "tile " << tx << "," << tz;
        }
}

NavSettings Ground(glm::vec3 min, glm::vec3 max) {
    NavSettings s;
    s.boundsMin = min;
    s.boundsMax = max;
    return s;
}

INSTANTIATE_TEST_SUITE_P(Grounds, NavigationGround,
                         ::testing::Values(Ground({-30, -1, -30}, {30, 4, 30}),              // the farm
                                           Ground({-50, -1, -50}, {50, 4, 50}),              // the default
                                           Ground({-12.3f, -1, 40.7f}, {71.9f, 4, 93.1f})),  // off the grid
                         [](const auto& param) { return "Ground" + std::to_string(param.index); });

}  // namespace
}  // namespace engine

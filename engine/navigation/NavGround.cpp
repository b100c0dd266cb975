// Navigation internals of the Recast/Detour making: rasterises the flat ground
// (the farm's walkable rectangle at y = 0) into tile-cache layers, and provides
// the allocator, compressor and mesh process the tile cache calls each
// time it rebuilds a tile around obstacles.
#include "engine/navigation/NavGround.h"

#include <DetourNavMeshBuilder.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {

// ---- Scratch allocator -----------------------------------------------------------------------

class ScratchAllocator final : public dtTileCacheAlloc {
   public:
    explicit ScratchAllocator(std::size_t capacity) : buffer_(capacity) {}

    void reset() override { top_ = 0; }

    void* alloc(const std::size_t size) override {
        const std::size_t rounded = (size + kAlign - 1) & ~(kAlign - 1);
        if (rounded > buffer_.size() - top_) return nullptr;
        void* block = buffer_.data() + top_;
        top_ += rounded;
        return block;
    }

    void free(void*) override {}  // everything goes at once on reset()

   private:
    static constexpr std::size_t kAlign = alignof(std::max_align_t);  // the builder stores shorts and ints
    std::vector<unsigned char> buffer_;
    std::size_t top_ = 0;
};

// ---- Pass-through compressor -----------------------------------------------------------------

class CopyCompressor final : public dtTileCacheCompressor {
   public:
    int maxCompressedSize(const int bufferSize) override { return bufferSize; }

    dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                      const int capacity, int* compressedSize) override {
        return Copy(buffer, bufferSize, compressed, capacity, compressedSize);
    }

    dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                        const int capacity, int* bufferSize) override {
        return Copy(compressed, compressedSize, buffer, capacity, bufferSize);
    }

   private:
    static dtStatus Copy(const unsigned char* from, int size, unsigned char* to, int capacity, int* written) {
        if (size > capacity) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memcpy(to, from, static_cast<std::size_t>(size));
        *written = size;
        return DT_SUCCESS;
    }
};

// ---- Mesh process ----------------------------------------------------------------------------

class GroundMeshProcess final : public dtTileCacheMeshProcess {
   public:
    void process(dtNavMeshCreateParams* params, unsigned char* polyAreas,
                 unsigned short* polyFlags) override {
        for (int i = 0; i < params->polyCount; ++i) {
            if (polyAreas[i] != DT_TILECACHE_WALKABLE_AREA) continue;
            polyAreas[i] = kNavAreaGround;
            polyFlags[i] = kNavFlagWalk;
        }
    }
};

// ---- Ground rasterisation --------------------------------------------------------------------

struct RecastFree {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcHeightfieldLayerSet* p) const { rcFreeHeightfieldLayerSet(p); }
};
using HeightfieldPtr = std::unique_ptr<rcHeightfield, RecastFree>;
using CompactPtr = std::unique_ptr<rcCompactHeightfield, RecastFree>;
using LayerSetPtr = std::unique_ptr<rcHeightfieldLayerSet, RecastFree>;

bool Fail(const char* what, int tx, int tz) {
    Log::Error(std::string("navigation: ") + what + " for ground tile " + std::to_string(tx) + "," +
               std::to_string(tz));
    return false;
}

// Recast puts the walkable top of a span at the cell boundary above the surface.
// With the field's floor a whole number of cells below y = 0 and the ground
// rasterised half a cell down, that boundary is y = 0 itself.
float FieldFloor(const NavSettings& s) { return -s.cellHeight * std::ceil(-s.boundsMin.y / s.cellHeight); }

// The box a tile is rasterised in: the tile and its border.
struct TileField {
    float bmin[3];
    float bmax[3];
};

TileField FieldOf(const NavSettings& s, const NavGrid& g, int tx, int tz) {
    const float cs = s.cellSize;
    TileField f{{s.boundsMin.x + static_cast<float>(tx * g.tileCells - g.borderCells) * cs, FieldFloor(s),
                 s.boundsMin.z + static_cast<float>(tz * g.tileCells - g.borderCells) * cs},
                {}};
    const int size = g.tileCells + 2 * g.borderCells;
    f.bmax[0] = f.bmin[0] + static_cast<float>(size) * cs;
    f.bmax[1] = s.boundsMax.y;
    f.bmax[2] = f.bmin[2] + static_cast<float>(size) * cs;
    return f;
}

// Voxelises the two ground triangles over one tile plus its border.
HeightfieldPtr RasterizeTile(rcContext& ctx, const NavSettings& s, const NavGrid& g, int tx, int tz) {
    const float cs = s.cellSize;
    const int size = g.tileCells + 2 * g.borderCells;
    const TileField box = FieldOf(s, g, tx, tz);
    const float* bmin = box.bmin;
    const float* bmax = box.bmax;
    HeightfieldPtr field(rcAllocHeightfield());
    if (!field || !rcCreateHeightfield(&ctx, *field, size, size, bmin, bmax, cs, s.cellHeight))
        return nullptr;

    const float lo[2] = {s.boundsMin.x, s.boundsMin.z};
    const float hi[2] = {s.boundsMax.x, s.boundsMax.z};
    const float y = -0.5f * s.cellHeight;
    const float verts[12] = {lo[0], y, lo[1], lo[0], y, hi[1], hi[0], y, hi[1], hi[0], y, lo[1]};
    const int tris[6] = {0, 1, 2, 0, 2, 3};  // wound so the normals face up
    const unsigned char areas[2] = {RC_WALKABLE_AREA, RC_WALKABLE_AREA};
    if (!rcRasterizeTriangles(&ctx, verts, 4, tris, areas, 2, *field, g.walkableClimbCells)) return nullptr;
    return field;
}

LayerSetPtr BuildLayers(rcContext& ctx, const NavGrid& g, rcHeightfield& field) {
    CompactPtr compact(rcAllocCompactHeightfield());
    if (!compact ||
        !rcBuildCompactHeightfield(&ctx, g.walkableHeightCells, g.walkableClimbCells, field, *compact))
        return nullptr;
    // Pulls the walkable edge in by the agent radius, so agents keep off the ground's rim.
    if (!rcErodeWalkableArea(&ctx, g.walkableRadiusCells, *compact)) return nullptr;
    LayerSetPtr layers(rcAllocHeightfieldLayerSet());
    if (!layers || !rcBuildHeightfieldLayers(&ctx, *compact, g.borderCells, g.walkableHeightCells, *layers))
        return nullptr;
    return layers;
}

dtTileCacheLayerHeader MakeLayerHeader(const rcHeightfieldLayer& layer, int tx, int tz, int index) {
    dtTileCacheLayerHeader header{};
    header.magic = DT_TILECACHE_MAGIC;
    header.version = DT_TILECACHE_VERSION;
    header.tx = tx;
    header.ty = tz;
    header.tlayer = index;
    std::copy(layer.bmin, layer.bmin + 3, header.bmin);
    std::copy(layer.bmax, layer.bmax + 3, header.bmax);
    header.width = static_cast<unsigned char>(layer.width);
    header.height = static_cast<unsigned char>(layer.height);
    header.minx = static_cast<unsigned char>(layer.minx);
    header.maxx = static_cast<unsigned char>(layer.maxx);
    header.miny = static_cast<unsigned char>(layer.miny);
    header.maxy = static_cast<unsigned char>(layer.maxy);
    header.hmin = static_cast<unsigned short>(layer.hmin);
    header.hmax = static_cast<unsigned short>(layer.hmax);
    return header;
}

using PackedLayer = std::vector<unsigned char>;  // a layer as the tile cache stores it, header first

bool AddPacked(dtTileCache& cache, unsigned char* data, int dataSize, int tx, int tz) {
    if (dtStatusFailed(cache.addTile(data, dataSize, DT_COMPRESSEDTILE_FREE_DATA, nullptr))) {
        dtFree(data);
        return Fail("the tile cache refused a layer", tx, tz);
    }
    return true;
}

bool StoreLayer(dtTileCache& cache, const rcHeightfieldLayer& layer, int tx, int tz, int index,
                std::vector<PackedLayer>& packed) {
    dtTileCacheLayerHeader header = MakeLayerHeader(layer, tx, tz, index);
    unsigned char* data = nullptr;
    int dataSize = 0;
    if (dtStatusFailed(dtBuildTileCacheLayer(cache.getCompressor(), &header, layer.heights, layer.areas,
                                             layer.cons, &data, &dataSize)))
        return Fail("could not pack a layer", tx, tz);
    packed.emplace_back(data, data + dataSize);
    return AddPacked(cache, data, dataSize, tx, tz);
}

bool AddGroundTile(rcContext& ctx, const NavSettings& s, const NavGrid& g, dtTileCache& cache, int tx, int tz,
                   std::vector<PackedLayer>& packed) {
    HeightfieldPtr field = RasterizeTile(ctx, s, g, tx, tz);
    if (!field) return Fail("could not rasterise the ground", tx, tz);
    LayerSetPtr layers = BuildLayers(ctx, g, *field);
    if (!layers) return Fail("could not build layers", tx, tz);
    const int count = std::min(layers->nlayers, kNavMaxLayersPerTile);
    for (int i = 0; i < count; ++i)
        if (!StoreLayer(cache, layers->layers[i], tx, tz, i, packed)) return false;
    return true;
}

// Along one axis, every tile whose field lies a whole cell or more inside the
// ground rasterises the same ground (-1); one at the rim only what the tiles of
// its own column, or row, do.
int AxisKind(float fieldMin, float fieldMax, float groundMin, float groundMax, float cell, int index) {
    return fieldMin >= groundMin + cell && fieldMax <= groundMax - cell ? -1 : index;
}

// Another tile's layers at this tile: the same cells, with the place the layer
// builder would have given this tile (its field less the border, in the same
// float steps).
bool AddCopiedTile(const NavSettings& s, const NavGrid& g, dtTileCache& cache, int tx, int tz,
                   const std::vector<PackedLayer>& packed) {
    const TileField field = FieldOf(s, g, tx, tz);
    const float border = static_cast<float>(g.borderCells) * s.cellSize;
    for (const PackedLayer& layer : packed) {
        auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(layer.size()), DT_ALLOC_PERM));
        if (!data) return Fail("no memory for a layer", tx, tz);
        std::memcpy(data, layer.data(), layer.size());
        auto* header = reinterpret_cast<dtTileCacheLayerHeader*>(data);
        header->tx = tx;
        header->ty = tz;
        for (int axis : {0, 2}) {
            header->bmin[axis] = field.bmin[axis];
            header->bmin[axis] += border;
            header->bmax[axis] = field.bmax[axis];
            header->bmax[axis] -= border;
        }
        if (!AddPacked(cache, data, static_cast<int>(layer.size()), tx, tz)) return false;
    }
    return true;
}

}  // namespace

std::unique_ptr<dtTileCacheAlloc> MakeNavScratchAllocator(const NavGrid& grid) {
    // A rebuild holds the unpacked layer (four bytes a cell), its regions, contours and
    // polygons; 64 bytes a cell plus a fixed slack covers tiles cut up by many obstacles.
    const std::size_t cells =
        static_cast<std::size_t>(grid.tileCells) * static_cast<std::size_t>(grid.tileCells);
    return std::make_unique<ScratchAllocator>(cells * 64 + 64 * 1024);
}

std::unique_ptr<dtTileCacheCompressor> MakeNavCopyCompressor() { return std::make_unique<CopyCompressor>(); }

std::unique_ptr<dtTileCacheMeshProcess> MakeNavGroundMeshProcess() {
    return std::make_unique<GroundMeshProcess>();
}

// The flat ground makes most tiles alike: each kind of tile is rasterised once
// and its layers copied to the others (a 60 m farm has 9 kinds in 25 tiles).
bool AddGroundTiles(const NavSettings& settings, const NavGrid& grid, dtTileCache& cache,
                    bool copyAlikeTiles) {
    rcContext ctx(false);
    std::map<std::pair<int, int>, std::vector<PackedLayer>> kinds;
    for (int tz = 0; tz < grid.tilesZ; ++tz)
        for (int tx = 0; tx < grid.tilesX; ++tx) {
            const TileField field = FieldOf(settings, grid, tx, tz);
            const std::pair<int, int> kind{AxisKind(field.bmin[0], field.bmax[0], settings.boundsMin.x,
                                                    settings.boundsMax.x, settings.cellSize, tx),
                                           AxisKind(field.bmin[2], field.bmax[2], settings.boundsMin.z,
                                                    settings.boundsMax.z, settings.cellSize, tz)};
            auto alike = kinds.find(kind);
            const bool copied = copyAlikeTiles && alike != kinds.end();
            if (copied ? !AddCopiedTile(settings, grid, cache, tx, tz, alike->second)
                       : !AddGroundTile(ctx, settings, grid, cache, tx, tz, kinds[kind]))
                return false;
        }
    return true;
}

}  // namespace engine

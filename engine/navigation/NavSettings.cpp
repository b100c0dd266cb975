// Navigation settings: whether they can build a mesh, and the voxel and tile
// sizes that follow from them. Both makings of NavWorld (Recast/Detour's and the
// grid's) check settings and count the tiles an obstacle touches by these, so a
// setting or an obstacle one of them refuses, the other refuses too.
#include <cmath>

#include "engine/navigation/NavGround.h"

namespace engine {

namespace {

constexpr int kMinTileCells = 8;
constexpr int kMaxLayerCells = 255;         // layer edges are stored in a byte
constexpr int kMinWalkableHeightCells = 3;  // Recast's layer builder needs this much headroom

bool AllFinite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

bool ScalarsFinite(const NavSettings& s) {
    return std::isfinite(s.cellSize) && std::isfinite(s.cellHeight) && std::isfinite(s.agentRadius) &&
           std::isfinite(s.agentHeight) && std::isfinite(s.agentMaxClimb);
}

int CellsAlong(float from, float to, float cellSize) {
    return static_cast<int>(std::ceil((to - from) / cellSize));
}

}  // namespace

const char* NavSettingsProblem(const NavSettings& s) {
    if (!AllFinite(s.boundsMin) || !AllFinite(s.boundsMax) || !ScalarsFinite(s))
        return "settings are not finite";
    if (!(s.cellSize > 0.0f) || !(s.cellHeight > 0.0f)) return "cellSize and cellHeight must be positive";
    if (s.boundsMax.x - s.boundsMin.x < s.cellSize || s.boundsMax.z - s.boundsMin.z < s.cellSize)
        return "the ground rectangle is empty (boundsMax.xz must exceed boundsMin.xz)";
    if (!(s.boundsMin.y <= 0.0f && s.boundsMax.y > 0.0f))
        return "the bounds must contain the ground at y = 0";
    if (!(s.agentRadius > 0.0f) || !(s.agentHeight > 0.0f) || s.agentMaxClimb < 0.0f)
        return "agentRadius and agentHeight must be positive and agentMaxClimb not negative";
    const NavGrid g = MakeNavGrid(s);
    if (g.walkableHeightCells < kMinWalkableHeightCells) return "agentHeight must span at least 3 cellHeight";
    if (s.tileCells < kMinTileCells || s.tileCells + 2 * g.borderCells > kMaxLayerCells)
        return "tileCells is out of range for this cellSize and agentRadius";
    if (NavTileBits(g) > kNavMaxTileBits) return "the ground has too many tiles; raise tileCells or cellSize";
    if (s.maxAgents < 1 || s.maxObstacles < 1 || s.maxObstacles > 0xffff)
        return "maxAgents must be at least 1 and maxObstacles within 1..65535";
    return nullptr;
}

int NavTileBits(const NavGrid& grid) {
    const long long tiles = static_cast<long long>(grid.tilesX) * grid.tilesZ * kNavMaxLayersPerTile;
    int bits = 0;
    while ((1LL << bits) < tiles) ++bits;
    return bits;
}

NavGrid MakeNavGrid(const NavSettings& s) {
    NavGrid g;
    g.tileCells = s.tileCells;
    g.walkableHeightCells = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    g.walkableClimbCells = static_cast<int>(std::floor(s.agentMaxClimb / s.cellHeight));
    g.walkableRadiusCells = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    g.borderCells = g.walkableRadiusCells + 3;
    if (s.tileCells > 0) {
        g.tilesX = (CellsAlong(s.boundsMin.x, s.boundsMax.x, s.cellSize) + s.tileCells - 1) / s.tileCells;
        g.tilesZ = (CellsAlong(s.boundsMin.z, s.boundsMax.z, s.cellSize) + s.tileCells - 1) / s.tileCells;
    }
    g.tileSize = static_cast<float>(s.tileCells) * s.cellSize;
    return g;
}

}  // namespace engine

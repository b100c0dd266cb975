// Navigation world: owns the Detour tile cache, navigation mesh, mesh query and
// crowd built over the farm's flat ground, and translates the game's agent and
// obstacle handles to Detour's.
//
// Sections: Impl (construction, obstacle queue, agent handles, replanning) ·
// building · obstacles · agents · queries · update.
//
// Agent handles are our own numbers, mapped to crowd slots, because warping an
// agent re-adds it to the crowd and the crowd may give it another slot.
// Obstacle handles are the tile cache's own references: never 0, and salted, so
// a handle of a removed obstacle is recognised as stale.
#include "engine/navigation/NavWorld.h"

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/navigation/NavGround.h"

namespace engine {

static_assert(sizeof(NavObstacleId) == sizeof(dtObstacleRef), "obstacle handles are tile-cache references");

namespace {

constexpr float kDestinationHalfExtents[3] = {2.0f, 4.0f, 2.0f};  // how far a target may miss the ground
constexpr float kPlacementHalfExtents[3] = {2.0f, 4.0f, 2.0f};    // same for spawn and warp points
constexpr int kQueryNodes = 2048;        // enough to plan across the whole farm around its scenery
constexpr int kMaxStraightPath = 256;    // matches the crowd's longest corridor
constexpr int kTileUpdateCapacity = 64;  // the tile cache's rebuild list; it drops tiles beyond this

template <auto FreeFn>
struct DetourFree {
    template <class T>
    void operator()(T* p) const {
        FreeFn(p);
    }
};
using TileCachePtr = std::unique_ptr<dtTileCache, DetourFree<dtFreeTileCache>>;
using NavMeshPtr = std::unique_ptr<dtNavMesh, DetourFree<dtFreeNavMesh>>;
using QueryPtr = std::unique_ptr<dtNavMeshQuery, DetourFree<dtFreeNavMeshQuery>>;
using CrowdPtr = std::unique_ptr<dtCrowd, DetourFree<dtFreeCrowd>>;

void LogError(const std::string& what) { Log::Error("navigation: " + what); }

bool Fail(const std::string& what) {
    LogError(what);
    return false;
}

glm::vec3 ToVec(const float* v) { return {v[0], v[1], v[2]}; }

bool IsFinite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

bool IsPending(unsigned char targetState) {
    return targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
           targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

bool HasDestination(unsigned char targetState) {
    return targetState == DT_CROWDAGENT_TARGET_VALID || IsPending(targetState);
}

dtCrowdAgentParams MakeCrowdParams(const NavAgentParams& params) {
    dtCrowdAgentParams p{};
    p.radius = params.radius;
    p.height = params.height;
    p.maxAcceleration = params.acceleration;
    p.maxSpeed = params.speed;
    p.collisionQueryRange = params.radius * 12.0f;
    p.pathOptimizationRange = params.radius * 30.0f;
    p.separationWeight = 2.0f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                    DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    p.obstacleAvoidanceType = 0;
    p.queryFilterType = 0;
    return p;
}

bool AgentParamsValid(const NavAgentParams& p) {
    const bool finite = std::isfinite(p.radius) && std::isfinite(p.height) && std::isfinite(p.speed) &&
                        std::isfinite(p.acceleration);
    return finite && p.radius > 0.0f && p.height > 0.0f && p.speed >= 0.0f && p.acceleration >= 0.0f;
}

// The tile cache blanks ground cells whose height lies inside the box, and agents
// walk with their centre on the mesh. So the box grows by the agent radius around
// its sides, down by the agent height (an agent cannot pass under it) and up by
// the climb (an agent cannot step over a box sunk into the ground).
struct CacheBox {
    glm::vec3 center;
    glm::vec3 halfExtents;
};

CacheBox WidenForAgents(const NavSettings& s, const glm::vec3& center, const glm::vec3& halfExtents) {
    glm::vec3 lo = center - halfExtents;
    glm::vec3 hi = center + halfExtents;
    lo -= glm::vec3(s.agentRadius, s.agentHeight, s.agentRadius);
    hi += glm::vec3(s.agentRadius, s.agentMaxClimb, s.agentRadius);
    return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

// The ground a turned box may cover: the tile cache's own bound for turned boxes.
void CacheBoxBounds(const CacheBox& box, float yRadians, float* bmin, float* bmax) {
    glm::vec3 half = box.halfExtents;
    if (yRadians != 0.0f) half.x = half.z = 1.41f * std::max(half.x, half.z);
    const glm::vec3 lo = box.center - half;
    const glm::vec3 hi = box.center + half;
    std::copy(glm::value_ptr(lo), glm::value_ptr(lo) + 3, bmin);
    std::copy(glm::value_ptr(hi), glm::value_ptr(hi) + 3, bmax);
}

}  // namespace

// ===========================================================================================
// Impl
// ===========================================================================================

struct NavWorld::Impl {
    NavSettings settings;
    NavGrid grid;
    std::unique_ptr<dtTileCacheAlloc> scratch;
    std::unique_ptr<dtTileCacheCompressor> compressor;
    std::unique_ptr<dtTileCacheMeshProcess> meshProcess;
    TileCachePtr tileCache;
    NavMeshPtr navMesh;
    QueryPtr query;
    CrowdPtr crowd;  // last, so it goes first: it points into the mesh

    std::vector<int> slotOfAgent;  // NavAgentId -> crowd slot, -1 when the id is free
    int agentCount = 0;

    // The distinct tiles the queued obstacle requests will rebuild: the tile cache
    // rebuilds each once however many requests touch it, up to kTileUpdateCapacity.
    std::vector<dtCompressedTileRef> queuedTiles;
    bool obstaclesPending = false;
    bool meshChanged = false;  // tiles were rebuilt since the crowd last looked

    std::array<float, kMaxStraightPath * 3> straightPath{};  // the scratch of RemainingDistance and FindPath

    bool Init(const NavSettings& s);
    bool InitTileCache();
    bool InitNavMesh();
    bool BuildAllTiles();
    bool InitCrowd();

    int TouchedTiles(const float* bmin, const float* bmax,
                     std::array<dtCompressedTileRef, kTileUpdateCapacity>& tiles) const;
    void MakeRoomForRequest(const float* bmin, const float* bmax);
    dtStatus QueueAdd(const CacheBox& box, float yRadians, dtObstacleRef* ref);
    void FinishObstacleRequests();

    int SlotOf(NavAgentId agent) const;
    int SlotOrLog(NavAgentId agent, const char* call) const;
    const dtCrowdAgent* Agent(NavAgentId agent) const;
    NavAgentId BindFreeId(int slot);
    bool FindNearest(const glm::vec3& point, const float* halfExtents, dtPolyRef& ref,
                     glm::vec3& onMesh) const;

    bool CorridorIsStale(const dtCrowdAgent& agent) const;
    void ReplanStaleCorridors();
    float StraightPathLength(const dtCrowdAgent& agent);
};

bool NavWorld::Impl::Init(const NavSettings& s) {
    if (const char* problem = NavSettingsProblem(s)) return Fail(problem);
    settings = s;
    grid = MakeNavGrid(s);
    if (!InitTileCache() || !AddGroundTiles(settings, grid, *tileCache)) return false;
    if (!InitNavMesh() || !BuildAllTiles() || !InitCrowd()) return false;
    slotOfAgent.assign(static_cast<std::size_t>(s.maxAgents), -1);
    queuedTiles.reserve(kTileUpdateCapacity);
    return true;
}

bool NavWorld::Impl::InitTileCache() {
    dtTileCacheParams params{};
    std::copy(glm::value_ptr(settings.boundsMin), glm::value_ptr(settings.boundsMin) + 3, params.orig);
    params.cs = settings.cellSize;
    params.ch = settings.cellHeight;
    params.width = grid.tileCells;
    params.height = grid.tileCells;
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentMaxClimb;
    params.maxSimplificationError = 1.3f;
    params.maxTiles = grid.tilesX * grid.tilesZ * kNavMaxLayersPerTile;
    params.maxObstacles = settings.maxObstacles;
    scratch = MakeNavScratchAllocator(grid);
    compressor = MakeNavCopyCompressor();
    meshProcess = MakeNavGroundMeshProcess();
    tileCache.reset(dtAllocTileCache());
    if (!tileCache) return Fail("could not allocate the tile cache");
    if (dtStatusFailed(tileCache->init(&params, scratch.get(), compressor.get(), meshProcess.get())))
        return Fail("the tile cache rejected its parameters");
    return true;
}

bool NavWorld::Impl::InitNavMesh() {
    const int tileBits = NavTileBits(grid);  // at most kNavMaxTileBits, checked with the settings
    dtNavMeshParams params{};
    std::copy(glm::value_ptr(settings.boundsMin), glm::value_ptr(settings.boundsMin) + 3, params.orig);
    params.tileWidth = grid.tileSize;
    params.tileHeight = grid.tileSize;
    params.maxTiles = 1 << tileBits;
    params.maxPolys = 1 << (22 - tileBits);  // the rest of the 22 bits
    navMesh.reset(dtAllocNavMesh());
    if (!navMesh) return Fail("could not allocate the navigation mesh");
    if (dtStatusFailed(navMesh->init(&params))) return Fail("the navigation mesh rejected its parameters");
    return true;
}

bool NavWorld::Impl::BuildAllTiles() {
    for (int tz = 0; tz < grid.tilesZ; ++tz)
        for (int tx = 0; tx < grid.tilesX; ++tx)
            if (dtStatusFailed(tileCache->buildNavMeshTilesAt(tx, tz, navMesh.get())))
                return Fail("could not build mesh tile " + std::to_string(tx) + "," + std::to_string(tz));
    return true;
}

bool NavWorld::Impl::InitCrowd() {
    query.reset(dtAllocNavMeshQuery());
    if (!query || dtStatusFailed(query->init(navMesh.get(), kQueryNodes)))
        return Fail("could not set up the mesh query");
    crowd.reset(dtAllocCrowd());
    if (!crowd || !crowd->init(settings.maxAgents, settings.agentRadius, navMesh.get()))
        return Fail("could not set up the crowd for " + std::to_string(settings.maxAgents) + " agents");
    dtObstacleAvoidanceParams avoidance = *crowd->getObstacleAvoidanceParams(0);
    avoidance.velBias = 0.5f;
    avoidance.adaptiveDivs = 7;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 3;
    crowd->setObstacleAvoidanceParams(0, &avoidance);
    return true;
}

int NavWorld::Impl::TouchedTiles(const float* bmin, const float* bmax,
                                 std::array<dtCompressedTileRef, kTileUpdateCapacity>& tiles) const {
    int count = 0;
    tileCache->queryTiles(bmin, bmax, tiles.data(), &count, kTileUpdateCapacity);
    return count;
}

// Keeps the queued requests within what one pass of the tile cache can rebuild;
// beyond that it would silently skip tiles, so the queue is worked off first.
// Requests over tiles already queued cost nothing more: a farm's worth of
// obstacles made at once rebuilds each tile once, not once per obstacle.
void NavWorld::Impl::MakeRoomForRequest(const float* bmin, const float* bmax) {
    std::array<dtCompressedTileRef, kTileUpdateCapacity> tiles{};
    const int count = TouchedTiles(bmin, bmax, tiles);
    auto isNew = [this](dtCompressedTileRef tile) {
        return std::find(queuedTiles.begin(), queuedTiles.end(), tile) == queuedTiles.end();
    };
    const auto fresh = std::count_if(tiles.begin(), tiles.begin() + count, isNew);
    if (static_cast<int>(queuedTiles.size() + static_cast<std::size_t>(fresh)) > kTileUpdateCapacity)
        FinishObstacleRequests();
    for (int i = 0; i < count; ++i)
        if (isNew(tiles[static_cast<std::size_t>(i)]))
            queuedTiles.push_back(tiles[static_cast<std::size_t>(i)]);
}

dtStatus NavWorld::Impl::QueueAdd(const CacheBox& box, float yRadians, dtObstacleRef* ref) {
    if (yRadians != 0.0f)
        return tileCache->addBoxObstacle(glm::value_ptr(box.center), glm::value_ptr(box.halfExtents),
                                         yRadians, ref);
    const glm::vec3 lo = box.center - box.halfExtents;
    const glm::vec3 hi = box.center + box.halfExtents;
    return tileCache->addBoxObstacle(glm::value_ptr(lo), glm::value_ptr(hi), ref);
}

// Runs the tile cache until every queued obstacle is in the mesh. Each call of
// update() rebuilds one tile, so the loop is bounded by the tile count.
void NavWorld::Impl::FinishObstacleRequests() {
    bool upToDate = false;
    bool failed = false;
    const int maxSteps = tileCache->getTileCount() + 2;
    for (int step = 0; step < maxSteps && !upToDate; ++step)
        failed |= dtStatusFailed(tileCache->update(0.0f, navMesh.get(), &upToDate));
    if (failed) Log::Error("navigation: a tile could not be rebuilt around its obstacles");
    queuedTiles.clear();
    obstaclesPending = !upToDate;
    meshChanged = true;
}

int NavWorld::Impl::SlotOf(NavAgentId agent) const {
    if (agent < 0 || agent >= static_cast<NavAgentId>(slotOfAgent.size())) return -1;
    return slotOfAgent[static_cast<std::size_t>(agent)];
}

int NavWorld::Impl::SlotOrLog(NavAgentId agent, const char* call) const {
    const int slot = SlotOf(agent);
    if (slot < 0) LogError(std::string(call) + " with an unknown agent " + std::to_string(agent));
    return slot;
}

const dtCrowdAgent* NavWorld::Impl::Agent(NavAgentId agent) const {
    const int slot = SlotOf(agent);
    return slot < 0 ? nullptr : crowd->getAgent(slot);
}

NavAgentId NavWorld::Impl::BindFreeId(int slot) {
    const auto free = std::find(slotOfAgent.begin(), slotOfAgent.end(), -1);
    const auto id = static_cast<NavAgentId>(free - slotOfAgent.begin());
    *free = slot;  // the crowd handed out a slot, so at most maxAgents - 1 ids are taken
    ++agentCount;
    return id;
}

bool NavWorld::Impl::FindNearest(const glm::vec3& point, const float* halfExtents, dtPolyRef& ref,
                                 glm::vec3& onMesh) const {
    ref = 0;
    if (!IsFinite(point)) return false;
    float nearest[3];
    const dtStatus status =
        query->findNearestPoly(glm::value_ptr(point), halfExtents, crowd->getFilter(0), &ref, nearest);
    if (dtStatusFailed(status) || ref == 0) return false;
    onMesh = ToVec(nearest);
    return true;
}

bool NavWorld::Impl::CorridorIsStale(const dtCrowdAgent& agent) const {
    const dtPolyRef* path = agent.corridor.getPath();
    const int count = agent.corridor.getPathCount();
    return std::any_of(path, path + count, [this](dtPolyRef ref) { return !navMesh->isValidPolyRef(ref); });
}

// The crowd only checks the first few polygons of a corridor, so an agent whose
// path crosses a freshly rebuilt tile further ahead would walk on until it meets
// the new obstacle. Any corridor through a rebuilt tile is planned again now; this
// also lets agents take a shortcut that a removed obstacle has opened.
void NavWorld::Impl::ReplanStaleCorridors() {
    for (int slot = 0; slot < crowd->getAgentCount(); ++slot) {
        const dtCrowdAgent* agent = crowd->getAgent(slot);
        if (!agent->active || agent->targetState != DT_CROWDAGENT_TARGET_VALID || !CorridorIsStale(*agent))
            continue;
        dtPolyRef target = 0;
        glm::vec3 onMesh{};
        if (FindNearest(ToVec(agent->targetPos), kDestinationHalfExtents, target, onMesh))
            crowd->requestMoveTarget(slot, target, glm::value_ptr(onMesh));
    }
    meshChanged = false;
}

float NavWorld::Impl::StraightPathLength(const dtCrowdAgent& agent) {
    int count = 0;
    query->findStraightPath(agent.corridor.getPos(), agent.corridor.getTarget(), agent.corridor.getPath(),
                            agent.corridor.getPathCount(), straightPath.data(), nullptr, nullptr, &count,
                            kMaxStraightPath);
    float length = 0.0f;
    for (int i = 1; i < count; ++i)
        length += glm::distance(ToVec(&straightPath[3 * (i - 1)]), ToVec(&straightPath[3 * i]));
    return length;
}

// ===========================================================================================
// Building
// ===========================================================================================

NavWorld::NavWorld() = default;
NavWorld::~NavWorld() = default;

bool NavWorld::Build(const NavSettings& settings) {
    impl_.reset();  // a rebuild drops every agent and obstacle of the old ground
    auto impl = std::make_unique<Impl>();
    if (!impl->Init(settings)) return false;
    impl_ = std::move(impl);
    return true;
}

bool NavWorld::IsBuilt() const { return impl_ != nullptr; }

// ===========================================================================================
// Obstacles
// ===========================================================================================

NavObstacleId NavWorld::AddBoxObstacle(const glm::vec3& center, const glm::vec3& halfExtents,
                                       float yRadians) {
    if (!impl_) {
        LogError("AddBoxObstacle before Build");
        return 0;
    }
    const bool positive = halfExtents.x > 0.0f && halfExtents.y > 0.0f && halfExtents.z > 0.0f;
    if (!IsFinite(center) || !IsFinite(halfExtents) || !positive || !std::isfinite(yRadians)) {
        LogError("an obstacle box needs a finite centre, positive half extents and a finite angle");
        return 0;
    }
    const CacheBox box = WidenForAgents(impl_->settings, center, halfExtents);
    float bmin[3], bmax[3];
    CacheBoxBounds(box, yRadians, bmin, bmax);
    std::array<dtCompressedTileRef, kTileUpdateCapacity> touched{};
    if (impl_->TouchedTiles(bmin, bmax, touched) >
        DT_MAX_TOUCHED_TILES) {  // the tile cache would rebuild only some
        LogError("an obstacle may cover at most " + std::to_string(DT_MAX_TOUCHED_TILES) +
                 " mesh tiles; split bigger ones");
        return 0;
    }
    impl_->MakeRoomForRequest(bmin, bmax);
    dtObstacleRef ref = 0;
    dtStatus status = impl_->QueueAdd(box, yRadians, &ref);
    if (dtStatusDetail(status, DT_BUFFER_TOO_SMALL)) {  // request queue full: work it off and retry
        impl_->FinishObstacleRequests();
        status = impl_->QueueAdd(box, yRadians, &ref);
    }
    if (dtStatusFailed(status)) {
        LogError("no room for another obstacle (maxObstacles " +
                 std::to_string(impl_->settings.maxObstacles) + ")");
        return 0;
    }
    impl_->obstaclesPending = true;
    return ref;
}

void NavWorld::RemoveObstacle(NavObstacleId obstacle) {
    if (!impl_ || obstacle == 0) return;
    const dtTileCacheObstacle* ob = impl_->tileCache->getObstacleByRef(obstacle);
    if (!ob || ob->state == DT_OBSTACLE_EMPTY || ob->state == DT_OBSTACLE_REMOVING) {
        LogError("RemoveObstacle with an unknown or already removed obstacle " + std::to_string(obstacle));
        return;
    }
    float bmin[3], bmax[3];
    impl_->tileCache->getObstacleBounds(ob, bmin, bmax);
    impl_->MakeRoomForRequest(bmin, bmax);
    if (dtStatusDetail(impl_->tileCache->removeObstacle(obstacle), DT_BUFFER_TOO_SMALL)) {
        impl_->FinishObstacleRequests();
        impl_->tileCache->removeObstacle(obstacle);
    }
    impl_->obstaclesPending = true;
}

bool NavWorld::ObstaclesPending() const { return impl_ && impl_->obstaclesPending; }

// ===========================================================================================
// Agents
// ===========================================================================================

NavAgentId NavWorld::AddAgent(const glm::vec3& position, const NavAgentParams& params) {
    if (!impl_) {
        LogError("AddAgent before Build");
        return -1;
    }
    if (!AgentParamsValid(params)) {
        LogError("an agent needs a positive radius and height, and a speed and acceleration of at least 0");
        return -1;
    }
    dtPolyRef ref = 0;
    glm::vec3 onMesh{};
    if (!impl_->FindNearest(position, kPlacementHalfExtents, ref, onMesh)) {
        LogError("no walkable ground near the agent's spawn point");
        return -1;
    }
    const dtCrowdAgentParams crowdParams = MakeCrowdParams(params);
    const int slot = impl_->crowd->addAgent(glm::value_ptr(onMesh), &crowdParams);
    if (slot < 0) {
        LogError("the crowd is full (maxAgents " + std::to_string(impl_->settings.maxAgents) + ")");
        return -1;
    }
    return impl_->BindFreeId(slot);
}

void NavWorld::RemoveAgent(NavAgentId agent) {
    const int slot = impl_ ? impl_->SlotOrLog(agent, __func__) : -1;
    if (slot < 0) return;
    impl_->crowd->removeAgent(slot);
    impl_->slotOfAgent[static_cast<std::size_t>(agent)] = -1;
    --impl_->agentCount;
}

void NavWorld::SetAgentSpeed(NavAgentId agent, float speed) {
    const int slot = impl_ ? impl_->SlotOrLog(agent, __func__) : -1;
    if (slot < 0) return;
    if (!std::isfinite(speed) || speed < 0.0f) {
        LogError("SetAgentSpeed needs a finite speed of at least 0");
        return;
    }
    dtCrowdAgentParams params = impl_->crowd->getAgent(slot)->params;
    params.maxSpeed = speed;
    impl_->crowd->updateAgentParameters(slot, &params);
}

// Re-adds the agent at the new spot under the same handle; it keeps walking to
// the destination it had.
void NavWorld::WarpAgent(NavAgentId agent, const glm::vec3& position) {
    const int slot = impl_ ? impl_->SlotOrLog(agent, __func__) : -1;
    if (slot < 0) return;
    dtPolyRef ref = 0;
    glm::vec3 onMesh{};
    if (!impl_->FindNearest(position, kPlacementHalfExtents, ref, onMesh)) {
        LogError("WarpAgent to a point with no walkable ground near it");
        return;
    }
    const dtCrowdAgent* old = impl_->crowd->getAgent(slot);
    const dtCrowdAgentParams params = old->params;
    const bool hadDestination = HasDestination(old->targetState);
    const glm::vec3 destination = ToVec(old->targetPos);
    impl_->crowd->removeAgent(slot);
    const int newSlot = impl_->crowd->addAgent(glm::value_ptr(onMesh), &params);  // reuses a freed slot
    impl_->slotOfAgent[static_cast<std::size_t>(agent)] = newSlot;
    if (newSlot < 0) {
        --impl_->agentCount;
        LogError("WarpAgent lost the agent: the crowd had no slot for it");
        return;
    }
    if (hadDestination) SetDestination(agent, destination);
}

bool NavWorld::SetDestination(NavAgentId agent, const glm::vec3& target) {
    const int slot = impl_ ? impl_->SlotOrLog(agent, __func__) : -1;
    if (slot < 0) return false;
    dtPolyRef ref = 0;
    glm::vec3 onMesh{};
    if (!impl_->FindNearest(target, kDestinationHalfExtents, ref, onMesh)) return false;
    return impl_->crowd->requestMoveTarget(slot, ref, glm::value_ptr(onMesh));
}

void NavWorld::Stop(NavAgentId agent) {
    const int slot = impl_ ? impl_->SlotOrLog(agent, __func__) : -1;
    if (slot < 0) return;
    impl_->crowd->resetMoveTarget(slot);
    dtCrowdAgent* moving = impl_->crowd->getEditableAgent(slot);
    std::fill(moving->vel, moving->vel + 3, 0.0f);
    std::fill(moving->nvel, moving->nvel + 3, 0.0f);
    std::fill(moving->dvel, moving->dvel + 3, 0.0f);
}

int NavWorld::AgentCount() const { return impl_ ? impl_->agentCount : 0; }

// ===========================================================================================
// Queries
// ===========================================================================================

glm::vec3 NavWorld::AgentPosition(NavAgentId agent) const {
    const dtCrowdAgent* a = impl_ ? impl_->Agent(agent) : nullptr;
    return a ? ToVec(a->npos) : glm::vec3(0.0f);
}

glm::vec3 NavWorld::AgentVelocity(NavAgentId agent) const {
    const dtCrowdAgent* a = impl_ ? impl_->Agent(agent) : nullptr;
    return a ? ToVec(a->vel) : glm::vec3(0.0f);
}

bool NavWorld::PathPending(NavAgentId agent) const {
    const dtCrowdAgent* a = impl_ ? impl_->Agent(agent) : nullptr;
    return a && IsPending(a->targetState);
}

bool NavWorld::HasPath(NavAgentId agent) const {
    const dtCrowdAgent* a = impl_ ? impl_->Agent(agent) : nullptr;
    return a && a->targetState == DT_CROWDAGENT_TARGET_VALID && a->corridor.getPathCount() > 0;
}

float NavWorld::RemainingDistance(NavAgentId agent) const {
    const dtCrowdAgent* a = impl_ ? impl_->Agent(agent) : nullptr;
    if (!a || !HasDestination(a->targetState)) return 0.0f;
    if (IsPending(a->targetState)) return glm::distance(ToVec(a->npos), ToVec(a->targetPos));
    return impl_->StraightPathLength(*a);
}

bool NavWorld::FindPath(const glm::vec3& from, const glm::vec3& to, std::vector<glm::vec3>& corners) const {
    corners.clear();
    if (!impl_) return false;
    dtPolyRef start = 0, end = 0;
    glm::vec3 startOnMesh{}, endOnMesh{};
    if (!impl_->FindNearest(from, kPlacementHalfExtents, start, startOnMesh) ||
        !impl_->FindNearest(to, kDestinationHalfExtents, end, endOnMesh))
        return false;
    const dtQueryFilter* filter = impl_->crowd->getFilter(0);
    std::array<dtPolyRef, kMaxStraightPath> polygons{};
    int polygonCount = 0;
    const dtStatus found =
        impl_->query->findPath(start, end, glm::value_ptr(startOnMesh), glm::value_ptr(endOnMesh), filter,
                               polygons.data(), &polygonCount, kMaxStraightPath);
    if (dtStatusFailed(found) || polygonCount == 0) return false;
    glm::vec3 goal = endOnMesh;
    if (polygons[static_cast<std::size_t>(polygonCount - 1)] !=
        end)  // stopped short: walk to the nearest reached
        impl_->query->closestPointOnPoly(polygons[static_cast<std::size_t>(polygonCount - 1)],
                                         glm::value_ptr(endOnMesh), glm::value_ptr(goal), nullptr);
    int count = 0;
    impl_->query->findStraightPath(glm::value_ptr(startOnMesh), glm::value_ptr(goal), polygons.data(),
                                   polygonCount, impl_->straightPath.data(), nullptr, nullptr, &count,
                                   kMaxStraightPath);
    for (int i = 0; i < count; ++i)
        corners.push_back(ToVec(&impl_->straightPath[static_cast<std::size_t>(3 * i)]));
    return polygons[static_cast<std::size_t>(polygonCount - 1)] == end &&
           !dtStatusDetail(found, DT_PARTIAL_RESULT);
}

bool NavWorld::NearestPoint(const glm::vec3& point, float searchRadius, glm::vec3& onMesh) const {
    if (!impl_ || !(searchRadius > 0.0f) || !std::isfinite(searchRadius)) return false;
    const float halfExtents[3] = {searchRadius, searchRadius, searchRadius};
    dtPolyRef ref = 0;
    glm::vec3 nearest{};
    if (!impl_->FindNearest(point, halfExtents, ref, nearest) || glm::distance(nearest, point) > searchRadius)
        return false;
    onMesh = nearest;
    return true;
}

// ===========================================================================================
// Update
// ===========================================================================================

// Obstacles first, so that the crowd steers on this frame's mesh; then the corridors
// that ran through rebuilt tiles are planned again; then the crowd moves.
void NavWorld::Update(float dt) {
    if (!impl_ || !(dt > 0.0f) || !std::isfinite(dt)) return;
    if (impl_->obstaclesPending) impl_->FinishObstacleRequests();
    if (impl_->meshChanged) impl_->ReplanStaleCorridors();
    impl_->crowd->update(dt, nullptr);
}

}  // namespace engine

// Navigation world over a walkability grid: the NavWorld of builds without
// Recast/Detour (the browser build: the archive lacks that library's source
// tarball). It keeps NavWorld's whole contract, and the navigation
// tests run against it as they run against the Detour making.
//
// The flat ground is cut into cells of cellSize. A cell is walkable while its
// centre lies an agent radius inside the ground's edge and no obstacle box,
// widened as the tile cache widens it (by the agent radius around, the agent
// height below, the climb above), covers it. Paths are A* over the cells
// (eight ways, no cutting past a blocked corner), pulled straight between the
// corners that see each other. Agents steer like the crowd's: toward the next
// corner at their speed, slowing over the last two radii, kept apart from and
// passing to the right of each other, within their acceleration, and sliding
// along blocked cells instead of entering them.
//
// Sections: Impl (cells, obstacles, nearest points, planning, steering) ·
// building · obstacles · agents · queries · update.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <queue>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/navigation/NavGround.h"
#include "engine/navigation/NavWorld.h"

namespace engine {

namespace {

constexpr float kDestinationReach = 2.0f;  // how far a target may miss the ground, as the Detour making's
constexpr float kVerticalReach = 4.0f;
constexpr int kMaxTouchedTiles = 8;  // the tile cache's limit, kept so both makings refuse the same boxes
constexpr float kSeparationWeight = 2.0f;  // the crowd's
constexpr float kCornerReached = 0.1f;     // world units; a corner this near is passed
constexpr int kCollisionIterations = 4;

void LogError(const std::string& what) { Log::Error("navigation: " + what); }

bool Fail(const std::string& what) {
    LogError(what);
    return false;
}

bool IsFinite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

glm::vec2 Flat(const glm::vec3& v) { return {v.x, v.z}; }

bool AgentParamsValid(const NavAgentParams& p) {
    const bool finite = std::isfinite(p.radius) && std::isfinite(p.height) && std::isfinite(p.speed) &&
                        std::isfinite(p.acceleration);
    return finite && p.radius > 0.0f && p.height > 0.0f && p.speed >= 0.0f && p.acceleration >= 0.0f;
}

struct Obstacle {
    glm::vec3 center{0.0f};
    glm::vec3 halfExtents{0.0f};
    float yRadians = 0.0f;
    std::uint16_t generation = 1;
    bool used = false;
};

struct Agent {
    bool used = false;
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    NavAgentParams params;
    bool hasTarget = false;
    bool pending = false;  // a path is asked for; the next Update plans it
    glm::vec3 target{0.0f};
    std::vector<glm::vec3> corners;  // still to walk to; the last is where the path ends
};

}  // namespace

// ===========================================================================================
// Impl
// ===========================================================================================

struct NavWorld::Impl {
    NavSettings settings;
    NavGrid tiles;
    int cellsX = 0;
    int cellsZ = 0;
    std::vector<std::uint8_t> walkable;  // 1 where an agent's centre may stand
    std::vector<Obstacle> obstacles;
    bool obstaclesPending = false;
    std::vector<Agent> agents;
    int agentCount = 0;

    // A* scratch, reused by every search; a node is fresh when its stamp is not this search's.
    std::vector<float> cost;
    std::vector<int> parent;
    std::vector<std::uint32_t> stamp;
    std::vector<std::uint8_t> closed;
    std::uint32_t search = 0;

    bool Init(const NavSettings& s);
    int Index(int x, int z) const { return z * cellsX + x; }
    bool Walkable(int x, int z) const {
        return x >= 0 && z >= 0 && x < cellsX && z < cellsZ &&
               walkable[static_cast<std::size_t>(Index(x, z))];
    }
    int CellX(float x) const {
        return static_cast<int>(std::floor((x - settings.boundsMin.x) / settings.cellSize));
    }
    int CellZ(float z) const {
        return static_cast<int>(std::floor((z - settings.boundsMin.z) / settings.cellSize));
    }
    glm::vec3 CellCentre(int x, int z) const {
        return {settings.boundsMin.x + (static_cast<float>(x) + 0.5f) * settings.cellSize, 0.0f,
                settings.boundsMin.z + (static_cast<float>(z) + 0.5f) * settings.cellSize};
    }
    bool WalkableAt(const glm::vec3& p) const { return Walkable(CellX(p.x), CellZ(p.z)); }

    void Rasterise();
    void Carve(const Obstacle& obstacle);
    int CountTouchedTiles(const glm::vec3& center, const glm::vec3& halfExtents, float yRadians) const;

    bool Nearest(const glm::vec3& point, float reachXZ, float reachY, glm::vec3& onGround) const;
    bool LineWalkable(const glm::vec3& a, const glm::vec3& b) const;
    bool Plan(const glm::vec3& from, const glm::vec3& to, std::vector<glm::vec3>& corners);

    Agent* Find(NavAgentId agent);
    Agent* FindOrLog(NavAgentId agent, const char* call);
    void RequestPath(Agent& agent, const glm::vec3& target);
    float PathLength(const Agent& agent) const;
    void Steer(Agent& agent, float dt) const;
    void Move(Agent& agent, float dt) const;
    void SeparateBodies();
};

bool NavWorld::Impl::Init(const NavSettings& s) {
    if (const char* problem = NavSettingsProblem(s)) return Fail(problem);
    settings = s;
    tiles = MakeNavGrid(s);
    cellsX = static_cast<int>(std::ceil((s.boundsMax.x - s.boundsMin.x) / s.cellSize));
    cellsZ = static_cast<int>(std::ceil((s.boundsMax.z - s.boundsMin.z) / s.cellSize));
    const auto cells = static_cast<std::size_t>(cellsX) * static_cast<std::size_t>(cellsZ);
    walkable.assign(cells, 1);
    cost.assign(cells, 0.0f);
    parent.assign(cells, -1);
    stamp.assign(cells, 0);
    closed.assign(cells, 0);
    obstacles.resize(static_cast<std::size_t>(s.maxObstacles));
    agents.resize(static_cast<std::size_t>(s.maxAgents));
    Rasterise();
    return true;
}

// The whole grid again: the ground's eroded edge, then every obstacle. A few
// hundred boxes over a farm's hundred thousand cells take well under a frame.
void NavWorld::Impl::Rasterise() {
    std::fill(walkable.begin(), walkable.end(), std::uint8_t{1});
    const float r = settings.agentRadius;
    for (int z = 0; z < cellsZ; ++z)
        for (int x = 0; x < cellsX; ++x) {
            const glm::vec3 c = CellCentre(x, z);
            if (c.x < settings.boundsMin.x + r || c.x > settings.boundsMax.x - r ||
                c.z < settings.boundsMin.z + r || c.z > settings.boundsMax.z - r)
                walkable[static_cast<std::size_t>(Index(x, z))] = 0;
        }
    for (const Obstacle& obstacle : obstacles)
        if (obstacle.used) Carve(obstacle);
}

void NavWorld::Impl::Carve(const Obstacle& o) {
    // Only a box that reaches down within an agent's height of the ground and up
    // past the climb stands in the way (an overhead beam does not, a sunk slab neither).
    const float bottom = o.center.y - o.halfExtents.y - settings.agentHeight;
    const float top = o.center.y + o.halfExtents.y + settings.agentMaxClimb;
    if (bottom > 0.0f || top < 0.0f) return;
    const float hx = o.halfExtents.x + settings.agentRadius;
    const float hz = o.halfExtents.z + settings.agentRadius;
    const float c = std::cos(o.yRadians);
    const float s = std::sin(o.yRadians);
    const float reach = std::sqrt(hx * hx + hz * hz);
    const int x0 = std::max(0, CellX(o.center.x - reach)),
              x1 = std::min(cellsX - 1, CellX(o.center.x + reach));
    const int z0 = std::max(0, CellZ(o.center.z - reach)),
              z1 = std::min(cellsZ - 1, CellZ(o.center.z + reach));
    for (int z = z0; z <= z1; ++z)
        for (int x = x0; x <= x1; ++x) {
            const glm::vec3 p = CellCentre(x, z);
            const float dx = p.x - o.center.x, dz = p.z - o.center.z;
            // The turn is about +y: the box's local +x points to (cos, 0, -sin).
            const float localX = c * dx - s * dz;
            const float localZ = s * dx + c * dz;
            if (std::abs(localX) <= hx && std::abs(localZ) <= hz)
                walkable[static_cast<std::size_t>(Index(x, z))] = 0;
        }
}

// The tiles of the Detour making's tile grid the widened box's bounds overlap.
int NavWorld::Impl::CountTouchedTiles(const glm::vec3& center, const glm::vec3& halfExtents,
                                      float yRadians) const {
    glm::vec2 half{halfExtents.x + settings.agentRadius, halfExtents.z + settings.agentRadius};
    if (yRadians != 0.0f) half.x = half.y = 1.41f * std::max(half.x, half.y);
    auto tile = [&](float v, float origin) {
        return static_cast<int>(std::floor((v - origin) / tiles.tileSize));
    };
    const int tx0 = std::clamp(tile(center.x - half.x, settings.boundsMin.x), 0, tiles.tilesX - 1);
    const int tx1 = std::clamp(tile(center.x + half.x, settings.boundsMin.x), 0, tiles.tilesX - 1);
    const int tz0 = std::clamp(tile(center.z - half.y, settings.boundsMin.z), 0, tiles.tilesZ - 1);
    const int tz1 = std::clamp(tile(center.z + half.y, settings.boundsMin.z), 0, tiles.tilesZ - 1);
    return (tx1 - tx0 + 1) * (tz1 - tz0 + 1);
}

// The walkable point nearest to `point` within reachXZ on x and z (and reachY of
// the ground's height): the nearest point of the nearest walkable cell's square.
bool NavWorld::Impl::Nearest(const glm::vec3& point, float reachXZ, float reachY, glm::vec3& onGround) const {
    if (!IsFinite(point) || std::abs(point.y) > reachY) return false;
    const int x0 = std::max(0, CellX(point.x - reachXZ)), x1 = std::min(cellsX - 1, CellX(point.x + reachXZ));
    const int z0 = std::max(0, CellZ(point.z - reachXZ)), z1 = std::min(cellsZ - 1, CellZ(point.z + reachXZ));
    const float half = settings.cellSize * 0.5f;
    float best = 1e30f;
    for (int z = z0; z <= z1; ++z)
        for (int x = x0; x <= x1; ++x) {
            if (!Walkable(x, z)) continue;
            const glm::vec3 c = CellCentre(x, z);
            // A hair inside the square, so that the point reads as in this cell again.
            const float inset = half * 0.999f;
            const glm::vec3 p{std::clamp(point.x, c.x - inset, c.x + inset), 0.0f,
                              std::clamp(point.z, c.z - inset, c.z + inset)};
            const float d = glm::dot(Flat(p) - Flat(point), Flat(p) - Flat(point));
            if (d < best) {
                best = d;
                onGround = p;
            }
        }
    return best < 1e30f;
}

// Whether the straight walk from a to b keeps to walkable cells: every cell the
// segment passes through, found by stepping from cell border to cell border.
bool NavWorld::Impl::LineWalkable(const glm::vec3& a, const glm::vec3& b) const {
    int x = CellX(a.x), z = CellZ(a.z);
    const int endX = CellX(b.x), endZ = CellZ(b.z);
    if (!Walkable(x, z)) return false;
    const float dx = b.x - a.x, dz = b.z - a.z;
    const int stepX = dx > 0 ? 1 : -1, stepZ = dz > 0 ? 1 : -1;
    const float cs = settings.cellSize;
    auto border = [&](float from, float origin, int cell, int step) {
        return origin + static_cast<float>(cell + (step > 0 ? 1 : 0)) * cs - from;
    };
    float nextX = dx != 0.0f ? border(a.x, settings.boundsMin.x, x, stepX) / dx : 1e30f;
    float nextZ = dz != 0.0f ? border(a.z, settings.boundsMin.z, z, stepZ) / dz : 1e30f;
    const float deltaX = dx != 0.0f ? cs / std::abs(dx) : 1e30f;
    const float deltaZ = dz != 0.0f ? cs / std::abs(dz) : 1e30f;
    for (int guard = 0; (x != endX || z != endZ) && guard < cellsX + cellsZ + 4; ++guard) {
        if (nextX < nextZ) {
            x += stepX;
            nextX += deltaX;
        } else {
            z += stepZ;
            nextZ += deltaZ;
        }
        if (!Walkable(x, z)) return false;
    }
    return true;
}

// A* from the cell of `from` to the cell of `to`; the corners of the pulled path,
// both ends included. Without a way to `to` it leads to the reachable cell nearest
// to it and returns false.
bool NavWorld::Impl::Plan(const glm::vec3& from, const glm::vec3& to, std::vector<glm::vec3>& corners) {
    corners.clear();
    const int sx = CellX(from.x), sz = CellZ(from.z), gx = CellX(to.x), gz = CellZ(to.z);
    if (!Walkable(sx, sz) || !Walkable(gx, gz)) return false;
    if (++search == 0) {  // the stamps wrapped: start them over
        std::fill(stamp.begin(), stamp.end(), 0u);
        search = 1;
    }
    auto heuristic = [&](int x, int z) {
        const float ax = static_cast<float>(std::abs(x - gx)), az = static_cast<float>(std::abs(z - gz));
        return std::max(ax, az) + (1.41421356f - 1.0f) * std::min(ax, az);
    };
    using Entry = std::pair<float, int>;  // (cost so far + heuristic, cell)
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    const int start = Index(sx, sz), goal = Index(gx, gz);
    auto touch = [&](int cell) {
        if (stamp[static_cast<std::size_t>(cell)] == search) return;
        stamp[static_cast<std::size_t>(cell)] = search;
        cost[static_cast<std::size_t>(cell)] = 1e30f;
        parent[static_cast<std::size_t>(cell)] = -1;
        closed[static_cast<std::size_t>(cell)] = 0;
    };
    touch(start);
    cost[static_cast<std::size_t>(start)] = 0.0f;
    open.push({heuristic(sx, sz), start});
    int nearest = start;
    float nearestLeft = heuristic(sx, sz);
    while (!open.empty()) {
        const int cell = open.top().second;
        open.pop();
        if (closed[static_cast<std::size_t>(cell)]) continue;
        closed[static_cast<std::size_t>(cell)] = 1;
        const int cx = cell % cellsX, cz = cell / cellsX;
        const float left = heuristic(cx, cz);
        if (left < nearestLeft) {
            nearestLeft = left;
            nearest = cell;
        }
        if (cell == goal) break;
        for (int oz = -1; oz <= 1; ++oz)
            for (int ox = -1; ox <= 1; ++ox) {
                if ((ox == 0 && oz == 0) || !Walkable(cx + ox, cz + oz)) continue;
                // A diagonal step needs both cells beside it open: no squeezing past a corner.
                if (ox != 0 && oz != 0 && (!Walkable(cx + ox, cz) || !Walkable(cx, cz + oz))) continue;
                const int next = Index(cx + ox, cz + oz);
                touch(next);
                const float step = (ox != 0 && oz != 0) ? 1.41421356f : 1.0f;
                const float through = cost[static_cast<std::size_t>(cell)] + step;
                if (through < cost[static_cast<std::size_t>(next)]) {
                    cost[static_cast<std::size_t>(next)] = through;
                    parent[static_cast<std::size_t>(next)] = cell;
                    open.push({through + heuristic(cx + ox, cz + oz), next});
                }
            }
    }
    const bool reached =
        stamp[static_cast<std::size_t>(goal)] == search && closed[static_cast<std::size_t>(goal)];
    const int end = reached ? goal : nearest;
    glm::vec3 endPoint = to;
    if (!reached) {
        const glm::vec3 c = CellCentre(end % cellsX, end / cellsX);
        const float inset = settings.cellSize * 0.5f * 0.999f;
        endPoint = {std::clamp(to.x, c.x - inset, c.x + inset), 0.0f,
                    std::clamp(to.z, c.z - inset, c.z + inset)};
    }
    // The cells back from the end, then the walk pulled straight: from each corner
    // on to the furthest point of the cell path it still sees.
    std::vector<glm::vec3> points;
    for (int cell = end; cell != start && cell >= 0; cell = parent[static_cast<std::size_t>(cell)])
        points.push_back(CellCentre(cell % cellsX, cell / cellsX));
    std::reverse(points.begin(), points.end());
    if (!points.empty()) points.back() = endPoint;
    points.insert(points.begin(), glm::vec3{from.x, 0.0f, from.z});
    if (points.size() == 1) points.push_back(endPoint);
    corners.push_back(points.front());
    std::size_t at = 0;
    while (at + 1 < points.size()) {
        std::size_t next = at + 1;
        while (next + 1 < points.size() && LineWalkable(points[at], points[next + 1])) ++next;
        corners.push_back(points[next]);
        at = next;
    }
    return reached;
}

Agent* NavWorld::Impl::Find(NavAgentId agent) {
    if (agent < 0 || agent >= static_cast<NavAgentId>(agents.size())) return nullptr;
    Agent& a = agents[static_cast<std::size_t>(agent)];
    return a.used ? &a : nullptr;
}

Agent* NavWorld::Impl::FindOrLog(NavAgentId agent, const char* call) {
    Agent* a = Find(agent);
    if (!a) LogError(std::string(call) + " with an unknown agent " + std::to_string(agent));
    return a;
}

void NavWorld::Impl::RequestPath(Agent& agent, const glm::vec3& target) {
    agent.hasTarget = true;
    agent.pending = true;
    agent.target = target;
    agent.corners.clear();
}

float NavWorld::Impl::PathLength(const Agent& agent) const {
    float length = 0.0f;
    glm::vec2 from = Flat(agent.position);
    for (const glm::vec3& corner : agent.corners) {
        length += glm::distance(from, Flat(corner));
        from = Flat(corner);
    }
    return length;
}

// The velocity the agent wants (toward its next corner, slowing at the end, away
// from the others near it), reached within its acceleration.
void NavWorld::Impl::Steer(Agent& agent, float dt) const {
    glm::vec2 desired{0.0f};
    const float maxSpeed = agent.params.speed;
    if (agent.hasTarget && !agent.pending && !agent.corners.empty()) {
        const glm::vec2 toCorner = Flat(agent.corners.front()) - Flat(agent.position);
        const float distance = glm::length(toCorner);
        const float slowDown = agent.params.radius * 2.0f;
        const float left = PathLength(agent);
        const float scale = left < slowDown ? left / slowDown : 1.0f;
        if (distance > 1e-4f) desired = toCorner / distance * maxSpeed * scale;

        // Apart from the agents near by, and past one coming the other way on the right.
        glm::vec2 push{0.0f};
        int near = 0;
        const float range = agent.params.radius * 12.0f;
        for (const Agent& other : agents) {
            if (!other.used || &other == &agent) continue;
            const glm::vec2 away = Flat(agent.position) - Flat(other.position);
            const float d = glm::length(away);
            if (d < 1e-3f || d > range) continue;
            const float weight = kSeparationWeight * (1.0f - (d / range) * (d / range));
            push += away * (weight / d);
            const float reach = agent.params.radius + other.params.radius;
            const glm::vec2 heading =
                glm::length(desired) > 1e-4f ? glm::normalize(desired) : glm::vec2{0.0f};
            if (glm::dot(-away, heading) > 0.0f && d < reach * 4.0f) {
                const glm::vec2 right{-heading.y, heading.x};
                push += right * maxSpeed * (1.0f - d / (reach * 4.0f));
            }
            ++near;
        }
        if (near > 0) desired += push / static_cast<float>(near);
        const float speed = glm::length(desired);
        if (speed > maxSpeed && speed > 0.0f) desired *= maxSpeed / speed;
    }
    glm::vec2 velocity = Flat(agent.velocity);
    glm::vec2 change = desired - velocity;
    const float most = agent.params.acceleration * dt;
    const float size = glm::length(change);
    if (size > most && size > 0.0f) change *= most / size;
    velocity += change;
    agent.velocity = {velocity.x, 0.0f, velocity.y};
}

// Along the velocity as far as the ground goes: into a blocked cell it slides
// along the open axis, or stays.
void NavWorld::Impl::Move(Agent& agent, float dt) const {
    const glm::vec3 step = agent.velocity * dt;
    const glm::vec3 from = agent.position;
    const glm::vec3 candidates[] = {
        from + step, {from.x + step.x, 0.0f, from.z}, {from.x, 0.0f, from.z + step.z}};
    for (const glm::vec3& to : candidates)
        if (WalkableAt(to) && LineWalkable(from, to)) {
            if (to != candidates[0]) agent.velocity = (to - from) / dt;
            agent.position = {to.x, 0.0f, to.z};
            return;
        }
    agent.velocity = glm::vec3(0.0f);
}

// Bodies that overlap are pushed apart, half each, a few passes like the crowd's.
void NavWorld::Impl::SeparateBodies() {
    for (int pass = 0; pass < kCollisionIterations; ++pass)
        for (Agent& a : agents) {
            if (!a.used) continue;
            glm::vec2 shift{0.0f};
            for (const Agent& b : agents) {
                if (!b.used || &a == &b) continue;
                const glm::vec2 away = Flat(a.position) - Flat(b.position);
                const float d = glm::length(away);
                const float overlap = a.params.radius + b.params.radius - d;
                if (overlap <= 0.0f) continue;
                const glm::vec2 direction = d > 1e-4f ? away / d : glm::vec2{1.0f, 0.0f};
                shift += direction * overlap * 0.5f;
            }
            const glm::vec3 to{a.position.x + shift.x, 0.0f, a.position.z + shift.y};
            if (shift != glm::vec2{0.0f} && WalkableAt(to)) a.position = to;
        }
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

// Handles are the slot (from 1) in the low half and the slot's generation in the
// high half, so a handle of a removed obstacle is recognised as stale.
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
    if (impl_->CountTouchedTiles(center, halfExtents, yRadians) > kMaxTouchedTiles) {
        LogError("an obstacle may cover at most " + std::to_string(kMaxTouchedTiles) +
                 " mesh tiles; split bigger ones");
        return 0;
    }
    auto free = std::find_if(impl_->obstacles.begin(), impl_->obstacles.end(),
                             [](const Obstacle& o) { return !o.used; });
    if (free == impl_->obstacles.end()) {
        LogError("no room for another obstacle (maxObstacles " +
                 std::to_string(impl_->settings.maxObstacles) + ")");
        return 0;
    }
    free->center = center;
    free->halfExtents = halfExtents;
    free->yRadians = yRadians;
    free->used = true;
    impl_->obstaclesPending = true;
    const auto slot = static_cast<NavObstacleId>(free - impl_->obstacles.begin()) + 1;
    return (static_cast<NavObstacleId>(free->generation) << 16) | slot;
}

void NavWorld::RemoveObstacle(NavObstacleId obstacle) {
    if (!impl_ || obstacle == 0) return;
    const NavObstacleId slot = (obstacle & 0xffffu) - 1;
    const auto generation = static_cast<std::uint16_t>(obstacle >> 16);
    if (slot >= impl_->obstacles.size() || !impl_->obstacles[slot].used ||
        impl_->obstacles[slot].generation != generation) {
        LogError("RemoveObstacle with an unknown or already removed obstacle " + std::to_string(obstacle));
        return;
    }
    Obstacle& o = impl_->obstacles[slot];
    o.used = false;
    o.generation = static_cast<std::uint16_t>(o.generation == 0xffff ? 1 : o.generation + 1);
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
    glm::vec3 onGround{};
    if (!impl_->Nearest(position, kDestinationReach, kVerticalReach, onGround)) {
        LogError("no walkable ground near the agent's spawn point");
        return -1;
    }
    auto free =
        std::find_if(impl_->agents.begin(), impl_->agents.end(), [](const Agent& a) { return !a.used; });
    if (free == impl_->agents.end()) {
        LogError("the crowd is full (maxAgents " + std::to_string(impl_->settings.maxAgents) + ")");
        return -1;
    }
    *free = Agent{};
    free->used = true;
    free->position = onGround;
    free->params = params;
    ++impl_->agentCount;
    return static_cast<NavAgentId>(free - impl_->agents.begin());
}

void NavWorld::RemoveAgent(NavAgentId agent) {
    Agent* a = impl_ ? impl_->FindOrLog(agent, __func__) : nullptr;
    if (!a) return;
    *a = Agent{};
    --impl_->agentCount;
}

void NavWorld::SetAgentSpeed(NavAgentId agent, float speed) {
    Agent* a = impl_ ? impl_->FindOrLog(agent, __func__) : nullptr;
    if (!a) return;
    if (!std::isfinite(speed) || speed < 0.0f) {
        LogError("SetAgentSpeed needs a finite speed of at least 0");
        return;
    }
    a->params.speed = speed;
}

void NavWorld::WarpAgent(NavAgentId agent, const glm::vec3& position) {
    Agent* a = impl_ ? impl_->FindOrLog(agent, __func__) : nullptr;
    if (!a) return;
    glm::vec3 onGround{};
    if (!impl_->Nearest(position, kDestinationReach, kVerticalReach, onGround)) {
        LogError("WarpAgent to a point with no walkable ground near it");
        return;
    }
    a->position = onGround;
    a->velocity = glm::vec3(0.0f);
    if (a->hasTarget) impl_->RequestPath(*a, a->target);  // on to the destination it had
}

bool NavWorld::SetDestination(NavAgentId agent, const glm::vec3& target) {
    Agent* a = impl_ ? impl_->FindOrLog(agent, __func__) : nullptr;
    if (!a) return false;
    glm::vec3 onGround{};
    if (!impl_->Nearest(target, kDestinationReach, kVerticalReach, onGround)) return false;
    impl_->RequestPath(*a, onGround);
    return true;
}

void NavWorld::Stop(NavAgentId agent) {
    Agent* a = impl_ ? impl_->FindOrLog(agent, __func__) : nullptr;
    if (!a) return;
    a->hasTarget = false;
    a->pending = false;
    a->corners.clear();
    a->velocity = glm::vec3(0.0f);
}

int NavWorld::AgentCount() const { return impl_ ? impl_->agentCount : 0; }

// ===========================================================================================
// Queries
// ===========================================================================================

glm::vec3 NavWorld::AgentPosition(NavAgentId agent) const {
    const Agent* a = impl_ ? impl_->Find(agent) : nullptr;
    return a ? a->position : glm::vec3(0.0f);
}

glm::vec3 NavWorld::AgentVelocity(NavAgentId agent) const {
    const Agent* a = impl_ ? impl_->Find(agent) : nullptr;
    return a ? a->velocity : glm::vec3(0.0f);
}

bool NavWorld::PathPending(NavAgentId agent) const {
    const Agent* a = impl_ ? impl_->Find(agent) : nullptr;
    return a && a->hasTarget && a->pending;
}

bool NavWorld::HasPath(NavAgentId agent) const {
    const Agent* a = impl_ ? impl_->Find(agent) : nullptr;
    return a && a->hasTarget && !a->pending && !a->corners.empty();
}

float NavWorld::RemainingDistance(NavAgentId agent) const {
    const Agent* a = impl_ ? impl_->Find(agent) : nullptr;
    if (!a || !a->hasTarget) return 0.0f;
    if (a->pending) return glm::distance(a->position, a->target);
    return impl_->PathLength(*a);
}

bool NavWorld::FindPath(const glm::vec3& from, const glm::vec3& to, std::vector<glm::vec3>& corners) const {
    corners.clear();
    if (!impl_) return false;
    glm::vec3 start{}, end{};
    if (!impl_->Nearest(from, kDestinationReach, kVerticalReach, start) ||
        !impl_->Nearest(to, kDestinationReach, kVerticalReach, end))
        return false;
    return impl_->Plan(start, end, corners);
}

bool NavWorld::NearestPoint(const glm::vec3& point, float searchRadius, glm::vec3& onMesh) const {
    if (!impl_ || !(searchRadius > 0.0f) || !std::isfinite(searchRadius)) return false;
    glm::vec3 nearest{};
    if (!impl_->Nearest(point, searchRadius, searchRadius, nearest) ||
        glm::distance(nearest, point) > searchRadius)
        return false;
    onMesh = nearest;
    return true;
}

// ===========================================================================================
// Update
// ===========================================================================================

// Obstacles first, so that agents steer on this frame's ground; every path is
// then planned again (a new obstacle may block it, a removed one open a shortcut);
// then the agents move.
void NavWorld::Update(float dt) {
    if (!impl_ || !(dt > 0.0f) || !std::isfinite(dt)) return;
    Impl& w = *impl_;
    if (w.obstaclesPending) {
        w.Rasterise();
        w.obstaclesPending = false;
        for (Agent& a : w.agents)
            if (a.used && a.hasTarget) a.pending = true;
    }
    for (Agent& a : w.agents) {
        if (!a.used || !a.pending) continue;
        a.pending = false;
        glm::vec3 from = a.position;
        if (!w.WalkableAt(from)) w.Nearest(from, kDestinationReach, kVerticalReach, from);
        w.Plan(from, a.target, a.corners);
        if (!a.corners.empty()) a.corners.erase(a.corners.begin());  // where it stands
        if (a.corners.empty()) a.corners.push_back(from);
    }
    for (Agent& a : w.agents) {
        if (!a.used) continue;
        while (a.corners.size() > 1 &&
               glm::distance(Flat(a.position), Flat(a.corners.front())) < kCornerReached)
            a.corners.erase(a.corners.begin());
        w.Steer(a, dt);
    }
    for (Agent& a : w.agents)
        if (a.used) w.Move(a, dt);
    w.SeparateBodies();
}

}  // namespace engine

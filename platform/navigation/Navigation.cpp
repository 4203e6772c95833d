/*
 * Bakes the meshes under the enabled surfaces into one Recast polygon mesh and walks the agents
 * over it with a Detour crowd. Adding or removing a surface only marks the ground stale; Bake runs
 * at the next query, or in the Tweens phase while there are agents. Move then places agents that
 * need it, steers them, updates the crowd and writes the results back to their objects. Mesh,
 * query and crowd are replaced together, so slots, polygon references and filters from before a
 * bake mean nothing after it.
 */
#include "platform/navigation/Navigation.h"

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/core/math/Math.h"
#include "platform/core/math/Quat.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"

namespace engine {
namespace {

constexpr int kMostAgents = 512;
constexpr float kLargestAgentRadius = 4;
// A search that runs out of nodes, or a corridor of more than kLongestPath polygons, ends short of
// the goal, and FindPath then answers with no path.
constexpr int kSearchNodes = 4096;
constexpr int kLongestPath = 512;
constexpr float kHeightPerCell = 0.5f;  // Of the cell's size across.
constexpr float kEdgeLength = 12;       // Longest edge of a polygon, in units.
// Counted in cells, so the ground it stands for shrinks with the cell size: 64 cells are 4 square
// units at 0.25, but 1 at 0.125.
constexpr int kSmallestRegion = 8 * 8;  // In cells: islands smaller than this are dropped.
constexpr int kRegionToMerge = 20 * 20;
constexpr int kVerticesPerPolygon = 6;
constexpr float kMovedFar = 1e-3f;     // Moved by something else, in units.
constexpr float kArrived = 0.01f;      // Within this of its stopping distance, an agent is there.
constexpr float kTurningSpeed = 0.1f;  // Below this, in units a second, an agent keeps facing as it was.
const Vec3 kAgentReach{2, 4, 2};       // How far from the ground an agent or a destination may be.
const Vec3 kEdgeReach{2, 4, 2};
constexpr float kFarthestEdge = 1000;
// How finely agents look for a way past each other: the crowd's sampling of velocities, kept coarse enough for two
// hundred agents in well under a millisecond.
constexpr unsigned char kAvoidance = 0;
constexpr unsigned char kAvoidanceDivisions = 5, kAvoidanceRings = 2, kAvoidanceDepth = 1;

// Detour keeps area 0 for ground that cannot be walked, so area n of ours is n + 1 of its.
unsigned char DetourArea(int area) { return static_cast<unsigned char>(area + 1); }
// Recast's null area, 0, comes out as -1, the same as NavArea::kNotWalkable.
int OurArea(unsigned char area) { return int(area) - 1; }

// Detour takes a point as three floats in a row, so Vec3 must keep x, y and z side by side in that
// order.
const float* Raw(const Vec3& v) { return &v.x; }
Vec3 FromRaw(const float* v) { return {v[0], v[1], v[2]}; }

/// The surfaces a message names: a scene may hold any number, so only the first few are listed.
std::string NamesOf(const std::vector<Ref<NavMeshSurface>>& surfaces) {
    std::vector<std::string> paths;
    for (const Ref<NavMeshSurface>& surface : surfaces) paths.push_back(surface->object().Path());
    return Strings::FirstFew(paths);
}

bool IsNumber(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

/// The triangles of every active mesh at and below a surface, in world space, each with its area.
struct Geometry {
    // Three floats to a vertex, three indices to a triangle and one area to a triangle, so the
    // size of areas is the triangle count that Bake passes on.
    std::vector<float> vertices;
    std::vector<int> triangles;
    std::vector<unsigned char> areas;

    // Walks the hierarchy depth first. The area is passed by value, so a NavArea marks its own
    // object and what lies below, until a deeper one replaces it, and leaves siblings alone. An
    // inactive object cuts off everything beneath it.
    void Gather(const Transform& at, int area, float leastUpness) {
        const SceneObject& object = at.object();
        if (!object.IsActive()) return;
        if (const Ref<NavArea> marked = object.GetComponent<NavArea>()) area = marked->area;
        if (const Ref<MeshRenderer> shown = object.GetComponent<MeshRenderer>(); shown && shown->mesh) {
            Add(shown->mesh->data(), at.localToWorld(), area, leastUpness);
        }
        for (const Ref<Transform>& child : at.Children()) Gather(*child, area, leastUpness);
    }

    void Add(const MeshData& mesh, const Mat4& toWorld, int area, float leastUpness) {
        // Indices in a mesh count from its own first vertex. With 24 floats gathered so far, first
        // is 8 and index 2 becomes 10, so it has to be taken before this mesh's vertices go in.
        const int first = int(vertices.size() / 3);
        for (const Vec3& local : mesh.positions) {
            const Vec3 world = toWorld.TransformPoint(local);
            vertices.insert(vertices.end(), {world.x, world.y, world.z});
        }
        for (const auto& submesh : mesh.submeshes) {
            // Incomplete triangles at the end are dropped: seven indices give two triangles.
            for (std::size_t i = 0; i + 2 < submesh.size(); i += 3) {
                const int a = first + int(submesh[i]), b = first + int(submesh[i + 1]), c = first + int(submesh[i + 2]);
                triangles.insert(triangles.end(), {a, b, c});
                areas.push_back(AreaOf(a, b, c, area, leastUpness));
            }
        }
    }

    /// Either face may be the top: ground is ground whichever way its triangles wind.
    unsigned char AreaOf(int a, int b, int c, int area, float leastUpness) const {
        // The triangle is still rasterized under the null area, so it stands in the way instead of
        // leaving a gap.
        if (area == NavArea::kNotWalkable) return RC_NULL_AREA;
        const Vec3 pa = FromRaw(&vertices[3 * a]), pb = FromRaw(&vertices[3 * b]), pc = FromRaw(&vertices[3 * c]);
        const Vec3 normal = Cross(pb - pa, pc - pa);
        const float length = normal.Length();
        // The upward share of the normal is the cosine of the slope. With a limit of 45 degrees
        // leastUpness is about 0.707: a slope of 30 degrees gives 0.866 and is ground, one of 60
        // gives 0.5 and is not. A triangle without area has no normal, and testing the length
        // first keeps it from dividing by zero.
        return length > 0 && std::abs(normal.y) / length >= leastUpness ? DetourArea(area) : RC_NULL_AREA;
    }
};

// Makes a Recast free function into a deleter, so the stages of a bake are released on its early
// returns too.
template <class T, void (*Free)(T*)>
struct Freed {
    void operator()(T* made) const { Free(made); }
};
using Heightfield = std::unique_ptr<rcHeightfield, Freed<rcHeightfield, rcFreeHeightField>>;
using Compact = std::unique_ptr<rcCompactHeightfield, Freed<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using Contours = std::unique_ptr<rcContourSet, Freed<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, Freed<rcPolyMesh, rcFreePolyMesh>>;
using Detail = std::unique_ptr<rcPolyMeshDetail, Freed<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

}  // namespace

// Owns what one bake made. The mesh goes last, because query and crowd point into it. A bake that
// fails halfway leaves some of the pointers null, which Detour's free functions accept.
struct Navigation::Baked {
    ~Baked() {
        dtFreeCrowd(crowd);
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
    }
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtCrowd* crowd = nullptr;
    std::map<int, dtQueryFilter> filters;  ///< Of the queries, by mask.
};

Navigation::Navigation() { costs.fill(1); }
Navigation::~Navigation() = default;

void Navigation::Add(NavMeshSurface& surface) {
    surfaces.emplace_back(surface);
    isStale = true;
}

void Navigation::Remove(NavMeshSurface& surface) {
    // References whose surface is already gone are swept out along the way.
    std::erase_if(surfaces, [&](const Ref<NavMeshSurface>& each) { return !each || each == &surface; });
    isStale = true;
}

void Navigation::Add(NavMeshAgent& agent) {
    agents.emplace_back(agent);
    // Placing waits for the next Move, so an agent just enabled is not on the ground yet.
    agent.needsPlacing = true;
}

void Navigation::Remove(NavMeshAgent& agent) {
    LeaveCrowd(agent);
    std::erase_if(agents, [&](const Ref<NavMeshAgent>& each) { return !each || each == &agent; });
}

// The crowd hands a freed slot to the next agent that joins, so the number is forgotten in the
// same step. For an agent without a slot this does nothing.
void Navigation::LeaveCrowd(NavMeshAgent& agent) {
    if (agent.slot >= 0 && baked && baked->crowd) baked->crowd->removeAgent(agent.slot);
    agent.slot = -1;
}

// May bake on the spot, which takes every registered agent out of the crowd until it is placed
// again. Null means there is no ground.
const dtNavMeshQuery* Navigation::Query() {
    if (isStale) Bake();
    return baked ? baked->query : nullptr;
}

// Takes the agents off the ground before the crowd goes, as their slots are numbers in it. Goals
// survive: goalChanged is set for agents that have one, so they ask the next crowd for a path. The
// masks go too, since they list the filter slots of that crowd.
void Navigation::Drop() {
    for (const Ref<NavMeshAgent>& agent : agents) {
        if (!agent) continue;
        agent->slot = -1;
        agent->needsPlacing = true;
        agent->goalChanged = agent->hasGoal;
    }
    baked.reset();
    filterMasks.clear();
}

void Navigation::Bake() {
    // Cleared before anything can fail, so a bake that finds no ground logs its error once instead
    // of every frame. The next change of surfaces tries again.
    isStale = false;
    Drop();
    std::erase_if(surfaces, [](const Ref<NavMeshSurface>& each) { return !each; });
    if (surfaces.empty()) return;

    // There is one mesh for all surfaces, so the first of them sets agent size, climb, slope and
    // cell size for the rest; only defaultArea is taken from each.
    const NavMeshSurface& settings = *surfaces.front();
    Geometry geometry;
    for (const Ref<NavMeshSurface>& surface : surfaces)
        geometry.Gather(surface->transform(), surface->defaultArea, std::cos(settings.maxSlope * Math::kDegToRad));
    const std::string names = NamesOf(surfaces);
    const auto noGround = [&] { Log::Error("The navigation surfaces {} have no walkable ground", names); };
    if (std::ranges::none_of(geometry.areas, [](unsigned char area) { return area != RC_NULL_AREA; }))
        return noGround();

    rcContext context(false);
    rcConfig config{};
    config.cs = settings.cellSize;
    config.ch = settings.cellSize * kHeightPerCell;
    config.walkableSlopeAngle = settings.maxSlope;
    // Recast counts in cells. Height and radius round up and climb rounds down, so the grid is
    // never more generous than the settings. With the defaults cs is 0.25 and ch 0.125: head room
    // 2 is 16 steps, climb 0.4 is 3 steps (0.375 units) and radius 0.5 is 2 cells.
    config.walkableHeight = int(std::ceil(settings.agentHeight / config.ch));
    config.walkableClimb = int(std::floor(settings.maxClimb / config.ch));
    config.walkableRadius = int(std::ceil(settings.agentRadius / config.cs));
    config.maxEdgeLen = int(kEdgeLength / config.cs);
    config.maxSimplificationError = 1.3f;
    config.minRegionArea = kSmallestRegion;
    config.mergeRegionArea = kRegionToMerge;
    config.maxVertsPerPoly = kVerticesPerPolygon;
    config.detailSampleDist = 6 * config.cs;
    config.detailSampleMaxError = config.ch;
    const int vertexCount = int(geometry.vertices.size() / 3), triangleCount = int(geometry.areas.size());
    // The grid spans the bounds of all the geometry, however sparse: 100 by 100 units at a cell of
    // 0.25 make 400 by 400 cells.
    rcCalcBounds(geometry.vertices.data(), vertexCount, config.bmin, config.bmax);
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);

    Heightfield field(rcAllocHeightfield());
    Compact compact(rcAllocCompactHeightfield());
    Contours contours(rcAllocContourSet());
    PolyMesh polygons(rcAllocPolyMesh());
    Detail detail(rcAllocPolyMeshDetail());
    // Each stage reads what the one before it wrote, and the chain stops at the first that fails.
    // Eroding comes before the regions, so that the polygons drawn from them already keep the
    // agent's radius from edges. The filters report no result, hence the lambda that answers true
    // for them.
    const bool built =
        rcCreateHeightfield(&context, *field, config.width, config.height, config.bmin, config.bmax, config.cs,
                            config.ch) &&
        rcRasterizeTriangles(&context, geometry.vertices.data(), vertexCount, geometry.triangles.data(),
                             geometry.areas.data(), triangleCount, *field, config.walkableClimb) &&
        [&] {
            // This filter makes spans walkable, while the two after it only take that away; run
            // later, it would undo the ledge filter.
            rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *field);
            rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *field);
            rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *field);
            return true;
        }() &&
        rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *field, *compact) &&
        rcErodeWalkableArea(&context, config.walkableRadius, *compact) && rcBuildDistanceField(&context, *compact) &&
        rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea) &&
        rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours) &&
        rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons) &&
        rcBuildPolyMeshDetail(&context, *polygons, *compact, config.detailSampleDist, config.detailSampleMaxError,
                              *detail);
    if (!built) return Log::Error("The navigation surfaces {} could not be baked", names);
    if (polygons->npolys == 0) return noGround();
    for (int i = 0; i < polygons->npolys; ++i) {
        const int area = OurArea(polygons->areas[i]);
        // Each area gets one bit, to be matched against an area mask: area 3 gives flag 8. A
        // polygon outside the range gets no bit and so passes no filter.
        polygons->flags[i] = area >= 0 && area < kNavAreaCount ? static_cast<unsigned short>(1 << area) : 0;
    }

    dtNavMeshCreateParams parameters{};
    parameters.verts = polygons->verts;
    parameters.vertCount = polygons->nverts;
    parameters.polys = polygons->polys;
    parameters.polyAreas = polygons->areas;
    parameters.polyFlags = polygons->flags;
    parameters.polyCount = polygons->npolys;
    parameters.nvp = polygons->nvp;
    parameters.detailMeshes = detail->meshes;
    parameters.detailVerts = detail->verts;
    parameters.detailVertsCount = detail->nverts;
    parameters.detailTris = detail->tris;
    parameters.detailTriCount = detail->ntris;
    // These three are in world units, unlike their namesakes in config, which are in cells.
    parameters.walkableHeight = settings.agentHeight;
    parameters.walkableRadius = settings.agentRadius;
    parameters.walkableClimb = settings.maxClimb;
    rcVcopy(parameters.bmin, polygons->bmin);
    rcVcopy(parameters.bmax, polygons->bmax);
    parameters.cs = config.cs;
    parameters.ch = config.ch;
    parameters.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&parameters, &data, &size)) return noGround();

    auto made = std::make_unique<Baked>();
    made->mesh = dtAllocNavMesh();
    // With DT_TILE_FREE_DATA the mesh owns the data once init succeeds; after a failure it is
    // still ours to free.
    if (dtStatusFailed(made->mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        return Log::Error("The navigation surfaces {} could not be baked", names);
    }
    made->query = dtAllocNavMeshQuery();
    made->crowd = dtAllocCrowd();
    if (dtStatusFailed(made->query->init(made->mesh, kSearchNodes)) ||
        !made->crowd->init(kMostAgents, kLargestAgentRadius, made->mesh)) {
        return Log::Error("The navigation surfaces {} could not be baked", names);
    }
    // Starts from the crowd's own settings, so those not set here keep their values.
    dtObstacleAvoidanceParams avoidance = *made->crowd->getObstacleAvoidanceParams(kAvoidance);
    avoidance.adaptiveDivs = kAvoidanceDivisions;
    avoidance.adaptiveRings = kAvoidanceRings;
    avoidance.adaptiveDepth = kAvoidanceDepth;
    made->crowd->setObstacleAvoidanceParams(kAvoidance, &avoidance);
    // Set only when all three parts are ready. Code that has found baked non-null can therefore
    // use mesh, query and crowd without checking them.
    baked = std::move(made);
}

// Needs baked to be set. The filter is made on first use and kept for the mask; map entries stay
// where they are, so the reference holds while other masks are added, until the next Drop.
const dtQueryFilter& Navigation::FilterOf(int areaMask) {
    auto [place, isNew] = baked->filters.try_emplace(areaMask);
    if (isNew) {
        // A polygon passes when its flag shares a bit with the mask: mask 5 lets areas 0 and 2
        // through.
        place->second.setIncludeFlags(static_cast<unsigned short>(areaMask & kAllNavAreas));
        for (int area = 0; area < kNavAreaCount; ++area) place->second.setAreaCost(DetourArea(area), costs[area]);
    }
    return place->second;
}

// A mask's position in filterMasks is its filter slot in the crowd, so entries may only be
// appended while that crowd lives.
int Navigation::FilterSlot(int areaMask) {
    const auto known = std::ranges::find(filterMasks, areaMask);
    if (known != filterMasks.end()) return int(known - filterMasks.begin());
    if (filterMasks.size() == DT_CROWD_MAX_QUERY_FILTER_TYPE) {
        Log::Warning("More than {} area masks are walked at once; mask {} walks as the first", filterMasks.size(),
                     areaMask);
        return 0;
    }
    // The crowd's slot receives a copy of the filter, so a later change of cost has to reach both.
    filterMasks.push_back(areaMask);
    *baked->crowd->getEditableFilter(int(filterMasks.size()) - 1) = FilterOf(areaMask);
    return int(filterMasks.size()) - 1;
}

// Takes effect without a bake, since costs sit in the filters and not in the mesh. The cost is
// stored first, for filters made later, then written to the existing ones of both the queries and
// the crowd. An area out of range throws std::out_of_range.
void Navigation::SetAreaCost(int area, float cost) {
    costs.at(area) = cost;
    if (!baked) return;
    for (auto& [mask, filter] : baked->filters) filter.setAreaCost(DetourArea(area), cost);
    for (std::size_t slot = 0; slot < filterMasks.size(); ++slot) {
        baked->crowd->getEditableFilter(int(slot))->setAreaCost(DetourArea(area), cost);
    }
}

std::optional<NavHit> Navigation::Nearest(Vec3 point, Vec3 reach, int areaMask) {
    const dtNavMeshQuery* query = Query();
    if (!query || !IsNumber(point)) return std::nullopt;
    dtPolyRef polygon = 0;
    Vec3 nearest;
    // Finding nothing within reach is a success to Detour, with polygon left at 0, so both have to
    // be tested.
    if (dtStatusFailed(query->findNearestPoly(Raw(point), Raw(reach), &FilterOf(areaMask), &polygon, &nearest.x)) ||
        polygon == 0) {
        return std::nullopt;
    }
    unsigned char area = 0;
    baked->mesh->getPolyArea(polygon, &area);
    return NavHit{nearest, Distance(nearest, point), OurArea(area)};
}

std::optional<NavHit> Navigation::ClosestEdge(Vec3 point, int areaMask) {
    // A hit also proves that baked is set, which the lines below rely on.
    const auto ground = Nearest(point, kEdgeReach, areaMask);
    if (!ground) return std::nullopt;
    const dtQueryFilter& filter = FilterOf(areaMask);
    dtPolyRef polygon = 0;
    Vec3 snapped;
    // NavHit carries no polygon, so the point is looked up once more to get the one it lies on.
    baked->query->findNearestPoly(Raw(ground->position), Raw(kEdgeReach), &filter, &polygon, &snapped.x);
    float distance = 0;
    Vec3 edge, normal;
    if (dtStatusFailed(baked->query->findDistanceToWall(polygon, Raw(snapped), kFarthestEdge, &filter, &distance,
                                                        &edge.x, &normal.x))) {
        return std::nullopt;
    }
    return NavHit{edge, distance, ground->area};
}

// Both ends are snapped to the ground, then Detour finds a corridor of polygons and pulls a line
// taut through it. The result holds the corners from start to end, or nothing where an end is off
// the ground or the goal cannot be reached.
std::vector<Vec3> Navigation::FindPath(Vec3 from, Vec3 to, int areaMask) {
    const auto start = Nearest(from, kAgentReach, areaMask), end = Nearest(to, kAgentReach, areaMask);
    if (!start || !end) return {};
    const dtQueryFilter& filter = FilterOf(areaMask);
    dtPolyRef startPolygon = 0, endPolygon = 0;
    Vec3 snapped;
    baked->query->findNearestPoly(Raw(start->position), Raw(kAgentReach), &filter, &startPolygon, &snapped.x);
    baked->query->findNearestPoly(Raw(end->position), Raw(kAgentReach), &filter, &endPolygon, &snapped.x);

    std::vector<dtPolyRef> polygons(kLongestPath);
    int count = 0;
    baked->query->findPath(startPolygon, endPolygon, Raw(start->position), Raw(end->position), &filter, polygons.data(),
                           &count, kLongestPath);
    if (count == 0) return {};
    Vec3 reached = end->position;
    if (polygons[count - 1] != endPolygon) {
        // The goal cannot be reached: the path only comes as near as it can.
        baked->query->closestPointOnPoly(polygons[count - 1], Raw(end->position), &reached.x, nullptr);
        // An end point on a border may belong to a neighbouring polygon. If the last polygon comes
        // within a thousandth of a unit of it, the goal counts as reached.
        if (Distance(reached, end->position) > kMovedFar) return {};
    }
    std::vector<Vec3> corners(kLongestPath);
    int cornerCount = 0;
    baked->query->findStraightPath(Raw(start->position), Raw(reached), polygons.data(), count, &corners[0].x, nullptr,
                                   nullptr, &cornerCount, kLongestPath);
    corners.resize(cornerCount);
    return corners;
}

// Leaves the crowd first, so whatever fails afterwards leaves the slot at -1, which is how Warp
// learns of it.
void Navigation::Place(NavMeshAgent& agent, Vec3 position) {
    LeaveCrowd(agent);
    agent.needsPlacing = false;
    if (!Query()) return;
    const auto ground = Nearest(position, kAgentReach, agent.areaMask);
    if (!ground) return;
    // Radius and height are enough to join; Steer fills in the rest below.
    dtCrowdAgentParams parameters{};
    parameters.radius = agent.radius;
    parameters.height = agent.height;
    agent.slot = baked->crowd->addAgent(Raw(ground->position), &parameters);
    if (agent.slot < 0) return Log::Warning("{}: more than {} navigation agents", agent.object().Path(), kMostAgents);
    // Move compares the object with this position, so it must be exactly what is set on the
    // transform, offset included.
    agent.placed = ground->position + Vec3{0, agent.baseOffset, 0};
    agent.transform().SetPosition(agent.placed);
    agent.goalChanged = agent.hasGoal;
    Steer(agent);
}

// Brings the crowd's copy of the agent's settings up to date, then asks for a move or a halt only
// where the crowd is not already doing it. Does nothing for an agent off the ground.
void Navigation::Steer(NavMeshAgent& agent) {
    if (agent.slot < 0) return;
    dtCrowdAgentParams parameters = baked->crowd->getAgent(agent.slot)->params;
    parameters.radius = std::clamp(agent.radius, 0.01f, kLargestAgentRadius);
    parameters.height = agent.height;
    parameters.maxAcceleration = agent.acceleration;
    // It brakes in time to come to rest at its stopping distance.
    const float room = agent.hasGoal ? AtLeastRemaining(agent) - agent.stoppingDistance : 0;
    // From speed v an agent needs v * v / (2 * acceleration) to stop, so this is the fastest it
    // may go with the room left. At acceleration 8, a room of 0.25 allows 2 units a second, and
    // the default speed of 3.5 is cut back once less than about 0.77 remains. Room below zero
    // counts as none.
    parameters.maxSpeed = std::min(agent.speed, std::sqrt(2 * agent.acceleration * std::max(room, 0.f)));
    // Both ranges grow with the agent: at radius 0.5 it looks 6 units around for others and 15
    // along its path for shortcuts.
    parameters.collisionQueryRange = parameters.radius * 12;
    parameters.pathOptimizationRange = parameters.radius * 30;
    parameters.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                             DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    parameters.obstacleAvoidanceType = kAvoidance;
    // The more important an agent (the lower its priority), the less it is pushed aside by the others.
    parameters.separationWeight = 2 * float(std::clamp(agent.avoidancePriority, 0, 99)) / 99;
    parameters.queryFilterType = static_cast<unsigned char>(FilterSlot(agent.areaMask));
    baked->crowd->updateAgentParameters(agent.slot, &parameters);

    // With a stoppingDistance of 0 an agent is not halted on arrival; the speed limit above brings
    // it to rest while it keeps its target.
    const bool halts = agent.isStopped || !agent.hasGoal || (agent.stoppingDistance > 0 && room <= kArrived);
    const dtCrowdAgent& state = *baked->crowd->getAgent(agent.slot);
    const bool isHeading =
        state.targetState != DT_CROWDAGENT_TARGET_NONE && state.targetState != DT_CROWDAGENT_TARGET_VELOCITY;
    if (halts) {
        // A halt is a requested velocity of zero. Once the crowd is in that state there is nothing
        // to ask again.
        if (isHeading || state.targetState == DT_CROWDAGENT_TARGET_NONE) {
            const Vec3 rest;
            baked->crowd->requestMoveVelocity(agent.slot, Raw(rest));
        }
        return;
    }
    // Asking again each frame would restart the path search. After a halt the crowd follows a
    // velocity, not a target, so isHeading is false and the walk resumes even with an unchanged
    // goal.
    if (isHeading && !agent.goalChanged) return;
    agent.goalChanged = false;
    dtPolyRef polygon = 0;
    Vec3 snapped;
    baked->query->findNearestPoly(Raw(agent.goal), Raw(kAgentReach), &FilterOf(agent.areaMask), &polygon, &snapped.x);
    if (polygon != 0) baked->crowd->requestMoveTarget(agent.slot, polygon, Raw(snapped));
}

// A cheap lower bound for braking, without a path search. The crowd knows only the next few
// corners; where they stop short of the goal, a straight line covers the rest. Corners 3 and then
// 4 units on, with the goal 5 beyond, give 12.
float Navigation::AtLeastRemaining(const NavMeshAgent& agent) const {
    const dtCrowdAgent& state = *baked->crowd->getAgent(agent.slot);
    float length = 0;
    Vec3 from = FromRaw(state.npos);
    for (int i = 0; i < state.ncorners; ++i) {
        const Vec3 corner = FromRaw(&state.cornerVerts[3 * i]);
        length += Distance(corner, from);
        from = corner;
    }
    const bool reachesTheGoal = state.ncorners > 0 && (state.cornerFlags[state.ncorners - 1] & DT_STRAIGHTPATH_END);
    return reachesTheGoal ? length : length + Distance(from, agent.goal);
}

float Navigation::RemainingDistanceOf(const NavMeshAgent& agent) {
    if (!agent.hasGoal || agent.slot < 0) return 0;
    const dtCrowdAgent& state = *baked->crowd->getAgent(agent.slot);
    // The crowd's corners give the whole distance only when its target is valid and the last
    // corner is the end of the path; otherwise a path is worked out anew.
    const bool cornersReachTheGoal = state.targetState == DT_CROWDAGENT_TARGET_VALID && state.ncorners > 0 &&
                                     (state.cornerFlags[state.ncorners - 1] & DT_STRAIGHTPATH_END) != 0;
    if (!cornersReachTheGoal) {
        const std::vector<Vec3> corners = CornersOf(agent);
        float length = 0;
        for (std::size_t i = 1; i < corners.size(); ++i) length += Distance(corners[i], corners[i - 1]);
        return corners.empty() ? Distance(agent.goal, FromRaw(state.npos)) : length;
    }
    float length = 0;
    Vec3 from = FromRaw(state.npos);
    for (int i = 0; i < state.ncorners; ++i) {
        const Vec3 corner = FromRaw(&state.cornerVerts[3 * i]);
        length += Distance(corner, from);
        from = corner;
    }
    return length;
}

std::vector<Vec3> Navigation::CornersOf(const NavMeshAgent& agent) {
    if (!agent.hasGoal || agent.slot < 0) return {};
    return FindPath(FromRaw(baked->crowd->getAgent(agent.slot)->npos), agent.goal, agent.areaMask);
}

// Runs in one phase a frame. Without agents it returns before baking, so stale ground then waits
// for a query.
void Navigation::OnPhase(Phase phase) {
    if (phase != Phase::Tweens || agents.empty()) return;
    std::erase_if(agents, [](const Ref<NavMeshAgent>& each) { return !each; });
    if (isStale) Bake();
    if (!baked) return;
    Move(Time::Delta());
}

void Navigation::Move(float seconds) {
    const std::vector<Ref<NavMeshAgent>> moving = agents;  // Handlers of a move may add or remove agents.
    for (const Ref<NavMeshAgent>& agent : moving) {
        if (!agent) continue;
        const Vec3 position = agent->transform().position();
        // Something else moved the object, or it has yet to join, so it starts afresh from where
        // it stands. The offset is taken off because Place expects a point on the ground and adds
        // it again.
        if (agent->needsPlacing || Distance(position, agent->placed) > kMovedFar)
            Place(*agent, position - Vec3{0, agent->baseOffset, 0});
        Steer(*agent);
    }
    // While time stands still agents are still placed and steered, but the crowd does not advance.
    if (seconds > 0) baked->crowd->update(seconds, nullptr);
    for (const Ref<NavMeshAgent>& agent : moving) {
        // An agent may have been removed, or have found no ground, since the first loop.
        if (!agent || agent->slot < 0) continue;
        const dtCrowdAgent& state = *baked->crowd->getAgent(agent->slot);
        agent->placed = FromRaw(state.npos) + Vec3{0, agent->baseOffset, 0};
        agent->speedNow = FromRaw(state.vel);
        Transform& transform = agent->transform();
        transform.SetPosition(agent->placed);
        // Height is left out, so an agent on a slope turns without tilting.
        const Vec3 flat{agent->speedNow.x, 0, agent->speedNow.z};
        if (agent->updateRotation && flat.Length() > kTurningSpeed) {
            // The turn is limited by time: 360 degrees a second is 6 degrees in a frame of a
            // sixtieth.
            transform.SetRotation(
                RotateTowards(transform.rotation(), Quat::LookRotation(flat), agent->angularSpeed * seconds));
        }
    }
}

void Navigation::CleanUp() {
    // Has to come before the agents are cleared, because it goes through them to reset their
    // slots.
    Drop();
    surfaces.clear();
    agents.clear();
    isStale = false;
    costs.fill(1);
}

void Navigation::Count(Census& census) const {
    // Counts living agents only, as dead references may stay in the list until the next sweep.
    census["navigation agents"] = long(std::ranges::count_if(agents, [](const auto& each) { return bool(each); }));
    census["navigation meshes"] = baked ? 1 : 0;
}

}  // namespace engine

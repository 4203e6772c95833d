#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Service.h"
#include "platform/navigation/NavMesh.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtCrowd;
class dtQueryFilter;

namespace engine {

class NavMeshAgent;
class NavMeshSurface;

/// Internal: the baked ground, its queries and the crowd of agents. `NavMesh`, `NavMeshSurface` and `NavMeshAgent`
/// are its faces.
class Navigation final : public Service {
public:
    Navigation();
    ~Navigation() override;

    void Add(NavMeshSurface& surface);
    void Remove(NavMeshSurface& surface);
    void Add(NavMeshAgent& agent);
    void Remove(NavMeshAgent& agent);

    /// Null while there is no ground. Bakes first if a surface has come or gone.
    const dtNavMeshQuery* Query();
    /// The filter of a mask, with the areas' costs.
    const dtQueryFilter& FilterOf(int areaMask);

    std::optional<NavHit> Nearest(Vec3 point, Vec3 reach, int areaMask);
    std::vector<Vec3> FindPath(Vec3 from, Vec3 to, int areaMask);
    std::optional<NavHit> ClosestEdge(Vec3 point, int areaMask);
    void SetAreaCost(int area, float cost);
    float AreaCost(int area) const { return costs.at(area); }

    /// Puts the agent on the ground near its object, or keeps it off where there is none.
    void Place(NavMeshAgent& agent, Vec3 position);
    void Steer(NavMeshAgent& agent);
    std::vector<Vec3> CornersOf(const NavMeshAgent& agent);
    float RemainingDistanceOf(const NavMeshAgent& agent);
    /// The corners that the crowd knows, and a straight line beyond them: never more than what remains.
    float AtLeastRemaining(const NavMeshAgent& agent) const;

    void OnPhase(Phase phase) override;
    void CleanUp() override;
    void Count(Census& census) const override;

private:
    struct Baked;
    void Bake();
    void Drop();
    void Move(float seconds);
    int FilterSlot(int areaMask);
    void LeaveCrowd(NavMeshAgent& agent);

    std::vector<Ref<NavMeshSurface>> surfaces;
    std::vector<Ref<NavMeshAgent>> agents;
    std::unique_ptr<Baked> baked;
    bool isStale = false;
    std::array<float, kNavAreaCount> costs;
    std::vector<int> filterMasks;  ///< The crowd's filter slot of each mask in use.
};

}  // namespace engine

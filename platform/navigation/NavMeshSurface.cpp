/*
 * Publishes the fields of both components by name and has Navigation mark its ground stale
 * whenever a surface is enabled or disabled.
 */
#include "platform/navigation/NavMeshSurface.h"

#include "platform/navigation/Navigation.h"

namespace engine {

void NavMeshSurface::Describe(Type<NavMeshSurface>& type) {
    type.Field("defaultArea", &NavMeshSurface::defaultArea)
        .Field("agentRadius", &NavMeshSurface::agentRadius)
        .Field("agentHeight", &NavMeshSurface::agentHeight)
        .Field("maxClimb", &NavMeshSurface::maxClimb)
        .Field("maxSlope", &NavMeshSurface::maxSlope)
        .Field("cellSize", &NavMeshSurface::cellSize);
}

void NavMeshSurface::OnEnable() { Use<Navigation>().Add(*this); }
void NavMeshSurface::OnDisable() { Use<Navigation>().Remove(*this); }

// A NavArea is looked up while the ground is baked, so changing it has no effect until the next
// bake.
void NavArea::Describe(Type<NavArea>& type) { type.Field("area", &NavArea::area); }

}  // namespace engine

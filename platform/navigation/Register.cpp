/*
 * Registers surfaces, areas and agents in one call, so that scenes can add them as components.
 */
#include "platform/navigation/Register.h"

#include "platform/core/TypeRegistry.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshSurface.h"

namespace engine {

void RegisterNavigation(TypeRegistry& registry) { registry.Add<NavMeshSurface, NavArea, NavMeshAgent>(); }

}  // namespace engine

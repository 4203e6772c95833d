/*
 * Adds the flow graph, its owner component and the built-in tasks to a type registry in one call.
 */
#include "platform/flow/Register.h"

#include "platform/core/TypeRegistry.h"
#include "platform/flow/BuiltInTasks.h"
#include "platform/flow/FlowGraphOwner.h"

namespace engine {

void RegisterFlow(TypeRegistry& types) {
    types.Add<FlowGraph, FlowGraphOwner, WaitSeconds, RaiseGraphEvent, GraphEventReceived, IsTrue, GetListItem>();
}

}  // namespace engine

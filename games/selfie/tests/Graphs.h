#pragma once

#include "platform/core/Json.h"
#include "platform/flow/FlowGraph.h"
#include "platform/flow/FlowGraphOwner.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/SceneReader.h"
#include "tools/content/Flow.h"

namespace Selfie {

/// A graph as a bundle would give it, read from the content builder's `flow`. Its owners need it while they run.
inline engine::Owned<engine::Asset> MakeGraph(const content::Flow& flow) {
    const engine::Json file = engine::Json{{"type", "FlowGraph"}}.Merge(flow.ToJson());
    engine::Owned<engine::Asset> graph = engine::CreateAssetFor(file);
    engine::ReadAsset(*graph, file, {"graph.asset", nullptr});
    return graph;
}

/// Starts `graph` on `agent`, whose owner's blackboard the test then fills before the next frame runs it.
inline engine::FlowGraphOwner& RunGraph(engine::SceneObject& agent, engine::Asset& graph) {
    return agent.AddComponent<engine::FlowGraphOwner>(
        [&](engine::FlowGraphOwner& made) { made.graph = dynamic_cast<engine::FlowGraph&>(graph); });
}

}  // namespace Selfie

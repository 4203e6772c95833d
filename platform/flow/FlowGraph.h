#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/OrderedMap.h"
#include "platform/flow/GraphTask.h"
#include "platform/scene/Asset.h"

namespace engine {

class FlowGraph;

/// A task as a graph file writes it: `{"type": "WaitSeconds", "seconds": 2}`. Each run makes its own copy. A
/// constant may name an asset, `"@Score"`, which is found as the graph's file is read.
struct TaskSpec {
    std::string type;
    Json fields = Json::Object();
    /// The task as read with the graph's file, its references found; absent where that failed, and `Make` then says
    /// why.
    std::shared_ptr<const Owned<GraphTask>> prototype;
    /// Why the prototype could not be made, as the graph's file was read.
    std::string readFailure;

    /// Throws `FormatError` for a type that is not a task, or fields that do not suit it.
    Owned<GraphTask> Make() const;
};

template <>
struct Codec<TaskSpec> {
    static void Read(TaskSpec& plan, const Json& json, Reader& reader);
    static Json Write(const TaskSpec& plan);
    static void Copy(TaskSpec& to, const TaskSpec& from, Remap) { to = from; }
};

/// One step of a flow graph. What it does depends on its `kind`:
///
/// | kind | runs | then goes to |
/// |---|---|---|
/// | "action" | `task`, an action, until it ends | `next`, or `failure` when it failed |
/// | "branch" | `task`, a condition, once | `next` when it holds, else `failure` |
/// | "wait" | `task`, a condition, enabled and asked once a frame until it holds | `next` |
/// | "graph" | `graph`, on the same blackboard, to its end | `next` |
///
/// A node without a node to go to ends the graph. A condition's node with `invert` set turns its answer round.
struct FlowNode {
    static void Describe(Type<FlowNode>& type);

    std::string id;
    std::string kind = "action";
    TaskSpec task;
    Ref<FlowGraph> graph;
    std::string next;
    std::string failure;
    bool invert = false;
};

/// A slot that a graph declares, with its kind ("bool", "int", "float", "text", "texts" or "object") and first value.
struct SlotSpec {
    static void Describe(Type<SlotSpec>& type);

    std::string kind = "text";
    Json value;
};

/// A graph of tasks, as data: a data asset of a bundle, or a record inside a scene. A graph runs from `start` (or its
/// first node) through its nodes. A node that names a missing node or an unknown task is an error, logged with the
/// graph's name and the node's id as the graph loads.
class FlowGraph final : public DataAsset {
public:
    static void Describe(Type<FlowGraph>& type);

    /// The index of the node, or -1.
    int IndexOf(std::string_view id) const;
    int StartIndex() const { return nodes.empty() ? -1 : (start.empty() ? 0 : IndexOf(start)); }

    OrderedMap<std::string, SlotSpec> blackboard;
    std::string start;
    std::vector<FlowNode> nodes;

private:
    void OnLoad() override;
};

}  // namespace engine

/*
 * Collects blackboard slots and task nodes as JSON, and `AddTo` stores them as a "FlowGraph" data
 * asset. `OnFailure`, `Then` and `Inverted` change the node added last, so they belong straight
 * after the call that adds it. The links between neighbours are filled in by `ToJson`, since a
 * node's follower is not known when it is added.
 */
#include "tools/content/Flow.h"

namespace content {
namespace {

Json Task(std::string_view type, const Json& fields) {
    Json task = {{"type", type}};
    // Fields left out arrive as null, and an empty object is merged in their place.
    return task.Merge(fields.IsNull() ? Json::Object() : fields);
}

}  // namespace

Flow& Flow::Slot(std::string_view slot, std::string_view kind, Json value) {
    slots.Set(slot, {{"kind", kind}, {"value", std::move(value)}});
    return *this;
}

Flow& Flow::AddNode(Json node) {
    nodes.push_back(std::move(node));
    return *this;
}

Flow& Flow::Action(std::string id, std::string_view task, const Json& fields) {
    return AddNode({{"id", id}, {"kind", "action"}, {"task", Task(task, fields)}});
}

Flow& Flow::Branch(std::string id, std::string_view task, const Json& fields, std::string otherwise) {
    // `otherwise` uses the same "failure" key as `OnFailure`, so calling that on a branch replaces
    // it.
    return AddNode({{"id", id}, {"kind", "branch"}, {"task", Task(task, fields)}, {"failure", otherwise}});
}

Flow& Flow::Wait(std::string id, std::string_view task, const Json& fields) {
    return AddNode({{"id", id}, {"kind", "wait"}, {"task", Task(task, fields)}});
}

Flow& Flow::SubGraph(std::string id, std::string_view graph) {
    return AddNode({{"id", id}, {"kind", "graph"}, {"graph", "@" + std::string(graph)}});
}

Flow& Flow::OnFailure(std::string id) {
    nodes.back().Set("failure", id);
    return *this;
}

Flow& Flow::Then(std::string id) {
    nodes.back().Set("next", id);
    return *this;
}

Flow& Flow::Inverted() {
    nodes.back().Set("invert", true);
    return *this;
}

Json Flow::ToJson() const {
    Json list = Json::Array();
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        Json node = nodes[i];
        // A "next" set by `Then` stays, even an empty one. With nodes a, b and c and `Then("")` on
        // a, a keeps "", b gets "c", and c gets none. The links go into copies, so the draft can
        // still grow afterwards.
        if (!node.Has("next") && i + 1 < nodes.size()) node.Set("next", nodes[i + 1].At("id"));
        list.Add(std::move(node));
    }
    return {{"blackboard", slots}, {"nodes", list}};
}

std::string Flow::AddTo(Bundle& bundle) const {
    bundle.AddData(name, "FlowGraph", ToJson());
    return "@" + name;
}

}  // namespace content

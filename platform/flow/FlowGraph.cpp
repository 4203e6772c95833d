/*
 * Turns a graph's JSON into nodes and task specs, and makes the tasks that runs use. Reading a
 * `TaskSpec` builds a prototype while the file's reader is at hand to find references; `Make`
 * later builds a new task and copies the prototype's fields into it. A failure during reading is
 * stored as text and thrown by `Make`, so that `OnLoad`, which makes the task of each action and
 * condition node once as a trial, can log it with the node's id.
 */
#include "platform/flow/FlowGraph.h"

#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/core/TypeRegistry.h"

namespace engine {
namespace {

const std::string_view kKinds[] = {"action", "branch", "wait", "graph"};

bool NeedsAction(const FlowNode& node) { return node.kind == "action"; }
bool NeedsCondition(const FlowNode& node) { return node.kind == "branch" || node.kind == "wait"; }

/// A task of the type, its presets and then `fields` read; references are found by `reader`.
Owned<GraphTask> MakeTask(const std::string& type, const Json& fields, Reader& reader) {
    const TypeRegistry::Entry* entry = Use<TypeRegistry>().Find(type);
    if (!entry) throw FormatError("no task type \"" + Strings::Excerpt(type) + "\"");
    // Held by a plain owner until the cast proves it a `GraphTask`, so that the throw below frees
    // it.
    std::unique_ptr<Object> made(entry->type().Create());
    if (!dynamic_cast<GraphTask*>(made.get())) throw FormatError(Strings::Excerpt(type) + " is no graph task");
    Owned<GraphTask> task(static_cast<GraphTask*>(made.release()));
    // Presets are read first, so `fields` win: a preset of 2 seconds and a field of 5 give 5.
    Reader plain;
    task->typeInfo()->Read(&*task, entry->presets, plain);
    task->typeInfo()->Read(&*task, fields, reader);
    return task;
}

/// Finds references as the graph's file does, and passes over keys that name no field, as tasks always have.
class TaskReader final : public Reader {
public:
    explicit TaskReader(Reader& file) : file(file) {}

    Object& Resolve(std::string_view reference, const RefKind& kind) override { return file.Resolve(reference, kind); }
    Object& ResolveTarget(std::string_view reference, std::string_view method) override {
        return file.ResolveTarget(reference, method);
    }

private:
    Reader& file;
};

}  // namespace

Owned<GraphTask> TaskSpec::Make() const {
    // A reference that the graph's file could not resolve is named as it was then, not as a plain reader sees it.
    if (!prototype && !readFailure.empty()) throw FormatError(readFailure);
    Reader plain;
    // A spec filled in by code, not by the codec, has neither prototype nor failure and is built
    // straight from its fields.
    if (!prototype) return MakeTask(type, fields, plain);
    Owned<GraphTask> task = MakeTask(type, Json::Object(), plain);
    // References are kept as they are: the copy points to the same objects as the prototype.
    const auto same = [](Object& object) -> Object& { return object; };
    task->typeInfo()->Copy(&*task, &**prototype, same);
    return task;
}

void Codec<TaskSpec>::Read(TaskSpec& plan, const Json& json, Reader& reader) {
    plan = {};
    if (json.IsNull()) return;
    // Outside the `try`: what this line throws goes to the caller, not into `readFailure`.
    plan.type = json.At("type").AsString();
    plan.fields = json;
    // `type` is no parameter of the task, so it is taken out here and put back by `Write`.
    plan.fields.Remove("type");
    try {
        TaskReader tasks(reader);
        // Copies of the spec share this prototype; `Make` only copies from it.
        plan.prototype = std::make_shared<const Owned<GraphTask>>(MakeTask(plan.type, plan.fields, tasks));
    } catch (const std::exception& failure) {
        // The graph's own check, as it loads, reports it with the node.
        plan.readFailure = failure.what();
    }
}

Json Codec<TaskSpec>::Write(const TaskSpec& plan) {
    if (plan.type.empty()) return {};
    Json json = {{"type", plan.type}};
    return json.Merge(plan.fields);
}

void FlowNode::Describe(Type<FlowNode>& type) {
    type.Field("id", &FlowNode::id)
        .Field("kind", &FlowNode::kind)
        .Field("task", &FlowNode::task)
        .Field("graph", &FlowNode::graph)
        .Field("next", &FlowNode::next)
        .Field("failure", &FlowNode::failure)
        .Field("invert", &FlowNode::invert);
}

void SlotSpec::Describe(Type<SlotSpec>& type) { type.Field("kind", &SlotSpec::kind).Field("value", &SlotSpec::value); }

void FlowGraph::Describe(Type<FlowGraph>& type) {
    type.Field("blackboard", &FlowGraph::blackboard)
        .Field("start", &FlowGraph::start)
        .Field("nodes", &FlowGraph::nodes);
}

// Of two nodes with one id, the first is found.
int FlowGraph::IndexOf(std::string_view id) const {
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].id == id) return static_cast<int>(i);
    }
    return -1;
}

// Faults are logged and the checks go on, so that one bad node does not hide the next.
void FlowGraph::OnLoad() {
    const auto fault = [&](const FlowNode& node, const std::string& what) {
        Log::Error("The flow graph \"{}\", node \"{}\": {}", Strings::Excerpt(name()), Strings::Excerpt(node.id), what);
    };
    if (!start.empty() && IndexOf(start) < 0)
        Log::Error("The flow graph \"{}\" starts at no node \"{}\"", Strings::Excerpt(name()), Strings::Excerpt(start));
    for (const auto& [slot, plan] : blackboard) {
        try {
            // Called for its exceptions alone; `GraphRun`'s constructor makes the same call
            // without catching them.
            ReadSlotValue(plan.kind, plan.value);
        } catch (const std::exception& failure) {
            Log::Error("The flow graph \"{}\", slot \"{}\": {}", Strings::Excerpt(name()), Strings::Excerpt(slot),
                       failure.what());
        }
    }
    for (const FlowNode& node : nodes) {
        if (std::ranges::find(kKinds, node.kind) == std::end(kKinds))
            fault(node, "no node kind \"" + Strings::Excerpt(node.kind) + "\"");
        // An empty link ends the graph and is no fault.
        for (const std::string& link : {node.next, node.failure}) {
            if (!link.empty() && IndexOf(link) < 0)
                fault(node, "it leads to no node \"" + Strings::Excerpt(link) + "\"");
        }
        if (node.kind == "graph" && !node.graph) fault(node, "it names no graph");
        // Graph nodes and unknown kinds have no task to try.
        if (!NeedsAction(node) && !NeedsCondition(node)) continue;
        try {
            const Owned<GraphTask> made = node.task.Make();
            if (NeedsAction(node) && !dynamic_cast<ActionTask*>(&*made)) fault(node, node.task.type + " is no action");
            if (NeedsCondition(node) && !dynamic_cast<ConditionTask*>(&*made)) {
                fault(node, node.task.type + " is no condition");
            }
        } catch (const std::exception& failure) {
            fault(node, failure.what());
        }
    }
}

}  // namespace engine

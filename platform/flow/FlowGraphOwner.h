#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/OrderedMap.h"
#include "platform/core/Value.h"
#include "platform/flow/FlowGraph.h"
#include "platform/scene/Component.h"
#include "platform/ui/PointerEvent.h"

namespace engine {

/// One graph running on an agent: where it stands, the task that it waits on, and a sub-graph that it runs.
class GraphRun {
public:
    enum class State { Running, Finished };

    /// Declares the graph's slots on `board`, which outlives the run.
    GraphRun(FlowGraph& graph, TaskContext context);
    ~GraphRun();

    /// Goes as far as it can in this frame. Throws what a task throws, with the graph's name and the node's id.
    State Tick();
    /// Interrupts the action or disables the condition that it waits on.
    void Stop();

    /// Hands a message to the task that runs now, or to the sub-graph's. True when a task took it.
    bool Deliver(std::string_view method, const Value& argument);
    /// Whether the task that runs now, or the sub-graph's, takes this drag event of the agent; and handing it on.
    bool Takes(DragEvent event) const;
    void Deliver(DragEvent event, PointerEvent& pointer);
    /// The nodes that run now, and the blackboard, as lines for the log.
    std::string Dump(int depth = 0) const;

private:
    void Enter(int index);
    void Leave(const std::string& to);
    bool Step();
    State Finish();

    Ref<FlowGraph> graph;
    TaskContext context;
    int current = -1;
    Owned<GraphTask> task;
    std::map<int, Owned<GraphTask>> keptTasks;  ///< By node: tasks that keep their state, while their node rests.
    std::unique_ptr<GraphRun> child;
    bool isFinished = false;
};

/// Runs a flow graph on its object, from when it is first enabled, with a blackboard of its own.
///
///     {"type": "FlowGraphOwner", "graph": "@Boot",
///      "blackboard": {"popup": {"ref": "Buddy:CharacterPopup"}, "tries": 3}}
///
/// The graph is an asset, so its file can name no object of a scene; the scene names them in `blackboard`, whose
/// values the slots of those names start with, each time the graph starts, in place of the graph's own.
/// Messages sent to its object that no component takes go to the task that runs, and so do the object's UI drag events
/// when that task takes them (other drags pass on to the object's parents). Disabling it pauses the graph; destroying
/// it, even from one of its tasks, ends the graph and every task's routines.
class FlowGraphOwner final : public Component, public DragHandler, public DropHandler {
public:
    static void Describe(Type<FlowGraphOwner>& type);

    /// From the start, with a fresh blackboard.
    void StartGraph();
    void StopGraph();
    bool IsRunning() const { return run != nullptr; }

    Blackboard& blackboard() { return board; }
    std::string Dump() const;

    Ref<FlowGraph> graph;
    /// Values set by the scene, as scene files write constants: a flag, number, text, vector of two to four numbers,
    /// or a `{"ref": REFERENCE}` to an object or one of its components. A number takes the kind of the graph's slot.
    /// A list of texts is no constant of a scene: the graph's own file gives those.
    OrderedMap<std::string, Value> sceneValues;
    Event<> onFinished;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDestroy() override;
    /// Messages to the agent reach the tasks that run, as a reply to a request that a task sent.
    bool OnUnhandledMessage(std::string_view method, const Value& argument) override;
    void OnBeginDrag(const PointerEvent& event) override { Hand(DragEvent::BeginDrag, event); }
    void OnDrag(const PointerEvent& event) override { Hand(DragEvent::Drag, event); }
    void OnEndDrag(const PointerEvent& event) override { Hand(DragEvent::EndDrag, event); }
    void OnDrop(const PointerEvent& event) override { Hand(DragEvent::Drop, event); }
    bool TakesDrags() const override;
    bool TakesDrops() const override;
    void Hand(DragEvent event, const PointerEvent& pointer);
    /// Runs the graph as far as it goes; `OnUpdate`, or a condition that has yielded.
    void Advance();
    void Recheck();
    /// Puts the scene's values on the fresh blackboard, before the graph declares its own slots.
    void DeclareSceneValues();

    Blackboard board;
    std::unique_ptr<GraphRun> run;
    std::vector<std::unique_ptr<GraphRun>> retired;
    bool started = false;
    bool advancing = false;
};

}  // namespace engine

#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/core/Owned.h"
#include "platform/core/Routine.h"
#include "platform/core/Type.h"
#include "platform/flow/Blackboard.h"

namespace engine {

class PointerEvent;
class SceneObject;

/// A parameter of a task: a constant written in the graph, or a slot of the blackboard. In a graph file it is the
/// constant itself, or `{"slot": "name"}`. One left out is unbound: reading it gives `T{}`, and writing it does
/// nothing.
template <class T>
struct GraphValue {
    bool IsBound() const { return !slot.empty(); }
    bool IsSet() const { return IsBound() || constant.has_value(); }

    std::string slot;
    std::optional<T> constant;
};

template <class T>
struct Codec<GraphValue<T>> {
    static void Read(GraphValue<T>& value, const Json& json, Reader& reader) {
        value = {};
        if (json.IsObject() && json.Has("slot")) {
            value.slot = json.At("slot").AsString();
        } else if (!json.IsNull()) {
            Codec<T>::Read(value.constant.emplace(), json, reader);
        }
    }
    static Json Write(const GraphValue<T>& value) {
        if (value.IsBound()) return {{"slot", value.slot}};
        return value.constant ? Codec<T>::Write(*value.constant) : Json();
    }
    static void Copy(GraphValue<T>& to, const GraphValue<T>& from, Remap remap) {
        to.slot = from.slot;
        to.constant.reset();
        if (from.constant) Codec<T>::Copy(to.constant.emplace(), *from.constant, remap);
    }
};

/// What runs a task: its agent (the object whose graph it is), and the blackboard of the graph.
struct TaskContext {
    Ref<SceneObject> agent;
    Blackboard* blackboard = nullptr;
    /// Asks the graph to look at its conditions again now, rather than at its next update. May be empty.
    std::function<void()> recheck;
};

/// The agent's UI drag events that a graph hands on to the task that runs.
enum class DragEvent { None, BeginDrag, Drag, Drop, EndDrag };

/// The common part of graph tasks. A task is described like a component: its `Describe` lists its parameters, and
/// graph files name it by its type. Each running graph has its own copy of every task.
class GraphTask : public Object {
public:
    using DescribedRoot = GraphTask;
    static void Describe(Type<GraphTask>&) {}

    /// Absent while the graph that runs the task has no agent.
    SceneObject& agent() const;
    Blackboard& blackboard() const;

    template <class T>
    T Read(const GraphValue<T>& value) const {
        if (value.IsBound()) return blackboard().Get<T>(value.slot);
        return value.constant.value_or(T{});
    }
    template <class T>
    void Write(const GraphValue<T>& value, const T& result) {
        if (value.IsBound()) blackboard().Set(value.slot, result);
    }

    /// For the graph runtime.
    void Attach(TaskContext context) { taskContext = std::move(context); }

    /// The one drag event of the agent that the task takes while it runs: the graph then calls the method of that
    /// name with the event's pointer.
    /// A task that remembers something from one run of its node to the next (such as what it placed last time)
    /// says so, and its graph keeps it, rather than making it afresh each time the node is reached.
    virtual bool KeepsStateBetweenRuns() const { return false; }
    virtual DragEvent ReceivedDragEvent() const { return DragEvent::None; }
    virtual void OnBeginDrag(PointerEvent&) {}
    virtual void OnDrag(PointerEvent&) {}
    virtual void OnDrop(PointerEvent&) {}
    virtual void OnEndDrag(PointerEvent&) {}

protected:
    const TaskContext& context() const { return taskContext; }

private:
    TaskContext taskContext;
};

enum class TaskStatus { Running, Success, Failure };

/// A step of a graph that may last many frames. The graph waits on it until it calls `EndAction`.
///
///     class LoadLevel final : public engine::ActionTask {
///         void OnExecute() override { StartRoutine(Load()); }
///         engine::Routine Load() { co_await Scenes::LoadAsync(Read(level)); EndAction(true); }
///     };
///
/// Its routines end with it, however it ends: by itself, by the graph, or with the graph's object.
class ActionTask : public GraphTask {
public:
    static void Describe(Type<ActionTask>&) {}

    /// Called by the graph.
    TaskStatus Execute();
    TaskStatus Update();
    void Interrupt();
    /// Ready to be executed again, by a graph that kept it (`KeepsStateBetweenRuns`).
    void Rewind() { begun = false; }
    TaskStatus status() const { return state; }
    bool HasBegun() const { return begun; }
    /// Frames since it began.
    int frames() const { return framesRunning; }

protected:
    virtual void OnExecute() {}
    virtual void OnUpdate() {}
    /// After it ends, or is interrupted.
    virtual void OnStop() {}

    void EndAction(bool success = true);
    RoutineHandle StartRoutine(Routine routine) { return engine::StartRoutine(*this, std::move(routine)); }

private:
    TaskStatus state = TaskStatus::Success;
    int framesRunning = 0;
    bool begun = false;
};

/// A question that a graph asks. While its node is waiting on it, it is enabled, and may listen to events.
///
/// A condition that learns its answer from an event, between checks, yields it: the next check in the same frame
/// returns it, once, and the graph is asked to check at once, so that a waiting node goes on in that frame.
///
///     void Changed() { YieldResult(true); }  // From a listener; OnCheck itself returns false.
class ConditionTask : public GraphTask {
public:
    static void Describe(Type<ConditionTask>&) {}

    /// A yielded result of this frame, or else `OnCheck`. The node that asks applies its own inversion.
    bool Check();
    void Enable();
    void Disable();
    bool IsEnabled() const { return enabled; }

protected:
    virtual bool OnCheck() = 0;
    virtual void OnEnable() {}
    virtual void OnDisable() {}

    /// Hands the graph a result from outside a check. It is forgotten once checked, or when the frame ends.
    void YieldResult(bool result);

private:
    bool enabled = false;
    std::optional<bool> yielded;
    int yieldedInFrame = -1;
};

}  // namespace engine

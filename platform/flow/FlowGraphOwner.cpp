/*
 * Runs flow graphs frame by frame. The owner fills its blackboard with the scene's values, builds
 * a `GraphRun`, and drives it through `Advance`, from `OnUpdate` or when a condition yields. A run
 * works on one task or one sub-graph at a time: `Tick` repeats `Step`, which runs the current node
 * and, through `Leave` and `Enter`, changes to the next. A task may stop or restart the graph, or
 * destroy its owner, while `Tick` is on the stack, so a stopped run is marked by `isFinished` and
 * parked in `retired` until the next update.
 */
#include "platform/flow/FlowGraphOwner.h"

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/core/math/Math.h"
#include "platform/scene/SceneObject.h"

namespace engine {
namespace {

/// Graphs that lead back to their own nodes at once would otherwise never give the frame back.
constexpr int kMaxStepsInAFrame = 256;

/// A scene's value as a slot holds it. A number takes the kind that the graph gives its slot, if it names one.
SlotValue SlotValueOf(const Value& value, std::string_view kind) {
    switch (value.kind()) {
        case Value::Kind::Bool:
        case Value::Kind::Integer:
        case Value::Kind::Real: {
            // Kinds other than "bool" and "float" end as an int, so 3 given to a "text" slot
            // becomes an int here and is refused by `DeclareSceneValues`.
            const std::string_view as = !kind.empty()                       ? kind
                                        : value.kind() == Value::Kind::Bool ? "bool"
                                        : value.kind() == Value::Kind::Real ? "float"
                                                                            : "int";
            if (as == "bool") return value.number() != 0;
            if (as == "float") return static_cast<float>(value.number());
            return static_cast<int>(Math::ToInt64(value.number()));
        }
        case Value::Kind::Text: return value.text();
        case Value::Kind::Vector: return value.vector().xyz();
        case Value::Kind::Object: return Ref<Object>(value.object());
        case Value::Kind::List: {
            ObjectList objects;
            for (Object* object : value.objects()) objects.emplace_back(object);
            return objects;
        }
        case Value::Kind::None: break;
    }
    return Ref<Object>();
}

}  // namespace

GraphRun::GraphRun(FlowGraph& graph, TaskContext context) : graph(graph), context(std::move(context)) {
    for (const auto& [name, plan] : graph.blackboard) {
        // The parameter `context` has been moved from by now, so the member must be named through
        // `this`.
        this->context.blackboard->Declare(name, ReadSlotValue(plan.kind, plan.value));
    }
    Enter(graph.StartIndex());
}

GraphRun::~GraphRun() { Stop(); }

void GraphRun::Enter(int index) {
    // Must come before `current` changes, as the task is kept under the node it belongs to.
    if (task && task->KeepsStateBetweenRuns()) keptTasks[current] = std::move(task);
    task = {};
    child.reset();
    current = index;
    if (current < 0 || !graph) return;
    const FlowNode& node = graph->nodes.at(current);
    if (node.kind == "graph") {
        // Without a graph, `child` stays empty and `Step` goes straight on to `next`.
        if (node.graph) child = std::make_unique<GraphRun>(*node.graph, context);
        return;
    }
    if (const auto kept = keptTasks.find(current); kept != keptTasks.end()) {
        task = std::move(kept->second);
        keptTasks.erase(kept);
        // The kept action has its context already; clearing `begun` makes `Step` call `Execute`
        // again rather than `Update`.
        if (auto* action = dynamic_cast<ActionTask*>(&*task)) action->Rewind();
    } else {
        task = node.task.Make();
        task->Attach(context);
    }
    if (auto* condition = dynamic_cast<ConditionTask*>(&*task); condition && node.kind == "wait") condition->Enable();
}

void GraphRun::Leave(const std::string& to) {
    // Disabled before `Enter` may keep it, so that it can be enabled afresh when its node comes
    // round again.
    if (auto* condition = task ? dynamic_cast<ConditionTask*>(&*task) : nullptr) condition->Disable();
    Enter(to.empty() ? -1 : graph->IndexOf(to));
}

GraphRun::State GraphRun::Finish() {
    isFinished = true;
    current = -1;
    return State::Finished;
}

/// Runs the current node once; true when it moved on, so that the next may run in the same frame.
bool GraphRun::Step() {
    const FlowNode& node = graph->nodes.at(current);
    if (node.kind == "graph") {
        if (child && child->Tick() == State::Running) return false;
        Leave(node.next);
        return true;
    }
    if (auto* action = dynamic_cast<ActionTask*>(&*task)) {
        // An action that stays Running gives the frame back; one that ends within `Execute` lets
        // the next node run at once.
        const TaskStatus status = action->HasBegun() ? action->Update() : action->Execute();
        // An action that stops its own graph comes back as Failure through `Interrupt`; without
        // the `isFinished` test the run would go on to the `failure` node.
        if (status == TaskStatus::Running || isFinished) return false;
        Leave(status == TaskStatus::Success ? node.next : node.failure);
        return true;
    }
    auto& condition = dynamic_cast<ConditionTask&>(*task);
    // A check of false with `invert` set gives true. A wait node gets past the next line only when
    // this holds, so it always takes `next`.
    const bool holds = condition.Check() != node.invert;
    if (isFinished || (node.kind == "wait" && !holds)) return false;
    Leave(holds ? node.next : node.failure);
    return true;
}

GraphRun::State GraphRun::Tick() {
    if (isFinished) return State::Finished;
    // Two branches that lead to each other use up the 256 steps, then the loop ends with Running
    // and the next frame goes on from there.
    for (int steps = 0; steps < kMaxStepsInAFrame; ++steps) {
        if (isFinished) return State::Finished;  // A task stopped the graph.
        if (current < 0 || !graph) return Finish();
        // Copied now, since `Step` and `Finish` change `current` before the message is built.
        const std::string id = graph->nodes.at(current).id;
        try {
            if (!Step()) return isFinished ? State::Finished : State::Running;
        } catch (const std::exception& failure) {
            // `Stop` must come before `Finish`, which sets `isFinished`; the other way round,
            // `Stop` would return at once and leave the task uninterrupted. A sub-graph's error is
            // wrapped again at each level, with the outer graph named first.
            Stop();
            Finish();
            throw GraphError(fmt::format("the flow graph \"{}\", node \"{}\": {}", Strings::Excerpt(graph->name()),
                                         Strings::Excerpt(id), failure.what()));
        }
    }
    return State::Running;
}

void GraphRun::Stop() {
    // Set before anything is called, so that a task which stops the graph again from its own
    // ending returns here. The task is not dropped, as it may be the caller.
    if (std::exchange(isFinished, true)) return;
    if (child) child->Stop();
    if (!task) return;
    if (auto* action = dynamic_cast<ActionTask*>(&*task)) action->Interrupt();
    if (auto* condition = dynamic_cast<ConditionTask*>(&*task)) condition->Disable();
}

bool GraphRun::Deliver(std::string_view method, const Value& argument) {
    if (isFinished) return false;
    if (task && CallMethod(*task, method, argument)) return true;
    return child && child->Deliver(method, argument);
}

bool GraphRun::Takes(DragEvent event) const {
    if (isFinished) return false;
    if (task && task->ReceivedDragEvent() == event) return true;
    return child && child->Takes(event);
}

void GraphRun::Deliver(DragEvent event, PointerEvent& pointer) {
    if (isFinished) return;
    if (child) return child->Deliver(event, pointer);
    if (!task || task->ReceivedDragEvent() != event) return;
    // Hold the task: its method may end the graph, which drops it.
    const Ref<GraphTask> receiver(&*task);
    switch (event) {
        case DragEvent::BeginDrag: receiver->OnBeginDrag(pointer); break;
        case DragEvent::Drag: receiver->OnDrag(pointer); break;
        case DragEvent::Drop: receiver->OnDrop(pointer); break;
        case DragEvent::EndDrag: receiver->OnEndDrag(pointer); break;
        case DragEvent::None: break;
    }
}

std::string GraphRun::Dump(int depth) const {
    const std::string indent(static_cast<std::size_t>(depth) * 2, ' ');
    if (!graph) return indent + "(a graph that has gone)\n";
    if (current < 0) return fmt::format("{}{}: finished\n", indent, Strings::Excerpt(graph->name()));
    const FlowNode& node = graph->nodes.at(current);
    std::string line = fmt::format("{}{}: node \"{}\" ({}", indent, Strings::Excerpt(graph->name()),
                                   Strings::Excerpt(node.id), node.kind);
    if (task) line += " " + node.task.type;
    if (auto* action = task ? dynamic_cast<const ActionTask*>(&*task) : nullptr) {
        line += fmt::format(", {} frames", action->frames());
    }
    line += ")\n";
    if (child) line += child->Dump(depth + 1);
    return line;
}

void FlowGraphOwner::Describe(Type<FlowGraphOwner>& type) {
    type.Field("graph", &FlowGraphOwner::graph)
        .Field("blackboard", &FlowGraphOwner::sceneValues)
        .Field("onFinished", &FlowGraphOwner::onFinished)
        .Method("StartGraph", &FlowGraphOwner::StartGraph)
        .Method("StopGraph", &FlowGraphOwner::StopGraph)
        .Method("LogDump", [](FlowGraphOwner& owner) { Log::Info(owner.Dump()); });
}

void FlowGraphOwner::OnEnable() {
    // Just the first enabling starts the graph; later ones let the kept run go on.
    if (!std::exchange(started, true)) StartGraph();
}

void FlowGraphOwner::StartGraph() {
    StopGraph();
    // Emptied in place, as runs point to this member; the old run has been stopped before its
    // values go.
    board = {};
    if (!graph) return;
    DeclareSceneValues();
    auto recheck = [owner = Ref<FlowGraphOwner>(this)] {
        if (owner) owner->Recheck();
    };
    run = std::make_unique<GraphRun>(*graph, TaskContext{object(), &board, recheck});
}

void FlowGraphOwner::DeclareSceneValues() {
    for (const auto& [name, value] : sceneValues) {
        const auto planned = graph->blackboard.find(name);
        const std::string kind = planned != graph->blackboard.end() ? planned->second.kind : "";
        SlotValue slot = SlotValueOf(value, kind);
        if (!kind.empty() && slot.index() != Blackboard::ValueOfKind(kind).index()) {
            throw GraphError(fmt::format("the flow graph \"{}\" on {}: the scene's value of the slot \"{}\" is not {}",
                                         Strings::Excerpt(graph->name()), object().Path(), Strings::Excerpt(name),
                                         kind));
        }
        board.Declare(name, std::move(slot));
    }
}

void FlowGraphOwner::StopGraph() {
    if (!run) return;
    run->Stop();
    // A task of the run may be the caller: the run goes at the next update, once nothing of it is on the stack.
    retired.push_back(std::move(run));
}

void FlowGraphOwner::OnDestroy() {
    // The component's memory, and with it the run, lasts until the frame ends.
    if (run) run->Stop();
}

void FlowGraphOwner::OnUpdate() {
    // Done here and not in `Advance`, which `Recheck` can enter from inside a condition's
    // `YieldResult`.
    retired.clear();
    Advance();
}

void FlowGraphOwner::Recheck() {
    // While the graph runs, it sees the yield as it comes to the condition; a paused graph waits to be enabled.
    if (!advancing && IsActiveAndEnabled()) Advance();
}

void FlowGraphOwner::Advance() {
    if (!run) return;
    const Ref<FlowGraphOwner> self(this);
    advancing = true;
    // Clears the flag on every way out, exceptions included, unless the owner has been destroyed
    // meanwhile.
    struct Done {
        const Ref<FlowGraphOwner>& self;
        ~Done() {
            if (self) self->advancing = false;
        }
    } done{self};
    // Tells after `Tick` whether this run is still the current one. A replaced run stays allocated
    // in `retired`, so its successor cannot have the same address.
    GraphRun* running = run.get();
    GraphRun::State state = GraphRun::State::Finished;
    try {
        state = running->Tick();
    } catch (...) {
        // The run has stopped itself; the guard logs why.
        if (self && run.get() == running) retired.push_back(std::move(run));
        throw;
    }
    // A task may have destroyed this object, or started the graph again.
    if (!self || run.get() != running || state == GraphRun::State::Running) return;
    // Dropped before the event, so that a listener sees `IsRunning` false and a graph that it
    // starts is not lost. A run ended by `StopGraph` or by an exception does not get here and
    // raises nothing.
    run.reset();
    onFinished.Raise();
}

bool FlowGraphOwner::OnUnhandledMessage(std::string_view method, const Value& argument) {
    return run && run->Deliver(method, argument);
}

bool FlowGraphOwner::TakesDrags() const {
    return run && (run->Takes(DragEvent::BeginDrag) || run->Takes(DragEvent::Drag) || run->Takes(DragEvent::EndDrag));
}

bool FlowGraphOwner::TakesDrops() const { return run && run->Takes(DragEvent::Drop); }

void FlowGraphOwner::Hand(DragEvent event, const PointerEvent& pointer) {
    // The tasks keep the pointer's event in their slots, as an object.
    if (run) run->Deliver(event, const_cast<PointerEvent&>(pointer));
}

std::string FlowGraphOwner::Dump() const {
    std::string text = "Flow graph on " + object().Path() + "\n";
    text += run ? run->Dump(1) : "  (not running)\n";
    return text + "  blackboard:\n" + board.Dump();
}

}  // namespace engine

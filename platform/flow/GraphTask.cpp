/*
 * Keeps the state of tasks for the run that drives them. An action goes from `Execute` through
 * `Update` to a single ending, its own or an interruption. A condition is enabled, checked and
 * disabled.
 */
#include "platform/flow/GraphTask.h"

#include "platform/core/Time.h"
#include "platform/scene/SceneObject.h"

namespace engine {

SceneObject& GraphTask::agent() const {
    if (!taskContext.agent) throw GraphError("the task's graph has no agent");
    return *taskContext.agent;
}

Blackboard& GraphTask::blackboard() const {
    if (!taskContext.blackboard) throw GraphError("the task runs in no graph");
    return *taskContext.blackboard;
}

TaskStatus ActionTask::Execute() {
    state = TaskStatus::Running;
    framesRunning = 0;
    begun = true;
    OnExecute();
    return state;
}

TaskStatus ActionTask::Update() {
    // A routine may have ended the action between updates.
    if (state != TaskStatus::Running) return state;
    ++framesRunning;
    OnUpdate();
    return state;
}

void ActionTask::EndAction(bool success) {
    if (state != TaskStatus::Running) return;
    // Set before `OnStop`, so that ending again from there does nothing.
    state = success ? TaskStatus::Success : TaskStatus::Failure;
    StopAllRoutines(*this);
    OnStop();
}

void ActionTask::Interrupt() {
    if (state != TaskStatus::Running) return;
    state = TaskStatus::Failure;
    StopAllRoutines(*this);
    OnStop();
}

bool ConditionTask::Check() {
    // Taken out whatever its frame: a stale result is dropped and `OnCheck` answers.
    const std::optional<bool> pending = std::exchange(yielded, std::nullopt);
    if (pending && yieldedInFrame == Time::Frame()) return *pending;
    return OnCheck();
}

void ConditionTask::YieldResult(bool result) {
    yielded = result;
    yieldedInFrame = Time::Frame();
    // Comes last, as the graph may call `Check` before this returns.
    if (context().recheck) context().recheck();
}

void ConditionTask::Enable() {
    if (std::exchange(enabled, true)) return;
    OnEnable();
}

void ConditionTask::Disable() {
    if (!std::exchange(enabled, false)) return;
    OnDisable();
}

}  // namespace engine

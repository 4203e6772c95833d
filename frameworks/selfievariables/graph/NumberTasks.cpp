/*
 * Works on integers held in graph slots: two tasks bring a number back into a range, and three
 * share one rule for whether an index may take a step. Each does its work at once and ends with
 * true, even when it wrote nothing, so reaching a limit does not fail the graph.
 */
#include "frameworks/selfievariables/graph/NumberTasks.h"

namespace Variables {

void IntervalTask::Describe(engine::Type<IntervalTask>& type) {
    type.Field("min", &IntervalTask::min)
        .Field("max", &IntervalTask::max)
        .Field("index", &IntervalTask::index)
        .Field("diff", &IntervalTask::diff);
}

void ClampIntToRange::Describe(engine::Type<ClampIntToRange>& type) {
    type.Field("integer", &ClampIntToRange::integer)
        .Field("min", &ClampIntToRange::min)
        .Field("max", &ClampIntToRange::max);
}

void ClampIntToRange::OnExecute() {
    // Tested low first, so a reversed range sends what is below `min` up to it, and the rest down to `max`.
    const std::int32_t value = Read(integer);
    if (value < Read(min)) {
        Write(integer, Read(min));
    } else if (value > Read(max)) {
        Write(integer, Read(max));
    }
    EndAction(true);
}

void KeepIntInRange::Describe(engine::Type<KeepIntInRange>& type) {
    type.Field("target", &KeepIntInRange::target).Field("min", &KeepIntInRange::min).Field("max", &KeepIntInRange::max);
}

void KeepIntInRange::OnExecute() {
    const std::int32_t value = Read(target);
    if (value > Read(max)) {
        // In a range of 0 to 4, 5 becomes 0 and -1 becomes 4. The overshoot is not carried over: 7
        // becomes 0 too.
        Write(target, Read(min));
    } else if (value < Read(min)) {
        Write(target, Read(max));
    }
    EndAction(true);
}

void IncrementInterval::OnExecute() {
    const IntervalStep step = Step();
    // With `max` 4, index 3 and `diff` 2, the sum 5 is refused and the index stays 3; it is not
    // moved up to 4.
    if (step.CanGoForward()) Write(index, static_cast<std::int32_t>(step.Forward()));
    EndAction(true);
}

void DecrementInterval::OnExecute() {
    const IntervalStep step = Step();
    if (step.CanGoBack()) Write(index, static_cast<std::int32_t>(step.Back()));
    EndAction(true);
}

void SetInteractableFromInterval::Describe(engine::Type<SetInteractableFromInterval>& type) {
    type.Base<IntervalTask>()
        .Field("leftButton", &SetInteractableFromInterval::leftButton)
        .Field("rightButton", &SetInteractableFromInterval::rightButton);
}

void SetInteractableFromInterval::OnExecute() {
    // Only reads the index, so the buttons keep their old setting after a step until this task
    // runs again.
    const IntervalStep step = Step();
    Read(leftButton)->SetInteractable(step.CanGoBack());
    Read(rightButton)->SetInteractable(step.CanGoForward());
    EndAction(true);
}

}  // namespace Variables

/*
 * Plays a sorted list of playbacks by moving each to the sequence's time less its own start. Steps
 * are marked `nested`, which leaves their movement to the sequence, and a nested sequence passes
 * the time on to its own steps in the same way.
 */
#include "platform/tween/SequencePlayback.h"

#include <algorithm>
#include <utility>

namespace engine {

void SequencePlayback::Insert(double time, std::shared_ptr<Playback> step) {
    const auto* inner = dynamic_cast<const SequencePlayback*>(step.get());
    // A step belongs to one sequence only, and a sequence inside itself would make `Show` call
    // itself without end.
    if (step->nested || (inner && inner->Contains(*this))) return;
    step->nested = true;
    if (step->loops < 0) step->loops = 1;

    // The delay becomes part of the start time, because `MoveTo` takes no account of it.
    const double start = std::max(time, 0.0) + step->delay;
    length = std::max(length, start + step->totalDuration());
    // The upper bound puts a step after those with the same start, which keeps the order of
    // adding.
    steps.insert(std::ranges::upper_bound(steps, start, {}, &Step::start), {start, std::move(step)});
}

void SequencePlayback::Shift(double seconds) {
    for (Step& step : steps) step.start += seconds;
    lastStart += seconds;
    length += seconds;
}

void SequencePlayback::Extend(double seconds) {
    lastStart = length;
    length += seconds;
}

void SequencePlayback::ForgetStartValues() {
    for (const Step& step : steps) step.playback->ForgetStartValues();
}

void SequencePlayback::Show(double time, int, bool quiet) {
    const bool isEased = ease != Ease::Linear || customEase;
    if (isEased && time > 0 && time < length) time = length * EasedProgress(float(time / length));

    // Going back, later steps are undone first, so that the earliest start value is the one that stays.
    const bool goesBack = time < std::exchange(shownTime, time);
    const unsigned move = moveCount();
    for (size_t i = 0; i < steps.size() && moveCount() == move && IsAlive(); ++i) {
        const Step step = steps[goesBack ? steps.size() - 1 - i : i];  // A copy: a callback may add steps.
        // At time 1.5, a step that starts at 2 is sent to -0.5, which is before its start.
        step.playback->MoveTo(time - step.start, quiet || goesBack);
    }
}

void SequencePlayback::RestartLoop() { Show(kBeforeStart, 0, true); }

bool SequencePlayback::Contains(const Playback& other) const {
    return this == &other || std::ranges::any_of(steps, [&](const Step& step) {
               const auto* inner = dynamic_cast<const SequencePlayback*>(step.playback.get());
               return inner && inner->Contains(other);
           });
}

}  // namespace engine

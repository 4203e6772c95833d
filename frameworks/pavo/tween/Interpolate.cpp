/*
 * Moves a set of named values together along one eased progress. SetValues prepares the run, Start
 * puts the start values in place, and each Update first waits out the delay, then computes the
 * values and calls back. Completion stops further updates until the next Start.
 */
#include "frameworks/pavo/tween/Interpolate.h"

namespace Pavo {

void Interpolate::SetValues(int newDuration, float newDelay, const Values& start, const Values& end,
                            EasingFuntion easing) {
    duration = static_cast<float>(newDuration);
    delay = newDelay;
    // Drops an OnStart still pending from an earlier delay.
    startIsDue = false;
    for (const auto& [name, value] : start) startValues[name] = value;
    for (const auto& [name, value] : end) endValues[name] = value;
    OnEasingFuntion = std::move(easing);
}

void Interpolate::Start() {
    hasComplete = false;
    time = 0;
    for (const auto& [name, value] : startValues) values[name] = value;
}

void Interpolate::Update(float dt) {
    if (hasComplete || !WaitOutDelay(dt)) return;

    // Without a duration the first update shows the end values and completes.
    const float ratio = duration > 0 ? std::min(time / duration, 1.f) : 1;
    time += dt;
    const float eased = OnEasingFuntion ? OnEasingFuntion(ratio) : ratio;
    for (const auto& [name, start] : startValues) values[name] = start + eased * (endValues.at(name) - start);
    OnUpdate(*this);
    if (ratio < 1) return;

    // Set before the callback, so that a Start made inside it is not undone.
    hasComplete = true;
    time = duration;
    OnCompleted(*this);
}

/// Returns whether the values may move in this update.
bool Interpolate::WaitOutDelay(float dt) {
    if (delay > 0) {
        // The part of the step beyond the delay is not added to the progress.
        delay -= dt;
        startIsDue = true;
        if (delay >= 0) return false;
    }
    if (std::exchange(startIsDue, false)) OnStart(*this);
    return true;
}

void Interpolate::ChangeDuration(float value) {
    time = duration > 0 ? time / duration * value : 0;
    duration = value;
}

void Interpolate::Reset() {
    // Counts as complete, so updates do nothing until Start, which can reuse the kept start and
    // end values.
    hasComplete = true;
    time = 0;
    values.clear();
}

void Interpolate::Free() {
    startValues.clear();
    endValues.clear();
    values.clear();
    OnCompleted = nullptr;
    OnUpdate = nullptr;
    OnEasingFuntion = nullptr;
}

}  // namespace Pavo

/*
 * Builds queues of steps and timed calls, and keeps the list of everything that runs. Each queued
 * step starts where the queue ends so far, in time and in value. A tick leads to SetPosition,
 * which sets the new value, then runs the calls that were passed, then reports the change, and
 * pauses the tween at its end. Registering puts a tween or timeline on the list, which also keeps
 * it alive.
 */
#include "frameworks/pavo/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "platform/core/PerLaunch.h"

namespace Pavo {
namespace {

using Running = std::vector<std::shared_ptr<Tweenable>>;
engine::PerLaunch<Running> _tweens;

}  // namespace

Tween::Tween(float target, ChangueCallback onChange, bool loop, bool paused)
    : Tweenable(loop, paused), m_target(target), m_curQueueProps(target), m_onChangueCallback(std::move(onChange)) {}

std::shared_ptr<Tween> Tween::get(float target, ChangueCallback onChange, bool loop, bool paused) {
    std::shared_ptr<Tween> tween(new Tween(target, std::move(onChange), loop, paused));
    _register(*tween, !paused);
    return tween;
}

void Tween::TickTweens(float delta) {
    // Goes through a copy, so callbacks can change the list and nothing is destroyed in mid-loop.
    // What is started during a tick waits for the next one.
    for (const auto& each : Running(*_tweens)) {
        if (!each->paused()) each->Tick(delta);
    }
}

void Tween::RemoveTween(const Tweenable& tween) {
    std::erase_if(*_tweens, [&](const auto& each) { return each.get() == &tween; });
}

void Tween::RemoveAllTweens() {
    // Each one is marked as out of the list too: one still marked in it could never be registered again, so a later
    // resume would leave it unpaused but never ticked.
    for (const auto& each : std::exchange(*_tweens, {})) {
        each->ForcePause(true);
        each->SetRegistered(false);
    }
}

void Tween::_register(Tweenable& tween, bool value) {
    if (tween.registered() == value) return;
    // The flag changes together with the list, so a repeated request returns above and no tween is
    // listed twice.
    tween.SetRegistered(value);
    if (value) {
        _tweens->push_back(tween.shared_from_this());
    } else {
        RemoveTween(tween);  // Last, since the list may be its only owner.
    }
}

Tween& Tween::to(float props, float duration, TweenEasing::FunctionTween ease) {
    if (!ease) ease = TweenEasing::LinearNone;
    // The end value of the queue moves on even if the step is then refused. That is how a step
    // without a duration sets where the next one begins.
    return _addStep({.e = std::move(ease), .d = duration, .p0 = std::exchange(m_curQueueProps, props), .p1 = props});
}

Tween& Tween::wait(float duration, bool passive) {
    return _addStep(
        {.e = TweenEasing::LinearNone, .d = duration, .p0 = m_curQueueProps, .p1 = m_curQueueProps, .v = passive});
}

Tween& Tween::call(engine::Callback<> callback) {
    // The call is due at the present end of the queue, so calls are stored in order of time.
    m_actions.push_back({std::move(callback), m_duration});
    return *this;
}

Tween& Tween::_addStep(StepData step) {
    // Refuses zero, negative, infinite and NaN durations. The rest can be divided by, and keep the
    // start times in order for the search in ShowValueAt.
    if (!std::isfinite(step.d) || step.d <= 0) return *this;
    step.t = m_duration;
    m_duration += step.d;
    m_steps.push_back(std::move(step));
    return *this;
}

void Tween::Tick(float delta) {
    if (!m_paused) Tweenable::Tick(delta);
}

bool Tween::SetPosition(float value, ActionsMode actionsMode) {
    const Place place = Locate(value);
    if (place.time == m_prevPos) return place.isEnd;

    const auto alive = shared_from_this();  // A callback may drop the last other owner.
    // Read before MoveTo replaces it, as the calls need both ends of the move.
    const float previous = m_prevPos;
    MoveTo(place);
    ShowValueAt(place);
    RunActionsBetween(previous, place.time, actionsMode);
    m_onChangueCallback(*this);
    if (place.isEnd) SetPaused(true);
    return place.isEnd;
}

void Tween::ShowValueAt(Place place) {
    if (place.isEnd) {
        // Takes the end of the queue rather than of the last step, so a final step without a
        // duration counts too.
        m_target = m_curQueueProps;
    } else if (!m_steps.empty()) {
        // The last step that starts at or before this time. On a border the later step wins. The
        // first step starts at 0, so there is one before the found place.
        const StepData& step = *std::prev(std::ranges::upper_bound(m_steps, place.time, {}, &StepData::t));
        _updateTargetProps(step, (place.time - step.t) / step.d);
    }
}

void Tween::_updateTargetProps(const StepData& step, float ratio) {
    if (step.v) return;
    const float eased = step.e(ratio);
    // Returns the end value itself, free of rounding.
    m_target = eased == 1 ? step.p1 : step.p0 + eased * (step.p1 - step.p0);
}

void Tween::RunActionsBetween(float from, float to, ActionsMode actionsMode) {
    if (actionsMode == NONE) return;
    if (actionsMode != LOOP || to >= from) return _runActions(from, to, false);

    // From the very end, the calls there have already run, and an empty range would run them
    // again.
    if (from != m_duration) _runActions(from, m_duration, false);
    _runActions(0, to, true);
}

void Tween::_runActions(float startPos, float endPos, bool includeStart) {
    const auto [low, high] = std::minmax(startPos, endPos);
    const std::size_t count = m_actions.size();  // Calls that are added meanwhile do not run.
    for (std::size_t i = 0; i < count; ++i) {
        const ActionData& action = m_actions[startPos > endPos ? count - 1 - i : i];
        // The lower end is left out and the upper one included, so successive forward moves run a
        // call on their border once.
        if (action.t == high || (action.t > low && action.t < high) || (includeStart && action.t == startPos))
            action.f();
    }
}

}  // namespace Pavo

#pragma once

#include "frameworks/pavo/actions/ActionManager.h"

namespace Pavo {

/// A sequence of timed steps in the making. Each waits its time after the one before; an action added whole, such as
/// a `ParallelAction`, takes its turn among them.
///
///     Script(*this).After(800, [this] { Roar(); }).Wait(500).RunOn(actions);
class Script {
public:
    /// The steps are skipped once `owner` is gone.
    explicit Script(engine::Object& owner) : owner(owner) {}

    template <class Step>
    Script& After(float delay, Step step) {
        steps.push_back(std::make_shared<CallbackAction>(engine::Callback<>(owner, std::move(step)), delay));
        return *this;
    }
    template <class Step>
    Script& Then(Step step) {
        return After(0, std::move(step));
    }
    Script& Wait(float delay) {
        steps.push_back(std::make_shared<DelayAction>(delay));
        return *this;
    }
    /// `step` hears the share of `duration` that has passed, from 0 to exactly 1.
    template <class Step>
    Script& Tween(float duration, Step step) {
        steps.push_back(std::make_shared<TweenAction>(duration, engine::Callback<float>(owner, std::move(step))));
        return *this;
    }
    Script& WaitUntil(ObserverAction::TriggerDelegate condition) {
        steps.push_back(std::make_shared<ObserverAction>(std::move(condition)));
        return *this;
    }
    Script& Add(ActionPtr action) {
        steps.push_back(std::move(action));
        return *this;
    }
    void RunOn(ActionManager& actions) { actions.AddSequence(std::move(steps)); }
    /// Takes the steps, for a sequence that runs inside another action.
    ActionList Take() { return std::move(steps); }

private:
    engine::Object& owner;
    ActionList steps;
};

}  // namespace Pavo

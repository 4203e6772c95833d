#pragma once

#include "frameworks/pavo/actions/ActionManager.h"

namespace BlockBoard {

/// A sequence of timed steps in the making. Each waits its milliseconds after the one before.
///
///     Script(*this).After(800, [this] { Roar(); }).Wait(500).RunOn(actions);
class Script {
public:
    /// The steps are skipped once `owner` is gone.
    explicit Script(engine::Object& owner) : owner(owner) {}

    template <class Step>
    Script& After(float delay, Step step) {
        steps.push_back(std::make_shared<Pavo::CallbackAction>(engine::Callback<>(owner, std::move(step)), delay));
        return *this;
    }
    template <class Step>
    Script& Then(Step step) {
        return After(0, std::move(step));
    }
    Script& Wait(float delay) {
        steps.push_back(std::make_shared<Pavo::DelayAction>(delay));
        return *this;
    }
    Script& WaitUntil(Pavo::ObserverAction::TriggerDelegate condition) {
        steps.push_back(std::make_shared<Pavo::ObserverAction>(std::move(condition)));
        return *this;
    }
    void RunOn(Pavo::ActionManager& actions) { actions.AddSequence(std::move(steps)); }

private:
    engine::Object& owner;
    Pavo::ActionList steps;
};

}  // namespace BlockBoard

#pragma once

#include "frameworks/pavo/actions/Actions.h"

namespace Pavo {

/// Runs its owner's timed scripts. Callbacks may add and stop actions, and free the manager.
///
///     actions.AddCallback({this, &Level::Finish}, 1000);
///     actions.AddSequence({std::make_shared<DelayAction>(500), std::make_shared<TweenAction>(200, fade)});
///     actions.Update(dt);
class ActionManager {
public:
    void AddAction(ActionPtr action) { m_actions.push_back(std::move(action)); }
    void AddSequence(ActionList list);
    void AddCallback(CallbackAction::CallbackDelegate callback, float delay);

    void Update(float dt) { UpdateActions(m_actions, dt); }

    /// Both free what they drop.
    void StopAction(ActionPtr action);
    void StopAllActions();
    /// Drops everything without a word to it.
    void Free() { m_actions.clear(); }

private:
    ActionList m_actions;
};

}  // namespace Pavo

/*
 * Wraps callbacks and lists as actions and drops them on request; an action always leaves the list
 * before its `Free` runs.
 */
#include "frameworks/pavo/actions/ActionManager.h"

#include <algorithm>

namespace Pavo {

void ActionManager::AddSequence(ActionList list) { AddAction(std::make_shared<SequenceAction>(std::move(list))); }

void ActionManager::AddCallback(CallbackAction::CallbackDelegate callback, float delay) {
    AddAction(std::make_shared<CallbackAction>(std::move(callback), delay));
}

void ActionManager::StopAction(ActionPtr action) {
    const auto place = std::ranges::find(m_actions, action);
    if (place == m_actions.end()) return;
    m_actions.erase(place);
    action->Free();
}

void ActionManager::StopAllActions() {
    // The list is emptied first, so a `Free` that adds or stops actions cannot disturb this loop.
    for (const ActionPtr& action : std::exchange(m_actions, {})) action->Free();
}

}  // namespace Pavo

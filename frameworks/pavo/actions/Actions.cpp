/*
 * Advances timed actions, alone or nested. Finishing only sets a flag; whoever holds the action
 * frees and drops it on a later pass.
 */
#include "frameworks/pavo/actions/Actions.h"

#include <algorithm>

namespace Pavo {

void UpdateActions(ActionList& actions, float dt) {
    // The copy keeps each action alive and the loop valid while callbacks change `actions`.
    for (const ActionPtr& action : ActionList(actions.rbegin(), actions.rend())) {
        const auto place = std::ranges::find(actions, action);
        if (place == actions.end()) continue;
        if (action->IsFinished()) {
            actions.erase(place);
            action->Free();
        } else {
            action->Update(dt);
        }
    }
}

void DelayAction::Update(float dt) {
    if (m_finished) return;
    m_delay -= dt;
    // A delay of 0 outlasts a step of 0 and runs on the first step with time in it.
    if (m_delay >= 0) return;
    Execute();
    OnFinish();
}

void ObserverAction::Update(float) {
    if (!m_finished && (!m_trigger || m_trigger())) OnFinish();
}

void TweenAction::Update(float dt) {
    if (m_finished) return;
    // With a duration of 200 and steps of 100, three updates report 0, 0.5 and 1. A duration of 0
    // reports only 1.
    if (timer >= duration) return OnFinish();
    callback(timer / duration);
    timer += dt;
}

void TweenAction::OnFinish() {
    BaseAction::OnFinish();
    callback(1);
}

void SequenceAction::Update(float dt) {
    if (m_actions.empty()) return OnFinish();

    const ActionPtr current = m_actions.front();
    if (!current->IsFinished()) return current->Update(dt);

    m_actions.erase(m_actions.begin());
    current->Free();
    if (!m_actions.empty()) m_actions.front()->Update(0);
}

void ParallelAction::Update(float dt) {
    UpdateActions(m_actions, dt);
    if (m_actions.empty()) m_finished = true;
}

}  // namespace Pavo

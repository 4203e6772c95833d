/*
 * Runs callback tables keyed by integer state, and applies a requested change only inside a step.
 * A request stores the target's table as pending; the next step of whichever kind runs the exit
 * and enter callbacks, then the current state's slot. Requests made from inside callbacks take the
 * same path.
 */
#include "frameworks/vyk/core/StateMachine.h"

#include <utility>

namespace VYK {

bool StateMachine::AddState(int state) { return m_NewStateList.try_emplace(state, std::make_shared<Table>()).second; }

bool StateMachine::AddCallback(int state, CallbackType type, StateMachineCallback callback) {
    const auto found = m_NewStateList.find(state);
    if (found == m_NewStateList.end() || type < 0 || type >= SIZE) return false;
    (*found->second)[type] = std::move(callback);
    return true;
}

bool StateMachine::SetState(int state) {
    if (state == m_CurrentState) return false;
    return ForceSetState(state);
}

bool StateMachine::ForceSetState(int state) {
    const auto found = m_NewStateList.find(state);
    if (found == m_NewStateList.end()) return false;
    m_NextState = state;
    // This pointer, not `m_NextState`, marks a change as pending.
    m_NextStateCallback = found->second;
    return true;
}

void StateMachine::Destroy() {
    m_NewStateList.clear();
    m_NextStateCallback.reset();
    m_CurrentStateCallback = std::make_shared<Table>();
}

void StateMachine::Call(const Table& table, CallbackType slot) {
    // The copy keeps the callable alive while it runs, even if it replaces its own slot through
    // `AddCallback`.
    if (const StateMachineCallback callback = table[slot]) callback();
}

void StateMachine::ApplyChange() {
    // The exit may ask for another state: read the target only after it.
    const std::shared_ptr<Table> leaving = m_CurrentStateCallback;
    Call(*leaving, EXIT);
    m_PreviousState = m_CurrentState;
    m_CurrentState = m_NextState;
    // Cleared before the enter runs, so a request made by that enter stays pending for the next
    // step.
    m_CurrentStateCallback = std::exchange(m_NextStateCallback, nullptr);
    const std::shared_ptr<Table> entered = m_CurrentStateCallback;
    Call(*entered, ENTER);
}

void StateMachine::Step(CallbackType slot) {
    if (m_NextStateCallback) {
        ApplyChange();
        if (m_NextStateCallback) return;  // The enter asked for the next state already.
    }
    const std::shared_ptr<Table> current = m_CurrentStateCallback;
    Call(*current, slot);
}

}  // namespace VYK

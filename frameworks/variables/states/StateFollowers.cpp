/*
 * Turns a state variable into an on or off flag for an object, a component or a control. The base
 * class does the listening and comparing, and hands the result to the subclass through Follow. The
 * subclasses only set their flag, and do nothing if their target is missing.
 */
#include "frameworks/variables/states/StateFollowers.h"

#include "frameworks/variables/values/Listening.h"

namespace Variables {

void GameStateFollower::Describe(engine::Type<GameStateFollower>& type) {
    type.Field("m_currentState", &GameStateFollower::m_currentState)
        .Field("m_targetState", &GameStateFollower::m_targetState);
}

void GameStateFollower::OnEnable() {
    // The subclass's flag is set before listening starts, so it does not keep an old setting until
    // the next write.
    OnStateChanged();
    Listen(m_currentState, *this, &GameStateFollower::OnStateChanged);
}

void GameStateFollower::OnDisable() { StopListening(m_currentState, *this, &GameStateFollower::OnStateChanged); }

void GameStateFollower::OnStateChanged() {
    // The variable is read again: the value passed with the event may be stale after a nested write.
    const engine::Ref<GameStateVariable> variable = m_currentState.Variable();
    // Without a variable Follow is not called, and the flag stays as it was. A target state that
    // is not set matches a variable that holds none.
    if (variable) Follow(m_targetState.Value() == variable->Value());
}

void SetActiveIfGameState::Describe(engine::Type<SetActiveIfGameState>& type) {
    // Base brings in the two state fields, so that they can be set on the subclass as well.
    type.Base<GameStateFollower>().Field("m_target", &SetActiveIfGameState::m_target);
}

void SetActiveIfGameState::Follow(bool isTargetState) {
    if (const engine::Ref<engine::SceneObject> target = m_target.Value()) target->SetActive(isTargetState);
}

void SetEnabledIfGameState::Describe(engine::Type<SetEnabledIfGameState>& type) {
    type.Base<GameStateFollower>().Field("m_behaviour", &SetEnabledIfGameState::m_behaviour);
}

void SetEnabledIfGameState::Follow(bool isTargetState) {
    if (m_behaviour) m_behaviour->SetEnabled(isTargetState);
}

void SetInteractableIfGameState::Describe(engine::Type<SetInteractableIfGameState>& type) {
    type.Base<GameStateFollower>().Field("m_target", &SetInteractableIfGameState::m_target);
}

void SetInteractableIfGameState::Follow(bool isTargetState) {
    if (m_target) m_target->SetInteractable(isTargetState);
}

}  // namespace Variables

/*
 * Writes a fixed target state into a state variable when a trigger fires: a release, a time or the
 * end of a movement. The triggers are polled in OnUpdate and end in the shared WriteTargetState.
 * The timed ones do not remember that they have fired, so they write again in each later update.
 */
#include "frameworks/variables/states/StateSetters.h"

#include <algorithm>

#include "frameworks/variables/values/Listening.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"

namespace Variables {

void GameStateSetter::Describe(engine::Type<GameStateSetter>& type) {
    type.Field("m_currentState", &GameStateSetter::m_currentState)
        .Field("m_targetState", &GameStateSetter::m_targetState);
}

void GameStateSetter::WriteTargetState() const { Write(m_currentState, m_targetState.Value()); }

void SetGameStateOnMouseUp::OnUpdate() {
    if (engine::Input::MouseUp(0)) WriteTargetState();
}

void SetGameStateOnTouchUp::OnUpdate() {
    // The count is tested first, because there is a touch 0 to ask for only if it is above zero.
    if (engine::Input::TouchCount() > 0 && engine::Input::GetTouch(0).IsLifted()) WriteTargetState();
}

void SetStateAfterSeconds::Describe(engine::Type<SetStateAfterSeconds>& type) {
    type.Base<GameStateSetter>().Field("m_duration", &SetStateAfterSeconds::m_duration);
}

void SetStateAfterSeconds::OnUpdate() {
    // The time is tested before the frame is added, so the first update sees 0. With a duration of
    // 1 and frames of 0.5 the updates see 0, 0.5 and 1, and the third one writes.
    if (m_elapsedTime >= m_duration.Value()) WriteTargetState();
    m_elapsedTime += engine::Time::Delta();
}

void LerpToTargetAndSetState::Describe(engine::Type<LerpToTargetAndSetState>& type) {
    type.Base<GameStateSetter>()
        .Field("m_transform", &LerpToTargetAndSetState::m_transform)
        .Field("m_target", &LerpToTargetAndSetState::m_target)
        .Field("m_duration", &LerpToTargetAndSetState::m_duration);
}

void LerpToTargetAndSetState::OnCreate() {
    // The time is reset only here, so disabling pauses the movement and enabling resumes it,
    // unlike SetStateAfterSeconds, which starts over.
    m_elapsedTime = 0;
    if (m_transform) m_initialPosition = m_transform->position();
    if (const engine::Ref<engine::SceneObject> target = m_target.Value())
        m_targetPosition = target->transform().position();
}

void LerpToTargetAndSetState::OnUpdate() {
    const float duration = m_duration.Value();
    // A negative duration keeps the transform where it started; a zero one puts it at the goal at once.
    const float t = duration == 0 ? 1.f : std::clamp(m_elapsedTime / duration, 0.f, 1.f);
    // From x = 2 to x = 10 over 2 seconds, 0.5 seconds give t = 0.25 and x = 4.
    if (m_transform) m_transform->SetPosition(m_initialPosition + (m_targetPosition - m_initialPosition) * t);
    // The goal has been set just before, so listeners to the state find the transform already
    // there.
    if (m_elapsedTime >= duration) WriteTargetState();
    m_elapsedTime += engine::Time::Delta();
}

}  // namespace Variables

/*
 * Turns a touch, or the entering or leaving of an animator state, into a dispatch of the GameEvent
 * that the component or state behaviour holds. With no event set, nothing happens.
 */
#include "frameworks/variables/events/EventDispatchers.h"

namespace Variables {

void DispatchGameEventOnPointerDown::Describe(engine::Type<DispatchGameEventOnPointerDown>& type) {
    type.Field("m_event", &DispatchGameEventOnPointerDown::m_event);
}

void DispatchGameEventOnPointerDown::OnPointerDown(const engine::PointerEvent&) {
    if (m_event) m_event->Dispatch();
}

void DispatchGameEventOnStateEnter::Describe(engine::Type<DispatchGameEventOnStateEnter>& type) {
    type.Field("m_gameEvent", &DispatchGameEventOnStateEnter::m_gameEvent);
}

// Neither the animator nor the state is read, so the same event goes out whichever animator runs
// the state.
void DispatchGameEventOnStateEnter::OnStateEnter(engine::Animator&, const engine::StateInfo&) {
    if (m_gameEvent) m_gameEvent->Dispatch();
}

void DispatchGameEventOnStateExit::Describe(engine::Type<DispatchGameEventOnStateExit>& type) {
    type.Field("m_gameEvent", &DispatchGameEventOnStateExit::m_gameEvent);
}

void DispatchGameEventOnStateExit::OnStateExit(engine::Animator&, const engine::StateInfo&) {
    if (m_gameEvent) m_gameEvent->Dispatch();
}

}  // namespace Variables

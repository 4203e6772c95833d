/*
 * Turns animator state changes and component enabling into graph events. Each callback hands the
 * name in its `m_event` straight to the same raise call and remembers nothing between calls, so
 * entering a state twice sends its event twice.
 */
#include "frameworks/selfievariables/GraphEventSenders.h"

#include "platform/flow/GraphEvents.h"

namespace Variables {

void SendEventOnStateEnter::Describe(engine::Type<SendEventOnStateEnter>& type) {
    type.Field("m_event", &SendEventOnStateEnter::m_event);
}

void SendEventOnStateEnter::OnStateEnter(engine::Animator&, const engine::StateInfo&) {
    engine::GraphEvents::Raise(m_event);
}

void SendEventOnStateExit::Describe(engine::Type<SendEventOnStateExit>& type) {
    type.Field("m_event", &SendEventOnStateExit::m_event);
}

void SendEventOnStateExit::OnStateExit(engine::Animator&, const engine::StateInfo&) {
    engine::GraphEvents::Raise(m_event);
}

void SendGlobalEventOnEnable::Describe(engine::Type<SendGlobalEventOnEnable>& type) {
    type.Field("m_event", &SendGlobalEventOnEnable::m_event);
}

void SendGlobalEventOnEnable::OnEnable() { engine::GraphEvents::Raise(m_event); }

}  // namespace Variables

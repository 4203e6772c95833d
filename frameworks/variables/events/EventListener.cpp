/*
 * Ties a listener's place in its event's table to being enabled: a dispatch of the event does not
 * reach it after it is disabled.
 */
#include "frameworks/variables/events/EventListener.h"

namespace Variables {

void EventListener::Describe(engine::Type<EventListener>& type) {
    type.Field("m_event", &EventListener::m_event)
        .Field("m_response", &EventListener::m_response)
        .Method("Dispatch", &EventListener::Dispatch);
}

void EventListener::OnEnable() {
    if (m_event) m_event->AddListener(*this);
}

void EventListener::OnDisable() {
    if (m_event) m_event->RemoveListener(*this);
}

}  // namespace Variables

#pragma once

#include "frameworks/variables/events/GameEvent.h"
#include "platform/scene/Component.h"

namespace Variables {

/// Responds to a `GameEvent` while it is enabled: each dispatch runs `m_response`.
class EventListener final : public engine::Component {
public:
    static void Describe(engine::Type<EventListener>& type);

    /// Runs the response at once, without the event.
    void Dispatch() { m_response.Raise(); }

    engine::Ref<GameEvent> m_event;
    engine::Event<> m_response;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Variables

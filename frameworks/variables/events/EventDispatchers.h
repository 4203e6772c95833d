#pragma once

#include "frameworks/variables/events/GameEvent.h"
#include "platform/animation/StateBehaviour.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"
#include "platform/ui/PointerEvent.h"

namespace Variables {

/// Dispatches its event when a finger lands on its object's UI element.
class DispatchGameEventOnPointerDown final : public engine::Component,
                                             public engine::PointerDownHandler,
                                             public engine::PointerUpHandler {
public:
    static void Describe(engine::Type<DispatchGameEventOnPointerDown>& type);

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent&) override {}

    engine::Ref<GameEvent> m_event;
};

/// On an animator state: dispatches its event as the state is entered.
class DispatchGameEventOnStateEnter final : public engine::StateBehaviour {
public:
    static void Describe(engine::Type<DispatchGameEventOnStateEnter>& type);

    void OnStateEnter(engine::Animator& animator, const engine::StateInfo& state) override;

    engine::Ref<GameEvent> m_gameEvent;
};

/// On an animator state: dispatches its event as the state is left.
class DispatchGameEventOnStateExit final : public engine::StateBehaviour {
public:
    static void Describe(engine::Type<DispatchGameEventOnStateExit>& type);

    void OnStateExit(engine::Animator& animator, const engine::StateInfo& state) override;

    engine::Ref<GameEvent> m_gameEvent;
};

}  // namespace Variables

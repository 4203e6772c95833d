#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/ui/EventTrigger.h"

namespace Pavo {

class DisplayObject;

/// The pointer listeners of one scene object, one for each type of event.
///
///     handler = engine::MakeOwned<SEventTriggerHandler>(clip);
///     handler->AddEventListener(engine::PointerEventType::PointerClick, {this, &Card::Flip});
///
/// A listener may leave out the event, and may free the handler.
class SEventTriggerHandler final : public engine::Object {
public:
    using Listener = engine::Callback<const engine::PointerEvent&>;

    explicit SEventTriggerHandler(engine::Ref<engine::SceneObject> gameObject);
    /// Watches the display object's "mcCollision" layer, or without one the display object itself.
    explicit SEventTriggerHandler(DisplayObject& display);

    /// Whether it was added: a second listener for a type is refused.
    bool AddEventListener(engine::PointerEventType type, Listener listener);
    bool RemoveEventListener(engine::PointerEventType type);
    void RemoveAllListeners();
    void Free();

private:
    bool InitializeHandler();

    engine::OrderedMap<engine::PointerEventType, Listener> m_eventMap;
    engine::Ref<engine::SceneObject> m_gameObject;
    engine::Ref<engine::EventTrigger> m_eventTrigger;
};

}  // namespace Pavo

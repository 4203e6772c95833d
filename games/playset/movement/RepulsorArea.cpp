#include "games/playset/movement/RepulsorArea.h"

#include "games/playset/objects/Diagnostics.h"
#include "games/playset/objects/ObjectHelper.h"
#include "games/playset/objects/SceneObjectQuerier.h"
#include "platform/physics/Collider2D.h"

namespace Playset {

void RepulsorArea::Describe(engine::Type<RepulsorArea>& type) {
    type.Field("m_repuslorDirection", &RepulsorArea::m_repuslorDirection)
        .Field("m_repulseEvents", &RepulsorArea::m_repulseEvents);
}

void RepulsorArea::OnCreate() {
    m_triggerCollider = GetComponent<engine::Collider2D>();
    if (m_triggerCollider) {
        m_triggerCollider->isTrigger = true;
    } else {
        Diagnostics::RequiredComponent(*this, "RepulsorArea", "Awake", "Collider2D");
    }
    m_canPlayEventsInternal = true;
}

void RepulsorArea::OnStart() { SceneObjectQuerier::Instance()->RegisterRepulsorArea(*this); }

void RepulsorArea::InvokeRepulseEvents(TransformMovable& /*movable*/) {
    if (m_canPlayEventsInternal) StartRoutine(PlayRepulseEvents());
}

engine::Routine RepulsorArea::PlayRepulseEvents() {
    m_canPlayEventsInternal = false;
    co_await m_repulseEvents.Invoke();
    m_canPlayEventsInternal = true;
}

void RepulsorArea::OnDisable() {
    // Deactivation ends a playback under way; the area must be able to play its events again.
    if (!object().IsActive()) m_canPlayEventsInternal = true;
}

bool RepulsorArea::InBounds(engine::Vec2 pos) const { return ObjectHelper::IsInBounds(m_triggerCollider.Get(), pos); }

}  // namespace Playset

#include "games/playset/movement/RepulsorArea.h"

#include <algorithm>

#include "games/playset/events/TapParticlePooling.h"
#include "games/playset/movement/LevelObjectSorter.h"
#include "games/playset/movement/TransformMovable.h"
#include "games/playset/objects/Diagnostics.h"
#include "games/playset/objects/FerritObject.h"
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

void SortingRepulsorArea::Describe(engine::Type<SortingRepulsorArea>& type) {
    type.Base<RepulsorArea>()
        .Field("m_playTap", &SortingRepulsorArea::m_playTap)
        .Field("m_particleOnRepulse", &SortingRepulsorArea::m_particleOnRepulse);
}

void SortingRepulsorArea::InvokeRepulseEvents(TransformMovable& movable) {
    if (std::ranges::find(m_repulsingElements, &movable, &engine::Ref<TransformMovable>::Get) ==
        m_repulsingElements.end()) {
        m_repulsingElements.emplace_back(movable);
        RepulsorArea::InvokeRepulseEvents(movable);
        if (const engine::Ref<TapParticlePooling> pool = TapParticlePooling::Instance(); pool && m_playTap)
            pool->Tap(movable.transform().position().xy() + movable.GetStandingPoint(), m_particleOnRepulse);
    }
    const engine::Ref<FerritObject> owner = movable.GetOwner();
    if (const engine::Ref<LevelObjectSorter> sorter = LevelObjectSorter::Instance(); sorter && owner)
        sorter->TryRegisterUnHeldObject(*owner, true);
}

void SortingRepulsorArea::OnLateUpdate() {
    std::erase_if(m_repulsingElements,
                  [](const engine::Ref<TransformMovable>& element) { return !element || !element->Repulsing(); });
}

}  // namespace Playset

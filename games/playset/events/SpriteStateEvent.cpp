/*
 * Reacts to a tap only while the CycleSprites on the same object stands at a chosen index.
 * FindCycle runs from each subclass's OnCreate, finds the components and brings the target into
 * range; AtTarget then gates every Tap. SpriteStateEvent answers by running its event list with
 * the prop's taps off, and EnableDisableComponentsOnSpriteState by setting the enabled state of
 * listed components.
 */
#include "games/playset/events/SpriteStateEvent.h"

#include "games/playset/events/CycleTap.h"
#include "games/playset/objects/Diagnostics.h"
#include "games/playset/objects/FerritObject.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"

namespace Playset {

void SpriteStateReaction::FindCycle(std::string_view) {
    m_cycleSpritesComponent = GetComponent<CycleSprites>();
    m_ferritObjectComponent = GetComponent<FerritObject>();
    if (!m_cycleSpritesComponent)
        engine::Log::Error("ERROR : {} missing {}!", engine::Strings::Excerpt(object().name()),
                           FullTypeName("CycleSprites"));
    if (!m_ferritObjectComponent)
        engine::Log::Error("ERROR : {} missing {}!", engine::Strings::Excerpt(object().name()),
                           FullTypeName("FerritObject"));
    if (!m_cycleSpritesComponent) return;
    // The length is read straight from the picture list, so it does not matter whether
    // CycleSprites has run its own OnCreate yet.
    const int pictures = m_cycleSpritesComponent->CycleLength();
    if (pictures > 0 && m_targetIndex >= static_cast<std::uint32_t>(pictures)) {
        // Both reactions report under the one name that scenes have always shown.
        engine::Log::Error(
            "Target Index out of range on SpriteStateEvent {}, Setting the target to the lists last value",
            engine::Strings::Excerpt(object().name()));
        // With 3 pictures, a target of 5 becomes 2. An empty list leaves the target alone, and
        // AtTarget is then false anyway.
        m_targetIndex = static_cast<std::uint32_t>(pictures - 1);
    }
}

// The answer depends on who gets the tap first. With target 1 and the pictures at 0, the first tap
// matches if CycleSprites has already stepped; otherwise the second one does.
bool SpriteStateReaction::AtTarget() const {
    return m_cycleSpritesComponent && m_cycleSpritesComponent->CycleLength() > 0 &&
           static_cast<std::uint32_t>(m_cycleSpritesComponent->CurrentIndex()) == m_targetIndex;
}

void SpriteStateEvent::Describe(engine::Type<SpriteStateEvent>& type) {
    type.Field("m_targetIndex", &SpriteStateEvent::m_targetIndex)
        .Field("m_events", &SpriteStateEvent::m_events)
        .Method("Tap", &SpriteStateEvent::Tap);
}

void SpriteStateEvent::Tap() {
    if (!AtTarget()) return;
    // The routine receives its own copy of the list. A missing prop does not stop the events from
    // playing.
    StartRoutine(FerritEvent::InvokeAndTemporarilyRemoveTapFunction(m_ferritObjectComponent, m_events));
}

void ComponentToChangeStatus::Describe(engine::Type<ComponentToChangeStatus>& type) {
    type.Field("Behaviour", &ComponentToChangeStatus::Behaviour).Field("Active", &ComponentToChangeStatus::Active);
}

void EnableDisableComponentsOnSpriteState::Describe(engine::Type<EnableDisableComponentsOnSpriteState>& type) {
    type.Field("m_targetIndex", &EnableDisableComponentsOnSpriteState::m_targetIndex)
        .Field("m_componentsToDisableOnTargetIndexReached",
               &EnableDisableComponentsOnSpriteState::m_componentsToDisableOnTargetIndexReached)
        .Method("Tap", &EnableDisableComponentsOnSpriteState::Tap);
}

void EnableDisableComponentsOnSpriteState::Tap() {
    if (!AtTarget()) return;
    for (const ComponentToChangeStatus& change : m_componentsToDisableOnTargetIndexReached) {
        // Active decides the direction, so an entry can enable as well as disable. Nothing is
        // switched back when the pictures move on.
        if (change.Behaviour) change.Behaviour->SetEnabled(change.Active);
    }
}

}  // namespace Playset

/*
 * Runs lists of bound events as routines, each event followed by its own pause. Invoke handles one
 * event, and the two list routines await it for each entry in turn; one of them also holds the
 * prop's CanTap off for the whole run. PerformOrvantEventOnTap starts that routine on a tap and
 * shares a flag with it, which tells OnDisable whether taps still need turning back on. The
 * remaining functions search an event's bindings by method name.
 */
#include "games/playset/events/FerritEvent.h"

#include <algorithm>

#include "games/playset/objects/Diagnostics.h"
#include "games/playset/objects/FerritObject.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/physics/Collider2D.h"

namespace Playset {

void FerritEvent::Describe(engine::Type<FerritEvent>& type) {
    type.Field("m_eventLength", &FerritEvent::m_eventLength).Field("m_events", &FerritEvent::m_events);
}

engine::Routine FerritEvent::Invoke() const {
    // Copied first: the routine outlives the call, and perhaps the list that holds this event.
    const float length = m_eventLength;
    m_events.Raise();
    co_await engine::Seconds(length);
}

// The list is taken by value so that the routine owns it across its waits. With lengths 1 and 0.5,
// the second event is raised after 1 second and the routine ends after 1.5.
engine::Routine FerritEvent::InvokeFerritEvents(std::vector<FerritEvent> events) {
    for (const FerritEvent& event : events) co_await event.Invoke();
}

engine::Routine FerritEvent::InvokeAndTemporarilyRemoveTapFunction(engine::Ref<FerritObject> objectToRemoveControl,
                                                                   std::vector<FerritEvent> events,
                                                                   std::shared_ptr<bool> restore) {
    if (objectToRemoveControl) objectToRemoveControl->CanTap = false;
    if (restore) *restore = true;
    for (const FerritEvent& event : events) co_await event.Invoke();
    // Reached only when the routine runs to its end. If it is stopped during a pause, CanTap stays
    // false and the flag stays true, which is how the holder of the flag can tell.
    if (objectToRemoveControl) objectToRemoveControl->CanTap = true;
    if (restore) *restore = false;
}

bool FerritEvent::FunctionFoundInEvent(const FerritEvent& ferritEvent, std::string_view nameOfFunction) {
    return FunctionFoundInOrvantEvent(ferritEvent.m_events, nameOfFunction);
}

bool FerritEvent::FunctionFoundInOrvantEvent(const engine::Event<>& orvantEvent, std::string_view nameOfFunction,
                                             int* index) {
    const auto& bindings = orvantEvent.bindings;
    const auto found = std::find_if(bindings.begin(), bindings.end(),
                                    [&](const engine::Binding& binding) { return binding.method == nameOfFunction; });
    // Gives the position of the first match, or -1 when there is none.
    if (index) *index = found == bindings.end() ? -1 : static_cast<int>(found - bindings.begin());
    return found != bindings.end();
}

void PerformOrvantEventOnTap::Describe(engine::Type<PerformOrvantEventOnTap>& type) {
    type.Field("m_ferritObjectComponent", &PerformOrvantEventOnTap::m_ferritObjectComponent)
        .Field("m_events", &PerformOrvantEventOnTap::m_events)
        .Method("Tap", &PerformOrvantEventOnTap::Tap)
        .Method("InterruptTapSequence", &PerformOrvantEventOnTap::InterruptTapSequence);
}

void PerformOrvantEventOnTap::OnCreate() {
    m_triggerCollider = GetComponent<engine::Collider2D>();
    if (m_triggerCollider) {
        m_triggerCollider->isTrigger = true;
    } else {
        Diagnostics::RequiredComponent(*this, "PerformOrvantEventOnTap", "Awake", "Collider2D");
    }
    // A prop set in the scene wins; the one on this object is only a fallback. With neither, the
    // events still play, as the routine skips a null prop.
    if (!m_ferritObjectComponent) m_ferritObjectComponent = GetComponent<FerritObject>();
    if (!m_ferritObjectComponent)
        engine::Log::Error("ERROR : {} missing {}!", engine::Strings::Excerpt(object().name()),
                           FullTypeName("FerritObject"));
}

void PerformOrvantEventOnTap::Tap() {
    // A fresh flag for each tap, so an earlier sequence that ends late clears its own flag and not
    // this one. It starts false because no taps are off until the routine has begun.
    m_tapsTurnedOff = std::make_shared<bool>(false);
    m_activeTapSequence = StartRoutine(
        FerritEvent::InvokeAndTemporarilyRemoveTapFunction(m_ferritObjectComponent, m_events, m_tapsTurnedOff));
}

// The flag stays true after a stop in mid-sequence, so deactivating the object later still turns
// the taps back on.
void PerformOrvantEventOnTap::InterruptTapSequence() { m_activeTapSequence.Stop(); }

void PerformOrvantEventOnTap::OnDisable() {
    // Deactivation ends the sequence: the taps that it turned off come back, or the prop could never be tapped again.
    // Merely disabling this component leaves the sequence running.
    if (object().IsActive() || !m_tapsTurnedOff || !*m_tapsTurnedOff) return;
    if (m_ferritObjectComponent) m_ferritObjectComponent->CanTap = true;
    m_tapsTurnedOff.reset();
}

}  // namespace Playset

/*
 * Runs events after random waits, with two separate timers. TimedFerritEvent adds up frame time
 * and pauses while its routine runs; InactivityEvents counts in fixed steps and starts over
 * whenever ResetTimer is called. Both compare the count with a target drawn between a minimum and
 * a maximum, and draw a new one after each timed play.
 */
#include "games/playset/events/TimedEvents.h"

#include "platform/core/Random.h"
#include "platform/core/Time.h"

namespace Playset {

void TimedFerritEvent::Describe(engine::Type<TimedFerritEvent>& type) {
    type.Field("m_minTimeSeconds", &TimedFerritEvent::m_minTimeSeconds)
        .Field("m_maxTimeSeconds", &TimedFerritEvent::m_maxTimeSeconds)
        .Field("m_occurOnce", &TimedFerritEvent::m_occurOnce)
        .Field("m_playEventsOnStart", &TimedFerritEvent::m_playEventsOnStart)
        .Field("m_event", &TimedFerritEvent::m_event)
        .Method("ForceResetTimer", &TimedFerritEvent::ForceResetTimer);
}

void TimedFerritEvent::OnStart() {
    if (m_playEventsOnStart) m_routine = StartRoutine(Firing());
    m_timer = 0;
    m_nextRandomTime = engine::Random::Range(m_minTimeSeconds, m_maxTimeSeconds);
}

void TimedFerritEvent::OnUpdate() {
    if ((m_occurOnce && m_hasOccuredOnce) || IsFiring()) return;
    // The check comes before the addition, so the play starts one update after the target is
    // passed. With a target of 2 and frames of 0.5, the timer reads 2.5 after the fifth update and
    // the sixth fires.
    if (m_timer > m_nextRandomTime) Fire();
    m_timer += engine::Time::Delta();
}

void TimedFerritEvent::Fire() {
    m_routine = StartRoutine(Firing());
    m_timer = 0;
    m_nextRandomTime = engine::Random::Range(m_minTimeSeconds, m_maxTimeSeconds);
    m_hasOccuredOnce = true;
}

engine::Routine TimedFerritEvent::Firing() { co_await FerritEvent::InvokeFerritEvents(m_event); }

void InactivityEvents::Describe(engine::Type<InactivityEvents>& type) {
    type.Field("m_eventsToPlay", &InactivityEvents::m_eventsToPlay)
        .Field("m_inactivityRangeMin", &InactivityEvents::m_inactivityRangeMin)
        .Field("m_inactivityRangeMax", &InactivityEvents::m_inactivityRangeMax)
        .Method("ResetTimer", &InactivityEvents::ResetTimer);
}

void InactivityEvents::ResetTimer() {
    m_currentInactivityTimer = 0;
    m_currentInactivityTimerTarget = engine::Random::Range(m_inactivityRangeMin, m_inactivityRangeMax);
}

void InactivityEvents::OnFixedUpdate() {
    m_currentInactivityTimer += engine::Time::Delta();
    if (!(m_currentInactivityTimerTarget < m_currentInactivityTimer)) return;
    // Reset before the play starts, so the next wait is counted from here and not from the end of
    // the events.
    ResetTimer();
    // A play never holds the timer back: a second one may start while the first one's pause runs.
    StartRoutine(m_eventsToPlay.Invoke());
}

}  // namespace Playset

#pragma once

#include <vector>

#include "games/playset/events/FerritEvent.h"
#include "platform/core/Routine.h"
#include "platform/scene/Component.h"

namespace Playset {

/// Plays its event list again and again, a random time apart. The time runs only while the list is not playing.
class TimedFerritEvent final : public engine::Component {
public:
    static void Describe(engine::Type<TimedFerritEvent>& type);

    void ForceResetTimer() { m_timer = 0; }
    bool IsFiring() const { return m_routine.IsRunning(); }

    float m_minTimeSeconds = 0;  ///< Both bounds are inclusive.
    float m_maxTimeSeconds = 0;
    /// Stops after the first timed play. A play before the first frame does not count.
    bool m_occurOnce = false;
    bool m_playEventsOnStart = false;
    std::vector<FerritEvent> m_event;

private:
    void OnStart() override;
    void OnUpdate() override;
    void Fire();
    engine::Routine Firing();

    engine::RoutineHandle m_routine;
    bool m_hasOccuredOnce = false;
    float m_timer = 0;  ///< Seconds.
    float m_nextRandomTime = 0;
};

/// Plays its event once the scene has been left alone for a random time. The time is counted in physics steps, and
/// only scene bindings reset it.
class InactivityEvents final : public engine::Component {
public:
    static void Describe(engine::Type<InactivityEvents>& type);

    void ResetTimer();

    FerritEvent m_eventsToPlay;
    float m_inactivityRangeMin = 20;  ///< Seconds, both inclusive.
    float m_inactivityRangeMax = 30;

private:
    void OnStart() override { ResetTimer(); }
    void OnFixedUpdate() override;

    float m_currentInactivityTimer = 0;
    float m_currentInactivityTimerTarget = 0;
};

}  // namespace Playset

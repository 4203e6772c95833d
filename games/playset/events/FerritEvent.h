#pragma once

#include <string_view>
#include <vector>

#include "games/playset/objects/Interfaces.h"
#include "platform/core/Event.h"
#include "platform/core/Routine.h"
#include "platform/scene/Component.h"

namespace engine {
class Collider2D;
}

namespace Playset {

/// A bound event and the pause that follows it: lists of them play in order, each after the one before has paused.
struct FerritEvent {
    static void Describe(engine::Type<FerritEvent>& type);

    /// Raises the event, then waits its length in game time.
    engine::Routine Invoke() const;
    static engine::Routine InvokeFerritEvents(std::vector<FerritEvent> events);
    /// The same, with the prop's taps off until the last pause has ended. `restore` says whether the routine has
    /// turned them off, so that whoever stops it early can turn them on again.
    static engine::Routine InvokeAndTemporarilyRemoveTapFunction(engine::Ref<FerritObject> objectToRemoveControl,
                                                                 std::vector<FerritEvent> events,
                                                                 std::shared_ptr<bool> restore = nullptr);
    /// Whether a listener that the scene bound calls a method of that exact name.
    static bool FunctionFoundInEvent(const FerritEvent& ferritEvent, std::string_view nameOfFunction);
    static bool FunctionFoundInOrvantEvent(const engine::Event<>& orvantEvent, std::string_view nameOfFunction,
                                           int* index = nullptr);

    float m_eventLength = 0;  ///< Seconds.
    engine::Event<> m_events;
};

/// A tap plays its event list, with the prop's taps off while it plays.
class PerformOrvantEventOnTap final : public engine::Component, public ITappable {
public:
    static void Describe(engine::Type<PerformOrvantEventOnTap>& type);
    void Tap() override;
    /// Stops the sequence. The taps that it turned off stay off.
    void InterruptTapSequence();

    engine::Ref<FerritObject> m_ferritObjectComponent;
    std::vector<FerritEvent> m_events;

private:
    void OnCreate() override;
    void OnDisable() override;

    engine::Ref<engine::Collider2D> m_triggerCollider;
    engine::RoutineHandle m_activeTapSequence;
    std::shared_ptr<bool> m_tapsTurnedOff;
};

}  // namespace Playset

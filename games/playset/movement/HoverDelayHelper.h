#pragma once

#include <functional>

#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace engine {
class Component;
class Transform;
}  // namespace engine

namespace Playset {

/// An action put off until a time has passed and a given object has moved away, such as a tool's work that waits
/// for the tool to be lifted off. The owning component runs the wait, so it ends when that component's object does.
class HoverDelayHelper {
public:
    /// `delayTime` in seconds, `delayDistance` in world units.
    HoverDelayHelper(engine::Component& thisHoverableObject, float delayTime, float delayDistance);

    /// Starts a wait; one already running runs on as well.
    void StartDelay(engine::Transform& compareTransform, std::function<void()> delayAction);
    /// Starts a wait only when none is running; false otherwise.
    bool CheckAndStartDelay(engine::Transform& compareTransform, std::function<void()> delayAction);
    /// Stops the wait and forgets it; false when none was running.
    bool CheckAndInterrupt();
    /// Whether a wait is under way. A wait cut short by deactivating its owner still counts until it is interrupted.
    bool CheckDelayPlay() const { return m_waiting; }

private:
    engine::Routine Delay(engine::Ref<engine::Transform> compareTransform, std::function<void()> delayAction);

    engine::Ref<engine::Component> m_thisBehavior;
    engine::Ref<engine::Transform> m_thisTransform;
    float m_timer;
    float m_delayDistance;
    engine::RoutineHandle m_delay;
    bool m_waiting = false;
};

}  // namespace Playset

/*
 * Puts an action off by running a coroutine on the owning component until enough time has passed
 * and the compared transform is far enough away. Starting and interrupting share one waiting flag
 * and one routine handle, and a wait that runs to its end clears both itself.
 */
#include "games/playset/movement/HoverDelayHelper.h"

#include "platform/core/Time.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

namespace Playset {

HoverDelayHelper::HoverDelayHelper(engine::Component& thisHoverableObject, float delayTime, float delayDistance)
    : m_thisBehavior(thisHoverableObject),
      m_thisTransform(thisHoverableObject.transform()),
      m_timer(delayTime),
      m_delayDistance(delayDistance) {}

void HoverDelayHelper::StartDelay(engine::Transform& compareTransform, std::function<void()> delayAction) {
    if (!m_thisBehavior) return;
    m_waiting = true;
    m_delay = m_thisBehavior->StartRoutine(Delay(engine::Ref(compareTransform), std::move(delayAction)));
}

bool HoverDelayHelper::CheckAndStartDelay(engine::Transform& compareTransform, std::function<void()> delayAction) {
    if (m_waiting) return false;
    StartDelay(compareTransform, std::move(delayAction));
    return true;
}

bool HoverDelayHelper::CheckAndInterrupt() {
    if (!m_waiting) return false;
    m_delay.Stop();
    m_delay = {};
    m_waiting = false;
    return true;
}

engine::Routine HoverDelayHelper::Delay(engine::Ref<engine::Transform> compareTransform,
                                        std::function<void()> delayAction) {
    float timer = 0;
    // A destroyed transform on either side counts as far away, so only the time is then left to
    // wait for.
    const auto near = [&] {
        return compareTransform && m_thisTransform &&
               engine::Distance(compareTransform->position(), m_thisTransform->position()) < m_delayDistance;
    };
    // With a time of 0.5 and a distance of 2, an object still 1.5 away after 0.5 seconds keeps the
    // loop going until a frame finds it 2 or more away. The body runs before the test, so even a
    // zero time waits one frame.
    do {
        timer += engine::Time::Delta();
        co_await engine::NextFrame();
    } while (timer < m_timer || near());
    // Cleared before the action runs, so that the action can itself start a new wait through
    // CheckAndStartDelay.
    m_delay = {};
    m_waiting = false;
    if (delayAction) delayAction();
}

}  // namespace Playset

/*
 * Turns frame-by-frame readings of an animator's base layer into messages. Each update hands the
 * current and the next state to the tracker, which ages its records, writes the new times into
 * them and then tests the events against them; the component sends what fired once that step is
 * complete. The records carry over from frame to frame, since a point counts as passed only by
 * comparing this frame's time with the last one.
 */
#include "frameworks/vyk/animations/AnimatorCallback.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/SceneObject.h"

namespace VYK {

using Tracked = AnimatorStateTracker::StateInfo;

void AnimatorCallbackEvent::Describe(engine::Type<AnimatorCallbackEvent>& type) {
    type.Field("m_Method", &AnimatorCallbackEvent::m_Method)
        .Field("m_State", &AnimatorCallbackEvent::m_State)
        .Field("m_EventType", &AnimatorCallbackEvent::m_EventType)
        .Field("m_Percentage", &AnimatorCallbackEvent::m_Percentage);
}

bool AnimatorStateTracker::Crosses(const StateInfo& record, float point) {
    const float now = record.m_NormalizedTime, before = record.m_PrevNormalizedTime;
    if (record.m_Loop && before > 0) {
        // Half to even: a point up to the middle of a pass belongs to the pass that `now` is in.
        const float whole = std::rint(point);
        // With `before` 2.9 and `now` 3.1, point 1 becomes 1 + 2 = 3 and point 0 becomes 0 + 3 =
        // 3, so the end of one pass and the start of the next are both found in that frame.
        point += whole >= 1 ? std::floor(before) : std::floor(now);
    }
    // The point may touch either end of the frame, but a frame in which time stands still or runs
    // back crosses nothing.
    return (before < point && point <= now) || (before <= point && point < now);
}

bool AnimatorStateTracker::Fires(const StateInfo& record, const AnimatorCallbackEvent& event) {
    const bool gone = record.m_State == StateInfo::State::Stopped || record.m_State == StateInfo::State::Ended;
    switch (event.m_EventType) {
        case AnimatorCallbackType::Percentage: return Crosses(record, event.m_Percentage);
        case AnimatorCallbackType::EnterState: return record.m_State == StateInfo::State::Started;
        case AnimatorCallbackType::ExitState: return record.m_State == StateInfo::State::Stopped;
        case AnimatorCallbackType::StartAnim: return Crosses(record, 0);
        // Leaving the state counts as its end too, so a state that is blended out halfway still
        // reports one.
        case AnimatorCallbackType::EndAnim: return Crosses(record, 1) || gone;
    }
    return false;
}

void AnimatorStateTracker::Refresh(const engine::StateInfo& info) {
    if (info.name.empty()) return;
    auto record = std::ranges::find(m_CurrentAnims, info.name, &StateInfo::m_Name);
    float previous = 0;
    if (record != m_CurrentAnims.end()) {
        record->m_State = StateInfo::State::Playing;
        previous = record->m_NormalizedTime;
    } else {
        m_CurrentAnims.push_back({.m_Name = info.name});
        record = m_CurrentAnims.end() - 1;
    }
    record->m_Loop = info.loop;
    record->m_NormalizedTime = info.normalizedTime;
    // At time 0 the past is set to -1 so that point 0 lies inside the frame; with 0 on both sides
    // the start would not be crossed.
    record->m_PrevNormalizedTime = info.normalizedTime == 0 ? -1 : previous;
}

std::vector<const AnimatorCallbackEvent*> AnimatorStateTracker::Step(const engine::StateInfo& current,
                                                                     const engine::StateInfo& next,
                                                                     const std::vector<AnimatorCallbackEvent>& events) {
    for (auto record = m_CurrentAnims.rbegin(); record != m_CurrentAnims.rend();) {
        if (record->m_State == StateInfo::State::Stopped || record->m_State == StateInfo::State::Ended) {
            // `erase` gives the element after the removed one, and a reverse iterator made from it
            // stands on the element before, so the walk goes on without a skip.
            record = decltype(record)(m_CurrentAnims.erase(std::next(record).base()));
            continue;
        }
        // Names seen last frame are presumed gone here; `Refresh` sets those still present back to
        // Playing, so it has to run after this loop.
        if (std::ranges::find(m_Hashes, record->m_Name) != m_Hashes.end()) record->m_State = StateInfo::State::Stopped;
        ++record;
    }
    m_Hashes.clear();
    for (const engine::StateInfo* info : {&current, &next}) {
        if (!info->name.empty()) m_Hashes.push_back(info->name);
    }
    Refresh(current);
    Refresh(next);

    std::vector<const AnimatorCallbackEvent*> fired;
    for (const AnimatorCallbackEvent& event : events) {
        for (const StateInfo& record : m_CurrentAnims) {
            if (record.m_Name == event.m_State && Fires(record, event)) fired.push_back(&event);
        }
    }
    return fired;
}

void AnimatorCallback::Describe(engine::Type<AnimatorCallback>& type) {
    type.Field("m_Animator", &AnimatorCallback::m_Animator).Field("m_Events", &AnimatorCallback::m_Events);
}

void AnimatorCallback::OnUpdate() {
    if (!m_Animator || !m_Animator->IsActiveAndEnabled()) return;
    // The fired pointers point into this list. Working on a copy keeps them valid if a receiver
    // changes `m_Events`.
    const std::vector<AnimatorCallbackEvent> events = m_Events;
    for (const AnimatorCallbackEvent* event :
         tracker.Step(m_Animator->CurrentState(0), m_Animator->NextState(0), events)) {
        object().Send(event->m_Method, {}, engine::Receiver::Optional);
    }
}

}  // namespace VYK

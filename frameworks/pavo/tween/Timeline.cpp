/*
 * Moves a group of tweens from one clock. The timeline sits in the same running list as single
 * tweens, while its members are taken off that list and get their position from SetPosition.
 * Member callbacks may change the group or move the timeline, so its position is checked again
 * after each member.
 */
#include "frameworks/pavo/tween/Timeline.h"

#include <algorithm>

namespace Pavo {

Timeline::Timeline(ChangueCallback onChange, ChangueCallback onEnd, bool loop, bool paused)
    : Tweenable(loop, paused), m_onChangueCallback(std::move(onChange)), m_onEndCallback(std::move(onEnd)) {}

std::shared_ptr<Timeline> Timeline::Create(const Tweens& tweens, ChangueCallback onChange, ChangueCallback onEnd,
                                           bool loop, bool paused) {
    std::shared_ptr<Timeline> timeline(new Timeline(std::move(onChange), std::move(onEnd), loop, paused));
    for (const auto& tween : tweens) timeline->AddTween(tween);
    // Needs an existing shared owner, so it cannot be done in the constructor.
    Tween::_register(*timeline, !paused);
    return timeline;
}

void Timeline::AddTween(std::shared_ptr<Tween> tween) {
    // Adding a tween twice must not leave it in the group twice.
    RemoveTween(*tween);
    m_tweens.push_back(tween);
    tween->SetPaused(true);  // Takes it off the common tick.
    // Clears the paused flag without putting the tween back on the common tick.
    tween->ForcePause(false);
    m_duration = std::max(m_duration, tween->duration());
    // A negative position means that the timeline has not moved yet. Otherwise the tween catches
    // up without running its calls.
    if (m_prevPos >= 0) tween->SetPosition(m_prevPos, NONE);
}

bool Timeline::RemoveTween(const Tween& tween) {
    // Only a tween as long as the whole timeline can shorten it by leaving.
    const bool setsDuration = tween.duration() >= m_duration;
    if (std::erase_if(m_tweens, [&](const auto& each) { return each.get() == &tween; }) == 0) return false;
    if (setsDuration) UpdateDuration();
    return true;
}

void Timeline::UpdateDuration() {
    m_duration = 0;
    for (const auto& tween : m_tweens) m_duration = std::max(m_duration, tween->duration());
}

bool Timeline::SetPosition(float value, ActionsMode actionsMode) {
    const Place place = Locate(value);
    if (place.time == m_prevPos) return place.isEnd;

    const auto alive = shared_from_this();  // A callback may drop the last other owner.
    MoveTo(place);
    // By index, since callbacks may add and remove tweens.
    for (std::size_t i = 0; i < m_tweens.size(); ++i) {
        m_tweens[i]->SetPosition(place.time, actionsMode);
        if (m_prevPos != place.time) return false;  // A callback has moved the timeline.
    }
    m_onChangueCallback(*this);
    if (!place.isEnd) return false;

    m_onEndCallback(*this);
    SetPaused(true);
    return true;
}

}  // namespace Pavo

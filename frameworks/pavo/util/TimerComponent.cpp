/*
 * Keeps countdowns by id and ticks them in two passes: the first removes timers flagged at an
 * earlier tick, the second advances the active ones. Each pass walks a copy of the map, so
 * callbacks can alter the real one meanwhile. A timer that ends with `deleteOnEnd` therefore stays
 * findable until the next `Update`, unless it is removed by hand.
 */
#include "frameworks/pavo/util/TimerComponent.h"

#include "frameworks/pavo/app/AppLog.h"

namespace Pavo {

TimerItem::TimerItem(float time, Callback callback, Parameters parameters, bool active, bool loop, bool deleteOnEnd)
    : time(time),
      timer(time),
      active(active),
      loop(loop),
      deleteOnEnd(deleteOnEnd),
      callback(std::move(callback)),
      parameters(std::move(parameters)) {}

void TimerItem::Update(float dt) {
    timer -= dt;
    if (timer > 0) return;
    callback(parameters);
    // The overshoot is dropped: a period of 500 ticked by 600 starts again at 500, not at 400.
    timer = time;
    if (!loop) active = false;
    if (deleteOnEnd) isAwaitingDelete = true;
}

void TimerItem::AddTime(float extra) {
    // The period grows too, so a looping timer keeps the extra time in its later rounds.
    time += extra;
    timer += extra;
}

TimerItem& TimerComponent::AddTimer(std::string_view id, float time, TimerItem::Callback callback,
                                    TimerItem::Parameters parameters, bool active, bool loop, bool deleteOnEnd) {
    AppLog::Assert(!m_timerMap.contains(id), "Cannot add two timers with the same id");
    auto& item = m_timerMap[std::string(id)];
    item = std::make_shared<TimerItem>(time, std::move(callback), std::move(parameters), active, loop, deleteOnEnd);
    return *item;
}

void TimerComponent::Update(float dt) {
    for (const auto& [id, item] : Timers(m_timerMap)) {
        if (item->isAwaitingDelete) RemoveTimer(id);
    }
    for (const auto& [id, item] : Timers(m_timerMap)) {
        // The copy may still hold a timer that an earlier callback removed or replaced under the
        // same id; comparing the pointers skips it. Timers added by a callback wait for the next
        // tick.
        if (Find(id) == item && item->active && !item->separateUpdate) item->Update(dt);
    }
}

void TimerComponent::UpdateSingleTimer(std::string_view id, float dt) {
    if (const auto item = Find(id); item && item->active) item->Update(dt);
}

void TimerComponent::ModifyTimer(std::string_view id, float time, bool active, bool loop) {
    const auto item = Find(id);
    if (!item) return;
    item->time = time;
    item->active = active;
    item->loop = loop;
}

void TimerComponent::AddTimeToTimer(std::string_view id, float time) {
    if (const auto item = Find(id)) item->AddTime(time);
}

void TimerComponent::ActivateTimer(std::string_view id, bool active, bool resetTime) {
    const auto item = Find(id);
    if (!item) return;
    item->active = active;
    // Passing `resetTime` as false resumes a paused timer with what it had left.
    if (active && resetTime) item->timer = item->time;
}

bool TimerComponent::IsTimerActive(std::string_view id) const {
    const auto item = Find(id);
    return item && item->active;
}

float TimerComponent::GetTimerProgress(std::string_view id) const {
    const auto item = Find(id);
    if (!item || !item->active) return -1;
    // A period of 0 counts as complete, which avoids dividing by it. A period of 500 with 125 left
    // gives 0.75.
    return item->time == 0 ? 1 : 1 - item->timer / item->time;
}

std::shared_ptr<TimerItem> TimerComponent::Find(std::string_view id) const {
    const auto found = m_timerMap.find(id);
    return found != m_timerMap.end() ? found->second : nullptr;
}

}  // namespace Pavo

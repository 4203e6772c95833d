#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Callback.h"
#include "platform/core/OrderedMap.h"

namespace Pavo {

/// One countdown. It fires once a tick at most, and then has its full period again.
struct TimerItem {
    using Parameters = std::vector<std::any>;
    using Callback = engine::Callback<Parameters>;  ///< A handler may leave the parameters out.

    TimerItem(float time, Callback callback, Parameters parameters = {}, bool active = false, bool loop = false,
              bool deleteOnEnd = false);

    void Update(float dt);  ///< Whether it is active or not.
    void AddTime(float extra);

    float time;   ///< The period.
    float timer;  ///< What is left of it.
    bool active;
    bool loop;
    bool deleteOnEnd;
    bool separateUpdate = false;  ///< Only `UpdateSingleTimer` advances it.
    bool isAwaitingDelete = false;
    Callback callback;
    Parameters parameters;
};

/// Named countdowns, in whatever unit their owner ticks them with. Callbacks may add, change and remove timers.
/// An unknown id is ignored.
///
///     timers.AddTimer("blink", 500, {this, &Lamp::Toggle}, {}, /*active*/ true, /*loop*/ true);
///     timers.Update(dt);
class TimerComponent {
public:
    /// The id must be new. The item lasts until it is removed.
    TimerItem& AddTimer(std::string_view id, float time, TimerItem::Callback callback,
                        TimerItem::Parameters parameters = {}, bool active = false, bool loop = false,
                        bool deleteOnEnd = false);
    void RemoveTimer(std::string_view id) { m_timerMap.erase(id); }
    void Free() { m_timerMap.clear(); }

    void Update(float dt);  ///< Oldest first.
    void UpdateSingleTimer(std::string_view id, float dt);

    /// Leaves the running countdown as it is.
    void ModifyTimer(std::string_view id, float time = 0, bool active = false, bool loop = false);
    void AddTimeToTimer(std::string_view id, float time);
    void ActivateTimer(std::string_view id, bool active, bool resetTime = true);

    bool IsTimerActive(std::string_view id) const;
    /// The share of the period that has run; -1 unless the timer is active.
    float GetTimerProgress(std::string_view id) const;

private:
    /// Shared, so that a timer outlasts a callback that removes it.
    using Timers = engine::OrderedMap<std::string, std::shared_ptr<TimerItem>>;

    std::shared_ptr<TimerItem> Find(std::string_view id) const;

    Timers m_timerMap;
};

}  // namespace Pavo

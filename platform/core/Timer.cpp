/*
 * Holds delayed calls in one unsorted list and makes those whose time has come. Cancelling only
 * empties an entry's callback, and `RunDue` erases the emptied entries after its pass, so a
 * callback can add or cancel timers while the list is being walked.
 */
#include "platform/core/Timer.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/core/Service.h"
#include "platform/core/Time.h"

namespace engine {
namespace {

struct DelayedCall {
    Callback<> call;  ///< Emptied when it is made or cancelled.
    std::string name;
    double due;
    std::optional<float> period;

    // An emptied entry belongs to nobody, so cancelling and `IsPending` pass over it.
    bool IsOwnedBy(const Object& owner) const { return call && call.owner() == owner.handle(); }
};

class TimerList final : public Service {
public:
    void CleanUp() override {
        // One without an owner has nothing else to end it.
        std::erase_if(calls, [](const DelayedCall& delayed) { return !delayed.call.owner().Get(); });
    }

    void Count(Census& census) const override {
        census["timers"] += std::ranges::count_if(calls, [](const DelayedCall& delayed) { return !!delayed.call; });
    }

    std::vector<DelayedCall> calls;
};

std::vector<DelayedCall>& Calls() { return Use<TimerList>().calls; }

}  // namespace

void Timer::After(float seconds, Callback<> call, std::string_view name) {
    Calls().push_back({std::move(call), std::string(name), Time::PreciseNow() + seconds});
}

void Timer::Repeat(float firstSeconds, float periodSeconds, Callback<> call, std::string_view name) {
    Calls().push_back({std::move(call), std::string(name), Time::PreciseNow() + firstSeconds, periodSeconds});
}

void Timer::Cancel(const Object& owner, std::string_view name) {
    for (DelayedCall& delayed : Calls()) {
        if (delayed.IsOwnedBy(owner) && delayed.name == name) delayed.call = nullptr;
    }
}

void Timer::CancelAll(const Object& owner) {
    for (DelayedCall& delayed : Calls()) {
        if (delayed.IsOwnedBy(owner)) delayed.call = nullptr;
    }
}

bool Timer::IsPending(const Object& owner, std::string_view name) {
    return std::ranges::any_of(Calls(),
                               [&](auto& delayed) { return delayed.IsOwnedBy(owner) && delayed.name == name; });
}

void Timer::RunDue() {
    std::vector<DelayedCall>& calls = Calls();
    const double now = Time::PreciseNow();
    // The count is taken beforehand, so calls added by a callback wait for the next pass.
    // Otherwise one that adds itself again with no delay would keep this loop running forever.
    for (std::size_t i = 0, count = calls.size(); i < count; ++i) {
        DelayedCall& delayed = calls[i];
        if (!Time::HasReached(now, delayed.due)) continue;
        // The callback is taken out of the list because it may add timers, which can move the
        // entries; `delayed` must not be touched after the call. A single call is emptied first,
        // so it no longer counts as pending while it runs.
        const Callback<> call = delayed.period ? delayed.call : std::exchange(delayed.call, nullptr);
        // Due at 1.0 with period 0.5, a pass at 1.02 sets 1.5 and keeps the rhythm. A pass at 3.2
        // sets 3.2, so missed calls are dropped and not made up one by one.
        if (delayed.period) delayed.due = std::max(delayed.due + *delayed.period, now);
        call();
    }
    std::erase_if(calls, [](const DelayedCall& delayed) { return !delayed.call; });
}

}  // namespace engine

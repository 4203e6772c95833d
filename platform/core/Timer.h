#pragma once

#include <string_view>

#include "platform/core/Callback.h"

namespace engine {

/// Delayed calls, in scaled time. They end with the callback's owner; unlike routines, they go on while it is inactive.
///
///     Timer::After(2, {this, &Bomb::Explode}, "fuse");
///     Timer::Cancel(*this, "fuse");
struct Timer {
    static void After(float seconds, Callback<> call, std::string_view name = {});
    /// Calls at most once a frame.
    static void Repeat(float firstSeconds, float periodSeconds, Callback<> call, std::string_view name = {});

    static void Cancel(const Object& owner, std::string_view name);
    static void CancelAll(const Object& owner);
    static bool IsPending(const Object& owner, std::string_view name);

    /// Makes the calls that are due. The engine calls it after the updates.
    static void RunDue();
};

}  // namespace engine

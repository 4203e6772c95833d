#pragma once

#include <utility>

namespace engine {

/// The list of all `PerLaunch` values that exist.
class LaunchState {
public:
    /// Destroys them, the newest first. The engine's clean-up calls it.
    static void DestroyAll();
    static long Count();

private:
    template <class>
    friend class PerLaunch;

    static void Remember(void* holder, void (*destroy)(void*));
};

/// Class-wide state of a game or framework: made on first use, destroyed when the game's clean-up has finished.
///
///     engine::PerLaunch<Scores> scores;  // At namespace scope, or as a static member.
///     scores->best = 10;
///
/// To own handlers, timers or routines, let `T` derive from `Object`.
template <class T>
class PerLaunch {
public:
    constexpr PerLaunch() = default;
    PerLaunch(const PerLaunch&) = delete;
    PerLaunch& operator=(const PerLaunch&) = delete;

    T& operator*() {
        if (!value) {
            value = new T();
            LaunchState::Remember(this,
                                  [](void* self) { delete std::exchange(static_cast<PerLaunch*>(self)->value, {}); });
        }
        return *value;
    }
    T* operator->() { return &**this; }

    /// Whether this launch has used it yet.
    bool Exists() const { return value != nullptr; }

private:
    T* value = nullptr;
};

}  // namespace engine

#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>

#include "platform/core/Object.h"

namespace engine {

/// What a routine waits for. Make one with the functions below.
struct Wait {
    enum class Kind { Frame, Seconds, RealSeconds, FixedStep, EndOfFrame, Condition };

    Kind kind = Kind::Frame;
    double seconds = 0;
    std::function<bool()> condition;
};

inline Wait NextFrame() { return {}; }
/// Scaled time. It always waits for the next frame at least.
inline Wait Seconds(float seconds) { return {Wait::Kind::Seconds, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::RealSeconds, seconds}; }
inline Wait NextFixedStep() { return {Wait::Kind::FixedStep}; }
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
/// Asked at once, and then once a frame.
inline Wait Until(std::function<bool()> condition) { return {Wait::Kind::Condition, 0, std::move(condition)}; }

/// Work that is spread over frames. It does nothing until it is started, or awaited by a routine that is running.
///
///     engine::Routine Door::Open(float delay) {
///         co_await engine::Seconds(delay);
///         co_await Creak();                            // Another routine, run as a step of this one.
///         co_await engine::Scenes::LoadAsync("Hall");  // Anything with an IsDone(), or a pointer to such a thing.
///     }
///
/// A routine ends for good when its owner, or the object whose method it is, is gone. An exception ends it and is
/// logged. It outlives the call that made it, so it takes its parameters by value (`Ref<T>` for objects), is never a
/// lambda with captures, and keeps no `T&` to another object across a wait.
class [[nodiscard]] Routine {
public:
    struct Promise;

    Routine() = default;
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine() {
        if (frame) frame.destroy();
    }

private:
    friend class RoutineRun;

    std::coroutine_handle<Promise> frame;
};

/// A started routine. Dropping the handle does not stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<class RoutineRun> run) : run(std::move(run)) {}

    bool IsRunning() const;
    bool IsDone() const { return !IsRunning(); }
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RoutineRun> run;
};

/// Runs the routine to its first wait, and then on later frames for as long as `owner` is present.
RoutineHandle StartRoutine(const Object& owner, Routine routine, std::string_view name = {});
void StopRoutines(const Object& owner, std::string_view name);
void StopAllRoutines(const Object& owner);

/// Resumes routines; the engine calls these at their places in the frame.
struct Routines {
    static void AfterFixedStep();
    static void AfterUpdate();
    static void AtEndOfFrame();
};

struct Routine::Promise {
    Promise() = default;
    template <class Self, class... Rest>
        requires std::is_convertible_v<Self*, const Object*>
    explicit Promise(Self& self, Rest&...) : subject(static_cast<const Object&>(self).handle()) {}

    Routine get_return_object() {
        Routine routine;
        routine.frame = std::coroutine_handle<Promise>::from_promise(*this);
        return routine;
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::suspend_always await_transform(Wait next) {
        wait = std::move(next);
        return {};
    }
    std::suspend_always await_transform(Routine next) {
        step = std::move(next);
        wait = Until([] { return true; });
        return {};
    }
    template <class Work>
        requires requires(const Work& work) { work.IsDone(); }
    std::suspend_always await_transform(Work work) {
        return await_transform(Until([work] { return work.IsDone(); }));
    }
    template <class Pointer>
        requires requires(const Pointer& work) { work->IsDone(); }
    std::suspend_always await_transform(Pointer work) {
        return await_transform(Until([work] { return !work || work->IsDone(); }));
    }

    Handle subject;  ///< The object whose method this is.
    Wait wait;
    Routine step;
    std::exception_ptr failure;
};

}  // namespace engine

template <>
struct std::coroutine_traits<engine::Routine> {
    using promise_type = engine::Routine::Promise;
};

template <class Self, class... Parameters>
struct std::coroutine_traits<engine::Routine, Self, Parameters...> {
    static_assert(((!std::is_reference_v<Parameters> && !std::is_same_v<Parameters, std::string_view>) && ...),
                  "a routine outlives its call: take parameters by value, and objects as Ref<T>");
    using promise_type = engine::Routine::Promise;
};

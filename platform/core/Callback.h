#pragma once

#include <array>
#include <cstring>
#include <type_traits>
#include <utility>

#include "platform/core/FunctionRef.h"
#include "platform/core/Ref.h"

namespace engine {

/// How a handler receives an argument of type `T`.
template <class T>
using Passed = std::conditional_t<std::is_reference_v<T>, T, const T&>;

/// The part of a `Callback` that does not depend on its arguments.
class CallbackBase {
public:
    CallbackBase() = default;
    CallbackBase(const CallbackBase& other) noexcept;
    CallbackBase(CallbackBase&& other) noexcept : closure(std::exchange(other.closure, nullptr)) {}
    CallbackBase& operator=(CallbackBase other) noexcept;
    ~CallbackBase();

    /// Whether there is a handler and its owner is still present.
    explicit operator bool() const;
    Handle owner() const;

    /// Copies are equal, and so are callbacks made of the same object and method, or of the same function.
    bool operator==(const CallbackBase& other) const;

protected:
    struct Closure {
        virtual ~Closure() = default;

        int uses = 1;
        Handle owner;
        std::array<std::uintptr_t, 2> function{};  ///< The bits of a method or function pointer; 0 for a lambda.
    };

    /// Keeps the closure alive while `run` uses it.
    static void CallGuarded(CallbackBase held, FunctionRef<void(Closure&)> run);

    Closure* closure = nullptr;
};

/// One handler, held together with its owner: once the owner is gone, calling it does nothing.
///
///     Callback<int> scored{this, &Hud::ShowScore};
///     Callback<int> again{this, [this] { Restart(); }};  // A handler may leave out all of the arguments.
///     scored(10);
///
/// Calling an empty callback does nothing. A handler may destroy the callback that is calling it.
template <class... Args>
class Callback : public CallbackBase {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    /// A method of `owner`, or a lambda that may use whatever lives as long as `owner` does.
    template <class Owner, class Handler>
    Callback(Owner* owner, Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            Hold([owner, handler](Passed<Args>... args) {
                if constexpr (std::is_invocable_v<Handler, Owner*, Passed<Args>...>) {
                    return (owner->*handler)(static_cast<Passed<Args>>(args)...);
                } else {
                    return (owner->*handler)();
                }
            });
            Identify(handler);
        } else {
            Hold(std::move(handler));
        }
        closure->owner = Ref<const Owner>(owner).handle();
    }

    template <std::derived_from<Object> Owner, class Handler>
    Callback(Owner& owner, Handler handler) : Callback(&owner, std::move(handler)) {}

    /// A function, or a lambda without captures: these need no owner.
    template <class Handler>
        requires(std::is_function_v<std::remove_pointer_t<Handler>> ||
                 (std::is_empty_v<Handler> &&
                  (std::is_invocable_v<Handler, Passed<Args>...> || std::is_invocable_v<Handler>)))
    Callback(Handler handler) {
        Hold(handler);
        if constexpr (std::is_pointer_v<Handler>) Identify(handler);
    }

    /// A lambda whose captures are values, `Ref`s, or things known to outlive the callback.
    template <class Handler>
    static Callback Unowned(Handler handler) {
        Callback made;
        made.Hold(std::move(handler));
        return made;
    }

    /// Calls the handler. What it throws is logged and goes no further.
    void operator()(Passed<Args>... args) const { Call(*this, static_cast<Passed<Args>>(args)...); }

    /// Calls the handler and lets its exceptions through to the caller.
    void CallUnguarded(Passed<Args>... args) const {
        if (const Callback held = *this) static_cast<Target*>(held.closure)->Run(static_cast<Passed<Args>>(args)...);
    }

private:
    template <class...>
    friend class Event;

    struct Target : Closure {
        virtual void Run(Passed<Args>... args) = 0;
    };

    template <class Handler>
    struct Holder final : Target {
        explicit Holder(Handler&& handler) : handler(std::move(handler)) {}

        void Run([[maybe_unused]] Passed<Args>... args) override {
            if constexpr (std::is_invocable_v<Handler&, Passed<Args>...>) {
                handler(static_cast<Passed<Args>>(args)...);
            } else {
                handler();
            }
        }

        Handler handler;
    };

    static void Call(const CallbackBase& callback, Passed<Args>... args) {
        CallGuarded(callback,
                    [&](Closure& held) { static_cast<Target&>(held).Run(static_cast<Passed<Args>>(args)...); });
    }

    template <class Handler>
    void Hold(Handler handler) {
        closure = new Holder<Handler>(std::move(handler));
    }

    template <class Pointer>
    void Identify(Pointer pointer) {
        static_assert(sizeof pointer <= sizeof closure->function);
        std::memcpy(closure->function.data(), &pointer, sizeof pointer);
    }
};

}  // namespace engine

#pragma once

#include <utility>

#include "platform/core/Ref.h"

namespace engine {

template <class T>
const TypeInfo& TypeOf();

/// The single owner of an object outside the scene tree: a screen, a clip, an actor.
///
/// Dropping it retires the object, which lasts (and `Ref`s to it work) until the end of the frame. So a screen may
/// drop itself from inside its own button's click. `T` may be incomplete where the `Owned` is declared or dropped.
///
///     Owned<Screen> screen = MakeOwned<MenuScreen>(router);
template <class T>
class Owned {
public:
    Owned() = default;
    Owned(std::nullptr_t) {}
    /// Takes over an object made with `new`; for factories whose constructors are private.
    explicit Owned(T* made) : owned(made), view(made) {}

    Owned(Owned&& other) noexcept : owned(std::exchange(other.owned, nullptr)), view(std::exchange(other.view, {})) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Owned(Owned<U>&& other) noexcept
        : owned(std::exchange(other.owned, nullptr)), view(std::exchange(other.view, {})) {}

    Owned& operator=(Owned other) noexcept {
        std::swap(owned, other.owned);
        std::swap(view, other.view);
        return *this;
    }

    ~Owned() {
        if (owned) Lifetime::Retire(owned);
    }

    void Reset() { *this = nullptr; }

    explicit operator bool() const { return static_cast<bool>(view); }
    T* Get() const { return view.Get(); }
    T* operator->() const { return view.operator->(); }  ///< Throws `AbsentObject` when empty.
    T& operator*() const { return *view; }
    Ref<T> ref() const { return view; }

    template <class U>
        requires std::convertible_to<T*, U*>
    operator Ref<U>() const {
        return view;
    }

    friend bool operator==(const Owned& a, const Object* b) { return a.owned == b; }

private:
    template <class>
    friend class Owned;

    Object* owned = nullptr;
    Ref<T> view;
};

template <class T, class... Args>
Owned<T> MakeOwned(Args&&... args) {
    Owned<T> made(new T(std::forward<Args>(args)...));
    if constexpr (requires { &T::Describe; }) Lifetime::SetType(*made, TypeOf<T>());
    return made;
}

}  // namespace engine

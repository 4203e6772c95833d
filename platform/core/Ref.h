#pragma once

#include <concepts>
#include <functional>
#include <type_traits>

#include "platform/core/Cast.h"

namespace engine {

/// The part of a `Ref` that does not depend on its type. Two are equal when they name the same object.
class RefBase {
public:
    explicit operator bool() const { return target.Get() != nullptr; }
    Handle handle() const { return target; }

    friend bool operator==(const RefBase& a, const RefBase& b) { return a.target == b.target; }
    friend bool operator==(const RefBase& a, const Object* b) { return a.target.Get() == b; }

protected:
    /// `where` is the signature of the failing accessor, which names the type even when it is incomplete.
    [[noreturn]] void ThrowAbsent(const char* where) const;

    Handle target;
};

/// A pointer to an object that somebody else owns. It tests false once the object is gone, and using it then
/// throws `AbsentObject`. `T` is an `Object`, or an interface that objects implement.
///
///     Ref<AudioSource> chime;
///     if (chime) chime->Play();
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* object) : pointer(object) {
        if (!object) return;
        if constexpr (std::is_base_of_v<Object, U>) {
            target = static_cast<const Object*>(object)->handle();
        } else {
            target = dynamic_cast<const Object&>(*object).handle();
        }
    }

    template <class U>
        requires(!std::is_base_of_v<RefBase, U> && std::convertible_to<U*, T*>)
    Ref(U& object) : Ref(&object) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : pointer(other.Get()) {
        target = other.handle();
    }

    /// The object, or null. For use at once: do not store the result.
    T* Get() const { return target.Get() ? pointer : nullptr; }

    T* operator->() const {
        if (!target.Get()) [[unlikely]]
            ThrowAbsent(__PRETTY_FUNCTION__);
        return pointer;
    }
    T& operator*() const { return *operator->(); }

    /// The same object as another type; absent if it is not one.
    template <class U>
    Ref<U> As() const {
        return CastObject<U>(target.Get());
    }

private:
    T* pointer = nullptr;
};

template <class T>
Ref(T*) -> Ref<T>;
template <class T>
    requires(!std::is_base_of_v<RefBase, T>)
Ref(T&) -> Ref<T>;

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    std::size_t operator()(const engine::Ref<T>& ref) const noexcept { return ref.handle().id(); }
};

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/math/Color.h"
#include "platform/core/math/Quat.h"

namespace engine {

template <class T>
inline constexpr bool IsRefList = false;
template <class T>
inline constexpr bool IsRefList<std::vector<Ref<T>>> = true;

/// What a message, a binding or a property set by name carries. A list of objects is one value too, so that an
/// event that tells of several (a team, say) can pass them on to a binding.
class Value {
public:
    enum class Kind { None, Bool, Integer, Real, Text, Vector, Object, List };

    Value() = default;
    template <class T>
        requires std::is_arithmetic_v<T> || std::is_enum_v<T>
    Value(T value) : is(KindOfNumber<T>()), scalar(static_cast<double>(value)) {}
    Value(std::string value) : is(Kind::Text), characters(std::move(value)) {}
    Value(std::string_view value) : Value(std::string(value)) {}
    Value(const char* value) : Value(std::string(value)) {}
    Value(Vec4 value) : is(Kind::Vector), components(value) {}
    Value(Vec2 value) : Value(Vec4{value.x, value.y, 0, 0}) {}
    Value(Vec3 value) : Value(Vec4{value.x, value.y, value.z, 0}) {}
    Value(Quat value) : Value(Vec4{value.x, value.y, value.z, value.w}) {}
    Value(Color value) : Value(Vec4{value.r, value.g, value.b, value.a}) {}
    Value(const Object& value) : is(Kind::Object), target(value.handle()) {}
    Value(const RefBase& value) : is(Kind::Object), target(value.handle()) {}
    template <class T>
    Value(const std::vector<Ref<T>>& list) : is(Kind::List) {
        items.reserve(list.size());
        for (const Ref<T>& item : list) items.push_back(item.handle());
    }
    /// A list of these objects, where a null one stays absent.
    static Value ListOf(const std::vector<Object*>& objects) {
        Value list;
        list.is = Kind::List;
        list.items.reserve(objects.size());
        for (const Object* object : objects) list.items.push_back(object ? object->handle() : Handle());
        return list;
    }

    Kind kind() const { return is; }
    bool IsNumber() const { return is == Kind::Bool || is == Kind::Integer || is == Kind::Real; }

    // Each of these is zero, empty or null for a value of another kind.
    double number() const { return scalar; }
    const std::string& text() const { return characters; }
    Vec4 vector() const { return components; }
    Object* object() const { return target.Get(); }
    /// The list's objects, each null once it is gone.
    std::vector<Object*> objects() const {
        std::vector<Object*> present;
        present.reserve(items.size());
        for (const Handle& item : items) present.push_back(item.Get());
        return present;
    }

    /// The value as a `T`, if it can be one. Numbers convert to each other; "#RRGGBB" is also a colour; no value is
    /// also an empty text or an absent `Ref`.
    template <class T>
    std::optional<T> To() const {
        if constexpr (std::is_same_v<T, Value>) {
            return *this;
        } else if constexpr (std::is_same_v<T, bool> || std::is_floating_point_v<T>) {
            if (IsNumber()) return static_cast<T>(scalar);
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            if (IsNumber()) return static_cast<T>(Math::ToInt64(scalar));
        } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>) {
            if (is == Kind::Text || is == Kind::None) return T(characters);
        } else if constexpr (std::is_same_v<T, Vec2>) {
            if (is == Kind::Vector) return Vec2{components.x, components.y};
        } else if constexpr (std::is_same_v<T, Vec3>) {
            if (is == Kind::Vector) return components.xyz();
        } else if constexpr (std::is_same_v<T, Vec4> || std::is_same_v<T, Quat> || std::is_same_v<T, Color>) {
            if (is == Kind::Vector) return T{components.x, components.y, components.z, components.w};
            if constexpr (std::is_same_v<T, Color>) return Color::Parse(characters);
        } else if constexpr (std::is_base_of_v<RefBase, T>) {
            if (is != Kind::Object && is != Kind::None) return std::nullopt;
            const T found = dynamic_cast<decltype(T().Get())>(object());
            if (found || !object()) return found;
        } else if constexpr (IsRefList<T>) {
            if (is == Kind::List || is == Kind::None) return RefsAs<typename T::value_type>();
        }
        return std::nullopt;
    }

    /// The kind of value that suits a `T` best; `None` if no value can hold one.
    template <class T>
    static constexpr Kind KindOf() {
        if (std::is_arithmetic_v<T> || std::is_enum_v<T>) return KindOfNumber<T>();
        if (IsOneOf<T, std::string, std::string_view>) return Kind::Text;
        if (IsOneOf<T, Vec2, Vec3, Vec4, Quat, Color>) return Kind::Vector;
        if (IsRefList<T>) return Kind::List;
        return std::is_convertible_v<T*, const RefBase*> || std::is_convertible_v<T*, const Object*> ? Kind::Object
                                                                                                     : Kind::None;
    }

    /// `from` as a value, or no value if none can hold it.
    template <class T>
    static Value Of([[maybe_unused]] const T& from) {
        if constexpr (KindOf<T>() != Kind::None || std::is_same_v<T, Value>) return Value(from);
        return {};
    }

    bool operator==(const Value&) const = default;

private:
    template <class T, class... Choices>
    static constexpr bool IsOneOf = (std::is_same_v<T, Choices> || ...);
    /// The list as `Ref`s of one kind, absent where an object is gone; none if a present one is of another kind.
    template <class R>
    std::optional<std::vector<R>> RefsAs() const {
        std::vector<R> list;
        list.reserve(items.size());
        for (const Handle& item : items) {
            Object* present = item.Get();
            const R found = dynamic_cast<decltype(R().Get())>(present);
            if (present && !found) return std::nullopt;
            list.push_back(found);
        }
        return list;
    }

    template <class T>
    static constexpr Kind KindOfNumber() {
        return std::is_same_v<T, bool> ? Kind::Bool : std::is_floating_point_v<T> ? Kind::Real : Kind::Integer;
    }

    Kind is = Kind::None;
    double scalar = 0;
    Vec4 components;
    Handle target;
    std::string characters;
    std::vector<Handle> items;
};

}  // namespace engine

#pragma once

#include <bit>
#include <functional>

#include "platform/core/Routine.h"
#include "platform/core/TypeInfo.h"

namespace engine {

template <class V>
inline constexpr FieldCodec kCodecOf{
    [](void* value, const Json& json, Reader& reader) { Codec<V>::Read(*static_cast<V*>(value), json, reader); },
    [](const void* value) { return Codec<V>::Write(*static_cast<const V*>(value)); },
    [](void* to, const void* from, Remap remap) {
        Codec<V>::Copy(*static_cast<V*>(to), *static_cast<const V*>(from), remap);
    },
    [](const void* value) { return Value::Of(*static_cast<const V*>(value)); },
    []([[maybe_unused]] void* value, [[maybe_unused]] const Value& from) {
        // A list of objects is passed to methods, and set on no field: its element type need not be known here.
        if constexpr (Value::KindOf<V>() != Value::Kind::None && !IsRefList<V>) {
            if (std::optional<V> converted = from.To<V>()) {
                *static_cast<V*>(value) = std::move(*converted);
                return true;
            }
        }
        return false;
    },
    [](FunctionRef<void(void*)> use) {
        V value{};
        use(&value);
    },
    Value::KindOf<V>(),
};

/// The description of a class: what scene files, clones, messages, bindings, clips, tweens and saves know of it.
///
///     void Apple::Describe(engine::Type<Apple>& type) {
///         type.Base<Fruit>()  // First, and only for a base class with a description of its own, other than Component.
///             .Field("points", &Apple::points)
///             .Property("ripeness", &Apple::ripeness, &Apple::SetRipeness)
///             .Method("Collect", &Apple::Collect);
///     }
///
/// A class without a `Describe` of its own has its base class's description.
template <class T>
class Type {
public:
    template <class Parent>
    Type& Base() {
        info.Inherit(TypeOf<Parent>(), [](void* self) -> void* { return static_cast<Parent*>(static_cast<T*>(self)); });
        return *this;
    }

    /// A data member of any type that has a `Codec`.
    template <class V, class Class>
    Type& Field(std::string_view name, V Class::* member) {
        // On every ABI that we build for, a pointer to a data member is the member's offset.
        const auto offset = std::bit_cast<std::ptrdiff_t>(static_cast<V T::*>(member));
        info.AddField({std::string(name), &kCodecOf<V>, offset});
        return *this;
    }

    /// A field behind a getter and a setter (methods, or lambdas that take the object first). When a scene loads or an
    /// object is cloned, the setter runs before `OnCreate`.
    template <class Getter, class Setter>
    Type& Property(std::string_view name, Getter get, Setter set) {
        return AddProperty(name, get, set, true);
    }

    /// A property that follows from others, or from play: it can be set and animated, but is not cloned or written.
    template <class Getter, class Setter>
    Type& DerivedProperty(std::string_view name, Getter get, Setter set) {
        return AddProperty(name, get, set, false);
    }

    /// Another name for a field that is already described.
    Type& Alias(std::string_view alias, std::string_view name) {
        info.AddAlias(alias, name);
        return *this;
    }

    /// A method, or a lambda that takes the object first, with at most one parameter: anything that a `Value` holds.
    /// Several may share a name. One that returns a `Routine` is started.
    template <class Function>
    Type& Method(std::string_view name, Function function) {
        using Parameter = typename decltype(ParameterOf(function))::type;
        MethodInfo method{std::string(name)};
        if constexpr (!std::is_void_v<Parameter>) method.parameter = Value::KindOf<std::remove_cvref_t<Parameter>>();
        method.invoker.reset(static_cast<const MethodInfo::Invoker*>(new Invoker<Function, Parameter>(function)));
        info.AddMethod(std::move(method));
        return *this;
    }

    /// Components with a lower order get their hooks first, in a scene load and in every frame. The default is 0.
    Type& RunOrder(int order) {
        info.order = order;
        return *this;
    }

private:
    friend const TypeInfo& TypeOf<T>();

    explicit Type(TypeInfo& info) : info(info) {
        info.SetName(typeid(T));
        if constexpr (std::is_base_of_v<Object, T> && std::is_default_constructible_v<T>) {
            info.factory = []() -> Object* { return new T(); };
        }
        if constexpr (requires { T::Describe(*this); }) {
            InheritRoot();
            T::Describe(*this);
        } else {
            InheritFromOwnerOf(&T::Describe);
        }
    }

    /// Families such as `Component` name themselves, so that their members need not name them as a base.
    void InheritRoot() {
        if constexpr (requires { typename T::DescribedRoot; }) {
            if constexpr (!std::is_same_v<T, typename T::DescribedRoot>) Base<typename T::DescribedRoot>();
        }
    }

    template <class Parent>
    void InheritFromOwnerOf(void (*)(Type<Parent>&)) {
        Base<Parent>();
    }

    template <class Getter, class Setter>
    Type& AddProperty(std::string_view name, Getter get, Setter set, bool isStored) {
        using V = std::remove_cvref_t<std::invoke_result_t<Getter, T&>>;
        struct Pair final : FieldInfo::Accessors {
            Pair(Getter get, Setter set) : get(get), set(set) {}
            void Get(void* self, void* value) const override { *static_cast<V*>(value) = std::invoke(get, Self(self)); }
            void Set(void* self, void* value) const override { std::invoke(set, Self(self), *static_cast<V*>(value)); }
            Getter get;
            Setter set;
        };
        FieldInfo field{std::string(name), &kCodecOf<V>};
        field.accessors.reset(static_cast<const FieldInfo::Accessors*>(new Pair(get, set)));
        field.isStored = isStored;
        info.AddField(std::move(field));
        return *this;
    }

    template <class Function, class Parameter>
    struct Invoker final : MethodInfo::Invoker {
        explicit Invoker(Function function) : function(function) {}

        bool Invoke(void* self, [[maybe_unused]] const Value& argument) const override {
            using Plain = std::remove_cvref_t<Parameter>;
            if constexpr (std::is_void_v<Parameter>) {
                Run(Self(self));
            } else if constexpr (std::is_convertible_v<Plain*, const Object*>) {
                auto* object = dynamic_cast<Plain*>(argument.object());
                if (!object) return false;
                Run(Self(self), *object);
            } else {
                static_assert(Value::KindOf<Plain>() != Value::Kind::None || std::is_same_v<Plain, Value>,
                              "no Value can hold this method's parameter");
                std::optional<Plain> converted = argument.To<Plain>();
                if (!converted) return false;
                Run(Self(self), *converted);
            }
            return true;
        }

        void Run(T& self, auto&... argument) const {
            if constexpr (std::is_same_v<decltype(std::invoke(function, self, argument...)), Routine>) {
                StartRoutine(self, std::invoke(function, self, argument...));
            } else {
                static_cast<void>(std::invoke(function, self, argument...));
            }
        }

        Function function;
    };

    template <class R, class C, class... P>
    static auto ParameterOf(R (C::*)(P...)) {
        return OnlyOf<P...>();
    }
    template <class R, class C, class... P>
    static auto ParameterOf(R (C::*)(P...) const) {
        return OnlyOf<P...>();
    }
    template <class R, class C, class... P>
    static auto ParameterOf(R (*)(C&, P...)) {
        return OnlyOf<P...>();
    }
    template <class Lambda>
        requires std::is_class_v<Lambda>
    static auto ParameterOf(Lambda lambda) {
        return ParameterOf(+lambda);
    }
    template <class P = void>
    static std::type_identity<P> OnlyOf() {
        return {};
    }

    static T& Self(void* self) { return *static_cast<T*>(self); }

    TypeInfo& info;
};

/// The description of `T`, made on first use. It is constant and lasts for the whole run.
template <class T>
const TypeInfo& TypeOf() {
    static TypeInfo info;
    [[maybe_unused]] static const Type<T> described(info);
    return info;
}

template <class T>
void Codec<T>::Read(T& value, const Json& json, Reader& reader) {
    TypeOf<T>().Read(&value, json, reader);
}

template <class T>
Json Codec<T>::Write(const T& value) {
    return TypeOf<T>().Write(&value);
}

template <class T>
void Codec<T>::Copy(T& to, const T& from, Remap remap) {
    TypeOf<T>().Copy(&to, &from, remap);
}

/// A record (or a list, or any value with a `Codec`) as JSON: keys in the order described, enums as numbers.
template <class T>
Json ToJson(const T& value) {
    return Codec<T>::Write(value);
}

/// Sets the fields that `json` names. Unknown keys are ignored; a value of the wrong kind throws `FormatError`.
template <class T>
void ReadJson(T& value, const Json& json) {
    Reader plain;
    Codec<T>::Read(value, json, plain);
}

/// A new record, with its defaults for the keys that `json` lacks.
template <class T>
T FromJson(const Json& json) {
    T value{};
    ReadJson(value, json);
    return value;
}

}  // namespace engine

#pragma once

#include "platform/core/Codec.h"

namespace engine {

/// A `Codec` with its type erased.
struct FieldCodec {
    void (*read)(void* value, const Json& json, Reader& reader);
    Json (*write)(const void* value);
    void (*copy)(void* to, const void* from, Remap remap);
    Value (*get)(const void* value);
    bool (*set)(void* value, const Value& from);
    void (*withTemporary)(FunctionRef<void(void*)> use);
    Value::Kind kind;
};

/// One described field: either a data member, or a getter with its setter.
struct FieldInfo {
    struct Accessors {
        virtual ~Accessors() = default;
        virtual void Get(void* self, void* value) const = 0;
        virtual void Set(void* self, void* value) const = 0;
    };

    std::string name;
    const FieldCodec* codec = nullptr;
    std::ptrdiff_t offset = 0;
    std::shared_ptr<const Accessors> accessors;  ///< Null for a data member.
    bool isStored = true;                        ///< Cloned and written, not merely set and read by name.
    const TypeInfo* declaredBy = nullptr;

    // `self` points to a `declaredBy`.
    void Inspect(void* self, FunctionRef<void(const void*)> look) const;
    void Change(void* self, FunctionRef<void(void*)> change) const;
};

/// One described method, with one parameter or none.
struct MethodInfo {
    struct Invoker {
        virtual ~Invoker() = default;
        /// False if the argument does not suit the parameter.
        virtual bool Invoke(void* self, const Value& argument) const = 0;
    };

    std::string name;
    std::optional<Value::Kind> parameter;
    std::shared_ptr<const Invoker> invoker;
    const TypeInfo* declaredBy = nullptr;
};

/// All that a class's `Describe` said about it, with what its base classes said. Get one from `TypeOf<T>()`.
class TypeInfo {
public:
    /// The C++ name with dots, and without the engine's namespace: "Orchard.Apple", "Image".
    const std::string& name() const { return typeName; }
    const std::vector<FieldInfo>& fields() const { return fieldList; }
    const FieldInfo* FindField(std::string_view name) const;
    /// Whether `Call` could do anything with this name.
    bool CanCall(std::string_view name) const;
    int runOrder() const { return order; }

    /// A new object that the caller owns, or null if the class is no default-constructible `Object`.
    Object* Create() const;

    // Below, `self` points to a whole object of this type.

    /// Sets the fields that `json` names, and leaves the others. Throws `FormatError`.
    void Read(void* self, const Json& json, Reader& reader) const;
    void ReadField(void* self, std::string_view name, const Json& json, Reader& reader) const;
    Json Write(const void* self) const;
    void Copy(void* to, const void* from, Remap remap) const;
    /// Calls the overload that suits the argument best. False if none does.
    bool CallMethod(void* self, std::string_view name, const Value& argument) const;
    /// `self` as one of its described base classes.
    void* Upcast(void* self, const TypeInfo& ancestor) const;

    /// Per-frame hooks that the class was seen not to override; the scene keeps this.
    mutable unsigned unusedHooks = 0;

private:
    template <class>
    friend class Type;

    void SetName(const std::type_info& type);
    void Inherit(const TypeInfo& parent, void* (*upcast)(void*));
    void AddField(FieldInfo field);
    void AddAlias(std::string_view alias, std::string_view name);
    void AddMethod(MethodInfo method);

    std::string typeName;
    const TypeInfo* base = nullptr;
    void* (*toBase)(void*) = nullptr;
    Object* (*factory)() = nullptr;
    int order = 0;
    std::vector<FieldInfo> fieldList;
    std::vector<MethodInfo> methodList;
};

/// Calls a described method of the object. False if it has none that suits. Exceptions pass to the caller.
bool CallMethod(Object& object, std::string_view name, const Value& argument = {});

/// Calls a described method, or else sets the field of that name: what a binding does.
bool CallOrSet(Object& object, std::string_view name, const Value& argument);

/// A described field of one object, found once and then read and set quickly: what tweens and clips animate.
///
///     Property alpha = Property::Find(image, "color.a");
///     if (alpha) alpha.Set(0.5f);
class Property {
public:
    /// `path` is a field's name, with ".x" to ".w" or ".r" to ".a" after it for one component.
    static Property Find(Object& object, std::string_view path);

    /// False if there is no such field, or once the object is gone.
    explicit operator bool() const { return static_cast<bool>(owner); }
    Ref<Object> object() const { return owner; }
    Value::Kind kind() const;

    Value Get() const;
    /// False if the property is absent or the value does not suit it.
    bool Set(const Value& value) const;

    bool operator==(const Property&) const = default;

private:
    Ref<Object> owner;
    void* self = nullptr;
    const FieldInfo* field = nullptr;
    int component = -1;
};

}  // namespace engine

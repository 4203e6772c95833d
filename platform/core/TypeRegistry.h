#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Service.h"
#include "platform/core/Type.h"

namespace engine {

/// "Orchard::Apple" as "Orchard.Apple", and "engine::Image" as "Image": the name that content gives a class.
std::string ContentNameOf(const std::type_info& type);

/// The components and data assets that content may name. Each folder adds its own in its `Register` function:
///
///     void Register(engine::TypeRegistry& types) { types.Add<Apple, Basket, OrchardSettings>(); }
///
/// The engine's registry is `Use<TypeRegistry>()`. A class is described only when content first uses it.
///
/// A `Register` function may also be deferred: it runs at `RegisterDeferred()`, or at the first lookup that finds
/// nothing, whichever comes first, so that no lookup ever misses a deferred class. All of it is for the main thread.
class TypeRegistry final : public Service {
public:
    using Registrar = void (*)(TypeRegistry&);

    struct Entry {
        const TypeInfo& (*type)();
        Json presets;  ///< Fields that are set before those of the file.
    };

    template <class... Classes>
    TypeRegistry& Add() {
        (AddEntry(ContentNameOf(typeid(Classes)), {&TypeOf<Classes>}), ...);
        return *this;
    }

    /// Another name for a class, as when each copy of a framework has its own namespace. `presets` can tell the
    /// object which name it was made under.
    template <class Class>
    TypeRegistry& Alias(std::string name, Json presets = {}) {
        AddEntry(std::move(name), {&TypeOf<Class>, std::move(presets)});
        return *this;
    }

    /// Keeps `add` to run later, after those deferred before it.
    TypeRegistry& Defer(Registrar add);
    /// Runs the deferred functions, each once. Does nothing when none is waiting.
    void RegisterDeferred();
    bool HasDeferred() const { return !deferred.empty(); }

    const Entry* Find(std::string_view name);

    /// Whether the class is registered under any name.
    bool Holds(const TypeInfo& type);

private:
    const Entry* FindAdded(std::string_view name) const;
    bool HoldsAdded(const TypeInfo& type) const;
    /// Throws `std::logic_error` if the name already stands for another class.
    void AddEntry(std::string name, Entry entry);

    std::unordered_map<std::string, Entry> entries;
    std::vector<Registrar> deferred;
};

}  // namespace engine

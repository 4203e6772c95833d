/*
 * Keeps the classes that content can name, and puts off filling the map until a lookup needs it.
 * `Find` and `Holds` first look among the entries already added. On a miss they run the deferred
 * functions, which add their entries through `AddEntry`, and look once more; a miss with nothing
 * deferred is final.
 */
#include "platform/core/TypeRegistry.h"

#include <algorithm>
#include <utility>

namespace engine {

TypeRegistry& TypeRegistry::Defer(Registrar add) {
    deferred.push_back(add);
    return *this;
}

void TypeRegistry::RegisterDeferred() {
    // Taken out first, so that a function that looks a class up does not run again. One may defer others.
    while (HasDeferred()) {
        for (const Registrar add : std::exchange(deferred, {})) add(*this);
    }
}

const TypeRegistry::Entry* TypeRegistry::Find(std::string_view name) {
    if (const Entry* entry = FindAdded(name)) return entry;
    if (!HasDeferred()) return nullptr;
    RegisterDeferred();
    return FindAdded(name);
}

bool TypeRegistry::Holds(const TypeInfo& type) {
    if (HoldsAdded(type)) return true;
    if (!HasDeferred()) return false;
    RegisterDeferred();
    return HoldsAdded(type);
}

const TypeRegistry::Entry* TypeRegistry::FindAdded(std::string_view name) const {
    const auto found = entries.find(std::string(name));
    // The pointer stays good while more classes are added: an `unordered_map` does not move its
    // elements when it grows.
    return found != entries.end() ? &found->second : nullptr;
}

bool TypeRegistry::HoldsAdded(const TypeInfo& type) const {
    return std::ranges::any_of(entries, [&](const auto& entry) { return &entry.second.type() == &type; });
}

void TypeRegistry::AddEntry(std::string name, Entry entry) {
    const auto [place, isNew] = entries.try_emplace(std::move(name), entry);
    // Compares the two functions without calling them, so no class gets described here. The same
    // class added twice under one name keeps its first entry, presets included.
    if (!isNew && place->second.type != entry.type) throw std::logic_error("two classes are named " + place->first);
}

}  // namespace engine

#include "platform/core/TypeRegistry.h"

#include <algorithm>

namespace engine {

const TypeRegistry::Entry* TypeRegistry::Find(std::string_view name) const {
    const auto found = entries.find(std::string(name));
    return found != entries.end() ? &found->second : nullptr;
}

bool TypeRegistry::Holds(const TypeInfo& type) const {
    return std::ranges::any_of(entries, [&](const auto& entry) { return &entry.second.type() == &type; });
}

void TypeRegistry::AddEntry(std::string name, Entry entry) {
    const auto [place, isNew] = entries.try_emplace(std::move(name), entry);
    if (!isNew && place->second.type != entry.type) throw std::logic_error("two classes are named " + place->first);
}

}  // namespace engine

#include "platform/core/TypeRegistry.h"

namespace engine {

const TypeRegistry::Entry* TypeRegistry::Find(std::string_view name) const {
    const auto found = entries.find(std::string(name));
    return found != entries.end() ? &found->second : nullptr;
}

void TypeRegistry::AddEntry(std::string name, Entry entry) {
    const auto [place, isNew] = entries.try_emplace(std::move(name), entry);
    if (!isNew && place->second.type != entry.type) throw std::logic_error("two classes are named " + place->first);
}

}  // namespace engine

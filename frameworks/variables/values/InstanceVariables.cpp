/*
 * Finds or makes an object's clones through a table keyed by the shared asset's identity. For
 * storage the table is split into two lists matched by position. Each list that is restored
 * rebuilds the whole table, so either may arrive first.
 */
#include "frameworks/variables/values/InstanceVariables.h"

#include "platform/core/Log.h"

namespace Variables {

void InstanceVariables::Describe(engine::Type<InstanceVariables>& type) {
    type.Property("m_keys", &InstanceVariables::StoredKeys, &InstanceVariables::RestoreKeys)
        .Property("m_values", &InstanceVariables::StoredValues, &InstanceVariables::RestoreValues);
}

VariableBase& InstanceVariables::Require(const engine::RefBase& variable) {
    // The cast yields null for an absent reference and for an asset that is no variable, so both
    // end in the same exception.
    auto* shared = dynamic_cast<VariableBase*>(variable.handle().Get());
    if (!shared) throw engine::AbsentObject("an instance of no variable was asked for");
    return *shared;
}

engine::Ref<VariableBase> InstanceVariables::InstanceOf(VariableBase& shared) {
    const Key key = KeyOf(shared);
    if (const auto found = table.find(key); found != table.end()) return found->second;
    VariableBase& clone = engine::Clone(shared);
    table[key] = clone;
    return clone;
}

std::vector<engine::Ref<VariableBase>> InstanceVariables::StoredValues() const {
    std::vector<engine::Ref<VariableBase>> values;
    for (const auto& [key, clone] : table) values.push_back(clone);
    return values;
}

void InstanceVariables::RestoreKeys(std::vector<Key> keys) {
    m_keys = std::move(keys);
    Rebuild();
}

void InstanceVariables::RestoreValues(std::vector<engine::Ref<VariableBase>> values) {
    m_values = std::move(values);
    Rebuild();
}

void InstanceVariables::Rebuild() {
    table.clear();
    // On a fresh object the first list arrives while the other is empty, which gives 0 pairs and
    // no error.
    const std::size_t pairs = std::min(m_keys.size(), m_values.size());
    for (std::size_t i = 0; i < pairs; ++i) {
        if (table.contains(m_keys[i])) {
            engine::Log::Error(Path() + " lists the instance of one variable twice; the pairs after it are left out");
            return;
        }
        table[m_keys[i]] = m_values[i];
    }
}

}  // namespace Variables

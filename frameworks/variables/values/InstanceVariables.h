#pragma once

#include <cstdint>

#include "frameworks/variables/values/ArrayVariable.h"
#include "platform/core/OrderedMap.h"
#include "platform/scene/Component.h"

namespace Variables {

/// Gives its object a private copy of shared variables. Each copy of an object template that carries one keeps its own
/// selected state, sprite or template, while its components name the one shared asset.
///
///     Ref<SpriteVariable> own = instances.GetInstance(sharedSprite);  // Cloned on the first request, then the same.
///
/// References and fields in instance mode ask it; so does code that sets one object's values.
class InstanceVariables final : public engine::Component {
public:
    static void Describe(engine::Type<InstanceVariables>& type);

    /// This object's clone of `variable`, made on the first request. Null if the table holds something else under its
    /// key. An absent `variable` throws `AbsentObject`.
    template <class K>
    engine::Ref<GenericVariable<K>> GetInstance(const engine::Ref<GenericVariable<K>>& variable) {
        return InstanceOf(variable);
    }
    template <class K>
    engine::Ref<GenericArrayVariable<K>> GetArrayInstance(const engine::Ref<GenericArrayVariable<K>>& variable) {
        return InstanceOf(variable);
    }
    /// Either of the two, for code that serves both kinds of variable.
    template <std::derived_from<VariableBase> V>
    engine::Ref<V> InstanceOf(const engine::Ref<V>& variable) {
        return dynamic_cast<V*>(InstanceOf(Require(variable)).Get());
    }

    /// Whether the table has an entry for `variable`; it makes none.
    template <class K>
    bool DoesInstanceExist(const engine::Ref<GenericVariable<K>>& variable) const {
        return table.contains(KeyOf(Require(variable)));
    }
    template <class K>
    bool DoesArrayInstanceExist(const engine::Ref<GenericArrayVariable<K>>& variable) const {
        return table.contains(KeyOf(Require(variable)));
    }

    int InstanceCount() const { return static_cast<int>(table.size()); }

private:
    using Key = std::int64_t;  ///< The shared asset's identity, which lasts as long as the asset.

    static Key KeyOf(const VariableBase& shared) { return static_cast<Key>(shared.handle().id()); }
    static VariableBase& Require(const engine::RefBase& variable);
    engine::Ref<VariableBase> InstanceOf(VariableBase& shared);

    // The stored form is two parallel lists. A copy of the object gets the same keys and the same clones.
    std::vector<Key> StoredKeys() const { return table.keys(); }
    std::vector<engine::Ref<VariableBase>> StoredValues() const;
    void RestoreKeys(std::vector<Key> keys);
    void RestoreValues(std::vector<engine::Ref<VariableBase>> values);
    void Rebuild();

    engine::OrderedMap<Key, engine::Ref<VariableBase>> table;  ///< The clones live until the clean-up.
    std::vector<Key> m_keys;
    std::vector<engine::Ref<VariableBase>> m_values;
};

}  // namespace Variables

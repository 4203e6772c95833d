#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/scene/Asset.h"
#include "platform/scene/Component.h"

namespace Wobbletons::Attribute {

/// A tunable number, known by its id; code never changes it, only adds and removes modifiers.
class AttributeBase final : public engine::DataAsset {
public:
    static void Describe(engine::Type<AttributeBase>& type);

    const std::string& id() const { return _id; }
    float baseValue() const { return _value; }
    /// Through the registered system; the base value while there is none.
    float GetValue() const;

    std::string _id;
    float _value = 0;
};

/// A change to an attribute: an amount added, or a share of the base added.
class AttributeModifier final : public engine::DataAsset {
public:
    static void Describe(engine::Type<AttributeModifier>& type);

    engine::Ref<AttributeBase> _targetAttribute;
    bool _isFlatModifier = true;
    float _modifier = 0;
};

/// The attributes of a game scene with the modifiers in force: base + every flat amount + base x every fraction.
///
///     system.AddModifier(blocked);            // a fraction of -1 turns a flag off
///     float range = system.EvaluateValue(attackRange);
class AttributeSystem final : public engine::Component {
public:
    static void Describe(engine::Type<AttributeSystem>& type);

    /// The registered system; absent while there is none.
    static engine::Ref<AttributeSystem> instance();

    float EvaluateValue(const AttributeBase& attribute);
    bool isAttributeRegistered(const AttributeBase& attribute) const { return _attributes.contains(attribute.id()); }
    /// The first asset of an id supplies its base value.
    void AddAttribute(const AttributeBase& attribute);
    /// The same modifier added twice counts twice.
    void AddModifier(const AttributeModifier& modifier);
    /// Removes every modifier of the same kind on the same attribute, so that remove-then-add leaves one in force.
    void RemoveModifier(const AttributeModifier& modifier);
    void ClearModifiers();

    std::vector<engine::Ref<AttributeBase>> _defaultAttributes;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnStart() override;

    std::map<std::string, float> _attributes;  ///< The base value of each id, from its first asset.
    std::map<std::string, std::vector<float>> _attributeFlatModifiers;
    std::map<std::string, std::vector<float>> _attributeModifiers;
};

/// A tuning aid: shows in `_value` what its attribute comes to with the modifiers now in force.
class AttributeTest final : public engine::Component {
public:
    static void Describe(engine::Type<AttributeTest>& type);

    /// An absent attribute leaves the last value.
    void EvaluateAttribute();

    engine::Ref<AttributeBase> _target;
    float _value = 0;
};

}  // namespace Wobbletons::Attribute

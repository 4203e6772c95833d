/*
 * Works out attribute values from a base plus modifiers, both kept by attribute id in one
 * registered AttributeSystem. AttributeBase::GetValue passes itself to that system, which records
 * the base on first sight and adds the flat and proportional modifiers stored for the id. Results
 * are not cached, so a modifier counts from the next evaluation on.
 */
#include "games/lanedefence/attributes/AttributeSystem.h"

#include "platform/core/PerLaunch.h"

namespace Wobbletons::Attribute {
namespace {
engine::PerLaunch<engine::Ref<AttributeSystem>> registered;
}

void AttributeBase::Describe(engine::Type<AttributeBase>& type) {
    type.Field("_id", &AttributeBase::_id).Field("_value", &AttributeBase::_value);
}

float AttributeBase::GetValue() const {
    const engine::Ref<AttributeSystem> system = AttributeSystem::instance();
    // With no system registered, the attribute's own value is returned and no modifier applies.
    return system ? system->EvaluateValue(*this) : _value;
}

void AttributeModifier::Describe(engine::Type<AttributeModifier>& type) {
    type.Field("_targetAttribute", &AttributeModifier::_targetAttribute)
        .Field("_isFlatModifier", &AttributeModifier::_isFlatModifier)
        .Field("_modifier", &AttributeModifier::_modifier);
}

void AttributeSystem::Describe(engine::Type<AttributeSystem>& type) {
    type.Field("_defaultAttributes", &AttributeSystem::_defaultAttributes)
        .Method("ClearModifiers", &AttributeSystem::ClearModifiers);
}

engine::Ref<AttributeSystem> AttributeSystem::instance() { return *registered; }

void AttributeSystem::OnCreate() {
    // A later system leaves the first one registered; its own maps are then not the ones GetValue
    // reads.
    if (!*registered) *registered = *this;
}

void AttributeSystem::OnDestroy() {
    if (*registered == this) *registered = {};
}

void AttributeSystem::OnStart() {
    for (const engine::Ref<AttributeBase>& attribute : _defaultAttributes)
        if (attribute) AddAttribute(*attribute);
}

void AttributeSystem::AddAttribute(const AttributeBase& attribute) {
    // try_emplace keeps the first base recorded for an id. A base value changed afterwards is not
    // picked up, and attributes that share an id share the first one's base.
    _attributes.try_emplace(attribute.id(), attribute.baseValue());
}

float AttributeSystem::EvaluateValue(const AttributeBase& attribute) {
    // Ensures the entry exists, as at() would throw for an unknown id.
    AddAttribute(attribute);
    const float base = _attributes.at(attribute.id());
    float result = base;
    if (const auto flat = _attributeFlatModifiers.find(attribute.id()); flat != _attributeFlatModifiers.end())
        for (const float amount : flat->second) result += amount;
    // Shares are taken of the base and not of the running sum. A base of 10 with a flat 5 and
    // shares of 0.2 and 0.1 gives 10 + 5 + 2 + 1 = 18.
    if (const auto shares = _attributeModifiers.find(attribute.id()); shares != _attributeModifiers.end())
        for (const float share : shares->second) result += base * share;
    return result;
}

void AttributeSystem::AddModifier(const AttributeModifier& modifier) {
    if (!modifier._targetAttribute) return;
    auto& lists = modifier._isFlatModifier ? _attributeFlatModifiers : _attributeModifiers;
    // The list is created on first use, so the target need not have been evaluated yet. Adding the
    // same modifier twice makes it count twice.
    lists[modifier._targetAttribute->id()].push_back(modifier._modifier);
}

void AttributeSystem::RemoveModifier(const AttributeModifier& modifier) {
    if (!modifier._targetAttribute) return;
    (modifier._isFlatModifier ? _attributeFlatModifiers : _attributeModifiers).erase(modifier._targetAttribute->id());
}

void AttributeSystem::ClearModifiers() {
    // Recorded base values stay, so each attribute evaluates to its base again.
    _attributeFlatModifiers.clear();
    _attributeModifiers.clear();
}

void AttributeTest::Describe(engine::Type<AttributeTest>& type) {
    type.Field("_target", &AttributeTest::_target)
        .Field("_value", &AttributeTest::_value)
        .Method("EvaluateAttribute", &AttributeTest::EvaluateAttribute);
}

void AttributeTest::EvaluateAttribute() {
    // Overwrites `_value` with the evaluated result; without a target the old number stays.
    if (_target) _value = _target->GetValue();
}

}  // namespace Wobbletons::Attribute

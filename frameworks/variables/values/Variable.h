#pragma once

#include "frameworks/variables/values/ValueKinds.h"
#include "platform/core/FunctionRef.h"

namespace Variables {

/// What every variable asset has, whatever its value.
class VariableBase : public engine::DataAsset {
public:
    static void Describe(engine::Type<VariableBase>& type);

    std::string m_developerDescription;  ///< For the authors; nothing reads it.

protected:
    /// Runs the change event of a write. Writes made by listeners nest inside it; a chain of them that never ends is
    /// cut off with an error instead of overflowing the stack.
    static void RaiseNested(engine::FunctionRef<void()> raise);
};

/// One typed value in a shared asset, such as `IntVariable`. Whoever names the asset reads and writes the same value,
/// and hears of every write through `OnValueChanged`, with the new value and the one before it.
///
///     score->OnValueChanged().Add(this, &Hud::ShowScore);  // On enabling; remove it the same way on disabling.
///     score->SetValue(score->Value() + 1);
///
/// Every write raises the event, also one of the value already held. Listeners run inside the write, after the store.
template <class K>
class GenericVariable final : public VariableBase {
public:
    using Kind = K;
    using ValueType = typename K::Type;
    using ValueChangedEvent = engine::Event<ValueType, ValueType>;  ///< (current, previous).

    static void Describe(engine::Type<GenericVariable>& type) {
        type.template Base<VariableBase>()
            .Field("m_initialValue", &GenericVariable::m_initialValue)
            .Field("m_currentValue", &GenericVariable::m_currentValue)
            .DerivedProperty("Value", &GenericVariable::Value, &GenericVariable::SetValue)
            .Method("ResetToInitialValue", &GenericVariable::ResetToInitialValue);
    }

    const ValueType& Value() const { return m_currentValue; }
    void SetValue(ValueType value) {
        ValueType previous = std::exchange(m_currentValue, std::move(value));
        const ValueType current = m_currentValue;
        RaiseNested([&] { changed.Raise(current, previous); });
    }
    operator const ValueType&() const { return m_currentValue; }

    ValueChangedEvent& OnValueChanged() { return changed; }

    /// Back to the value held when the asset was loaded. Nobody is told.
    void ResetToInitialValue() { m_currentValue = m_initialValue; }

    ValueType m_initialValue = ZeroOf<ValueType>();
    ValueType m_currentValue = ZeroOf<ValueType>();

private:
    void OnLoad() override { m_initialValue = m_currentValue; }
    void OnEnable() override { changed = {}; }

    ValueChangedEvent changed;
};

}  // namespace Variables

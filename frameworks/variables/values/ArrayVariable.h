#pragma once

#include <vector>

#include "frameworks/variables/values/Variable.h"

namespace Variables {

/// What every array variable asset has, whatever its elements.
class ArrayVariableBase : public VariableBase {
public:
    static void Describe(engine::Type<ArrayVariableBase>&) {}

    /// The longest that a write may make an array: its lists are an app's options, pictures and steps, a few hundred
    /// at the most, and a length that content sets must not take the memory of millions.
    static constexpr int kMostElements = 10'000;

protected:
    /// Throw `std::out_of_range` and `std::invalid_argument`, naming the asset.
    void CheckIndex(int index, std::size_t length) const;
    void CheckLength(int length) const;
};

/// An ordered list of values in a shared asset, such as `SpriteArrayVariable`. Elements and the length are reached one
/// at a time, and every write of either raises `OnValueChanged` with the variable, which listeners read again.
///
///     options->SetLength(3);  // One event for the length...
///     options->SetItem(0, first);  // ...and one for each element.
template <class K>
class GenericArrayVariable final : public ArrayVariableBase {
public:
    using Kind = K;
    using ValueType = typename K::Type;
    using ValueChangedEvent = engine::Event<GenericArrayVariable&>;

    static void Describe(engine::Type<GenericArrayVariable>& type) {
        type.template Base<ArrayVariableBase>()
            .Field("m_initialValue", &GenericArrayVariable::m_initialValue)
            .Field("m_currentValue", &GenericArrayVariable::m_currentValue)
            .DerivedProperty("Length", &GenericArrayVariable::Length, &GenericArrayVariable::SetLength)
            .Method("ResetToInitialValue", &GenericArrayVariable::ResetToInitialValue);
    }

    int Length() const { return static_cast<int>(m_currentValue.size()); }
    /// A negative length is refused, and changes nothing. Growing adds zero values; the same length keeps all.
    void SetLength(int length) {
        CheckLength(length);
        if (length != Length()) m_currentValue.resize(static_cast<std::size_t>(length), ZeroOf<ValueType>());
        Raise();
    }

    /// 0 <= index < Length(), or `std::out_of_range` and nothing changes.
    ValueType Item(int index) const {
        CheckIndex(index, m_currentValue.size());
        return m_currentValue[static_cast<std::size_t>(index)];
    }
    void SetItem(int index, ValueType value) {
        CheckIndex(index, m_currentValue.size());
        m_currentValue[static_cast<std::size_t>(index)] = std::move(value);
        Raise();
    }

    ValueChangedEvent& OnValueChanged() { return changed; }

    /// Back to the elements held when the asset was loaded, as a copy of its own. Nobody is told.
    void ResetToInitialValue() { m_currentValue = m_initialValue; }

    std::vector<ValueType> m_initialValue;
    std::vector<ValueType> m_currentValue;

private:
    void OnLoad() override { m_initialValue = m_currentValue; }
    void OnEnable() override { changed = {}; }
    void Raise() {
        RaiseNested([this] { changed.Raise(*this); });
    }

    ValueChangedEvent changed;
};

}  // namespace Variables

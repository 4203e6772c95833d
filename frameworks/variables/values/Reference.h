#pragma once

#include <stdexcept>

#include "frameworks/variables/values/InstanceVariables.h"

namespace Variables {

/// Where a reference takes its value from.
enum class GenericReferenceMode : std::int32_t { USE_CONSTANT = 0, USE_VARIABLE = 1, USE_INSTANCE_VARIABLE = 2 };

/// Any number but the two variable modes reads the constant.
constexpr bool ReadsConstant(GenericReferenceMode mode) {
    return mode != GenericReferenceMode::USE_VARIABLE && mode != GenericReferenceMode::USE_INSTANCE_VARIABLE;
}

/// The variable that a reference in one of the variable modes reads: the shared one, or `source`'s copy of it.
template <class V>
engine::Ref<V> VariableIn(GenericReferenceMode mode, const engine::Ref<V>& variable,
                          const engine::Ref<InstanceVariables>& source) {
    return mode == GenericReferenceMode::USE_INSTANCE_VARIABLE ? source->InstanceOf(variable) : variable;
}

/// A component's input whose origin the scene chooses: a constant, a shared variable, or an object's clone of one. It
/// is read only, and resolved anew on every read. A mode that lacks its link throws `AbsentObject`.
///
///     FloatReference seconds;  // In a scene: {"m_mode": 1, "m_variable": "@Delay"}
///     if (elapsed >= seconds.Value()) Go();
template <class K>
class GenericReference {
public:
    using ValueType = typename K::Type;
    using VariableType = GenericVariable<K>;

    static void Describe(engine::Type<GenericReference>& type) {
        type.Field("m_mode", &GenericReference::m_mode)
            .Field("m_constantValue", &GenericReference::m_constantValue)
            .Field("m_variable", &GenericReference::m_variable)
            .Field("m_source", &GenericReference::m_source);
    }

    GenericReference() = default;
    explicit GenericReference(ValueType value) : m_constantValue(std::move(value)) {}
    explicit GenericReference(VariableType& variable)
        : m_mode(GenericReferenceMode::USE_VARIABLE), m_variable(variable) {}
    GenericReference(VariableType& variable, InstanceVariables& source)
        : m_mode(GenericReferenceMode::USE_INSTANCE_VARIABLE), m_variable(variable), m_source(source) {}

    ValueType Value() const {
        return ReadsConstant(m_mode) ? m_constantValue : VariableIn(m_mode, m_variable, m_source)->Value();
    }
    operator ValueType() const { return Value(); }

    GenericReferenceMode m_mode = GenericReferenceMode::USE_CONSTANT;
    ValueType m_constantValue = ZeroOf<ValueType>();
    engine::Ref<VariableType> m_variable;
    engine::Ref<InstanceVariables> m_source;
};

/// The same for a list: a constant array, a shared array variable, or an object's clone of one.
template <class K>
class GenericArrayReference {
public:
    using ValueType = typename K::Type;
    using VariableType = GenericArrayVariable<K>;

    static void Describe(engine::Type<GenericArrayReference>& type) {
        type.Field("m_mode", &GenericArrayReference::m_mode)
            .Field("m_constantValue", &GenericArrayReference::m_constantValue)
            .Field("m_variable", &GenericArrayReference::m_variable)
            .Field("m_source", &GenericArrayReference::m_source);
    }

    GenericArrayReference() = default;
    /// Keeps the caller's array: later changes to it show.
    explicit GenericArrayReference(std::shared_ptr<std::vector<ValueType>> values)
        : m_constantValue(std::move(values)) {}
    explicit GenericArrayReference(VariableType& variable)
        : m_mode(GenericReferenceMode::USE_VARIABLE), m_variable(variable) {}
    GenericArrayReference(VariableType& variable, InstanceVariables& source)
        : m_mode(GenericReferenceMode::USE_INSTANCE_VARIABLE), m_variable(variable), m_source(source) {}

    int Length() const {
        if (ReadsConstant(m_mode)) return static_cast<int>(Constant().size());
        return VariableIn(m_mode, m_variable, m_source)->Length();
    }
    /// Out of range, `std::out_of_range`.
    ValueType Item(int index) const {
        if (ReadsConstant(m_mode)) return Constant().at(static_cast<std::size_t>(index));
        return VariableIn(m_mode, m_variable, m_source)->Item(index);
    }

    GenericReferenceMode m_mode = GenericReferenceMode::USE_CONSTANT;
    std::shared_ptr<std::vector<ValueType>> m_constantValue;  ///< Absent, not empty, until a scene or caller sets it.
    engine::Ref<VariableType> m_variable;
    engine::Ref<InstanceVariables> m_source;

private:
    const std::vector<ValueType>& Constant() const {
        if (!m_constantValue) throw engine::AbsentObject("an array reference has no constant array");
        return *m_constantValue;
    }
};

}  // namespace Variables

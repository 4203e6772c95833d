#pragma once

#include "frameworks/variables/values/InstanceVariables.h"

namespace Variables {

/// The slot through which a component reaches the variable that it drives or follows: the shared asset, or, with
/// `m_useInstanceVariable`, the clone that `m_source` holds of it. It is resolved anew at every use.
///
///     BoolField isOpen;  // In a scene: {"m_variable": "@DoorOpen"}
///     isOpen.Variable()->SetValue(true);
///
/// With instance use and no source, `Variable()` throws `AbsentObject`; otherwise it may be absent, and using it then
/// throws. `V` is a variable or an array variable.
template <class V>
class VariableField {
public:
    using VariableType = V;
    using ValueType = typename V::ValueType;

    static void Describe(engine::Type<VariableField>& type) {
        type.Field("m_source", &VariableField::m_source)
            .Field("m_useInstanceVariable", &VariableField::m_useInstanceVariable)
            .Field("m_variable", &VariableField::m_variable);
    }

    engine::Ref<V> Variable() const { return m_useInstanceVariable ? m_source->InstanceOf(m_variable) : m_variable; }

    engine::Ref<InstanceVariables> m_source;  ///< "The source for GenericVariable<T> instances"
    bool m_useInstanceVariable = false;       ///< "Should an instance variable be used?"
    engine::Ref<V> m_variable;                ///< "A reference to the GenericVariable to use"
};

template <class K>
using GenericField = VariableField<GenericVariable<K>>;
template <class K>
using GenericArrayField = VariableField<GenericArrayVariable<K>>;

}  // namespace Variables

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
/// throws.
template <class K>
class GenericField {
public:
    using ValueType = typename K::Type;
    using VariableType = GenericVariable<K>;

    static void Describe(engine::Type<GenericField>& type) {
        type.Field("m_source", &GenericField::m_source)
            .Field("m_useInstanceVariable", &GenericField::m_useInstanceVariable)
            .Field("m_variable", &GenericField::m_variable);
    }

    engine::Ref<VariableType> Variable() const {
        return m_useInstanceVariable ? m_source->GetInstance(m_variable) : m_variable;
    }

    engine::Ref<InstanceVariables> m_source;  ///< "The source for GenericVariable<T> instances"
    bool m_useInstanceVariable = false;       ///< "Should an instance variable be used?"
    engine::Ref<VariableType> m_variable;     ///< "A reference to the GenericVariable to use"
};

/// The same for an array variable.
template <class K>
class GenericArrayField {
public:
    using ValueType = typename K::Type;
    using VariableType = GenericArrayVariable<K>;

    static void Describe(engine::Type<GenericArrayField>& type) {
        type.Field("m_source", &GenericArrayField::m_source)
            .Field("m_useInstanceVariable", &GenericArrayField::m_useInstanceVariable)
            .Field("m_variable", &GenericArrayField::m_variable);
    }

    engine::Ref<VariableType> Variable() const {
        return m_useInstanceVariable ? m_source->GetArrayInstance(m_variable) : m_variable;
    }

    engine::Ref<InstanceVariables> m_source;  ///< "The source for GenericVariable<T> instances"
    bool m_useInstanceVariable = false;       ///< "Should an instance variable be used?"
    engine::Ref<VariableType> m_variable;     ///< "A reference to the GenericVariable to use"
};

}  // namespace Variables

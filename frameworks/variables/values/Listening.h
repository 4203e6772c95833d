#pragma once

#include <utility>

namespace Variables {

/// Adds a method of `owner` to the change event of the variable that `field` names now. Components do it as they are
/// enabled, and `StopListening` takes it away as they are disabled: from the variable named then, matched by owner
/// and method. A field that names no variable is left alone.
template <class Field, class Owner, class Method>
void Listen(const Field& field, Owner& owner, Method method) {
    if (const auto variable = field.Variable()) variable->OnValueChanged().Add(&owner, method);
}

template <class Field, class Owner, class Method>
void StopListening(const Field& field, Owner& owner, Method method) {
    // An object's copy of a variable that has gone, unloaded with its bundle before the object, hears nobody.
    if (field.m_useInstanceVariable && (!field.m_variable || !field.m_source)) return;
    if (const auto variable = field.Variable()) variable->OnValueChanged().Remove(&owner, method);
}

/// Writes a value into the variable that `field` names, if it names one.
template <class Field, class Value>
void Write(const Field& field, Value&& value) {
    if (const auto variable = field.Variable()) variable->SetValue(std::forward<Value>(value));
}

}  // namespace Variables

#pragma once

#include "platform/scene/Asset.h"

namespace Variables {

/// A smaller variable that stands beside the kit, outside both copies' namespaces: a bare value in an asset, with no
/// initial value, no note and no event.
template <class T>
class BaseVariable : public engine::DataAsset {
public:
    static void Describe(engine::Type<BaseVariable>& type) { type.Field("_value", &BaseVariable::_value); }

    const T& value() const { return _value; }
    void SetValue(T p_value) { _value = std::move(p_value); }
    void SetValue(const BaseVariable& p_value) { _value = p_value.value(); }

protected:
    BaseVariable() = default;

    T _value{};
};

/// Content names it "BoolVariable", with no namespace: another class than the kit's `BoolVariable`.
class PlainBoolVariable final : public BaseVariable<bool> {};

}  // namespace Variables

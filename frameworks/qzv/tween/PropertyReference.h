#pragma once

#include <optional>

#include "frameworks/qzv/tween/Ease.h"
#include "platform/core/TypeInfo.h"

namespace QZV {

/// One described float property of one object, on its way to a destination. Once the object is gone it does nothing.
class PropertyReference {
public:
    /// None if the object has no such property. Throws `std::invalid_argument` if it is not a float.
    static std::optional<PropertyReference> Bind(engine::Object& target, std::string_view name, float dest = 0);

    engine::Ref<engine::Object> target() const { return property.object(); }

    /// Takes the property's present value as the start.
    void SetOrigin() { origin = static_cast<float>(property.Get().number()); }
    void Update(EaseDelegate ease, float progress, float duration) const;
    void ApplyOffset(float offset) const { property.Set(origin + offset); }
    void ApplyDest() const { property.Set(dest); }

private:
    PropertyReference(engine::Property property, float dest) : property(property), dest(dest) {}

    engine::Property property;
    float origin = 0;
    float dest;
};

}  // namespace QZV

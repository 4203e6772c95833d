/*
 * Ties a named property to a destination and writes eased values between the two. An unknown name
 * gives no reference, while one of the wrong kind throws.
 */
#include "frameworks/qzv/tween/PropertyReference.h"

#include <stdexcept>

namespace QZV {

std::optional<PropertyReference> PropertyReference::Bind(engine::Object& target, std::string_view name, float dest) {
    const engine::Property property = engine::Property::Find(target, name);
    if (!property) return std::nullopt;
    if (property.kind() != engine::Value::Kind::Real) {
        throw std::invalid_argument(std::string(name) + " of " + target.Path() + " is not a float");
    }
    return PropertyReference(property, dest);
}

void PropertyReference::Update(EaseDelegate ease, float progress, float duration) const {
    // The easing takes the distance, not the end: from 2 to 5 it is handed 3.
    property.Set(ease(progress, origin, dest - origin, duration));
}

}  // namespace QZV

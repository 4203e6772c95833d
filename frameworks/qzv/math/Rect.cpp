/*
 * Overlap and containment tests for boxes, worked out from the corner and size. `Intersection`
 * relies on `Intersects` to turn away boxes that are apart, so that its width and height come out
 * positive.
 */
#include "frameworks/qzv/math/Rect.h"

#include "platform/core/Strings.h"

namespace QZV {

bool Rect::Intersects(const Rect& other) const {
    const bool areFlat = depth == 0 && other.depth == 0;
    // A flat box against a deep one must lie strictly between its front and back.
    return x < other.right() && other.x < right() && y < other.bottom() && other.y < bottom() &&
           (areFlat || (z < other.back() && other.z < back()));
}

Rect Rect::Intersection(const Rect& other) const {
    if (!Intersects(other)) return {};
    const engine::Vec3 low = engine::Max({x, y, z}, engine::Vec3{other.x, other.y, other.z});
    const engine::Vec3 high =
        engine::Min({right(), bottom(), back()}, engine::Vec3{other.right(), other.bottom(), other.back()});
    // Two flat boxes may pass at different z, which would make the depth negative: z 2 and 5 give
    // 2 - 5 = -3, cut to 0.
    return {low.x, low.y, low.z, high.x - low.x, high.y - low.y, std::max(high.z - low.z, 0.f)};
}

bool Rect::Contains(float atX, float atY, float atZ) const {
    return x <= atX && atX <= right() && y <= atY && atY <= bottom() && z <= atZ && atZ <= back();
}

std::string Rect::ToString() const {
    using engine::Strings::Of;
    return "[Rect] { x: " + Of(x) + " y: " + Of(y) + " z: " + Of(z) + " w: " + Of(width) + " h: " + Of(height) +
           " d: " + Of(depth) + " }";
}

}  // namespace QZV

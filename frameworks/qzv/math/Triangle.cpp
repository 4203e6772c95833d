/*
 * Keeps a triangle as two sides that share their first corner, so turning both sides by the same
 * angle turns the whole shape about it.
 */
#include "frameworks/qzv/math/Triangle.h"

#include "frameworks/qzv/math/MathHelper.h"
#include "platform/core/Strings.h"

namespace QZV {

bool Triangle::Contains(engine::Vec3 position) const {
    const auto isRightOf = [&](const Point& from, const Point& to) {
        // The sign of a cross product; a point exactly on the edge gives 0 and so counts as not
        // right of it.
        return (position.x - to.x) * (from.y - to.y) - (from.x - to.x) * (position.y - to.y) < 0;
    };
    const Point &a = side1.p0(), &b = side1.p1(), &c = side2.p1();
    return isRightOf(b, c) == isRightOf(a, b) && isRightOf(b, c) == isRightOf(c, a);
}

void Triangle::Rotate(float degrees) {
    side1.Rotate(degrees);
    side2.Rotate(degrees);
    // Turning by 20 from 170 gives 190, kept as -170.
    angle = MathHelper::NormalizeAngle(angle + degrees);
}

std::string Triangle::ToString() const {
    const auto corner = [](const std::string& name, const Point& point) {
        return "{ " + name + " x: " + engine::Strings::Of(point.x) + " y: " + engine::Strings::Of(point.y) + " } ";
    };
    return "[Triangle] " + corner("p0", side1.p0()) + corner("p1", side1.p1()) + corner("p2", side2.p1());
}

}  // namespace QZV

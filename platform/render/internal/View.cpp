/*
 * Maps a target's pixels to clip space, and tests boxes and matrices for culling and facing.
 */
#include "platform/render/internal/View.h"

#include "platform/render/Texture.h"

namespace engine {

View View::Flat(RenderTarget& target) {
    const Vec2 size = target.size();
    // On a target 200 wide, x = 0 goes to -1 and x = 200 to 1; z is dropped.
    return {target, Rect::MinMax({}, size), {{{2 / size.x, 0, 0, 0}, {0, 2 / size.y, 0, 0}, {}, {-1, -1, 0, 1}}}};
}

bool ReachesClipSpace(const Bounds& box, const Mat4& toClip) {
    // One bit for each side, kept only while all corners so far lie beyond it. A box outside near
    // a corner of the view may still pass, as no single side excludes it.
    unsigned beyondAll = ~0u;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 at = box.min() + box.size * Vec3{float(corner & 1), float(corner >> 1 & 1), float(corner >> 2)};
        const auto [x, y, z, w] = toClip * Vec4{at.x, at.y, at.z, 1};
        beyondAll &= (x < -w) | (x > w) << 1 | (y < -w) << 2 | (y > w) << 3 | (z < -w) << 4 | (z > w) << 5;
    }
    return beyondAll == 0;
}

bool Mirrors(const Mat4& m) { return Dot(Cross(m.columns[0].xyz(), m.columns[1].xyz()), m.columns[2].xyz()) < 0; }

}  // namespace engine

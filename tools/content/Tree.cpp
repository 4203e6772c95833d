#include "tools/content/Tree.h"

#include "tools/content/Palette.h"
#include "tools/content/Sketch.h"

namespace content {

Picture TreePicture(int pixels) {
    const Sketch at = Sketch::For(pixels);
    constexpr engine::Color kDark = engine::Color::Hex(0x3F8F46), kLeaf = engine::Color::Hex(0x5CB860),
                            kLight = engine::Color::Hex(0x8ED47A);
    Picture tree(pixels, pixels);
    tree.Polygon({at(-34, -240), at(34, -240), at(24, -40), at(60, 20), at(-60, 20), at(-24, -40)}, kBrown);
    // The crown: six discs of the dark green, the leaf green inside each, a little lower so the dark shows as its
    // shade below, and two light patches where the sun falls on its top.
    constexpr struct {
        float x, y, radius;
    } kLeaves[] = {{-120, 20, 96}, {120, 20, 96}, {0, 0, 104}, {-86, 120, 108}, {86, 120, 108}, {0, 158, 90}};
    for (const auto& leaves : kLeaves) tree.Disc(at(leaves.x, leaves.y), at(leaves.radius), kDark);
    for (const auto& leaves : kLeaves) tree.Disc(at(leaves.x, leaves.y + 8), at(leaves.radius - 16), kLeaf);
    return tree.Disc(at(-70, 156), at(38), kLight).Disc(at(28, 196), at(28), kLight);
}

}  // namespace content

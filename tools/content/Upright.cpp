#include "tools/content/Upright.h"

#include <iterator>

#include "tools/content/Palette.h"
#include "tools/content/Picture.h"
#include "tools/content/Widgets.h"

namespace content {

using engine::Vec2;

namespace {

/// The pictures have no sky of their own, so that the screen's backdrop shows through. The hills' tops and trees lie
/// along the top of theirs, on a meadow that runs on far below them: held upright the picture hangs in its own shape
/// from the band's top, as wide as the screen, and however tall the band the meadow reaches the foot.
constexpr Vec2 kHillsPixels{1280, 1792}, kCloudsPixels{1280, 800};
constexpr float kHillsHeight = 640;         ///< The hills themselves, with their trees, at the top of their picture.
constexpr float kTreesOverTheMiddle = 124;  ///< Of the hills' own part.
constexpr int kWidthControlsHeight = 1, kHeightControlsWidth = 2;
/// The sun at the clouds' upper right: its middle across and its foot and top up the clouds' picture. It is a picture
/// of its own, kept round, while the clouds stretch to their band's shape.
constexpr float kSunAcross = 0.92f, kSunFoot = 0.8f, kSunTop = 0.95f;

Picture HillsPicture() {
    Picture hills(static_cast<int>(kHillsPixels.x), static_cast<int>(kHillsPixels.y));
    // The middle of the hills' own part, from which they are drawn.
    const Vec2 middle{0, (kHillsPixels.y - kHillsHeight) / 2};
    const float meadowTop = middle.y - 180, foot = -kHillsPixels.y / 2;
    hills.Ellipse(middle + Vec2{-420, -60}, {900, 620}, engine::Color::Hex(0x7CC36A))
        .Ellipse(middle + Vec2{380, -20}, {1100, 620}, engine::Color::Hex(0x5FAF57))
        .Box({0, (meadowTop + foot) / 2}, {kHillsPixels.x, meadowTop - foot}, kGreen);
    // Flowers down the meadow, in staggered rows, so that a tall band of it is not bare; the trees stand on the first.
    constexpr float kRowsApart = 230, kAcross = 320, kFlowerSize = 90;
    constexpr const char* kFlowers[] = {"🌼", "🌷", "🌸"};
    int flower = 0;
    for (float y = meadowTop - kRowsApart / 2, shift = kAcross / 2; y > foot; y -= kRowsApart, shift = -shift) {
        for (float x = -kAcross * 1.5f; x < kHillsPixels.x / 2; x += kAcross) {
            hills.Emoji(kFlowers[flower++ % std::size(kFlowers)], {x + shift / 2, y}, kFlowerSize);
        }
    }
    // The trees stand on the hills' faces, high in the picture: a screen as wide as a tablet held upright hangs the
    // picture taller from the band's top, and trees down on the meadow fell below its foot there.
    for (const float x : {-520.f, -180.f, 300.f, 560.f}) hills.Emoji("🌳", middle + Vec2{x, kTreesOverTheMiddle}, 150);
    return hills;
}

Picture CloudsPicture() {
    Picture clouds(static_cast<int>(kCloudsPixels.x), static_cast<int>(kCloudsPixels.y));
    struct Cloud {
        engine::Vec2 centre;
        float size;
    };
    // Spread down the picture as well as across it, so that no band of sky between them runs bare from side to side.
    constexpr Cloud kClouds[] = {
        {{-430, 230}, 1.0f}, {{350, 140}, 1.2f}, {{-150, 10}, 0.9f}, {{460, -120}, 1.0f}, {{-420, -230}, 1.1f}};
    for (const Cloud& cloud : kClouds) {
        const engine::Vec2 at = cloud.centre;
        const float size = cloud.size;
        clouds.Ellipse(at, engine::Vec2{300, 110} * size, kWhite)
            .Disc(at + engine::Vec2{-50, 40} * size, 70 * size, kWhite)
            .Disc(at + engine::Vec2{50, 55} * size, 85 * size, kWhite);
    }
    return clouds;
}

}  // namespace

Node GrownUpright(Node node, engine::Vec2 anchor, engine::Vec2 sideways, engine::Vec2 upright, float growth,
                  std::optional<engine::Vec2> uprightAnchor) {
    Node holder = Node(node.name() + "Holder")
                      .Size(0, 0)
                      .Anchor(anchor.x, anchor.y)
                      .At(sideways)
                      .With("UprightLayout",
                            {{"anchor", uprightAnchor.value_or(anchor)}, {"position", upright}, {"scale", growth}});
    holder.Add(std::move(node));
    return holder;
}

void AddUprightSceneryPictures(Bundle& bundle) {
    bundle.Add("scenery-hills", HillsPicture())
        .Add("scenery-clouds", CloudsPicture())
        .Add("scenery-sun", Disc(128, kYellow));
}

void AddUprightScenery(Node& canvas, UprightScenery scenery) {
    // Sideways a band keeps its picture's shape, wider than the widest phone, and only its edge nearest the middle
    // shows, `reach` units of it (`tabletReach` on a sideways tablet): the hills' tops, the clouds' lowest.
    constexpr float kSidewaysGrowth = 1.4f;
    const auto sideways = [&](const char* name, const char* picture, Vec2 pixels, float edge, float reach,
                              float tabletReach) -> Node& {
        const Vec2 size = reach > 0 ? pixels * kSidewaysGrowth : Vec2{};
        const float towardsTheMiddle = edge > 0 ? -1.f : 1.f;
        Node& band = canvas.Add(ui::Untouchable(ui::Image(name, picture, 0, 0)))
                         .Set("RectTransform", {{"anchorMin", Vec2{0.5f, edge}}, {"anchorMax", Vec2{0.5f, edge}}})
                         .Pivot(0.5f, 1 - edge)
                         .Size(size.x, size.y)
                         .At(0, towardsTheMiddle * reach);
        if (reach > 0 && tabletReach > 0) {
            band.Set("UprightLayout", {{"narrowerThan", kSidewaysTabletShape},
                                       {"narrowAnchor", Vec2{0.5f, edge}},
                                       {"narrowPosition", Vec2{0, towardsTheMiddle * tabletReach}}});
        }
        return band;
    };
    // Upright the hills hang from `hillsTop` across the width in their own shape, so that their trees stand as they
    // were painted, and the clouds fill the screen from `cloudsFrom` to `cloudsTo`.
    sideways("Hills", "scenery-hills", kHillsPixels, 0, scenery.sidewaysHills, scenery.tabletHills)
        .With("AspectRatioFitter",
              {{"aspectMode", kWidthControlsHeight}, {"aspectRatio", kHillsPixels.x / kHillsPixels.y}})
        .Set("UprightLayout", {{"anchor", Vec2{0, scenery.hillsTop}},
                               {"position", Vec2{}},
                               {"scale", 1},
                               {"anchorMax", Vec2{1, scenery.hillsTop}}});
    Node& clouds = sideways("Clouds", "scenery-clouds", kCloudsPixels, 1, scenery.sidewaysClouds, scenery.tabletClouds)
                       .Set("UprightLayout", {{"anchor", Vec2{0, scenery.cloudsFrom}},
                                              {"position", Vec2{}},
                                              {"scale", 1},
                                              {"anchorMax", Vec2{1, scenery.cloudsTo}}});
    clouds.Add(ui::Untouchable(ui::Image("Sun", "scenery-sun", 0, 0)))
        .Set("RectTransform", {{"anchorMin", Vec2{kSunAcross, kSunFoot}}, {"anchorMax", Vec2{kSunAcross, kSunTop}}})
        .With("AspectRatioFitter", {{"aspectMode", kHeightControlsWidth}, {"aspectRatio", 1}});
}

}  // namespace content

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
/// The clouds' sky is `kCloudsPixels` as the hills' picture is, and each cloud is a picture of its own in it, spread
/// down it as well as across, so that no band of sky between them runs bare from side to side. Each spans the same
/// share of its band's height however the band is stretched, and keeps its own shape, as the sun does: one picture of
/// the whole sky, stretched to an upright phone's band, drew its clouds tall and thin.
constexpr Vec2 kCloudSize{300, 195};  ///< Of a cloud of size 1, in the sky's pixels.
constexpr Vec2 kCloudPixels{600, 390};
struct CloudPlace {
    Vec2 middle;  ///< From the sky's middle.
    float size;
};
constexpr CloudPlace kClouds[] = {
    {{-430, 272}, 1.0f}, {{350, 191}, 1.2f}, {{-150, 48}, 0.9f}, {{460, -78}, 1.0f}, {{-420, -183}, 1.1f}};
/// The sun at the clouds' upper right: its right side across and its foot and top up the clouds' sky, kept round.
/// Its right side stands where it does in the sky's own shape, so that a taller sky, an upright phone's, grows the sun
/// leftwards and not past the screen's edge.
constexpr float kSunFoot = 0.8f, kSunTop = 0.95f;
constexpr float kSunRight = 0.92f + (kSunTop - kSunFoot) / 2 * kCloudsPixels.y / kCloudsPixels.x;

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

/// One cloud, a long puff with two domes on it, filling its picture, and drawn at twice the size of one of size 1.
Picture CloudPicture() {
    Picture cloud(static_cast<int>(kCloudPixels.x), static_cast<int>(kCloudPixels.y));
    const float foot = -kCloudPixels.y / 2, scale = kCloudPixels.x / kCloudSize.x;
    constexpr float kPuffHigh = 110, kLeftDome = 70, kRightDome = 85;  // at size 1
    cloud.Ellipse({0, foot + scale * kPuffHigh / 2}, Vec2{kCloudSize.x, kPuffHigh} * scale, kWhite)
        .Disc({-50 * scale, foot + scale * (kPuffHigh / 2 + 40)}, kLeftDome * scale, kWhite)
        .Disc({50 * scale, foot + scale * (kPuffHigh / 2 + 55)}, kRightDome * scale, kWhite);
    return cloud;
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
        .Add("scenery-cloud", CloudPicture())
        .Add("scenery-sun", Disc(128, kYellow));
}

void AddUprightScenery(Node& canvas, UprightScenery scenery) {
    // Sideways a band keeps its picture's shape, wider than the widest phone, and only its edge nearest the middle
    // shows, `reach` units of it (`tabletReach` on a sideways tablet): the hills' tops, the clouds' lowest.
    constexpr float kSidewaysGrowth = 1.4f;
    const auto sideways = [&](Node band, Vec2 pixels, float edge, float reach, float tabletReach) -> Node& {
        const Vec2 size = reach > 0 ? pixels * kSidewaysGrowth : Vec2{};
        const float towardsTheMiddle = edge > 0 ? -1.f : 1.f;
        Node& placed = canvas.Add(std::move(band))
                           .Set("RectTransform", {{"anchorMin", Vec2{0.5f, edge}}, {"anchorMax", Vec2{0.5f, edge}}})
                           .Pivot(0.5f, 1 - edge)
                           .Size(size.x, size.y)
                           .At(0, towardsTheMiddle * reach);
        if (reach > 0 && tabletReach > 0) {
            placed.Set("UprightLayout", {{"narrowerThan", kSidewaysTabletShape},
                                         {"narrowAnchor", Vec2{0.5f, edge}},
                                         {"narrowPosition", Vec2{0, towardsTheMiddle * tabletReach}}});
        }
        return placed;
    };
    // Upright the hills hang from `hillsTop` across the width in their own shape, so that their trees stand as they
    // were painted, and the clouds fill the screen from `cloudsFrom` to `cloudsTo`.
    sideways(ui::Untouchable(ui::Image("Hills", "scenery-hills", 0, 0)), kHillsPixels, 0, scenery.sidewaysHills,
             scenery.tabletHills)
        .With("AspectRatioFitter",
              {{"aspectMode", kWidthControlsHeight}, {"aspectRatio", kHillsPixels.x / kHillsPixels.y}})
        .Set("UprightLayout", {{"anchor", Vec2{0, scenery.hillsTop}},
                               {"position", Vec2{}},
                               {"scale", 1},
                               {"anchorMax", Vec2{1, scenery.hillsTop}}});
    Node& clouds = sideways(Node("Clouds"), kCloudsPixels, 1, scenery.sidewaysClouds, scenery.tabletClouds)
                       .Set("UprightLayout", {{"anchor", Vec2{0, scenery.cloudsFrom}},
                                              {"position", Vec2{}},
                                              {"scale", 1},
                                              {"anchorMax", Vec2{1, scenery.cloudsTo}}});
    for (const CloudPlace& cloud : kClouds) {
        const Vec2 half = kCloudSize * cloud.size / 2;
        const auto up = [](float y) { return 0.5f + y / kCloudsPixels.y; };
        const float across = 0.5f + cloud.middle.x / kCloudsPixels.x;
        clouds.Add(ui::Untouchable(ui::Image("Cloud", "scenery-cloud", 0, 0)))
            .Set("RectTransform", {{"anchorMin", Vec2{across, up(cloud.middle.y - half.y)}},
                                   {"anchorMax", Vec2{across, up(cloud.middle.y + half.y)}}})
            .With("AspectRatioFitter",
                  {{"aspectMode", kHeightControlsWidth}, {"aspectRatio", kCloudSize.x / kCloudSize.y}});
    }
    clouds.Add(ui::Untouchable(ui::Image("Sun", "scenery-sun", 0, 0)))
        .Set("RectTransform", {{"anchorMin", Vec2{kSunRight, kSunFoot}}, {"anchorMax", Vec2{kSunRight, kSunTop}}})
        .Pivot(1, 0.5f)
        .With("AspectRatioFitter", {{"aspectMode", kHeightControlsWidth}, {"aspectRatio", 1}});
}

}  // namespace content

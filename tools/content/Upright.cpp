#include "tools/content/Upright.h"

#include <algorithm>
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
/// Sideways the clouds stand in two rows, one hung from the strip's top and one standing under it, each cloud at a
/// share of the width of its own, so that none stands over another: at the shares they have upright, two stood one
/// over the other, overlapping, and the strip is too shallow for both.
struct CloudPlace {
    Vec2 middle;  ///< From the sky's middle.
    float size;
    bool high;             ///< In the upper row sideways, or the lower.
    float sidewaysAcross;  ///< Its share across the width sideways.
};
constexpr CloudPlace kClouds[] = {{{-430, 272}, 1.0f, true, 0.09f},
                                  {{350, 191}, 1.2f, true, 0.85f},
                                  {{-150, -20}, 0.9f, true, 0.43f},
                                  {{460, -78}, 1.0f, false, 0.9f},
                                  {{-420, -220}, 1.1f, false, 0.15f}};
/// The tallest pair of clouds, one over the other, fills the strip's height at most, below a share of it kept clear
/// over the upper row: hung from the screen's very top, their domes met its edge.
constexpr float kTallestPair = 1.2f + 1.1f, kSkyOverTheClouds = 0.1f;
/// The lower row stands on the strip's foot where the strip is shallow. A deeper one has room to spare under the
/// tallest pair, and there the row stands higher, up to this share of the strip's height above its foot: on the
/// foot, a deep strip's clouds reached down behind what stands low beside them, as the names of a row of tiles, and
/// left a tall band of bare sky between the rows.
constexpr float kSkyUnderTheClouds = 0.14f;
/// Sideways a cloud of size 1 stands this tall, in units, or less where the strip of sky is shallow: the largest fills
/// at most `kSidewaysCloudsShare` of the strip's height. A deep strip grows them to `kDeepStripCloud` of its height, so
/// that the sky at its sides does not run bare between them. Below `kSidewaysLeastCloud` the strip shows no clouds.
constexpr float kSidewaysCloud = 150, kDeepStripCloud = 0.3f, kSidewaysCloudsShare = 0.8f, kSidewaysLeastCloud = 60;
constexpr float kLargestCloud = 1.2f;
constexpr float kSunOverACloud = 0.8f;  ///< The sun's side sideways, of a cloud of size 1's height.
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

/// The height of a cloud of size 1 in a sideways strip of sky `reach` units deep; 0 where it has none.
float SidewaysCloudHeight(float reach) {
    const float height =
        std::min({std::max(kSidewaysCloud, reach * kDeepStripCloud), reach * kSidewaysCloudsShare / kLargestCloud,
                  reach * (1 - kSkyOverTheClouds) / kTallestPair});
    return height < kSidewaysLeastCloud ? 0 : height;
}

/// How far down a sideways strip of sky `reach` units deep its lower row of clouds stands on.
float LowerRowFoot(float reach) {
    const float spare = reach * (1 - kSkyOverTheClouds) - kTallestPair * SidewaysCloudHeight(reach);
    return reach - std::clamp(spare, 0.f, kSkyUnderTheClouds * reach);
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
    // Sideways the hills keep their picture's shape, wider than the widest phone, and only its top edge shows,
    // `sidewaysHills` units of it (`tabletHills` on a sideways tablet).
    constexpr float kSidewaysGrowth = 1.4f;
    Node& hills = canvas.Add(ui::Untouchable(ui::Image("Hills", "scenery-hills", 0, 0)))
                      .Set("RectTransform", {{"anchorMin", Vec2{0.5f, 0}}, {"anchorMax", Vec2{0.5f, 0}}})
                      .Pivot(0.5f, 1);
    if (scenery.sidewaysHills > 0) {
        const Vec2 size = kHillsPixels * kSidewaysGrowth;
        hills.Size(size.x, size.y).At(0, scenery.sidewaysHills);
        if (scenery.tabletHills > 0) {
            hills.Set("UprightLayout", {{"narrowerThan", kSidewaysTabletShape},
                                        {"narrowAnchor", Vec2{0.5f, 0}},
                                        {"narrowPosition", Vec2{0, scenery.tabletHills}}});
        }
    } else {
        hills.Size(0, 0);
    }
    // Upright the hills hang from `hillsTop` across the width in their own shape, so that their trees stand as they
    // were painted, and the clouds fill the screen from `cloudsFrom` to `cloudsTo`.
    hills
        .With("AspectRatioFitter",
              {{"aspectMode", kWidthControlsHeight}, {"aspectRatio", kHillsPixels.x / kHillsPixels.y}})
        .Set("UprightLayout", {{"anchor", Vec2{0, scenery.hillsTop}},
                               {"position", Vec2{}},
                               {"scale", 1},
                               {"anchorMax", Vec2{1, scenery.hillsTop}}});
    // Sideways the clouds stand in a strip across the top of the screen, `sidewaysClouds` units deep
    // (`tabletClouds` on a sideways tablet), each whole within it, where the sky's own shape, wider than a phone and
    // showing only its foot, cut the clouds along it by the screen's edges. Each cloud's pivot stands at its share of
    // the width, so that however wide the screen and the cloud it keeps within the screen's sides, upright too, where
    // it spans its share of the band's height.
    Node& clouds = canvas.Add(Node("Clouds"))
                       .Set("RectTransform", {{"anchorMin", Vec2{}}, {"anchorMax", Vec2::One}})
                       .Size(0, 0)
                       .Set("UprightLayout", {{"anchor", Vec2{0, scenery.cloudsFrom}},
                                              {"position", Vec2{}},
                                              {"scale", 1},
                                              {"anchorMax", Vec2{1, scenery.cloudsTo}}});
    const float sidewaysHeight = SidewaysCloudHeight(scenery.sidewaysClouds);
    const float tabletHeight = SidewaysCloudHeight(scenery.tabletClouds);
    const float ratio = kCloudSize.x / kCloudSize.y;
    for (const CloudPlace& cloud : kClouds) {
        const Vec2 half = kCloudSize * cloud.size / 2;
        const auto upright = [](float y) { return 0.5f + y / kCloudsPixels.y; };
        const float across = 0.5f + cloud.middle.x / kCloudsPixels.x;
        // Hung by its top from under the sky kept clear over the strip, or standing by its foot on the lower row's:
        // whole within the strip.
        const auto inStrip = [&](float reach) {
            return Vec2{0, -(cloud.high ? kSkyOverTheClouds * reach : LowerRowFoot(reach))};
        };
        const float height = sidewaysHeight * cloud.size;
        const Vec2 sideways{cloud.sidewaysAcross, 1};
        Node& drawn = clouds.Add(ui::Untouchable(ui::Image("Cloud", "scenery-cloud", 0, 0)))
                          .Set("RectTransform", {{"anchorMin", sideways}, {"anchorMax", sideways}})
                          .Pivot(across, cloud.high ? 1.f : 0.f)
                          .Size(height * ratio, height)
                          .At(inStrip(scenery.sidewaysClouds))
                          .With("AspectRatioFitter", {{"aspectMode", kHeightControlsWidth}, {"aspectRatio", ratio}});
        drawn.With("UprightLayout", {{"anchor", Vec2{across, upright(cloud.middle.y - half.y)}},
                                     {"anchorMax", Vec2{across, upright(cloud.middle.y + half.y)}},
                                     {"position", Vec2{}}});
        if (scenery.tabletClouds > 0) {
            const float tablet = tabletHeight * cloud.size;
            drawn.Set("UprightLayout", {{"narrowerThan", kSidewaysTabletShape},
                                        {"narrowAnchor", sideways},
                                        {"narrowPosition", inStrip(scenery.tabletClouds)},
                                        {"narrowSize", Vec2{tablet * ratio, tablet}}});
        }
    }
    // The sun stands at the clouds' upper right, sideways whole in the strip's corner, three quarters up it.
    const auto sunSide = [&](float reach, float cloud) { return std::min(kSunOverACloud * cloud, reach / 2); };
    const auto sunInStrip = [](float reach) { return Vec2{0, -reach / 4}; };
    const float sun = sidewaysHeight > 0 ? sunSide(scenery.sidewaysClouds, sidewaysHeight) : 0;
    Node& drawnSun = clouds.Add(ui::Untouchable(ui::Image("Sun", "scenery-sun", 0, 0)))
                         .Set("RectTransform", {{"anchorMin", Vec2{kSunRight, 1}}, {"anchorMax", Vec2{kSunRight, 1}}})
                         .Pivot(1, 0.5f)
                         .Size(sun, sun)
                         .At(sunInStrip(scenery.sidewaysClouds))
                         .With("AspectRatioFitter", {{"aspectMode", kHeightControlsWidth}, {"aspectRatio", 1}})
                         .With("UprightLayout", {{"anchor", Vec2{kSunRight, kSunFoot}},
                                                 {"anchorMax", Vec2{kSunRight, kSunTop}},
                                                 {"position", Vec2{}}});
    if (scenery.tabletClouds > 0) {
        const float tablet = tabletHeight > 0 ? sunSide(scenery.tabletClouds, tabletHeight) : 0;
        drawnSun.Set("UprightLayout", {{"narrowerThan", kSidewaysTabletShape},
                                       {"narrowAnchor", Vec2{kSunRight, 1}},
                                       {"narrowPosition", sunInStrip(scenery.tabletClouds)},
                                       {"narrowSize", Vec2{tablet, tablet}}});
    }
}

}  // namespace content

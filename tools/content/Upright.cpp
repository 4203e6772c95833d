#include "tools/content/Upright.h"

#include "tools/content/Palette.h"
#include "tools/content/Picture.h"
#include "tools/content/Widgets.h"

namespace content {

using engine::Vec2;

namespace {

/// The pictures have no sky of their own, so that the screen's backdrop shows through.
constexpr engine::Vec2 kHillsPixels{1280, 640}, kCloudsPixels{1280, 800};

Picture HillsPicture() {
    Picture hills(static_cast<int>(kHillsPixels.x), static_cast<int>(kHillsPixels.y));
    hills.Ellipse({-420, -60}, {900, 620}, engine::Color::Hex(0x7CC36A))
        .Ellipse({380, -20}, {1100, 620}, engine::Color::Hex(0x5FAF57))
        .Box({0, -250}, {1280, 140}, kGreen);
    for (const float x : {-520.f, -180.f, 300.f, 560.f}) hills.Emoji("🌳", {x, -120}, 150);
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
    return clouds.Disc({540, 300}, 60, kYellow);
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
    bundle.Add("scenery-hills", HillsPicture()).Add("scenery-clouds", CloudsPicture());
}

void AddUprightScenery(Node& canvas, UprightScenery scenery) {
    struct Band {
        const char* name;
        const char* picture;
        engine::Vec2 from, to;  ///< Of the screen, upright.
        engine::Vec2 pixels;
        float edge;   ///< Sideways, the screen's edge that it stands at: 0 the foot, 1 the top.
        float reach;  ///< Sideways, how far in from that edge it shows, in units; 0 for not at all.
    };
    const Band bands[] = {
        {"Hills", "scenery-hills", {0, 0}, {1, scenery.hillsTop}, kHillsPixels, 0, scenery.sidewaysHills},
        {"Clouds", "scenery-clouds", {0, scenery.cloudsFrom}, {1, 1}, kCloudsPixels, 1, scenery.sidewaysClouds}};
    // Sideways a band keeps its picture's shape, wider than the widest phone, and only its edge nearest the middle
    // shows: the hills' tops, the clouds' lowest.
    constexpr float kSidewaysGrowth = 1.4f;
    for (const Band& band : bands) {
        const engine::Vec2 size = band.reach > 0 ? band.pixels * kSidewaysGrowth : engine::Vec2{};
        const float towardsTheMiddle = band.edge > 0 ? -1.f : 1.f;
        Node& node =
            canvas.Add(ui::Untouchable(ui::Image(band.name, band.picture, 0, 0)))
                .Set("RectTransform", {{"anchorMin", Vec2{0.5f, band.edge}}, {"anchorMax", Vec2{0.5f, band.edge}}})
                .Size(size.x, size.y)
                .At(0, towardsTheMiddle * (band.reach - size.y / 2));
        node.With("UprightLayout",
                  {{"anchor", band.from}, {"position", engine::Vec2{}}, {"scale", 1}, {"anchorMax", band.to}});
    }
}

}  // namespace content

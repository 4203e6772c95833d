#include <fmt/format.h>

#include "games/colouring/sample/Pages.h"
#include "games/colouring/sample/Screens.h"
#include "tools/content/Scenery.h"
#include "tools/content/Widgets.h"

namespace content::colouring {

namespace {

/// Where a magic thing's sparkle stands from its middle: at the glow's upper right, beside the picture that a tap
/// brings (200 across), so that the sparkle in the region's colour never covers its face.
constexpr engine::Vec2 kSparkleBeside{150, 90};

/// A hidden object of the magic page: it shows with a glow once its regions are coloured, and a tap wiggles it.
Node MagicThing(std::string name, engine::Vec2 place, std::string_view sprite) {
    Node thing = Node(std::move(name)).At(place).Inactive();
    thing.Add(WorldSprite("Highlight", "glow", 20).Inactive());
    thing.Add(WorldSprite("Anim", sprite, 21).Inactive());
    thing.Add(WorldSprite("Tint", "sparkle", 22).At(kSparkleBeside));
    thing.With("CircleCollider2D", {{"radius", 120}});
    thing.With(Our("MagicElement"), {{"anim", "Anim"},
                                     {"highlight", "Highlight"},
                                     {"colorRenderer", "Tint:SpriteRenderer"},
                                     {"sfx", "Pop,MagicWand"}});
    return thing;
}

void AddWandPage(Game& game) {
    Bundle& bundle = game.AddBundle(std::string("qrtnx_") + kWandPage);
    AddGardenPage(bundle, kWandPage);
    bundle.Add("glow", Disc(240, {1, 1, 0.6f, 0.6f}), {{"pixelsPerUnit", 1}});
    bundle.Add("butterfly", Emoji("🦋", 200), {{"pixelsPerUnit", 1}});
    bundle.Add("puppy", Emoji("🐶", 200), {{"pixelsPerUnit", 1}});
    bundle.Add("sparkle", Emoji("✨", 96), {{"pixelsPerUnit", 1}});
    Node overlay = Node(std::string(kWandPage) + "_anim").With(Our("MagicRevealController"));
    overlay.Add(MagicThing("flower", PagePoint(0.22f, 0.8f), "butterfly"));
    overlay.Add(MagicThing("ball1", PagePoint(0.88f, 0.45f), "puppy"));
    bundle.AddTemplate(std::move(overlay));
}

void AddNumbers(Game& game) {
    Bundle& bundle = game.AddBundle(std::string("qrtnx_") + kNumbersPage);
    AddNumbersPage(bundle, kNumbersPage);
    const std::pair<const char*, engine::Vec2> numbers[][2] = {
        {{"1", PagePoint(0.25f, 0.6f)}, {"1", PagePoint(0.75f, 0.6f)}},
        {{"2", PagePoint(0.5f, 0.6f)}, {"2", PagePoint(0.5f, 0.6f)}},
        {{"3", PagePoint(0.25f, 0.09f)}, {"3", PagePoint(0.75f, 0.09f)}}};
    for (const char* digit : {"1", "2", "3"}) {
        bundle.Add(std::string("number") + digit,
                   Picture(140, 140).Disc({0, 0}, 60, kWhite).Text(digit, {0, 0}, 90, kInk), {{"pixelsPerUnit", 1}});
    }
    Node overlay = Node(std::string(kNumbersPage) + "_cbn").With(Our("CBNZoomManager"));
    Node& numbersObject = overlay.Add(Node("Numbers"));
    int made = 0;
    std::vector<Json> groups;
    for (int group = 0; group < 3; ++group) {
        Node& holder = numbersObject.Add(Node(std::string("Group") + numbers[group][0].first));
        const int count = group == 1 ? 1 : 2;
        for (int i = 0; i < count; ++i) {
            const auto& [digit, place] = numbers[group][i];
            holder.Add(WorldSprite(fmt::format("Number{}", ++made), std::string("number") + digit, 30)
                           .At(place)
                           .With(Our("CBNElement"), {{"color", digit}}));
        }
        groups.push_back(std::string("Numbers/Group") + numbers[group][0].first);
    }
    numbersObject.With(Our("CBNElementStateManager"), {{"elementHolders", groups}}).With(Our("CBNDataGatherer"));
    bundle.AddTemplate(std::move(overlay));

    // Low enough that, 83 under the recent colours' button, it stands clear of the button's lip, held upright too,
    // where the button is a finger tall.
    Node palette = Node(std::string("PaletteCBN_") + kNumbersPage).Size(160, 46).With("Image", {{"color", kCream}});
    palette.With("Button").With(
        Our("PaletteSelectButton"),
        {{"isColorByNumber", true}, {"cbnColors", "#EF5350,#4295E8,#5CB860"}, {"highlight", "Glow"}});
    palette.On("Button", "onClick", Call(".", "SelectButtonPressed"));
    palette.Add(ui::Box("Glow", 170, 54, kYellow, 12).Inactive());
    const engine::Color colours[] = {kRed, kBlue, kGreen};
    for (int i = 0; i < 3; ++i) {
        palette.Add(Node(fmt::format("Swatch{}", i)).At(-50 + 50 * i, 0))
            .Add(ui::Box("Colour", 40, 40, colours[i], 20));
    }
    bundle.AddTemplate(std::move(palette));
}

}  // namespace

void AddPageBundles(Game& game) {
    AddHousePage(game.AddBundle(std::string("qrtnx_") + kPlainPage), kPlainPage);
    AddWandPage(game);
    AddNumbers(game);
}

}  // namespace content::colouring

#include "games/colouring/sample/Pages.h"
#include "games/colouring/sample/Screens.h"
#include "tools/content/Scenery.h"
#include "tools/content/Upright.h"
#include "tools/content/Widgets.h"

namespace content::colouring {

namespace {

constexpr float kTileSize = 300;
// The rainbow arches over the franchise tile, its feet behind the tile's upper half.
constexpr float kRainbowRadius = 220;
constexpr float kRainbowBand = 20;
constexpr float kRainbowFeet = 100;
// Held upright, where the canvas keeps its sideways width, the tiles, the rainbow and the title grow, as the painting's
// controls do, the title standing a quarter of the way up the screen, between the tile and the foot, on a screen of
// any length.
constexpr float kUprightScale = 1.6f;
constexpr float kUprightQuestionScale = 1.5f;
constexpr float kUprightTileSize = kTileSize * kUprightScale;
constexpr engine::Vec2 kUprightTitleAnchor{0.5f, 0.25f};
// A phone's long upright screen grows the rainbow further, its feet still behind the tile's upper half, so that it
// reaches up towards the buttons in the top corners rather than leave the sky above it bare.
constexpr float kSlimmerThan = 0.6f;  ///< Width over height: a phone held upright, beside a tablet.
constexpr float kSlimRainbowScale = 2.5f;
constexpr float kSlimRainbowFeet = 220;
constexpr float kSunUnderTheGalleryButton = 110;
constexpr float kLongPhoneSlimmerThan = 0.52f;  ///< Width over height: a long phone held upright, beside a 16:9 one.
// There the title stands higher, halfway between the hills and the tile, where a band of sky lay over it.
constexpr engine::Vec2 kSlimTitleRaised{0, 180};
// Round the tile and the title, which would otherwise stand apart in plain sky: the hills rise behind the title, under
// the tile, and held upright the clouds hang between the rainbow's top and the corners' buttons.
constexpr UprightScenery kAroundTheTile{
    .hillsTop = 0.2f, .cloudsFrom = 0.72f, .sidewaysHills = 175, .tabletHills = 340, .cloudsTo = 0.93f};
// Held upright the canvas keeps its sideways width on fewer pixels across, so the corners' buttons grow to stay a
// finger's size, and stand as far in from their corners as they grow.
constexpr float kUprightCornerScale = 1.6f;

/// A corner's button, anchored to its corner at `inset` from both its edges, and grown there when held upright.
Node InCorner(Node button, engine::Vec2 corner, float inset) {
    const engine::Vec2 inward{corner.x == 0 ? 1.f : -1.f, corner.y == 0 ? 1.f : -1.f};
    return button.Anchor(corner.x, corner.y)
        .At(inward.x * inset, inward.y * inset)
        .With(
            "UprightLayout",
            {{"anchor", corner}, {"position", inward * (inset * kUprightCornerScale)}, {"scale", kUprightCornerScale}});
}

/// A horizontal carousel whose content starts at the view's left edge, as the carousel lays its tiles out. The
/// carousel gives the middle, and the tile that a let-go drag settles on, to the tile whose rectangle lies under it:
/// with `fitTileWidths` it sizes the tiles' rectangles to turn a slow drag near half way, either way, on any screen.
Node Carousel(std::string name, std::vector<Node> tiles, bool fitTileWidths = false) {
    Node view =
        Node(std::move(name))
            .Stretch()
            .With(
                "ScrollView",
                {{"viewport", "Viewport"}, {"content", "Viewport/Content"}, {"horizontal", true}, {"vertical", false}});
    view.With("Vexlo.CarouselView",
              {{"minScale", 0.55f}, {"overrideItemPositions", true}, {"fitTileWidths", fitTileWidths}});
    view.With("Image", {{"color", kClear}});  // Takes the finger anywhere along the carousel.
    Node& content = view.Add(Node("Viewport").Stretch().Pivot(0, 0.5f))
                        .Add(Node("Content").Anchor(0, 0.5f).Pivot(0, 0.5f).Size(1280, 400));
    for (Node& tile : tiles) content.Add(std::move(tile).Anchor(0, 0.5f));
    return view;
}

/// A whole rainbow arch, red outside, standing on the picture's bottom edge. The emoji font's rainbow is a corner
/// of one that leaves the picture at its right, so it looked cut off over the franchise tile.
Picture Rainbow(float outerRadius, float band) {
    const engine::Color bands[] = {kRed, kOrange, kYellow, kGreen, kBlue, kPurple};
    Picture arch(static_cast<int>(2 * outerRadius), static_cast<int>(outerRadius));
    float radius = outerRadius;
    for (const engine::Color& colour : bands) {
        // Each band overlaps the next by a pixel, so that no sky shows between them.
        arch.Ring({0, -outerRadius / 2}, radius, colour, band + 1);
        radius -= band;
    }
    return arch;
}

Node CarouselTile(std::string name, std::string_view sprite, Json extra = {}) {
    Node tile = ui::Image(std::move(name), sprite, kTileSize, kTileSize).With("Button").With("Vexlo.CarouselItem");
    // The carousel places and scales its tiles itself, so upright a tile only takes a larger size.
    tile.With("UprightLayout",
              {{"anchor", engine::Vec2{0, 0.5f}}, {"size", engine::Vec2{kUprightTileSize, kUprightTileSize}}});
    for (const auto& [type, fields] : extra.members()) tile.With(type, fields);
    return tile;
}

/// A page's tile: its picture takes the finger and the tile's button answers it. The carousel sizes the tile's
/// rectangle, which draws nothing, to the screen, and its picture keeps its own size.
Node PageTile(std::string name, std::string_view sprite, Json extra) {
    const engine::Vec2 upright{kUprightTileSize, kUprightTileSize};
    Node tile = Node(std::move(name))
                    .Size(kTileSize, kTileSize)
                    .With("Button", {{"targetGraphic", "Picture"}})
                    .With("Vexlo.CarouselItem")
                    .With("UprightLayout", {{"anchor", engine::Vec2{0, 0.5f}}});
    tile.Add(ui::Image("Picture", sprite, kTileSize, kTileSize).With("UprightLayout", {{"size", upright}}));
    for (const auto& [type, fields] : extra.members()) tile.With(type, fields);
    return tile;
}

}  // namespace

void AddSelection(Game& game) {
    Bundle& bundle = game.AddBundle("qrtnx_propertyselection");
    bundle.Add("abc_tile", Tile("🎨", kYellow, 256))
        .Add("abc_background", Backdrop(kSky, kCream, 1280, 720))
        .Add("abc_rainbow", Rainbow(kRainbowRadius, kRainbowBand));
    AddUprightSceneryPictures(bundle);
    bundle.Add("busy", Emoji("⏳", 96)).Add("gallery_icon", Emoji("🖼️", 96)).Add("reset_icon", Emoji("🔄", 96));
    Scene& scene = bundle.AddScene("PropertySelection");
    scene.Add(Camera2D(5, kCream));
    Node& canvas = scene.Add(ui::Canvas("UICanvas"));
    // The sky stretches to any screen; the rainbow keeps its shape and its place over the tile.
    Node& sky = canvas.Add(Node("Backgrounds").Stretch()).Add(ui::Image(kFranchise, "abc_background", 0, 0).Stretch());
    AddUprightScenery(sky, kAroundTheTile);
    // Upright on a tablet or a 16:9 phone, whose screens are less tall than a long phone's, the grown gallery button
    // reaches down over the sun's place: there the sun hangs lower, clear under it.
    sky.Child("Clouds/Sun")
        .Set("UprightLayout", {{"position", engine::Vec2{0, -kSunUnderTheGalleryButton}},
                               {"slimmerThan", kLongPhoneSlimmerThan},
                               {"slimPosition", engine::Vec2{}},
                               {"slimScale", 1}});
    sky.Add(ui::Image("Rainbow", "abc_rainbow", 2 * kRainbowRadius, kRainbowRadius)
                .At(0, kRainbowFeet + kRainbowRadius / 2)
                .With("UprightLayout",
                      {{"position", engine::Vec2{0, (kRainbowFeet + kRainbowRadius / 2) * kUprightScale}},
                       {"scale", kUprightScale},
                       {"slimmerThan", kSlimmerThan},
                       {"slimPosition", engine::Vec2{0, kSlimRainbowFeet + kRainbowRadius / 2 * kSlimRainbowScale}},
                       {"slimScale", kSlimRainbowScale}}));
    canvas.Add(ui::Title("Title", "Colour me in!", 64)
                   .Anchor(0.5f, 0)
                   .At(0, 80)
                   .With("UprightLayout", {{"anchor", kUprightTitleAnchor},
                                           {"position", engine::Vec2{}},
                                           {"scale", kUprightScale},
                                           {"slimmerThan", kSlimmerThan},
                                           {"slimPosition", kSlimTitleRaised},
                                           {"slimScale", kUprightScale}}));
    Node& franchises = canvas.Add(Node("PropertyContainer").Stretch());
    Node& scroll = franchises.Add(Carousel("PropertyScrollView", {}));
    scroll.Child("Viewport/Content")
        .Add(CarouselTile(kFranchise, "abc_tile", {{"PropertyAnimator", {}}}).Anchor(0, 0.5f));
    Node& pages = canvas.Add(Node("PagesContainer").Stretch().At(0, -720).Inactive());
    pages.Add(Node("PageGroups").Stretch())
        .Add(InCorner(ui::RoundButton("Home Button", "⌂", Call("PropertySelection", "HomeButtonPressed"), kOrange),
                      {0, 1}, 70));
    canvas.Add(ui::Icon("LoadingIcon", "busy").Inactive());
    canvas.Add(InCorner(
        ui::PictureButton("GalleryButton", "gallery_icon", Call("PropertySelection", "GalleryButtonPressed"), 110),
        {1, 1}, 80));
    // The lessons start again only once a grown-up says so.
    canvas.Add(InCorner(
        ui::PictureButton("ResetButton", "reset_icon", Call("ResetConfirmation", "SetActive", true), 80), {1, 0}, 70));
    bundle.Add("sound_icon", Emoji("🔊", 96)).Add("muted_icon", Emoji("🔇", 96));
    Node mute = InCorner(ui::PictureButton("MuteButton", "sound_icon", Call("MuteButton", "MuteButtonPressed"), 80),
                         {0, 0}, 70);
    mute.Add(ui::Icon("MuteOn", "muted_icon", 80).Inactive());
    mute.With(Our("MuteButton"), {{"muteOn", "MuteOn"}});
    canvas.Add(std::move(mute));
    canvas.Add(ui::Label("Version", "", 22).Anchor(1, 0).At(-200, 24).With(Our("VersionNum"), {{"txtVer", "."}}));
    canvas.Add(Node("Sizer").Size(1280, 10));
    Node resetYes = ui::Button("ResetYes", "Show them again", Call("PropertySelection", "ResetButtonPressed"));
    resetYes.On("Button", "onClick", Call("ResetConfirmation", "SetActive", false));
    // Held upright the question grows, so that its answers keep a finger's size.
    Node question =
        ui::Dialog("ResetConfirmation", "Show the lessons again?",
                   {std::move(resetYes).Size(360, 80),
                    ui::Button("ResetNo", "No", Call("ResetConfirmation", "SetActive", false), kOrange).Size(360, 80)});
    // Its title sized to its words, which the panel fits round: the layout's rough guess at their width made the
    // panel too wide for an upright screen.
    question.Child("Panel/Title").Size(640, 73);
    question.Child("Panel").With("UprightLayout", {{"scale", kUprightQuestionScale}});
    canvas.Add(std::move(question).Inactive());
    scene.Add("PropertySelection")
        .With(Our("PropertySelectionScene"), {{"sizer", "Sizer"},
                                              {"propertyScrollView", "PropertyScrollView"},
                                              {"propertyContainer", "PropertyContainer"},
                                              {"pagesContainer", "PagesContainer"},
                                              {"pageGroups", "PageGroups"},
                                              {"backgrounds", "Backgrounds"},
                                              {"loadingIcon", "LoadingIcon"},
                                              {"propertyCarouselView", "PropertyScrollView:Vexlo.CarouselView"},
                                              {"propertyContentView", "PropertyScrollView/Viewport/Content"},
                                              {"pcv", "PropertyScrollView/Viewport/Content"},
                                              {"activeScrollView", "PropertyScrollView"},
                                              {"scrollPosition", -1},
                                              {"propertyScrollPosition", -1}});

    Bundle& pagesBundle = game.AddBundle(std::string("qrtnx_") + kFranchiseShort + "_pageselection").DependsOn(bundle);
    pagesBundle.Add("page_house", Tile("🏠", kSky, 256)).Add("page_garden", Tile("🌷", kOrange, 256));
    pagesBundle.Add("page_numbers", Tile("🔢", kGreen, 256));
    std::vector<Node> tiles;
    const std::pair<const char*, const char*> choices[] = {
        {kPlainPage, "page_house"}, {kWandPage, "page_garden"}, {kNumbersPage, "page_numbers"}};
    for (const auto& [page, sprite] : choices) {
        tiles.push_back(PageTile(std::string("Page_") + page, sprite,
                                 {{Our("PageSelectionItem"), {{"page", std::string("qrtnx_") + page}}}}));
    }
    pagesBundle.AddTemplate(Carousel(kFranchise, std::move(tiles), true));
}

}  // namespace content::colouring

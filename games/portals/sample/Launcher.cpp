#include "games/portals/sample/Content.h"
#include "tools/content/Badges.h"
#include "tools/content/Picture.h"
#include "tools/content/Samples.h"
#include "tools/content/Scenery.h"
#include "tools/content/Sound.h"

namespace samples::portals {
namespace {

constexpr std::string_view kLauncher = "Asset_Bundle_Test_App";
constexpr int kLandingScene = 1;
constexpr int kLoadingScene = 2;
/// The launcher's scenes lie in a folder of their own: the editions have scenes of the same names.
constexpr std::string_view kFolder = "launcher/";

std::string Launcher(std::string_view type) { return std::string(kLauncher) + "." + std::string(type); }
std::string InFolder(std::string_view scene) { return std::string(kFolder) + std::string(scene); }

struct Tile {
    const char* name;
    const char* title;
    const char* picture;
    const char* backdrop;
    const char* tune;
    const char* property;
    const char* bundle;
};

/// The reference edition, which the sample serves, and the bakery's, which it does not: picking it shows what a child
/// sees when an edition cannot be fetched.
constexpr Tile kTiles[] = {
    {"TileGlimmer", "Glimmer Gate", "door", "bg-glimmer", "tune-glimmer", "GlimmerGate", "portals_klo"},
    {"TileBakery", "Teaveil Bakery", "cake", "bg-bakery", "tune-bakery", "TeaveilBakery", "portals_bakery"},
};

/// The tiles' pictures and names have three times as many pixels as canvas units: as many as they take on the
/// largest tablet held upright, where the row grows most, so that they stay sharp.
constexpr int kPixelsAUnit = 3;
constexpr float kTileSize = 300;
constexpr int kDotSize = 24;  ///< The row's markers, one a page.
constexpr engine::Vec2 kNameSize{360, 64};
constexpr int kTilePixels = static_cast<int>(kTileSize) * kPixelsAUnit;
constexpr float kLockSize = 90;  ///< On the door of an edition that will not open.
constexpr int kLockPixels = static_cast<int>(kLockSize) * kPixelsAUnit;
/// The tiles' pictures are drawn in steps of half a canvas unit, whatever their pixels.
constexpr float kStep = kPixelsAUnit / 2.0f;

/// Held upright, the screen's length leaves sky above the tiles and below them: hills there, and clouds. Sideways low
/// hills rise behind the dots, and the clouds hang down beside the tile to the names; a tablet's taller canvas stands
/// the row higher, and the hills and the clouds with it.
constexpr UprightScenery kLauncherScenery{.hillsTop = 0.25f,
                                          .cloudsFrom = 0.64f,
                                          .sidewaysHills = 180,
                                          .sidewaysClouds = 610,
                                          .tabletHills = 260,
                                          .tabletClouds = 730};

Picture CakePicture() {
    Picture cake(kTilePixels, kTilePixels);
    cake.Ellipse(Vec2{0, -240} * kStep, Vec2{540, 70} * kStep, kWhite)
        .Box(Vec2{0, -150} * kStep, Vec2{460, 170} * kStep, kPink, 28 * kStep);
    cake.Box(Vec2{0, -80} * kStep, Vec2{460, 30} * kStep, kCream, 14 * kStep)
        .Box(Vec2{0, 20} * kStep, Vec2{370, 150} * kStep, kCream, 28 * kStep);
    for (const float x : {-110.f, 0.f, 110.f}) {
        cake.Box(Vec2{x, 150} * kStep, Vec2{28, 110} * kStep, kBlue, 8 * kStep)
            .Ellipse(Vec2{x, 232} * kStep, Vec2{34, 56} * kStep, kOrange);
        cake.Disc(Vec2{x - 40, 60} * kStep, 22 * kStep, kRed);
    }
    return cake;
}

/// The name under a tile is a picture, as its own, so that the page beside the chosen one dims whole.
Picture NamePicture(std::string_view title) {
    const int width = static_cast<int>(kNameSize.x) * kPixelsAUnit,
              height = static_cast<int>(kNameSize.y) * kPixelsAUnit;
    return Panel(width, height, kCream, height / 2.0f).Text(title, {}, 44.0f * kPixelsAUnit);
}

Scene& LauncherScene(Bundle& bundle, std::string_view name) {
    Scene& scene = bundle.AddScene(InFolder(name));
    scene.Add(Camera2D());
    scene.Add(ui::Canvas()).Add(ui::Background(kPurple, kSky));
    return scene;
}

Node TileNode(const Tile& tile) {
    const std::string self = std::string(tile.name) + ":" + Launcher("IP");
    Node node = ui::PictureButton(tile.name, tile.picture, Call("Chooser", "SetCurrentIP", RefTo(self)), kTileSize);
    node.On("Button", "onClick", Call(tile.name, "LoadScene"));
    node.Add(ui::Image("Title", std::string(tile.name) + "-name", kNameSize.x, kNameSize.y).At(0, -190));
    node.With(Launcher("IP"), {{"ipSpr", tile.backdrop},
                               {"ipAudioObj", {{"ipAudioTrack", tile.tune}, {"ipAudioVolume", 0.5f}}},
                               {"propertyName", tile.property},
                               {"bundleName", tile.bundle}});
    return node.With(Launcher("GoToScene"), {{"sceneName", kLoadingScene}});
}

void AddLanding(Bundle& bundle) {
    Scene& scene = LauncherScene(bundle, "Landing");
    scene.Add("Settings").With(Launcher("GameSettings"));
    scene.Add("Chooser").With(Launcher("ActiveIP"), {{"ipContainer", "Content"}});
    Node& music = scene.Add("Music");
    music.Add("One").With("AudioSource", {{"loop", true}, {"playOnAwake", false}});
    music.Add("Two").With("AudioSource", {{"loop", true}, {"playOnAwake", false}});
    music.With(Launcher("AudioController"), {{"bgm_1", "One"}, {"bgm_2", "Two"}});
    Node& canvas = scene.Child("Canvas");
    canvas.Add(ui::Image("Backdrop", "", 10, 10).Stretch()).With(Launcher("ChangeBG"));
    AddUprightScenery(canvas, kLauncherScenery);
    std::vector<Node> tiles;
    for (const Tile& tile : kTiles) tiles.push_back(TileNode(tile));
    constexpr Vec2 kRowAt{0, 20}, kRowSize{800, 460};
    Node editions = ui::ScrollView("Editions", kRowSize.x, kRowSize.y, std::move(tiles));
    // Held sideways the view spans the screen's width, so that the page beside, half a view away, peeks in from the
    // screen's edge rather than ending at a straight cut inside the screen; it grows to fill the height between the
    // heading and the dots, spanning a share of the width that its growth brings back to the whole, and grows more
    // on a tablet, whose canvas is taller, as much as keeps the names of the page beside and the chosen one apart.
    // Upright, where the screen's length leaves room, the row grows past the width, so that its tile takes about half
    // of it and the page beside still peeks in.
    constexpr float kSidewaysRowGrowth = 1.3f, kSidewaysHalfSpan = 0.5f / kSidewaysRowGrowth;
    constexpr float kTabletsAspect = 1.5f, kTabletRowGrowth = 1.7f;
    constexpr Vec2 kTabletRowAt{0, 60};
    editions
        .Set("RectTransform",
             {{"anchorMin", Vec2{0.5f - kSidewaysHalfSpan, 0.5f}}, {"anchorMax", Vec2{0.5f + kSidewaysHalfSpan, 0.5f}}})
        .Size(0, kRowSize.y)
        .At(kRowAt.x, kRowAt.y)
        .Scaled(kSidewaysRowGrowth);
    constexpr float kUprightRowGrowth = 2.4f;
    Upright(editions, {0.5f, 0.5f}, kRowAt * kUprightRowGrowth, kUprightRowGrowth)
        .Set("UprightLayout", {{"size", kRowSize},
                               {"narrowerThan", kTabletsAspect},
                               {"narrowPosition", kTabletRowAt},
                               {"narrowSize", Vec2{ui::kLandscape.x / kTabletRowGrowth, kRowSize.y}},
                               {"narrowScale", kTabletRowGrowth}});
    editions.Set("ScrollView", {{"inertia", false}, {"vertical", false}, {"movement", 0}});
    editions.Child("Viewport/Content")
        .Set("HorizontalLayoutGroup", {{"enabled", false}})
        .Anchor(0.5f, 0.5f)
        .Pivot(0.5f, 0.5f);
    // The row's markers come first, for the paging to find them and mark the page in view. The pages beside are
    // greyed as well as faded, so that they read as dimmed over the pale sky low on the screen too.
    constexpr engine::Color kDimmedTile{0.85f, 0.85f, 0.85f, 0.5f};
    // The dots lie on a cream card of their own, which reads as the row's marker over the sky and the hills, whose
    // flowers, trees and edges would stand among bare dots. Upright on a phone they stand just under the tiles' names,
    // on a tablet, whose shorter screen stands the names on the hills' tops, on the hills.
    constexpr float kDotsPadding = 10;
    constexpr Vec2 kDotsUnderTheNamesUpright{0, -530}, kDotsOnTheHillsUpright{0, -603};
    constexpr float kSlimmerThanATablet = 0.7f;
    UprightFromEdge(
        canvas.Add(ui::Row("Crumbs", {}, 16)
                       .Anchor(0.5f, 0)
                       .At(0, 60)
                       .Set("HorizontalLayoutGroup",
                            {{"padding", engine::Vec4{kDotsPadding, kDotsPadding, kDotsPadding, kDotsPadding}}})
                       .With("Image", {{"color", kCream}, {"cornerRadius", kDotsPadding}, {"raycastTarget", false}})),
        {0.5f, 0}, {0, 60})
        .Set("UprightLayout", {{"anchor", Vec2{0.5f, 0.5f}},
                               {"position", kDotsOnTheHillsUpright},
                               {"slimmerThan", kSlimmerThanATablet},
                               {"slimPosition", kDotsUnderTheNamesUpright},
                               {"slimScale", kUprightGrowth}})
        .With(Launcher("Pagination"), {{"breadCrumbGO", "@Crumb"},
                                       {"breadcrumbFilled", "dotOn"},
                                       {"breadcrumbBlank", "dotOff"},
                                       {"ipTilesTransform", "Content"},
                                       {"changeBg", "Backdrop"},
                                       {"disabledTileColor", kDimmedTile}});
    editions.With(Launcher("ScrollSnapRect"), {{"pagination", "Crumbs"},
                                               {"pageSelectionIcons", "Crumbs"},
                                               {"selectedPage", "dotOn"},
                                               {"unselectedPage", "dotOff"}});
    canvas.Add(editions);
    UprightFromEdge(canvas.Add(ui::Title("Heading", "Pick an adventure", 60).Anchor(0.5f, 1).At(0, -60)), {0.5f, 1},
                    {0, -60});
}

void AddLoading(Bundle& bundle) {
    Scene& scene = LauncherScene(bundle, "Loading");
    Node& canvas = scene.Child("Canvas");
    canvas.Add(ui::Icon("Spinner", "door", 160)).With(Launcher("RotateZAxis"));
    canvas.Add(ui::Title("Text", "Opening the door...", 56).At(0, -160));
    // An edition that will not open shows its door standing still and locked, and says so, before the tiles come
    // back: a child who cannot read sees the padlock.
    constexpr float kLockOnTheDoor = 70;
    canvas.Add(ui::Group("Shut").Inactive())
        .Holding({ui::Icon("ShutDoor", "door", 160),
                  ui::Icon("Lock", "padlock", kLockSize).At(kLockOnTheDoor, -kLockOnTheDoor),
                  ui::Title("ShutText", "This door is shut for now", 56).At(0, -160)});
    scene.Add("Preloader")
        .With(Launcher("Version"), {{"StoredPrefsIdString", "GlimmerLauncher"},
                                    {"appData",
                                     {{"appIPLst", List({{{"name", kTiles[0].bundle}, {"version", 1}},
                                                         {{"name", kTiles[1].bundle}, {"version", 1}}})}}}})
        .With(Launcher("AssetBundlePreloader"))
        .On(Launcher("AssetBundlePreloader"), "onLoadFailed", Call("Spinner", "SetActive", false))
        .On(Launcher("AssetBundlePreloader"), "onLoadFailed", Call("Text", "SetActive", false))
        .On(Launcher("AssetBundlePreloader"), "onLoadFailed", Call("Shut", "SetActive", true));
}

}  // namespace

Picture DoorPicture(int pixels) {
    constexpr auto kFrame = engine::Color::Hex(0x6D4631), kPanel = engine::Color::Hex(0x82583F);
    // Drawn in steps of a 600th of its side, whatever its pixels.
    const float step = static_cast<float>(pixels) / 600;
    Picture door(pixels, pixels);
    door.Box(Vec2{0, 0} * step, Vec2{310, 540} * step, kFrame, 20 * step)
        .Box(Vec2{0, -10} * step, Vec2{260, 500} * step, kBrown, 12 * step);
    for (const float y : {110.f, -130.f}) door.Box(Vec2{0, y} * step, Vec2{180, 180} * step, kPanel, 12 * step);
    door.Disc(Vec2{-95, -10} * step, 18 * step, kYellow);
    return door;
}

}  // namespace samples::portals

void samples::PortalsLauncher(Game& game) {
    using namespace portals;
    game.Listed("A portal adventure's edition launcher");
    Bundle& bundle = game.bundle();
    bundle.Add("door", DoorPicture(kTilePixels)).Add("cake", CakePicture()).Add("padlock", LockPicture(kLockPixels));
    for (const auto& tile : kTiles) bundle.Add(std::string(tile.name) + "-name", NamePicture(tile.title));
    bundle.Add("bg-glimmer", Backdrop(kTeal, kSky)).Add("bg-bakery", Backdrop(kPink, kCream));
    AddUprightSceneryPictures(bundle);
    bundle.Add("tune-glimmer", Music(4, 3)).Add("tune-bakery", Music(4, 4));
    bundle.Add("dotOff", Disc(kDotSize, kGrey)).Add("dotOn", Disc(kDotSize, kBlue));
    bundle.AddTemplate(ui::Icon("Crumb", "dotOff", kDotSize));
    Scene& preload = game.MainScene(bundle, InFolder("Preload"));
    preload.Add(Camera2D());
    preload.Add("Start").With(Launcher("GoToScene"), {{"goOnStart", true}, {"sceneName", kLandingScene}});
    AddLanding(bundle);
    AddLoading(bundle);

    Bundle& edition = game.AddBundle(kTiles[0].bundle);
    AddEdition(edition);
    edition.AddScene("Redirect")
        .Add("Start")
        .With(Launcher("GoToScene"), {{"goOnStart", true}, {"sceneName", kLandingScene}});
}

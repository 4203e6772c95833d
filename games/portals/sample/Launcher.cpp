#include "games/portals/sample/Content.h"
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

Scene& LauncherScene(Bundle& bundle, std::string_view name) {
    Scene& scene = bundle.AddScene(InFolder(name));
    scene.Add(Camera2D());
    scene.Add(ui::Canvas()).Add(ui::Background(kPurple, kSky));
    return scene;
}

Node TileNode(const Tile& tile) {
    const std::string self = std::string(tile.name) + ":" + Launcher("IP");
    Node node = ui::PictureButton(tile.name, tile.picture, Call("Chooser", "SetCurrentIP", RefTo(self)), 300);
    node.On("Button", "onClick", Call(tile.name, "LoadScene"));
    node.Add(ui::Title("Title", tile.title, 44).At(0, -190));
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
    std::vector<Node> tiles;
    for (const Tile& tile : kTiles) tiles.push_back(TileNode(tile));
    Node editions = ui::ScrollView("Editions", 800, 460, std::move(tiles)).At(0, 20);
    editions.Set("ScrollView", {{"inertia", false}, {"vertical", false}, {"movement", 0}});
    editions.Child("Viewport/Content")
        .Set("HorizontalLayoutGroup", {{"enabled", false}})
        .Anchor(0.5f, 0.5f)
        .Pivot(0.5f, 0.5f);
    // The row's markers come first, for the paging to find them and mark the page in view.
    canvas.Add(ui::Row("Crumbs", {}, 16).Anchor(0.5f, 0).At(0, 60).Size(200, 30))
        .With(Launcher("Pagination"), {{"breadCrumbGO", "@Crumb"},
                                       {"breadcrumbFilled", "dotOn"},
                                       {"breadcrumbBlank", "dotOff"},
                                       {"ipTilesTransform", "Content"},
                                       {"changeBg", "Backdrop"}});
    editions.With(Launcher("ScrollSnapRect"), {{"pagination", "Crumbs"},
                                               {"pageSelectionIcons", "Crumbs"},
                                               {"selectedPage", "dotOn"},
                                               {"unselectedPage", "dotOff"}});
    canvas.Add(editions);
    canvas.Add(ui::Title("Heading", "Pick an adventure", 60).Anchor(0.5f, 1).At(0, -60));
}

void AddLoading(Bundle& bundle) {
    Scene& scene = LauncherScene(bundle, "Loading");
    scene.Child("Canvas").Add(ui::Icon("Spinner", "door", 160)).With(Launcher("RotateZAxis"));
    scene.Child("Canvas").Add(ui::Title("Text", "Opening the door...", 56).At(0, -160));
    scene.Add("Preloader")
        .With(Launcher("Version"), {{"StoredPrefsIdString", "GlimmerLauncher"},
                                    {"appData",
                                     {{"appIPLst", List({{{"name", kTiles[0].bundle}, {"version", 1}},
                                                         {{"name", kTiles[1].bundle}, {"version", 1}}})}}}})
        .With(Launcher("AssetBundlePreloader"));
}

}  // namespace
}  // namespace samples::portals

void samples::PortalsLauncher(Game& game) {
    using namespace portals;
    game.Listed("A portal adventure's edition launcher");
    Bundle& bundle = game.bundle();
    bundle.Add("door", Emoji("🚪")).Add("cake", Emoji("🎂"));
    bundle.Add("bg-glimmer", Backdrop(kTeal, kSky)).Add("bg-bakery", Backdrop(kPink, kCream));
    bundle.Add("tune-glimmer", Music(4, 3)).Add("tune-bakery", Music(4, 4));
    bundle.Add("dotOff", Disc(24, kGrey)).Add("dotOn", Disc(24, kBlue));
    bundle.AddTemplate(ui::Icon("Crumb", "dotOff", 24));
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

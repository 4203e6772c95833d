#include "frameworks/appshell/sample/ShellScenes.h"
#include "tools/content/Samples.h"
#include "tools/content/Scenery.h"
#include "tools/content/Upright.h"
#include "tools/content/Widgets.h"

namespace samples {
namespace {

using namespace content;
using shell::SceneOfItsOwn;
using shell::TypeOf;

/// As wide as a menu with its mascot, so that a phone held upright shows them as large as one held sideways.
constexpr engine::Vec2 kMenuScreen{720, 720};
/// The playsets' menu stands grown in the middle, between hills and clouds, so that the screen is no small card
/// between wide bands of bare sky, however it is held: sideways the hills' tops rise to the card's foot and the
/// clouds hang down to its top.
constexpr float kBrandsGrowth = 1.5f, kUprightBrandsGrowth = 1.4f;
constexpr UprightScenery kPlaysetsScenery{
    .hillsTop = 0.3f, .cloudsFrom = 0.64f, .sidewaysHills = 150, .sidewaysClouds = 330};

void AddPlaysets(Game& game, const Bundle& shared) {
    const std::string bundleName = "playsets";
    Scene& playsets = SceneOfItsOwn(game, shared, "Playsets", bundleName);
    playsets.Add("Playsets")
        .With(TypeOf("SceneLoader"), {{"m_sceneToLoadOnClick", "Title"}})
        .With(TypeOf("AnalyticCallerComponent"));
    Node back = ui::Button("Back", "Back", Call("Playsets", "SendButtonAnalytic", "Back"), kOrange);
    back.On("Button", "onClick", Call("Playsets", "LoadSceneOnClick"));
    Node& canvas = playsets.Add(ui::Canvas("Canvas", kMenuScreen));
    canvas.Add(ui::Background(kTeal, kCream));
    AddUprightSceneryPictures(game.AddBundle(shell::kPrefix + bundleName));
    AddUprightScenery(canvas, kPlaysetsScenery);
    canvas.Add(ui::Menu("Brands", "Playsets", {std::move(back)}))
        .Scaled(kBrandsGrowth)
        .With("UprightLayout", {{"scale", kUprightBrandsGrowth}});
}

}  // namespace

void Shell(Game& game) {
    game.Listed("The shell of four studio apps");
    Bundle& shared = game.AddBundle(std::string(shell::kPrefix) + "permanently_loaded");
    shell::AddShellArt(shared);
    shell::AddStub(game, shared);
    shell::AddSplash(game, shared);
    shell::AddTitle(game, shared, "Playsets", shell::TitleKit::Bound);
    AddPlaysets(game, shared);
}

}  // namespace samples

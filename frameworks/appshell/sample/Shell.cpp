#include "frameworks/appshell/sample/ShellScenes.h"
#include "tools/content/Samples.h"
#include "tools/content/Scenery.h"
#include "tools/content/Widgets.h"

namespace samples {
namespace {

using namespace content;
using shell::SceneOfItsOwn;
using shell::TypeOf;

/// As wide as a menu with its mascot, so that a phone held upright shows them as large as one held sideways.
constexpr engine::Vec2 kMenuScreen{720, 720};

void AddPlaysets(Game& game, const Bundle& shared) {
    Scene& playsets = SceneOfItsOwn(game, shared, "Playsets", "playsets");
    playsets.Add("Playsets")
        .With(TypeOf("SceneLoader"), {{"m_sceneToLoadOnClick", "Title"}})
        .With(TypeOf("AnalyticCallerComponent"));
    Node back = ui::Button("Back", "Back", Call("Playsets", "SendButtonAnalytic", "Back"), kOrange);
    back.On("Button", "onClick", Call("Playsets", "LoadSceneOnClick"));
    Node& canvas = playsets.Add(ui::Canvas("Canvas", kMenuScreen));
    canvas.Add(ui::Background(kTeal, kCream));
    canvas.Add(ui::Menu("Brands", "Playsets", {std::move(back)}));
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

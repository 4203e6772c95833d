#include "frameworks/appshell/sample/ShellScenes.h"

#include "tools/content/Scenery.h"
#include "tools/content/Sparkle.h"
#include "tools/content/Upright.h"
#include "tools/content/Widgets.h"

namespace samples::shell {
namespace {

using namespace content;

/// As wide as a menu with its mascot, so that a phone held upright shows them as large as one held sideways.
constexpr engine::Vec2 kMenuScreen{720, 720};
/// Held upright, the title's mascot and its words stand in the screen's upper part and the menu in its lower, each
/// grown, so that a tall screen shows no wide bare band above, between or below them.
constexpr float kUprightMascotHeight = 0.7f, kUprightMenuHeight = 0.32f;  // shares of the height, from its foot
constexpr float kUprightMascotSize = 288, kUprightMenuGrowth = 1.4f;
/// Upright a mascot with words beside it stands right of the middle, so that its words keep clear of the narrow
/// screen's side; one without words stands over the middle.
constexpr engine::Vec2 kUprightMascot{90, 0};
/// Held sideways, the mascot stands over the middle and the menu close under it, grown, with the hills' tops behind
/// the menu's foot, so that neither the sky between them nor the foot of the screen is a bare band.
constexpr engine::Vec2 kMascot{0, 190};
constexpr float kMascotSize = 220;
constexpr engine::Vec2 kMenu{0, -115};
constexpr float kMenuGrowth = 1.2f;
constexpr float kUprightMascotGrowth = kUprightMascotSize / kMascotSize;
/// Held upright, hills under the menu and clouds over the mascot, so that the tall screen's sky is not bare round them;
/// sideways the hills' tops rise behind the menu's foot.
constexpr UprightScenery kTitleScenery{.hillsTop = 0.24f, .cloudsFrom = 0.8f, .sidewaysHills = 150};

/// On a phone held upright, slimmer than a tablet, the mascot's row stands lower and the menu higher, `kSlimCloser`
/// units each, so that the long screen's sky between them is no wide band.
constexpr float kSlimmerThan = 0.6f, kSlimCloser = 78;
/// On a tablet held upright, wider for its height than a phone, both rows stand `kTabletRise` units higher, so that
/// the menu's card keeps clear of the trees on the hills' tops.
constexpr float kTabletRise = 60;

/// Where the node stands while the screen is upright: `position` from the point of the screen `height` up its middle,
/// `kTabletRise` units higher on a tablet, and on a slim phone `slimRise` units higher.
Node& Upright(Node& node, float height, engine::Vec2 position, float scale, float slimRise) {
    return node.With("UprightLayout", {{"anchor", engine::Vec2{0.5f, height}},
                                       {"position", position + engine::Vec2{0, kTabletRise}},
                                       {"scale", scale},
                                       {"slimmerThan", kSlimmerThan},
                                       {"slimPosition", position + engine::Vec2{0, slimRise}},
                                       {"slimScale", scale}});
}

/// The asset variable kit, in the copy that the selfie app's scenes name.
const std::string kKit = "Com.Quillstep.ARSelfieApp.";

/// Covers every scene during a change. Its second child is the picture that the loading screen shows and hides.
Node LoadingScreen() {
    Node loading = ui::Canvas("LoadingScreen", ui::kLandscape, 100).With(TypeOf("LoadingScreenSingleton"));
    loading.Add(ui::Label("Version", "", 22).Anchor(1, 0).Pivot(1, 0).At(-16, 12)).With(TypeOf("SetTextUsingManifest"));
    Node& picture = loading.Add(ui::Background("loading_backdrop").Named("LoadingPicture")).Inactive();
    picture.Add(ui::Icon("Fox", "fox", 220).At(0, 60));
    picture.Add(ui::Label("LoadingText", "Loading…", 48, kCream).At(0, -120));
    return loading;
}

/// The title's fox, drawn rather than an emoji, whose small glyph grew soft at the mascot's size: a fox's face with
/// pointed ears, white cheeks and a dark nose. `pixels` across, the middle at (0, 0).
Picture FoxPicture(int pixels) {
    // The drawing's unit: it is laid out 512 across, its face from 176 below the middle to 240 above, and stretched a
    // little up and down so that it fills the picture's height as the emoji did.
    const float u = static_cast<float>(pixels) / 512;
    constexpr float kAcross = 1.05f, kUp = 1.2f, kFaceMiddle = 32;
    const auto at = [u](float x, float y) { return engine::Vec2{x * u * kAcross, (y - kFaceMiddle) * u * kUp}; };
    const auto size = [u](float x, float y) { return engine::Vec2{x * u * kAcross, y * u * kUp}; };
    constexpr engine::Color kFur = kOrange, kEarInside = engine::Color::Hex(0x5A3A2E);
    Picture fox(pixels, pixels);
    for (const float side : {-1.f, 1.f}) {
        fox.Polygon({at(side * 210, 40), at(side * 170, 240), at(side * 50, 150)}, kFur)
            .Polygon({at(side * 180, 80), at(side * 162, 196), at(side * 90, 140)}, kEarInside);
    }
    // The head, with fluffed cheeks that narrow to the snout, and the white of the cheeks and muzzle over it.
    fox.Ellipse(at(0, 40), size(400, 320), kFur)
        .Polygon({at(-240, -10), at(-150, 80), at(150, 80), at(240, -10), at(90, -120), at(0, -170), at(-90, -120)},
                 kFur)
        .Polygon({at(-220, -14), at(-90, 24), at(0, -40), at(90, 24), at(220, -14), at(70, -116), at(0, -158),
                  at(-70, -116)},
                 kWhite);
    for (const float side : {-1.f, 1.f})
        fox.Disc(at(side * 80, 66), 24 * u, kInk).Disc(at(side * 80 + 8, 76), 8 * u, kWhite);
    fox.Disc(at(0, -136), 26 * u, kInk);
    return fox;
}

}  // namespace

std::string TypeOf(const std::string& type) { return "Com.Quillstep.Ferrit." + type; }

void AddShellArt(Bundle& shared) {
    constexpr int kFoxPixels = 512, kSparklePixels = 256;  // Drawn large on a tablet held upright.
    shared.Add("fox", FoxPicture(kFoxPixels))
        .Add("sparkle", SparklePicture(kSparklePixels))
        .Add("loading_backdrop", Backdrop(kBlue, kPurple));
}

Scene& SceneOfItsOwn(Game& game, const Bundle& shared, const std::string& name, const std::string& bundleName) {
    Scene& scene = game.AddBundle(kPrefix + bundleName).DependsOn(shared).AddScene(name);
    scene.Add(Camera2D(5, kSky));
    return scene;
}

void AddStub(Game& game, const Bundle& shared) {
    Scene& stub = SceneOfItsOwn(game, shared, "Stub", "stub");
    game.MainScene(game.AddBundle(std::string(kPrefix) + "stub"), "Stub");
    stub.Add(ui::Canvas()).Add(ui::Background(kCream, kSky));
    stub.Add("Stub").With(TypeOf("StubLoader"), {{"m_startupScene", "Splash"}});
}

void AddSplash(Game& game, const Bundle& shared) {
    Scene& splash = SceneOfItsOwn(game, shared, "Splash", "splash");
    Node& canvas = splash.Add(ui::Canvas("Canvas", kMenuScreen));
    canvas.Add(ui::Background(kPurple, kCream));
    canvas.Add(ui::Title("Studio", "Quillstep", 96));
    splash.Add(LoadingScreen());
    splash.Add("Splash").With(TypeOf("SplashScene"), {{"m_currentScene", "Splash"}, {"m_nextScene", "Title"}});
}

namespace {

/// The kit's assets of the title: the mascot's mood, a state variable that a state manager follows, and the event of
/// a tap on it.
void AddTitleKit(Bundle& bundle) {
    bundle.AddData("Hello", kKit + "GameState")
        .AddData("Waving", kKit + "GameState")
        .AddData("MascotMood", kKit + "GameStateVariable", {{"m_currentValue", "@Hello"}})
        .AddData("MascotTapped", kKit + "GameEvent");
}

/// A tap on the mascot writes its mood, which swaps the greeting for a wave, and raises the event that shows a sparkle.
void BindTheMascot(Node& screen, Node& mascot, Node& canvas) {
    const Json mood = {{"m_variable", "@MascotMood"}};
    screen
        .With(kKit + "StateManager", {{"m_currentState", mood},
                                      {"m_keys", Json::Array({"@Hello", "@Waving"})},
                                      {"m_values", Json::Array({"Greeting", "Wave"})}})
        .With(kKit + "EventListener", {{"m_event", "@MascotTapped"}})
        .On(kKit + "EventListener", "m_response", Call("Sparkle", "SetActive", true));
    mascot.Set("Image", {{"raycastTarget", true}})
        .With(kKit + "SetStateOnPointerDown",
              {{"m_currentState", mood}, {"m_targetState", {{"m_constantValue", "@Waving"}}}})
        .With(kKit + "DispatchGameEventOnPointerDown", {{"m_event", "@MascotTapped"}});
    // Beside the mascot, and clear of the screen's side also when the phone is held upright.
    constexpr float kGap = 15;
    constexpr float kBesideTheMascot = -(kMascotSize / 2 + kGap);
    constexpr float kWords = 36;
    constexpr float kUprightBeside = kUprightMascot.x - (kUprightMascotSize / 2 + kGap);
    for (const auto& [name, words] : {std::pair{"Greeting", "Tap the fox!"}, {"Wave", "Hello!"}})
        Upright(canvas.Add(ui::Label(name, words, kWords, kPurple).Pivot(1, 0.5f).At(kBesideTheMascot, kMascot.y)),
                kUprightMascotHeight, {kUprightBeside, 0}, 1, -kSlimCloser);
    // At the mascot's upper right; upright, inside the narrow screen beside the grown mascot.
    constexpr engine::Vec2 kSparkle{kMascotSize / 2 + 45, 85}, kUprightSparkle{190, 140};
    Upright(canvas.Add(ui::Icon("Sparkle", "sparkle", 80).At(kMascot + kSparkle)), kUprightMascotHeight,
            kUprightMascot + kUprightSparkle, 1, -kSlimCloser)
        .Inactive();
}

}  // namespace

void AddTitle(Game& game, const Bundle& shared, const std::string& ipSelectScene, TitleKit kit) {
    Bundle& bundle = game.AddBundle(kPrefix + std::string("title")).DependsOn(shared);
    if (kit == TitleKit::Bound) AddTitleKit(bundle);
    Scene& title = bundle.AddScene("Title");
    title.Add(Camera2D(5, kSky));
    Node& screen = title.Add("Title")
                       .With(TypeOf("TitleScreen"), {{"m_ipSelectScene", ipSelectScene}})
                       .With(TypeOf("AnalyticCallerComponent"));
    Node play = ui::Button("Play", "Play", Call("Title", "SendButtonAnalytic", "Play"));
    play.On("Button", "onClick", Call("Title", "GoToIPSelect"));
    Node& canvas = title.Add(ui::Canvas("Canvas", kMenuScreen));
    canvas.Add(ui::Background(kSky, kCream));
    AddUprightSceneryPictures(bundle);
    AddUprightScenery(canvas, kTitleScenery);
    const engine::Vec2 upright = kit == TitleKit::Bound ? kUprightMascot : engine::Vec2{};
    Node& mascot = Upright(canvas.Add(ui::Icon("Mascot", "fox", kMascotSize).At(kMascot)), kUprightMascotHeight,
                           upright, kUprightMascotGrowth, -kSlimCloser);
    if (kit == TitleKit::Bound) BindTheMascot(screen, mascot, canvas);
    Upright(canvas.Add(ui::Menu("Menu", "Fennimore", {std::move(play)})).At(kMenu).Scaled(kMenuGrowth),
            kUprightMenuHeight, {}, kUprightMenuGrowth, kSlimCloser);
}

}  // namespace samples::shell

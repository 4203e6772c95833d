#include "frameworks/musicvideo/sample/Song.h"

#include <vector>

#include "frameworks/musicvideo/sample/Footage.h"
#include "frameworks/musicvideo/sample/Kit.h"
#include "tools/content/Media.h"
#include "tools/content/Scenery.h"
#include "tools/content/Tweens.h"
#include "tools/content/Upright.h"
#include "tools/content/Widgets.h"

namespace MusicVideo::Sample {

namespace {

void AddPreloadScene(const Kit& kit, Scene& scene, const std::vector<std::string>& clips) {
    scene.Add("Preloader").With(kit.Type("VideoPreloader"), {{"preloadList", clips}});
    scene.Add("Settings").With(kit.Type("GameSettings"));
    scene.Add("Preload").With(kit.Type("PreloadController"), {{"waitForSeconds", 0.5f}, {"target", kLanding}});

    kit.bundle.Add("ring", Picture(96, 96).Ring({}, 40, kWhite, 12));
    Node& canvas = scene.Add(ui::Canvas());
    canvas.Add(ui::Shade("Fill"));
    Pulses(canvas.Add(ui::Icon("Circle", "ring").At(0, 40)));
    canvas.Add(ui::Label("Loading", "Loading...", 40, kWhite).At(0, -70));
    canvas.With(
        kit.Type("LoadingStyle"),
        {{"backgroundFill", "Fill"}, {"circleImage", "Circle"}, {"bgFillColor", kPurple}, {"circleColor", kYellow}});
}

constexpr int kBookendPixels = 240;

/// The left bookend, drawn rather than an emoji, whose small glyph grew soft on a tablet: a frog's face with its eyes
/// on top of its head and a wide smile. `kBookendPixels` across, the middle at (0, 0).
Picture FrogPicture() {
    const float u = kBookendPixels / 240.f;
    const auto at = [u](float x, float y) { return engine::Vec2{x * u, y * u}; };
    const engine::Color skin = Lerp(kGreen, kYellow, 0.35f), deep = Lerp(kGreen, kInk, 0.35f);
    Picture frog(kBookendPixels, kBookendPixels);
    for (const float side : {-1.f, 1.f}) frog.Disc(at(side * 56, 52), 44 * u, skin);
    frog.Ellipse(at(0, -18), at(226, 168), skin);
    for (const float side : {-1.f, 1.f}) {
        frog.Disc(at(side * 56, 56), 29 * u, kWhite).Disc(at(side * 54, 52), 16 * u, kInk);
        frog.Disc(at(side * 54 + 6, 58), 5 * u, kWhite).Disc(at(side * 12, 2), 4 * u, deep);
        frog.Disc(at(side * 72, -30), 14 * u, kPink.WithAlpha(0.6f));
    }
    std::vector<engine::Vec2> smile;
    constexpr int kSmilePoints = 10;
    for (int i = 0; i <= kSmilePoints; ++i) {
        const float across = 2.f * static_cast<float>(i) / kSmilePoints - 1;
        smile.push_back(at(62 * across, -36 - 26 * (1 - across * across)));
    }
    frog.Line(smile, deep, 8 * u);
    return frog;
}

/// The right bookend, drawn as the frog is: a rabbit's face under two tall ears, pink inside.
Picture RabbitPicture() {
    const float u = kBookendPixels / 240.f;
    const auto at = [u](float x, float y) { return engine::Vec2{x * u, y * u}; };
    const engine::Color fur = Lerp(kGrey, kWhite, 0.55f), whisker = Lerp(kGrey, kInk, 0.4f);
    Picture rabbit(kBookendPixels, kBookendPixels);
    for (const float side : {-1.f, 1.f})
        rabbit.Ellipse(at(side * 38, 50), at(52, 136), fur).Ellipse(at(side * 38, 54), at(24, 100), kPink);
    rabbit.Ellipse(at(0, -50), at(168, 140), fur).Ellipse(at(0, -78), at(76, 48), kWhite);
    for (const float side : {-1.f, 1.f}) {
        rabbit.Disc(at(side * 36, -34), 11 * u, kInk).Disc(at(side * 36 + 4, -30), 4 * u, kWhite);
        for (const float rise : {6.f, -8.f})
            rabbit.Line({at(side * 30, -74), at(side * 96, -74 + rise * 2)}, whisker, 3 * u);
    }
    rabbit.Ellipse(at(0, -62), at(24, 16), kPink).Box(at(0, -98), at(18, 14), kWhite, 3 * u);
    return rabbit;
}

Node Bookend(const Kit& kit, const std::string& name, const Picture& picture, bool isRight) {
    constexpr int kSize = kBookendPixels;
    const float side = isRight ? 1 : 0;
    if (!kit.copy.has.themes) {
        kit.bundle.Add(name, picture);
        Node bookend = ui::Icon(name, name, kSize).Anchor(side, 0.5f);
        if (kit.copy.has.fades) return bookend.At(isRight ? -180 : 180, 0);
        return bookend.With(kit.Type("XReplacement"),
                            {{"percent", 18}, {"centerLogo", "Logo"}, {"rightScreen", isRight}});
    }

    const BookendRule rule = kit.copy.bookendRule;
    const int percent = rule == BookendRule::InnerEdge ? 23 : 14;
    const int onPhones = rule == BookendRule::PhoneByOwnWidth ? 75 : percent;
    return kit.ThemedImage(name, kit.SpriteSet(name + "Look", {picture}))
        .Anchor(side, 0.5f)
        .Pivot(side, 0.5f)
        .With(kit.Type("BookendAdjustX"),
              {{"canvas", "Canvas"}, {"tabletXPosPercent", percent}, {"phoneXPosPercent", onPhones}});
}

void AddBackdrop(const Kit& kit, Scene& scene) {
    kit.bundle.Add("backdrop", Backdrop(kPurple, kPink, 64, 36));
    scene.Add(Camera2D());
    scene.Add(WorldSprite("Backdrop", "backdrop")).With(kit.Type("SpriteScaler"));
}

void AddFadeIn(const Kit& kit, Node& canvas) {
    Node& fader = canvas.Add(ui::Untouchable(ui::Shade("FadeIn")).With("CanvasGroup"));
    if (kit.copy.has.fades) {
        fader.With(kit.Type("Fader"), {{"fadeOut", true}});
    } else {
        Tweens(fader, TweenKind::Fade, 0, 0.8f);
    }
    canvas.With(kit.Type("LastScene"), {{"faderGO", "FadeIn"}, {"faderColor", kPurple}, {"sceneNames", kMain}});
}

// The screens before the song stand between hills at the foot and clouds at the top, and held upright the landing's
// title and Play button stand up and down the tall screen, so that neither leaves a band of bare backdrop. Sideways
// on a phone only the hills' crests show, low enough that their trees stand below the screen's foot rather than cut by
// it; a tablet's taller screen shows their trees whole. The clouds keep above the bookends, which would otherwise
// stand on them.
constexpr UprightScenery kScenery{.hillsTop = 0.24f,
                                  .cloudsFrom = 0.72f,
                                  .sidewaysHills = 160,
                                  .sidewaysClouds = 220,
                                  .tabletHills = 400,
                                  .tabletClouds = 340};
constexpr engine::Vec2 kUprightTitle{0.5f, 0.68f}, kUprightPlay{0.5f, 0.3f};
/// Held upright, the rules' card stands alone in the middle: the hills rise to just under "The song starts soon" and
/// the clouds come down to just over the card.
constexpr UprightScenery kRulesScenery{.hillsTop = 0.31f,
                                       .cloudsFrom = 0.66f,
                                       .sidewaysHills = kScenery.sidewaysHills,
                                       .sidewaysClouds = kScenery.sidewaysClouds,
                                       .tabletHills = kScenery.tabletHills,
                                       .tabletClouds = kScenery.tabletClouds};

void AddLandingScene(const Kit& kit) {
    Scene& scene = kit.bundle.AddScene("Landing");
    AddBackdrop(kit, scene);
    scene.Add(ParticleCanvas());
    Node& canvas = scene.Add(ui::Canvas());
    AddUprightScenery(canvas, kScenery);
    // Upright the bookends lie beside the middle, the title above them and Play below.
    canvas.Add(
        GrownUpright(ui::Title("Logo", "Dance Party", 88), kMiddle, {0, 150}, {0, 0}, kUprightGrowth, kUprightTitle));
    // In ink, as white it would vanish over the clouds that drift behind it sideways.
    canvas.Add(GrownUpright(ui::Label("Tagline", "Watch, tap and dance along!", 30, kInk), kMiddle, {0, 50}, {0, -140},
                            kUprightGrowth, kUprightTitle));
    // The frog and the rabbit, who dance in the first two angles.
    canvas.Add(Bookend(kit, "LeftBookend", FrogPicture(), false));
    canvas.Add(Bookend(kit, "RightBookend", RabbitPicture(), true));

    kit.bundle.Add("pop", Melody({0, 7, 12}));
    scene.Add(SoundSource("Pop")).With(kit.Type("PlayAudio"), {{"clips", Json::Array({"pop"})}});
    Node& play = canvas
                     .Add(GrownUpright(kit.TextButton("Play", "Play", kGreen), kMiddle, {0, -120}, {0, 0},
                                       kUprightGrowth, kUprightPlay))
                     .Child("Play");
    kit.Sparkling(play, kit.Burst("PlayBurst", kYellow, 260), {{"WaitForDelay", true}, {"secondsToWait", 0.5f}})
        .With(kit.Type("GoToScene"), {{"target", kHowToPlay}})
        .On("Button", "onClick", Call(".", "BlowUp"))
        .On("Button", "onClick", Call("Pop", "PlayClip", 0))
        .On(kit.Type("ButtonParticle"), "OnParticleFinished", Call(".", "GoToSceneNow"));
    AddFadeIn(kit, canvas);
}

void AddHowToPlayScene(const Kit& kit) {
    Scene& scene = kit.bundle.AddScene("HowToPlay");
    AddBackdrop(kit, scene);
    scene.Add("Redirect").With(kit.Type("Redirect"), {{"target", kMain}});
    Node& canvas = scene.Add(ui::Canvas());
    AddUprightScenery(canvas, kRulesScenery);
    canvas.Add(GrownUpright(ui::Menu("Rules", "How to play",
                                     {ui::Label("FlipRule", "Tap the video to see another dancer."),
                                      ui::Label("TrackRule", "Tap the note to hear another tune."),
                                      kit.SceneButton("Start", "Let's go!", kMain, kGreen)}),
                            kMiddle, {0, 0}));
    if (!kit.copy.has.switchLinks) return;

    // A child who only listens is taken on to the song.
    kit.bundle.Add("rules", Voice("Tap the video to see another dancer"));
    canvas.Add(GrownUpright(ui::Title("Soon", "The song starts soon", 36).Inactive(), kMiddle, {0, -280}, {0, -400},
                            kUprightGrowth));
    scene.Add("Narrator")
        .With("AudioSource", {{"clip", "rules"}})
        .With(kit.Type("AudioEnded"), {{"targetGO", "Soon"}, {"timeOut", "."}})
        .With(kit.Type("TimeOut"), {{"count", 5}})
        .On(kit.Type("TimeOut"), "OnComplete", Call("Start", "GoToSceneNow"));
}

}  // namespace

void BuildSong(Game& game, const Copy& copy, int segments) {
    std::vector<std::string> clips;
    for (int segment = 0; segment < segments; ++segment) {
        const std::string& name = clips.emplace_back("segment" + std::to_string(segment + 1));
        game.AddBundle(name + ".dlc").AddFile(Footage(segment, name));
    }

    const Kit kit{game.bundle(), copy};
    AddUprightSceneryPictures(kit.bundle);
    AddPreloadScene(kit, game.MainScene(kit.bundle, "Preload"), clips);
    AddLandingScene(kit);
    AddHowToPlayScene(kit);
    AddMainScene(kit, segments);
}

}  // namespace MusicVideo::Sample

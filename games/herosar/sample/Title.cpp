#include "games/herosar/sample/Cast.h"
#include "tools/content/Colliders.h"
#include "tools/content/Scenery.h"
#include "tools/content/Upright.h"
#include "tools/content/Widgets.h"

namespace samples::herosar {
namespace {

constexpr int kHeroPixels = 256;  ///< The heroes are drawn large on the upright title screen.

void AddSharedAssets(Bundle& bundle) {
    for (const Hero& hero : kHeroes) bundle.Add(hero.name, Emoji(hero.emoji, kHeroPixels));
    for (const Villain& villain : kVillains) bundle.Add(villain.name, Emoji(villain.emoji, 160));
    bundle.Add("star", Picture(48, 48).Star({}, 23, kYellow)).Add("glow", Picture(256, 256).Star({}, 126, kCream));
    bundle.Add("tap", Tone(660, 0.08f))
        .Add("whoosh", Sweep(300, 900))
        .Add("chime", Melody({0, 4, 7}))
        .Add("puff", Noise(0.15f))
        .Add("oops", Sweep(500, 200))
        .Add("music", Music(4, 3));
    bundle.AddTemplate(Node("AudioPlayer").With(Own("AudioPlayer")));
    bundle.AddTemplate(Node("Session").With(Own("SessionDataStorage")));
}

void AddSplash(Bundle& bundle) {
    Node splash = ui::Shade("Splash", kBlue);
    splash.Add(ui::Icon("Glow", "glow", 300));
    Node& parts = splash.Add(ui::Group("Parts").With("CanvasGroup"));
    Json pieces;
    float side = -1;
    for (const Hero& hero : kHeroes) {
        parts.Add(ui::Icon(hero.name + "Piece", hero.name, 180));
        parts.Add(hero.name + "From").Size(0, 0).At(side * 700, 480).Scaled(2);
        parts.Add(hero.name + "To").Size(0, 0).At(side++ * 200, 0);
        pieces.Add({{"piece", hero.name + "Piece"}, {"from", hero.name + "From"}, {"to", hero.name + "To"}});
    }
    bundle.AddTemplate(splash.With(Own("SplashAnimator"), {{"splashGlow", "Glow"},
                                                           {"splashParts", "Parts"},
                                                           {"splashPartTweens", pieces},
                                                           {"splashSFX", "whoosh"},
                                                           {"splashVO", Say(bundle, "Go team")}}));
}

void BuildTitle(Bundle& bundle, Scene& scene) {
    scene.Add(Camera2D());
    Node& canvas = scene.Add(ui::Canvas());
    canvas.Add(ui::Background(kBlue, kSky));
    // Held upright the canvas is only as wide as the screen: the title and the Play button stand at shares of the tall
    // screen's height, and the heroes step down its middle between them, grown, rather than stand as a band across it.
    constexpr Vec2 kMiddle{0.5f, 0.5f}, kUprightTitleRow{0.5f, 0.84f}, kUprightButtonRow{0.5f, 0.18f};
    constexpr Vec2 kUprightHeroStep{380, -260};
    constexpr float kUprightTitleGrowth = 1.6f, kUprightHeroGrowth = 1.8f, kUprightButtonGrowth = 2;
    Node& box = canvas.Add(ui::Group("TitleBox"));
    box.Add(ui::Title("Title", "Hero Selfie", 110).At(0, 220))
        .With("UprightLayout", {{"anchor", kUprightTitleRow}, {"scale", kUprightTitleGrowth}});
    float side = -1;
    for (const Hero& hero : kHeroes) {
        box.Add(ui::Icon(hero.name + "Icon", hero.name, 180).At(side * 240, 20))
            .With("UprightLayout",
                  {{"anchor", kMiddle}, {"position", kUprightHeroStep * side}, {"scale", kUprightHeroGrowth}});
        ++side;
    }
    box.Add(content::GrownUpright(Springy(ui::Button("Start", "Play", Call("TitleControl", "InitialLoad"))), kMiddle,
                                  {0, -200}, {}, kUprightButtonGrowth, kUprightButtonRow));
    AddLoader(canvas);
    scene.Add("TitleControl")
        .With(Own("TitleControl"), {{"audioPlayerPrefab", "@AudioPlayer"},
                                    {"titleBox", "TitleBox"},
                                    {"playButton", "Start"},
                                    {"loader", "Loader"},
                                    {"titleClip", Say(bundle, "Hero selfie", 1)},
                                    {"buttonSFX", "tap"}});
}

}  // namespace

std::string Say(Bundle& bundle, std::string words, float seconds) {
    bundle.Add(words, Voice(words, seconds));
    return words;
}

Node Springy(Node button) { return button.With("CanvasGroup").With(Own("ButtonDefaultAnim")); }

Node GrownUpright(Node button, Vec2 sideways, Vec2 upright, Vec2 anchor) {
    return content::GrownUpright(std::move(button), anchor, sideways, upright, kUprightGrowth);
}

Node StarBurst(std::string name) {
    Node burst = Node(std::move(name)).Size(0, 0);
    Body2D(burst.Add(ui::Icon("Spark", "star").Inactive()), {{"gravityScale", 50}});
    return burst.With(Own("OverlayParticle"), {{"particleTemplate", "Spark"},
                                               {"particleSprites", Json::Array({"star"})},
                                               {"emitForce", Vec2{250, 600}},
                                               {"emitCount", Json::Array({8, 13})},
                                               {"emitLife", 1.2f},
                                               {"fadeTime", 0.4f}});
}

void AddLoader(Node& canvas) {
    Node& loader = canvas.Add(ui::Shade("Loader", kInk).With("CanvasGroup"));
    Node& coin = loader.Add(ui::Box("Coin", 220, 220, kYellow, 110).At(0, 40));
    Json faces;
    for (const Hero& hero : kHeroes) faces.Add(coin.Add(ui::Icon(hero.name + "Face", hero.name, 150)).name());
    coin.With(Own("LoaderCoin"), {{"coins", faces}});
    loader.Add(ui::Title("Loading", "Loading...", 48).At(0, -140));
    loader.With(Own("LoaderControl"), {{"sceneTransition", "Transition"}, {"coin", "Coin"}, {"loadScreenGroup", "."}});
    canvas.Add(ui::Group("Transition"))
        .With(Own("SceneTransition"), {{"transitionPrefab", "@Splash"}, {"targetCanvas", "."}});
}

}  // namespace samples::herosar

void samples::Herosar(Game& game) {
    game.Listed("A hero selfie and an AR range");
    using namespace herosar;
    Bundle& main = game.AddBundle(StringConst::Bundles::TitleBundle);
    AddSharedAssets(main);
    AddSplash(main);
    BuildTitle(main, game.MainScene(main, StringConst::Scenes::Title));
    BuildSelfie(game.AddBundle(StringConst::Bundles::CharacterSelectBundle).DependsOn(main));
    BuildRange(game.AddBundle(StringConst::Bundles::TargetRangeBundle).DependsOn(main));
}

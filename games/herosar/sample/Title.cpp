/*
 * Draws the heroes and villains, builds the title screen and assembles the whole sample from its
 * bundles. The picture functions feed AddSharedAssets, which stores the results under the names
 * the scenes refer to. Splash, loader and title screen are then wired together by those names and
 * by node names, so a renamed node or asset must be renamed in each string that mentions it. The
 * functions outside the unnamed namespace, such as Say and AddLoader, also serve the selfie
 * screen.
 */
#include "games/herosar/sample/Cast.h"
#include "tools/content/Colliders.h"
#include "tools/content/Scenery.h"
#include "tools/content/Sketch.h"
#include "tools/content/Upright.h"
#include "tools/content/Widgets.h"

namespace samples::herosar {
namespace {

constexpr int kHeroPixels = 512;  ///< The heroes are drawn large on the upright title screen.

using content::Sketch;

/// Kestro: an eagle facing us with its wings spread high, a white head and tail, a yellow beak and feet.
Picture EaglePicture(int pixels) {
    // Points and sizes go through `at`, and radii and line widths are multiplied by at.unit, so
    // one drawing serves both the 512-pixel picture and the 96-pixel one on a hero's button. A
    // bare number would keep its size and look wrong in one of them.
    const Sketch at = Sketch::For(pixels);
    constexpr engine::Color kFeathers = engine::Color::Hex(0x6B4326), kWingTips = engine::Color::Hex(0x4A2E1A);
    Picture eagle(pixels, pixels);
    const std::vector<engine::Vec2> wing = {at(-40, 60),  at(-226, 206), at(-246, 130), at(-212, 120), at(-234, 62),
                                            at(-194, 56), at(-206, 0),   at(-160, 6),   at(-60, -40)};
    // These are the wing's seven outer points again, closed by one inner point at (-180, 90), so
    // the dark tips follow the jagged edge exactly. Move a point here and in the wing together.
    const std::vector<engine::Vec2> tips = {at(-226, 206), at(-246, 130), at(-212, 120), at(-234, 62),
                                            at(-194, 56),  at(-206, 0),   at(-160, 6),   at(-180, 90)};
    eagle.Polygon(wing, kFeathers).Polygon(at.Mirrored(wing), kFeathers);
    eagle.Polygon(tips, kWingTips).Polygon(at.Mirrored(tips), kWingTips);
    eagle.Polygon({at(-36, -140), at(36, -140), at(72, -236), at(-72, -236)}, kWhite);
    eagle.Line({at(-26, -150), at(-34, -196)}, kYellow, 14 * at.unit)
        .Line({at(26, -150), at(34, -196)}, kYellow, 14 * at.unit);
    // Later shapes cover earlier ones: the body hides the wings' inner ends, and the head, drawn
    // after it, overlaps the body's top.
    eagle.Ellipse(at(0, -30), at(136, 250), kFeathers);
    eagle.Disc(at(0, 112), 64 * at.unit, kWhite)
        .Polygon({at(-24, 104), at(24, 104), at(14, 72), at(0, 60)}, kYellow)
        .Disc(at(-24, 128), 9 * at.unit, kInk)
        .Disc(at(24, 128), 9 * at.unit, kInk);
    return eagle;
}

/// Wynde: a butterfly with purple wings spotted yellow above and pink wings below, on a dark body with two feelers.
Picture ButterflyPicture(int pixels) {
    const Sketch at = Sketch::For(pixels);
    Picture butterfly(pixels, pixels);
    // One pass draws each half: multiplying x by the side puts a wing disc at -118, then at 118.
    // Heights are left alone.
    for (const float side : {-1.f, 1.f}) {
        butterfly.Disc(at(side * 118, 72), 112 * at.unit, kPurple)
            .Disc(at(side * 92, -104), 82 * at.unit, kPink)
            .Disc(at(side * 138, 96), 38 * at.unit, kYellow)
            .Disc(at(side * 96, -112), 26 * at.unit, kCream)
            .Line({at(side * 8, 176), at(side * 40, 226), at(side * 66, 236)}, kInk, 8 * at.unit)
            .Disc(at(side * 68, 236), 13 * at.unit, kInk);
    }
    // The body comes last to close the gap between the wings. The upper discs stop 118 - 112 = 6
    // from the middle and the lower ones 92 - 82 = 10, while the body reaches 22 to each side.
    butterfly.Ellipse(at(0, 0), at(44, 310), kInk).Disc(at(0, 166), 30 * at.unit, kInk);
    return butterfly;
}

/// Ruvik: a fox's face, orange with white cheeks, dark-lined ears, a black nose and eyes.
Picture FoxPicture(int pixels) {
    const Sketch at = Sketch::For(pixels);
    constexpr engine::Color kEars = engine::Color::Hex(0x5A2E1C);
    Picture fox(pixels, pixels);
    const std::vector<engine::Vec2> ear = {at(-196, 100), at(-70, 160), at(-176, 240)};
    const std::vector<engine::Vec2> inner = {at(-170, 128), at(-104, 160), at(-166, 214)};
    // Three of these corners are corners of the face's outline, so the white ends exactly at its
    // edge. The fourth, at x -24, leaves an orange stripe 48 wide between the cheeks at that
    // height.
    const std::vector<engine::Vec2> cheek = {at(-208, 84), at(-24, -28), at(0, -196), at(-96, -104)};
    fox.Polygon(ear, kOrange).Polygon(at.Mirrored(ear), kOrange);
    fox.Polygon(inner, kEars).Polygon(at.Mirrored(inner), kEars);
    // Drawn after the ears, so that the face covers their lower corners and they seem to grow from
    // behind it.
    fox.Polygon({at(-208, 84), at(-150, 170), at(150, 170), at(208, 84), at(96, -104), at(0, -196), at(-96, -104)},
                kOrange);
    fox.Polygon(cheek, kWhite).Polygon(at.Mirrored(cheek), kWhite);
    fox.Disc(at(0, -178), 26 * at.unit, kInk)
        .Disc(at(-72, 44), 18 * at.unit, kInk)
        .Disc(at(72, 44), 18 * at.unit, kInk);
    return fox;
}

/// Zan: an alien's pale green head, wide at the brow and narrow at the chin, with two large dark eyes slanting up.
Picture AlienPicture(int pixels) {
    const Sketch at = Sketch::For(pixels);
    constexpr engine::Color kSkin = engine::Color::Hex(0x9ED98A), kShade = engine::Color::Hex(0x6FB35E);
    Picture alien(pixels, pixels);
    // The darker shape is drawn first and slightly larger, and what the skin leaves uncovered
    // becomes a rim: (420 - 396) / 2 = 12 at each side of the head.
    alien.Polygon({at(-150, -60), at(-40, -226), at(40, -226), at(150, -60)}, kShade)
        .Ellipse(at(0, 60), at(420, 360), kShade)
        .Polygon({at(-136, -56), at(-36, -212), at(36, -212), at(136, -56)}, kSkin)
        .Ellipse(at(0, 62), at(396, 336), kSkin);
    const std::vector<engine::Vec2> eye = {at(-30, -10), at(-92, -14), at(-170, 60), at(-150, 84), at(-60, 46)};
    alien.Polygon(eye, kInk).Polygon(at.Mirrored(eye), kInk);
    // The glints are deliberately not mirrored. Both sit 14 to the left of the matching places at
    // -114 and 114, as if lit from one side.
    alien.Disc(at(-128, 58), 12 * at.unit, kWhite).Disc(at(100, 58), 12 * at.unit, kWhite);
    alien.Line({at(-26, -150), at(0, -158), at(26, -150)}, kInk, 8 * at.unit);
    return alien;
}

/// Wraxle: a dragon's green face under two cream horns, with frilled cheeks, a pale snout and round nostrils.
Picture DragonPicture(int pixels) {
    const Sketch at = Sketch::For(pixels);
    constexpr engine::Color kScales = engine::Color::Hex(0x3FA34D), kDeep = engine::Color::Hex(0x2A7A38);
    constexpr engine::Color kSnout = engine::Color::Hex(0xB9E38C);
    Picture dragon(pixels, pixels);
    const std::vector<engine::Vec2> horn = {at(-120, 110), at(-200, 236), at(-60, 150)};
    const std::vector<engine::Vec2> frill = {at(-150, 40), at(-246, 90), at(-216, 20), at(-250, -30), at(-150, -70)};
    dragon.Polygon(horn, kCream).Polygon(at.Mirrored(horn), kCream);
    dragon.Polygon(frill, kDeep).Polygon(at.Mirrored(frill), kDeep);
    // The face goes over the horns' lower corners, and the snout over the face, so this order has
    // to hold.
    dragon.Ellipse(at(0, 30), at(330, 300), kScales).Ellipse(at(0, -110), at(270, 190), kSnout);
    for (const float side : {-1.f, 1.f}) {
        // The pupil sits 6 nearer the middle and 6 lower than the white of the eye. It reaches
        // about 30 from the white's centre, well inside its radius of 42.
        dragon.Disc(at(side * 78, 70), 42 * at.unit, kWhite).Disc(at(side * 72, 64), 22 * at.unit, kInk);
        dragon.Disc(at(side * 66, 74), 7 * at.unit, kWhite);
        dragon.Disc(at(side * 48, -86), 15 * at.unit, kDeep);
        dragon.Polygon({at(side * 40, -170), at(side * 62, -170), at(side * 50, -200)}, kWhite);
    }
    dragon.Line({at(-90, -160), at(0, -176), at(90, -160)}, kDeep, 8 * at.unit);
    return dragon;
}

/// Tuskor: a boar's brown face with pointed ears, a wide pink snout and two white tusks curving up beside it.
Picture BoarPicture(int pixels) {
    const Sketch at = Sketch::For(pixels);
    constexpr engine::Color kHide = engine::Color::Hex(0x8A5A3C), kDark = engine::Color::Hex(0x5A3624);
    constexpr engine::Color kSnout = engine::Color::Hex(0xE7A0A0);
    Picture boar(pixels, pixels);
    const std::vector<engine::Vec2> ear = {at(-170, 100), at(-210, 226), at(-80, 160)};
    const std::vector<engine::Vec2> inner = {at(-160, 130), at(-188, 200), at(-108, 160)};
    boar.Polygon(ear, kDark).Polygon(at.Mirrored(ear), kDark);
    boar.Polygon(inner, kSnout).Polygon(at.Mirrored(inner), kSnout);
    // The head must follow the ears, whose two lower corners lie inside this ellipse and would
    // otherwise show on the face.
    boar.Ellipse(at(0, 10), at(400, 360), kHide).Polygon({at(-50, 190), at(0, 230), at(50, 190)}, kDark);
    const std::vector<engine::Vec2> tusk = {at(-96, -120), at(-150, -96), at(-170, -20), at(-136, -80)};
    boar.Polygon(tusk, kCream).Polygon(at.Mirrored(tusk), kCream);
    boar.Ellipse(at(0, -90), at(210, 140), kSnout);
    for (const float side : {-1.f, 1.f}) {
        boar.Ellipse(at(side * 40, -90), at(30, 44), kDark);
        boar.Disc(at(side * 86, 60), 22 * at.unit, kInk).Disc(at(side * 80, 66), 7 * at.unit, kWhite);
        boar.Line({at(side * 120, 104), at(side * 56, 88)}, kDark, 12 * at.unit);
    }
    return boar;
}

// The other bundles depend on the one filled here, and their scenes use these names, such as
// "star", "puff" and "@Session", without adding them again.
void AddSharedAssets(Bundle& bundle) {
    for (const Hero& hero : kHeroes) bundle.Add(hero.name, HeroPicture(hero.pick, kHeroPixels));
    // The carrier's rider shows a villain's picture in the world at this side, in units, before its own scale.
    constexpr float kVillainSide = 1.6f;
    for (const Villain& villain : kVillains) {
        // 512 / 1.6 gives 320 pixels a unit. Because it is derived from kHeroPixels, drawing the
        // villains larger or smaller leaves their size in the world unchanged.
        bundle.Add(villain.name, VillainPicture(villain.pick, kHeroPixels),
                   {{"pixelsPerUnit", static_cast<float>(kHeroPixels) / kVillainSide}});
    }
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

// Makes the "Splash" template that AddLoader names as its transition. Each hero gets a picture and
// two empty marks, one for where it starts and one for where it lands.
void AddSplash(Bundle& bundle) {
    Node splash = ui::Shade("Splash", kBlue);
    splash.Add(ui::Icon("Glow", "glow", 300));
    Node& parts = splash.Add(ui::Group("Parts").With("CanvasGroup"));
    Json pieces;
    float side = -1;
    for (const Hero& hero : kHeroes) {
        parts.Add(ui::Icon(hero.name + "Piece", hero.name, 180));
        parts.Add(hero.name + "From").Size(0, 0).At(side * 700, 480).Scaled(2);
        // The increment belongs in this last use of `side`, since the start mark above must read
        // the same value. The first three heroes go from x -700, 0 and 700 to -200, 0 and 200.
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
    // Multiplied by a side of -1, 0 and 1, this puts the first three heroes at (-380, 260), the
    // middle and (380, -260), stepping down from left to right.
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
    // Held sideways the button stands 200 below the middle. Upright it moves to its own anchor,
    // 0.18 of the height, with no further offset.
    box.Add(content::GrownUpright(Springy(ui::Button("Start", "Play", Call("TitleControl", "InitialLoad"))), kMiddle,
                                  {0, -200}, {}, kUprightButtonGrowth, kUprightButtonRow));
    AddLoader(canvas);
    // The Play button calls InitialLoad on the node of this name, and the fields below find the
    // box, the button and the loader by the names given above.
    scene.Add("TitleControl")
        .With(Own("TitleControl"), {{"audioPlayerPrefab", "@AudioPlayer"},
                                    {"titleBox", "TitleBox"},
                                    {"playButton", "Start"},
                                    {"loader", "Loader"},
                                    {"titleClip", Say(bundle, "Hero selfie", 1)},
                                    {"buttonSFX", "tap"}});
}

}  // namespace

// `pixels` is the side of the square picture. A pick without a case of its own gets the eagle, so
// a newly added hero shows as one until it has a drawing here.
Picture HeroPicture(SkeelPick pick, int pixels) {
    switch (pick) {
        case SkeelPick::WYNDE: return ButterflyPicture(pixels);
        case SkeelPick::RUVIK: return FoxPicture(pixels);
        default: return EaglePicture(pixels);
    }
}

// As with the heroes, a pick without a case falls back to a drawing, here the alien.
Picture VillainPicture(VillainPick pick, int pixels) {
    switch (pick) {
        case VillainPick::WRAXLE: return DragonPicture(pixels);
        case VillainPick::TUSKOR: return BoarPicture(pixels);
        default: return AlienPicture(pixels);
    }
}

// The spoken words double as the clip's name, and returning them lets a call stand directly where
// a field wants a clip. To use a clip a second time, give the words alone, as the selfie screen
// does for "Find a villain".
std::string Say(Bundle& bundle, std::string words, float seconds) {
    bundle.Add(words, Voice(words, seconds));
    return words;
}

Node Springy(Node button) { return button.With("CanvasGroup").With(Own("ButtonDefaultAnim")); }

// The anchor is the last argument here but comes before both positions in the call below. All
// three are Vec2, so a mix-up would compile and merely misplace the button.
Node GrownUpright(Node button, Vec2 sideways, Vec2 upright, Vec2 anchor) {
    return content::GrownUpright(std::move(button), anchor, sideways, upright, kUprightGrowth);
}

Node StarBurst(std::string name) {
    Node burst = Node(std::move(name)).Size(0, 0);
    // The spark is inactive because it is only the pattern that the particle component names as
    // its template. Its "star" picture comes from AddSharedAssets.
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
    // A corner radius of 110, half of the 220 side, makes the box a full circle.
    Node& coin = loader.Add(ui::Box("Coin", 220, 220, kYellow, 110).At(0, 40));
    Json faces;
    // Adds a face for each hero to the coin and collects the node names in the same order. This
    // has to finish before the list is handed to the coin's component.
    for (const Hero& hero : kHeroes) faces.Add(coin.Add(ui::Icon(hero.name + "Face", hero.name, 150)).name());
    coin.With(Own("LoaderCoin"), {{"coins", faces}});
    loader.Add(ui::Title("Loading", "Loading...", 48).At(0, -140));
    // "Transition" is named here before its node is added to the canvas below; the two strings
    // must stay the same.
    loader.With(Own("LoaderControl"), {{"sceneTransition", "Transition"}, {"coin", "Coin"}, {"loadScreenGroup", "."}});
    canvas.Add(ui::Group("Transition"))
        .With(Own("SceneTransition"), {{"transitionPrefab", "@Splash"}, {"targetCanvas", "."}});
}

}  // namespace samples::herosar

// The title bundle is created and filled first because the selfie and range bundles declare that
// they depend on it. Assets that more than one screen needs therefore belong in AddSharedAssets.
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

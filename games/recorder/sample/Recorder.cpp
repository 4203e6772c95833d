#include <fmt/format.h>

#include <array>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "games/recorder/flow/SceneController.h"
#include "games/recorder/sample/Scenes.h"
#include "games/recorder/sound/Cues.h"
#include "tools/content/Graph.h"
#include "tools/content/Media.h"
#include "tools/content/Scenery.h"
#include "tools/content/Sketch.h"
#include "tools/content/Tweens.h"
#include "tools/content/Upright.h"
#include "tools/content/Widgets.h"

namespace samples::recorder {

using namespace content;

Node HomeButton(Json call) {
    return ui::PictureButton("Home", "home", std::move(call), 92).Anchor(0, 1).At(80, -80).With(Own("HomeButton"));
}

Node Curtain() { return ui::Untouchable(ui::Image("Blocker", "curtain", 0, 0).Stretch()); }

namespace {

/// The intro plays into a target of this size, which shows it pixel for pixel on a 1280 x 720 screen.
constexpr int kIntroWidth = 720, kIntroHeight = 405;
/// The movie plays into a square target, where one of any shape lies whole between clear bars.
constexpr int kMovieSide = 720;
/// The frame spans this share of the canvas both ways, so it has the shape of the screen, and so of the movie.
constexpr engine::Vec2 kFrameFrom{0.2f, 0.22f}, kFrameTo{0.8f, 0.82f};
constexpr float kFrameBorder = 16;
constexpr float kButtonGap = 82;  ///< From the frame's lower edge to the middle of the row of buttons.
constexpr engine::Vec2 kResultReference{960, 720};
constexpr int kMousePixels = 512;  ///< The landing's mouse is drawn large on a tall screen.

/// The mouse's face, drawn rather than an emoji, whose small glyph grew soft on a tall screen: round grey ears, pink
/// inside, big dark eyes, a pink nose between whiskers and two front teeth. `pixels` across, the middle at (0, 0).
Picture MousePicture(int pixels) {
    const float u = static_cast<float>(pixels) / 512;  // the drawing's unit: it is laid out 512 across
    const auto at = [u](float x, float y) { return engine::Vec2{x * u, y * u}; };
    const engine::Color fur = Lerp(kGrey, kWhite, 0.15f), ear = Lerp(kPink, kWhite, 0.2f),
                        muzzle = Lerp(kGrey, kWhite, 0.7f);
    Picture mouse(pixels, pixels);
    for (const float side : {-1.f, 1.f})
        mouse.Disc(at(side * 148, 120), 100 * u, fur).Disc(at(side * 148, 120), 66 * u, ear);
    mouse.Ellipse(at(0, -36), at(380, 340), fur).Ellipse(at(0, -104), at(210, 136), muzzle);
    for (const float side : {-1.f, 1.f}) {
        mouse.Ellipse(at(side * 64, 6), at(46, 60), kInk).Disc(at(side * 64 + 8, 18), 9 * u, kWhite);
        for (const float rise : {14.f, -20.f})
            mouse.Line({at(side * 80, -92), at(side * 226, -92 + rise * 2)}, Lerp(kGrey, kInk, 0.5f), 6 * u);
    }
    mouse.Box(at(0, -140), at(40, 30), kWhite, 6 * u).Line({at(0, -112), at(0, -126)}, kInk, 5 * u);
    mouse.Line({at(-40, -118), at(-20, -128), at(0, -118), at(20, -128), at(40, -118)}, kInk, 6 * u);
    mouse.Ellipse(at(0, -72), at(58, 42), kPink);
    return mouse;
}

/// A stage curtain of deep and light purple folds, hung down from the picture's top: rows are alike, so it stretches
/// to any screen's height unchanged.
Picture CurtainPicture() {
    constexpr int kWidth = 256, kHeight = 16, kFolds = 7;
    const engine::Color deep = Lerp(kPurple, kInk, 0.35f), light = Lerp(kPurple, kPink, 0.35f);
    Picture curtain(kWidth, kHeight);
    for (int column = 0; column < kWidth; ++column) {
        const float turn = 2 * std::numbers::pi_v<float> * kFolds * (static_cast<float>(column) + 0.5f) / kWidth;
        const float x = static_cast<float>(column) + 0.5f - kWidth / 2.f;
        curtain.Box({x, 0}, {1, kHeight}, Lerp(deep, light, (1 - std::cos(turn)) / 2));
    }
    return curtain;
}

/// The sound alert's speaker and the clap card's hands stand up to 380 pixels tall on a tablet: they are drawn at 512.
constexpr int kCardPicturePixels = 512;

/// A loudspeaker facing right, a dark box with a grey cone, and three blue sound waves spreading before it.
Picture SpeakerPicture(int pixels) {
    const Sketch at = Sketch::For(pixels);
    constexpr float kWaveDegrees = 42;
    Picture speaker(pixels, pixels);
    speaker.Box(at(-170, 0), at(96, 156), kInk, at(18));
    speaker.Polygon({at(-128, 78), at(-10, 180), at(-10, -180), at(-128, -78)}, Lerp(kInk, kGrey, 0.5f));
    for (const float radius : {70.f, 130.f, 190.f}) {
        std::vector<engine::Vec2> wave;
        for (float degrees = -kWaveDegrees; degrees <= kWaveDegrees; degrees += 6) {
            const float turn = degrees * std::numbers::pi_v<float> / 180;
            wave.push_back(at(20 + radius * std::cos(turn), radius * std::sin(turn)));
        }
        speaker.Line(wave, kBlue, at(26));
    }
    return speaker;
}

/// Two yellow hands meeting in a clap, each leaning in towards the other, with three marks of the clap's sound above.
Picture ClappingHandsPicture(int pixels) {
    const Sketch at = Sketch::For(pixels);
    constexpr float kLeanDegrees = 20, kRim = 14;
    const engine::Color skin = kYellow, rim = Lerp(kYellow, kOrange, 0.6f);
    Picture hands(pixels, pixels);
    // One hand is laid out upright about its wrist; `side` mirrors it and leans it in.
    const auto drawHand = [&](float side, float grow, engine::Color color) {
        const float turn = side * kLeanDegrees * std::numbers::pi_v<float> / 180;
        const auto place = [&](float x, float y) {
            const float mirrored = side * x;
            return at(side * 100 + mirrored * std::cos(turn) - y * std::sin(turn),
                      -170 + mirrored * std::sin(turn) + y * std::cos(turn));
        };
        std::vector<engine::Vec2> palm;
        for (int step = 0; step < 32; ++step) {
            const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(step) / 32;
            palm.push_back(place((80 + grow) * std::cos(angle), 110 + (96 + grow) * std::sin(angle)));
        }
        hands.Polygon(palm, color);
        constexpr std::array<std::pair<float, float>, 4> kFingers{{{-54, 118}, {-18, 136}, {18, 130}, {54, 108}}};
        for (const auto [x, length] : kFingers) {
            hands.Line({place(x, 150), place(x, 150 + length)}, color, at(36 + 2 * grow));
            hands.Disc(place(x, 150 + length), at(18 + grow), color);
        }
        hands.Line({place(60, 70), place(118, 150)}, color, at(38 + 2 * grow))
            .Disc(place(118, 150), at(19 + grow), color);
    };
    // Hand by hand, so that the second one's rim parts it from the first.
    for (const float side : {-1.f, 1.f}) {
        drawHand(side, kRim, rim);
        drawHand(side, 0, skin);
    }
    for (const auto [from, to] : {std::pair{at(0, 196), at(0, 236)}, std::pair{at(-44, 186), at(-68, 222)},
                                  std::pair{at(44, 186), at(68, 222)}}) {
        hands.Line({from, to}, kOrange, at(14));
    }
    return hands;
}

void AddPictures(Bundle& bundle) {
    bundle.Add("home", Tile("🏠", kBlue)).Add("tips", Tile("💡", kPurple)).Add("settings", Tile("🔧", kTeal));
    bundle.Add("mouse", MousePicture(kMousePixels))
        .Add("hands", ClappingHandsPicture(kCardPicturePixels))
        .Add("phone", Emoji("📱"))
        .Add("note", Emoji("🎵"));
    bundle.Add("speaker", SpeakerPicture(kCardPicturePixels)).Add("star", Emoji("⭐")).Add("disc", Disc(256, kWhite));
    bundle.Add("curtain", CurtainPicture());
    bundle.Add("ring", Picture(256, 256).Ring({}, 114, kWhite, 22));
    // A white rim keeps the green disc apart from the green hills that it stands on.
    bundle.Add("play", Disc(200, kGreen).Ring({}, 100, kWhite, 16).Polygon({{-28, 48}, {-28, -48}, {54, 0}}, kWhite));
}

/// The sound manager, with a clip for each cue. Voice lines are named "vo0", "vo1" and so on.
Node Sounds(Bundle& bundle) {
    bundle.Add("jingle", Melody({0, 4, 7, 12})).Add("click", Tone(660, 0.08f)).Add("tick", Tone(880, 0.06f));
    std::vector<std::string> lines;
    for (int cue = 0; cue < SigilIDCreator::Vo::kCount; ++cue) {
        bundle.Add(lines.emplace_back(fmt::format("vo{}", cue)), Voice(fmt::format("Here is line {}", cue), 0.6f));
    }
    return Node("SoundManager")
        .Holding({SoundSource("Effects"), SoundSource("Voice")})
        .With(Own("SoundManager"), {{"efxSource", "Effects"},
                                    {"voSource", "Voice"},
                                    {"sfxAudioClips", std::vector<std::string>{"jingle", "click", "tick"}},
                                    {"voAudioClips", lines}});
}

void AddIntroScene(Bundle& bundle, Scene& scene) {
    const auto paint = [](Picture& frame, float time) {
        frame.Gradient(kPurple, kPink).Text("Mouse Movie", {0, 80}, 52, kWhite);
        frame.Emoji("🐭", {time * 150 - 150, 40 * std::abs(std::sin(time * 6)) - 60}, 110).Emoji("🎬", {170, -55}, 90);
    };
    bundle.AddFile(Video{.width = 480, .height = 270, .paint = paint, .sound = Music(2, 3)}.ToFile("intro"));

    scene.Add(Camera2D(5, kPurple));
    scene.Add(ui::Canvas()).Add(ui::RawImage("Picture", 1280, 720).Set("RawImage", {{"texture", "@screen"}}));
    // The intro ends as soon as it sees no video playing, so it is woken only when one is, or none can be.
    scene.Add("Player")
        .With("VideoPlayer", {{"clip", "intro"}, {"targetTexture", "@screen"}})
        .On("VideoPlayer", "onStarted", Call("Intro", "active", true))
        .On("VideoPlayer", "onFailed", Call("Intro", "active", true));
    scene.Add("Intro").Inactive().With(
        Own("IntroVideo"), {{"rawImage", "Picture"}, {"videoPlayer", "Player"}, {"onCompleteSceneName", "Landing"}});
}

void AddLandingScene(Bundle& bundle) {
    Scene& scene = bundle.AddScene("Landing");
    scene.Add(Camera2D());
    scene.Add(Sounds(bundle));
    scene.Add("GameManager").With(Own("GameManager")).With(Own("PlayerData"));
    scene.Add("Permissions").With(Own("Permissions"), {{"landingController", "Landing"}, {"playButton", "Play"}});
    scene.Add("Landing").With(Own("LandingController"), {{"playButton", "Play"},
                                                         {"playSelectCircle", "Circle"},
                                                         {"permissionsPanel", "Refused"},
                                                         {"colorBlocker", "Blocker"}});

    // Held upright the canvas is only as wide as the screen: the title, the mouse and the Play button stand at shares
    // of the tall screen's height rather than in a band across its middle, and the button grows to stay a finger's
    // size. Its ring stands and grows with it. The title stands just over the mouse's ears, under the clouds; on a long
    // phone, where the mouse takes less of the height, it comes down closer to them.
    constexpr engine::Vec2 kMiddle{0.5f, 0.5f}, kUprightTitleRow{0.5f, 0.75f}, kUprightButtonRow{0.5f, 0.22f};
    constexpr float kLongPhone = 0.5f;  // Width over height, upright.
    constexpr engine::Vec2 kLongPhoneTitleDrop{0, -100};
    constexpr engine::Vec2 kBelowTheMouse{0, -190}, kUprightMouseSize{640, 640};
    // Held upright, the stars turn beside the mouse's ears, clear of the title, which a tablet's shorter screen brings
    // down towards the mouse.
    constexpr engine::Vec2 kUprightStarBesideTheEars{420, 200};
    constexpr float kUprightTitleGrowth = 1.5f, kUprightButtonGrowth = 1.4f;
    // Sideways on a tablet the canvas keeps a phone's width and grows taller: the title rises towards the top, the
    // mouse grows, and the Play button grows and stands lower, rather than leave a fifth of the screen bare at its
    // foot.
    constexpr engine::Vec2 kTabletTitle{0, 330}, kTabletMouse{0, 90}, kTabletMouseSize{280, 280};
    constexpr engine::Vec2 kTabletStarBesideTheEars{380, 80}, kTabletBelowTheMouse{0, -270};
    constexpr float kTabletGrowth = 1.3f;
    Node& canvas = scene.Add(ui::Canvas());
    canvas.Add(ui::Background(kPurple, kPink));
    // The mouse sits on the hills, which sideways rise behind the Play button to its chin, under a sky of clouds held
    // upright, rather than between plain bands of backdrop. The clouds keep above the title: over them the white
    // words melt into a cloud, and the mouse's ears look to hold one up.
    constexpr UprightScenery kScenery{.hillsTop = 0.38f, .cloudsFrom = 0.82f, .sidewaysHills = 380, .tabletHills = 480};
    AddUprightSceneryPictures(bundle);
    AddUprightScenery(canvas, kScenery);
    canvas.Add(ui::Title("Title", "Mouse Movie", 96).At(0, 250))
        .With("UprightLayout", {{"anchor", kUprightTitleRow},
                                {"scale", kUprightTitleGrowth},
                                {"slimmerThan", kLongPhone},
                                {"slimPosition", kLongPhoneTitleDrop},
                                {"slimScale", kUprightTitleGrowth}})
        .Set("UprightLayout", OnASidewaysTablet(kTabletTitle, kTabletGrowth));
    canvas.Add(ui::PictureButton("Mascot", "mouse", Call(".", "Tap"), 200).At(0, 70).With(Own("DebugButton")))
        .With("UprightLayout", {{"anchor", kMiddle}, {"size", kUprightMouseSize}})
        .Set("UprightLayout", OnASidewaysTablet(kTabletMouse, 1, kTabletMouseSize));
    for (const auto& [name, side] : {std::pair{"LeftStar", -1.f}, std::pair{"RightStar", 1.f}}) {
        canvas.Add(ui::Icon(name, "star", 120).At(side * 330, 60))
            .With(Own("Autorotate"), {{"rotationSpeed", engine::Vec3{0, 0, side * 40}}})
            .With("UprightLayout",
                  {{"anchor", kMiddle},
                   {"position", engine::Vec2{side * kUprightStarBesideTheEars.x, kUprightStarBesideTheEars.y}}})
            .Set("UprightLayout",
                 OnASidewaysTablet({side * kTabletStarBesideTheEars.x, kTabletStarBesideTheEars.y}, 1));
    }
    const auto belowTheMouse = [&](Node node) {
        return GrownUpright(std::move(node), kMiddle, kBelowTheMouse, {}, kUprightButtonGrowth, kUprightButtonRow)
            .Set("UprightLayout", OnASidewaysTablet(kTabletBelowTheMouse, kTabletGrowth));
    };
    canvas.Add(belowTheMouse(ui::Icon("Circle", "ring", 250).Inactive()));
    Node play = ui::PictureButton("Play", "play", Call("Permissions", "StartPermissions"), 180);
    Pulses(play).Set("Image", {{"material", AddMaterial(bundle, "playMaterial", "Sprites/Default")}});
    canvas.Add(belowTheMouse(std::move(play)));
    canvas.Add(ui::Dialog("Refused", "We need the camera and the microphone",
                          {ui::Button("Close", "OK", Call("Landing", "HidePermissionsPanel"))})
                   .Inactive());
    FadesIn(canvas.Add(Curtain().Inactive()), {{"delay", 0.75f}, {"duration", 0.5f}})
        .On("TweenAnimation", "onComplete", Call("Landing", "StartPermissions"));
}

void AddResultScene(Bundle& bundle) {
    Scene& scene = bundle.AddScene("Result");
    scene.Add(Camera2D());
    scene.Add("Result")
        .With("VideoPlayer", {{"playOnAwake", false}, {"targetTexture", "@movie"}, {"preserveAspect", true}})
        .With(Own("ResultController"),
              {{"previewPlayer", "."}, {"playButton", "Watch"}, {"saveButton", "Save"}, {"saveFeedback", "Saved"}});

    // The movie has the shape of the screen, and so has its frame: the square target, covering the frame's window,
    // shows the movie there whole and cuts off the bars. The title and the row of buttons keep to the frame's edges.
    // The canvas is just wider than the row, so that an upright phone shows them as large as its width allows.
    Node& canvas = scene.Add(ui::Canvas("Canvas", kResultReference));
    canvas.Add(ui::Background(kPurple, kPink));
    Node& frame =
        canvas.Add(ui::Panel("Frame", 0, 0).Set("RectTransform", {{"anchorMin", kFrameFrom}, {"anchorMax", kFrameTo}}));
    frame.Add(Node("Window").Stretch(kFrameBorder).With("RectMask"))
        .Add(ui::Envelop(ui::RawImage("Movie", 0, 0), 1).Set("RawImage", {{"texture", "@movie"}}));
    frame.Add(ui::Title("Title", "Your movie!").Anchor(0.5f, 1).Pivot(0.5f, 0).At(0, 10));
    Node& row = frame.Add(Node("Buttons").Size(0, 0).Anchor(0.5f, 0).At(0, -kButtonGap));
    row.Add(ui::PictureButton("Watch", "play", Call("Result", "PlayVideo"), 120));
    row.Add(ui::Button("Again", "Again", Call("Result", "GoToRecord"), kOrange).At(-300, 0));
    Graph("Save")
        .State("Beckon", Clip::Pulse(1, 1.08f).Loop())
        .AttachTo(bundle, row.Add(ui::Button("Save", "Save", Call("Result", "SaveVideo")).At(300, 0)));
    row.Add(ui::Title("Saved", "Saved!", 52).At(300, 0));
    canvas.Add(HomeButton().With(Own("LoadSceneButton"), {{"sceneNameToLoad", SigilIDCreator::SceneName::Landing}}));
}

}  // namespace
}  // namespace samples::recorder

namespace samples {

void Recorder(content::Game& game) {
    game.Listed("A performance-video recorder");
    content::Bundle& bundle = game.bundle();
    bundle.AddData("screen", "RenderTarget", {{"width", recorder::kIntroWidth}, {"height", recorder::kIntroHeight}});
    bundle.AddData("movie", "RenderTarget", {{"width", recorder::kMovieSide}, {"height", recorder::kMovieSide}});
    recorder::AddPictures(bundle);
    recorder::AddIntroScene(bundle, game.MainScene(bundle, "Intro"));
    recorder::AddLandingScene(bundle);
    recorder::AddRecordScene(bundle);
    recorder::AddResultScene(bundle);
}

}  // namespace samples

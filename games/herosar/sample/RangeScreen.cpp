/*
 * Builds the node tree for a shooting range's screen and returns the names that its controlling
 * component needs. AddRangeScreen makes the canvas and a hud inside it, then passes them through
 * one helper per part of the game: placing the range, aiming, the clock, the rounds, pausing and
 * the end. Helpers that draw their own pictures put them in the bundle and refer to them by name.
 * Nodes, too, are linked by name, so renaming one means changing each string that mentions it. All
 * but the end screen's helper return a Json of field names and node names, which AddRangeScreen
 * merges into one.
 */
#include "games/herosar/sample/Cast.h"
#include "tools/content/Widgets.h"

namespace samples::herosar {
namespace {

constexpr int kFilledRadially = 3, kFromTop = 3;

// The CanvasGroup lets one alpha value fade the node together with everything under it. With the
// default size of 0 by 0 the node is just a point that its children are placed around, which suits
// groups of text.
Node Fading(std::string name, float width = 0, float height = 0) {
    return Node(std::move(name)).Size(width, height).With("CanvasGroup");
}

// Adds its three calls to whatever click calls the button already has. The buttons passed in are
// therefore made with an empty call of their own, and the Home, Leave and NewHero buttons all
// leave in the same way.
Node LeadingHome(Node button) {
    return Springy(button.On("Button", "onClick", Call("Clips", "StopConstantAudio"))
                       .On("Button", "onClick", Call("Control", "SetExitFlag", true))
                       .On("Button", "onClick", Call("Loader", "StartLoadHome", 0)));
}

Json AddPlacement(Node& hud) {
    // The bar is 4000 wide so that it overshoots the sides of the screen. With raycastTarget off,
    // touches pass through it to what lies behind.
    hud.Add(ui::Box("ScanBar", 4000, 60, kTeal.WithAlpha(0.35f))
                .Inactive()
                .Set("Image", {{"raycastTarget", false}})
                .With(Own("ScanEffect")));
    // Upright the canvas is only as wide as the screen: the words grow as the buttons do, to read as large as on a
    // sideways phone.
    constexpr Vec2 kOverTheMiddle{0, 200}, kUprightOverTheMiddle{0, 320};
    hud.Add(Fading("Help")
                .At(kOverTheMiddle)
                .With("UprightLayout", {{"position", kUprightOverTheMiddle}, {"scale", kUprightGrowth}}))
        .Holding({ui::Title("Text", "Point at the floor", 60),
                  ui::Title("Hint", "With a mouse: drag with the right button", 30).At(0, -64)});
    // Looked at steeply, the ring stands near the child's feet, large, and reaches up to near the top of the screen:
    // the prompt stands above it, under the top edge, where the score box shows only once the range is built.
    constexpr Vec2 kTop{0.5f, 1}, kUnderTheTop{0, -70}, kUprightUnderTheTop{0, -290};
    hud.Add(
           Fading("TapPrompt")
               .Anchor(kTop.x, kTop.y)
               .At(kUnderTheTop)
               .With("UprightLayout", {{"anchor", kTop}, {"position", kUprightUnderTheTop}, {"scale", kUprightGrowth}}))
        .Add(ui::Title("Text", "Tap to build the range!", 60));
    // The two answers mirror each other about the middle, 180 to each side, or 260 upright, where
    // the grown buttons need more room. Both start hidden.
    hud.Add(
        GrownUpright(Springy(ui::Button("Reject", "Move it", Call("Control", "PlacementReject"), kOrange)).Inactive(),
                     {-180, -260}, {-260, -300}));
    hud.Add(GrownUpright(Springy(ui::Button("Accept", "Here!", Call("Control", "PlacementConfirm"))).Inactive(),
                         {180, -260}, {260, -300}));
    return {{"scanBar", "ScanBar"},
            {"arHelpDisplay", "Help"},
            {"arTapDisplay", "TapPrompt"},
            {"arPlaneReject", "Reject"},
            {"arPlaneAccept", "Accept"}};
}

Json AddAim(Bundle& bundle, Node& hud) {
    // The ink ring is 12 wide and the coloured one, drawn over it at the same radius, only 7, so a
    // dark edge remains that keeps the sight visible on a bright background.
    const auto ring = [](Color color) {
        return Picture(112, 112).Ring({}, 48, kInk, 12).Ring({}, 48, color, 7).Disc({}, 5, color);
    };
    bundle.Add("sight", ring(kWhite));
    Json sets;
    // Each hero gets a lock picture in their own colour and one set that refers to it. The white
    // sight is shared by all sets, and serves for the friendly lock too, so aiming at a friend
    // does not change the picture.
    for (const Hero& hero : kHeroes) {
        bundle.Add(hero.name + "Lock", ring(hero.color));
        sets.Add({{"skeel", hero.pick},
                  {"reticleNormal", "sight"},
                  {"reticleLock", hero.name + "Lock"},
                  {"reticleFriendlyLock", "sight"}});
    }
    hud.Add(ui::Icon("Reticle", "sight", 100).With(Own("TargetRangeReticle"), {{"reticleDisplay", "."}}));
    hud.Add(Fading("Popup", 200, 70)
                .Inactive()
                .With(Own("TargetRangeHitPopup"), {{"canvasGroup", "."}, {"scoreText", "Points"}}))
        .Add(ui::Title("Points", "+100", 52).With("Outline", {{"effectDistance", Vec2{5, 5}}}));
    Node scoreBox = ui::Panel("ScoreBox", 240, 116)
                        .With("CanvasGroup")
                        .With(Own("TargetRangeScoreBox"), {{"currentScoreBox", "Score"}, {"highScoreBox", "Best"}});
    scoreBox.Holding({ui::Label("Score", "0", 54).At(0, 20), ui::Label("Caption", "Best", 26, kBlue).At(-50, -32),
                      ui::Label("Best", "0", 26, kBlue).At(44, -32)});
    // Upright it grows as the buttons do, from the same distance under the top edge.
    constexpr Vec2 kTop{0.5f, 1}, kUnderTheTop{0, -74}, kUprightUnderTheTop{0, -74 - 58 * (kUprightGrowth - 1)};
    // The box is 116 high, so 58 of it lies above its middle, and at -74 its top edge is 16 under
    // the screen's. Moving it down by 58 for each whole step of growth keeps that gap: at a growth
    // of 1.5 the middle would be at -103 and the half height 87, again leaving 16.
    hud.Add(GrownUpright(std::move(scoreBox), kUnderTheTop, kUprightUnderTheTop, kTop));
    return {{"reticleAim", "Reticle"}, {"reticleSets", sets}, {"scorePopup", "Popup"}, {"scoreDisplay", "ScoreBox"}};
}

Json AddClock(Bundle& bundle, Node& hud) {
    // A cream disc of radius 52 over a coloured one of 62 leaves a rim 10 wide. Shown at 120
    // instead of 128, the cream is about 97 across, so the dial of 90 fits inside without touching
    // the rim.
    const auto rim = [](Color color) { return Picture(128, 128).Disc({}, 62, color).Disc({}, 52, kCream); };
    bundle.Add("rim", rim(kInk))
        .Add("rimRed", rim(kRed))
        .Add("dial", Disc(96, kGreen))
        .Add("dialOff", Disc(96, kGrey))
        .Add("dialRed", Disc(96, kRed))
        .Add("ripple", Picture(128, 128).Ring({}, 58, kRed, 4));
    Node& clock = hud.Add(Fading("Clock", 120, 120).Anchor(1, 1).At(-100, -120));
    clock.Holding(
        {ui::Icon("Ripple", "ripple", 120).Inactive(), ui::Icon("Rim", "rim", 120),
         ui::Icon("Dial", "dial", 90).Set("Image", {{"imageType", kFilledRadially}, {"fillOrigin", kFromTop}})});
    clock.With(Own("TargetRangeTimer"), {{"timerFill", "Dial"},
                                         {"timerRing", "Rim"},
                                         {"timerRingNormal", "rim"},
                                         {"timerRingRed", "rimRed"},
                                         {"timerOn", "dial"},
                                         {"timerOff", "dialOff"},
                                         {"timerOnRed", "dialRed"}});
    // This hangs in the hud beside Clock, not under it, so it can move and be shown on its own. It
    // has the same picture and size as the clock's rim.
    hud.Add(ui::Icon("FlyingClock", "rim", 120).Inactive());
    return {{"timerDisplay", "Clock"}, {"timerPulseEffect", "Ripple"}, {"timerTransitionOverlay", "FlyingClock"}};
}

Json AddRoundScreen(Node& hud) {
    // Tick and Tock sit outside RoundScreen although its component drives them, so fading the
    // round panel does not fade the count.
    hud.Add(Fading("Countdown"))
        .Holding({ui::Title("Tick", "3", 200).Inactive(), ui::Title("Tock", "2", 200).Inactive()});
    Json groups;
    for (const Villain& villain : kVillains)
        groups.Add({{"villain", villain.pick}, {"roundBackgrounds", Json::Array({villain.name, villain.name})}});
    // The pictures are not added here: the bundle must already hold one under each villain's name,
    // as well as "Zan", which Foe shows at first.
    hud.Add(ui::Panel("RoundScreen", 460, 340).With("CanvasGroup"))
        .Holding({ui::Icon("Foe", "Zan", 180).At(0, 50), ui::Label("Level", "LEVEL 1", 64).At(0, -100)})
        .With(Own("TargetRangeRoundScreen"),
              {{"roundBG", "Foe"}, {"roundText", "Level"}, {"countdownTexts", Json::Array({"Tick", "Tock"})}})
        .With(Own("TargetRangeRoundImages"), {{"groups", groups}});
    hud.Add(GrownUpright(Springy(ui::Button("Go", "Go!", Call("Control", "ContinueToPrepareRound"))), {0, -250},
                         {0, -320}));
    // Two fields name the same node because RoundScreen carries both components.
    return {{"roundScreen", "RoundScreen"}, {"roundImages", "RoundScreen"}, {"playButton", "Go"}};
}

Json AddPauseMenu(Bundle& bundle, Node& hud, Node& canvas) {
    bundle.Add("house", Tile("🏠", kBlue)).Add("loud", Tile("🔊", kSky)).Add("quiet", Tile("🔇", kGrey));
    constexpr Vec2 kTopLeft{0, 1}, kCorner{70, -70}, kUprightCorner{110, -110};
    hud.Add(GrownUpright(LeadingHome(ui::PictureButton("Home", "house", {}, 88)), kCorner, kUprightCorner, kTopLeft));
    hud.Add(GrownUpright(Springy(ui::RoundButton("Pause", "II", Call("Control", "DoPause", true))), kCorner,
                         kUprightCorner, kTopLeft));
    // Every button made here ends the pause when clicked. Restart and Redo then add a second call
    // for their own work, while Resume needs nothing more.
    const auto resuming = [](std::string name, std::string_view caption, Color color) {
        return Springy(ui::Button(std::move(name), caption, Call("Control", "DoPause", false), color));
    };
    // The menu hangs from the canvas, not the hud, so the hud's safe area does not confine it.
    Node& menu = canvas.Add(
        ui::Dialog("PauseMenu", "Paused",
                   {resuming("Resume", "Play on", kGreen),
                    resuming("Restart", "Start over", kBlue).On("Button", "onClick", Call("Control", "RestartGame")),
                    resuming("Redo", "Move range", kPurple).On("Button", "onClick", Call("Control", "RedoPlacement")),
                    LeadingHome(ui::Button("Leave", "New hero", {}, kOrange)),
                    Springy(ui::PictureButton("Mute", "loud", Call("Clips", "ToggleMute"), 88))})
            .With("CanvasGroup"));
    // Only the panel inside grows upright; scaling PauseMenu itself would enlarge everything in
    // it.
    menu.Child("Panel").With("UprightLayout", {{"scale", kUprightGrowth}});
    // Mute is left out of pauseMenuButtons: it neither ends the pause nor leaves the game.
    return {{"homeButton", "Home"},
            {"pauseButton", "Pause"},
            {"pauseMenu", "PauseMenu"},
            {"pauseMenuButtons", Json::Array({"Resume", "Restart", "Redo", "Leave"})}};
}

void AddEndScreen(Node& canvas) {
    Node& screen = canvas.Add(ui::Shade("EndScreen").With("CanvasGroup"));
    // The photo has the shape of the screen: beside the score sideways, and above the score when it stands tall, in
    // the room up to the screen's top, which a long phone makes taller than a tablet does. That room stays taller
    // than wide, so that the photo, fitted by its longer side, lies whole in it; the card grows up around it.
    const auto upright = [](Node node, Vec2 position) { return node.With("UprightLayout", {{"position", position}}); };
    constexpr float kCardWidth = 940, kCardHeight = 400, kCardMiddle = 60, kCardTop = kCardMiddle + kCardHeight / 2;
    constexpr float kAboveCard = 20, kBelowTop = 80, kUprightPhotoWidth = 450;
    // The anchors span from the screen's middle to its top, and a negative height is taken off
    // that span. Here the top of the card is 260, so the position is 100 and the height -360: the
    // photo runs from 280, which is 20 above the card's sideways top, to 80 under the screen's
    // top. On a canvas 2000 high that is 280 to 920, or 640 tall against 450 wide.
    const Json aboveTheCard = {{"anchor", Vec2{0.5f, 0.5f}},
                               {"anchorMax", Vec2{0.5f, 1}},
                               {"position", Vec2{0, (kCardTop + kAboveCard - kBelowTop) / 2}},
                               {"size", Vec2{kUprightPhotoWidth, -(kCardTop + kAboveCard + kBelowTop)}}};
    // Measured the same way, the bottom is -140 and the margin 60, giving a position of -100 and a
    // height of +80. The card's lower edge thus stays at -140 as it is sideways, while its top
    // ends 60 under the screen's, 20 above the photo.
    constexpr float kCardBottom = kCardMiddle - kCardHeight / 2, kCardOverPhoto = kBelowTop - kAboveCard;
    const Json roundThePhoto = {{"anchor", Vec2{0.5f, 0.5f}},
                                {"anchorMax", Vec2{0.5f, 1}},
                                {"position", Vec2{0, (kCardBottom - kCardOverPhoto) / 2}},
                                {"size", Vec2{kCardWidth, -(kCardBottom + kCardOverPhoto)}}};
    // The panel comes first so that the rest is drawn over it. Sideways the photo spans -405 to
    // 35, which leaves the right of the card for the score around 270; upright the score moves to
    // the middle, under the photo.
    screen.Holding(
        {ui::Panel("Panel", kCardWidth, kCardHeight).At(0, kCardMiddle).With("UprightLayout", roundThePhoto),
         ui::RawImage("Photo", 440, 440).At(-185, 0).With("UprightLayout", aboveTheCard),
         // The game always ends as the last round's clock runs out, whatever the score: the heading says so and
         // praises nothing, so that it holds over a score of 0 as over a record.
         ui::Label("Heading", "Time's up, hero!", 56).At(0, 200),
         upright(ui::Label("Total", "0", 96).At(270, 70), {0, 90}),
         upright(ui::Label("Caption", "Best", 32, kBlue).At(270, -15), {-50, -5}),
         upright(ui::Label("Record", "0", 48, kBlue).At(270, -85), {50, -5}),
         GrownUpright(Springy(ui::Button("Replay", "Play again", Call("Control", "ReplayGame"))), {180, -230},
                      {260, -250}),
         GrownUpright(LeadingHome(ui::Button("NewHero", "New hero", {}, kOrange)), {-180, -230}, {-260, -250}),
         StarBurst("Confetti").At(270, 240)});
    // Stars stand a little inside the card's corners; upright the top two rise with its top.
    constexpr float kStarInset = 10, kStarX = kCardWidth / 2 - kStarInset;
    Node& stars = screen.Add(ui::Group("Stars"));
    for (const float x : {-kStarX, kStarX}) {
        const Json belowTheTop = {{"anchor", Vec2{0.5f, 1}}, {"position", Vec2{x, -kCardOverPhoto - kStarInset}}};
        stars.Add(ui::Icon("Star", "star", 90).At(x, kCardTop - kStarInset).With("UprightLayout", belowTheTop));
    }
    // These need no upright layout, since the card's lower edge is at -140 either way and the
    // stars stay at -130.
    for (const float x : {-kStarX, kStarX}) stars.Add(ui::Icon("Star", "star", 90).At(x, kCardBottom + kStarInset));
    screen.With(Own("TargetRangeEndScreen"), {{"score", "Total"},
                                              {"highScore", "Record"},
                                              {"photo", "Photo"},
                                              {"replayButton", "Replay"},
                                              {"homeButton", "NewHero"},
                                              {"starContainer", "Stars"},
                                              {"particleGroups", Json::Array({"Confetti"})}});
}

}  // namespace

Json AddRangeScreen(Bundle& bundle, Scene& scene) {
    Node& canvas = scene.Add(ui::Canvas());
    Node& hud = canvas.Add(ui::Group("Hud").With(Own("CanvasSafeAreaRect")));
    Json fields = {
        {"mainCanvas", "Canvas"}, {"endScreen", "EndScreen"}, {"loaderBox", "Loader"}, {"openingFade", "Fade"}};
    // The calls run from left to right, which sets the order of the hud's children and so which is
    // drawn over which. No two helpers return the same key, so no merge replaces an earlier entry.
    fields.Merge(AddPlacement(hud))
        .Merge(AddAim(bundle, hud))
        .Merge(AddClock(bundle, hud))
        .Merge(AddRoundScreen(hud))
        .Merge(AddPauseMenu(bundle, hud, canvas));
    AddEndScreen(canvas);
    // Added after the hud, the pause menu and the end screen, the fade covers them all; the loader
    // follows so that it is not hidden by the fade.
    canvas.Add(ui::RawImage("Fade", 0, 0).Stretch().With(Own("SceneFadeIn"), {{"fadePanel", "."}}));
    AddLoader(canvas);
    return fields;
}

}  // namespace samples::herosar

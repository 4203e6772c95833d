#include "games/recorder/sample/Scenes.h"
#include "platform/ui/Image.h"
#include "tools/content/Graph.h"
#include "tools/content/Media.h"
#include "tools/content/Scenery.h"
#include "tools/content/Timeline.h"
#include "tools/content/Tweens.h"
#include "tools/content/Upright.h"
#include "tools/content/Widgets.h"

namespace samples::recorder {

using namespace content;
using engine::Rect;
using engine::Vec2;

namespace {

struct Move {
    const char* name;
    const char* emoji;
};

constexpr Move kMoves[] = {{"Wave", "👋"}, {"Wiggle", "💃"}, {"Cheer", "🙌"}};
constexpr float kMoveSeconds = 1.5f;
constexpr float kRoutineSeconds = kMoveSeconds * std::size(kMoves);
constexpr float kBreakSeconds = 1.5f;
/// The game asks the camera for pictures of 1280 x 720.
constexpr float kCameraAspect = 16.f / 9;
constexpr int kCountdownSeconds = 3;
/// A little longer than the recorder takes to start.
constexpr float kLeadSeconds = 0.3f;

// Numbers of the record screen's states, and of the engine's enumerations.
constexpr int kRehearsal = 1;
constexpr int kReady = 2;
constexpr int kFilledRadially = 3;
constexpr int kFromTop = 3;
constexpr int kHeightControlsWidth = 2;
constexpr engine::Vec2 kAlertReference{760, 760};
constexpr int kAlertsOrder = 5;

constexpr std::string_view kPreviewShader = R"(
uniform float _Rotation = 0.0;
uniform float _Scale = 1.0;

vec4 Shade(Surface s) {
    vec2 p = (s.uv - 0.5) * vec2(1.0, _Scale);
    s.uv = mat2(cos(_Rotation), sin(_Rotation), -sin(_Rotation), cos(_Rotation)) * p + 0.5;
    return BaseColor(s);
}
)";

// Held upright, the child's face takes the middle of the width, and the light nearly all of the screen: the cards at
// the face's left stand lower, over the child's shirt, and the light's title within the light, under the face. The
// cards stand at a share of the screen's height, which keeps them above the bottom rows on a tablet's shorter screen.
constexpr float kCardY = 20;
constexpr Vec2 kUprightCardAnchor{0.5f, 0.27f}, kUprightCardAt{-330, 0};
constexpr Vec2 kLightTitleAt{420, 20}, kUprightLightTitleAt{0, -500};
constexpr float kUprightLightTitleGrowth = 1.4f;  // Read from where the child stands, as large as a sideways tablet.

Node StandsUprightAt(Node node, Vec2 upright, float growth = 1) {
    return node.With("UprightLayout", {{"position", upright}, {"scale", growth}});
}

// Held upright, the canvas keeps about a sideways screen's width, which leaves its controls small for a finger: they
// grow by this much. The corners keep their places; at the bottom, the buttons keep a row of their own, and the music
// slider and the progress bar stand in a row above them.
constexpr float kUprightGrowth = 1.4f;
constexpr Vec2 kTopLeft{0, 1}, kTopRight{1, 1}, kBottom{0.5f, 0}, kBottomLeft{0, 0};
constexpr float kUprightTopRow = -100, kUprightButtonRow = 110, kUprightSliderRow = 250;

/// The control at `sideways` from the anchor, and upright at `upright` from it and larger. Its own animations scale
/// it within its holder.
Node GrownUpright(Node control, Vec2 anchor, Vec2 sideways, Vec2 upright) {
    return content::GrownUpright(std::move(control), anchor, sideways, upright, kUprightGrowth);
}

/// A card that stands left of the child's face, `x` from the middle.
Node BesideTheFace(Node card, float x = -420) {
    return card.At(x, kCardY).With("UprightLayout", {{"anchor", kUprightCardAnchor}, {"position", kUprightCardAt}});
}

Node& ShrinksAway(Node& control) { return Tweens(control, TweenKind::Scale, 0, 0.3f, {{"autoPlay", false}}); }

/// Spans the part of its parent given in fractions of the parent's size, so that it grows and shrinks with it.
Node Spanning(Node node, Rect part) {
    return node.Set("RectTransform", {{"anchorMin", part.min()}, {"anchorMax", part.max()}}).Size(0, 0);
}

/// A frame of the camera's landscape shape as tall as the picture, whatever shape the picture has, so that what lies
/// in it keeps its place and size on the child: its parts are fractions of the frame.
Node OnThePicture(Bundle& bundle) {
    Picture ears(360, 170);
    for (const float x : {-100.f, 100.f}) ears.Disc({x, 0}, 76, kGrey).Disc({x, -6}, 50, kPink);
    bundle.Add("ears", ears);

    constexpr float kStarSide = 0.06f;  // Of the picture's height.
    // Beside the ears, clear of them as they swell by a tenth and the stars pulse. Held upright, a long phone shows no
    // more of the picture's width than the ears take, and a tablet cuts the picture little above them, so the stars
    // stand smaller, over the ears' outer edges and clear of their tops as they bob up.
    // A pulse grows a star by `maxScale` + 1: by half, so that it keeps off the ears by a star's width.
    constexpr float kStarPulse = -0.5f;
    constexpr float kStarsApart = 2 * 0.18f, kUprightStarsSpan = 0.18f, kUprightStarsAt = 0.858f;
    const Vec2 star{kStarSide / kCameraAspect, kStarSide};
    const Rect besideTheEars = Rect::Around({0.5f, 0.72f}, {kStarsApart + star.x, star.y});
    const float starPart = star.x / besideTheEars.width;
    const float uprightStarSide = starPart * kUprightStarsSpan * kCameraAspect;
    const Rect aboveTheEars = Rect::Around({0.5f, kUprightStarsAt}, {kUprightStarsSpan, uprightStarSide});
    Node frame = Node("Props").Set("RectTransform", {{"anchorMin", Vec2{0.5f, 0}}, {"anchorMax", Vec2{0.5f, 1}}});
    frame.Size(0, 0).With("AspectRatioFitter", {{"aspectMode", kHeightControlsWidth}, {"aspectRatio", kCameraAspect}});
    frame.Add(Spanning(ui::Group("Ears").With("CanvasGroup"), Rect::Around({0.5f, 0.72f}, {0.24f, 0.2f})))
        .Add(Spanning(ui::Untouchable(ui::Image("Pair", "ears", 0, 0)), {0, 0, 1, 1}))
        .Set("Image", {{"preserveAspect", true}})
        .With(Own("Wiggle"), {{"yOffset", 14}, {"positionSpeed", 3}, {"scaleOffset", 0.1f}, {"scaleSpeed", 2}});
    Node& sparkles = frame.Add(Spanning(ui::Group("Sparkles"), besideTheEars))
                         .With("UprightFields",
                               {{"target", ".:RectTransform"},
                                {"values", {{"anchorMin", aboveTheEars.min()}, {"anchorMax", aboveTheEars.max()}}}});
    for (const float x : {0.f, 1 - starPart}) {
        sparkles.Add(Spanning(ui::Icon("Star", "star"), {x, 0, starPart, 1}))
            .With(Own("ScalePulse"), {{"maxScale", kStarPulse}});
    }
    return frame;
}

/// What the main camera sees, and so what is recorded.
Node Stage(Bundle& bundle) {
    const std::string material = AddMaterial(bundle, "preview", AddShader(bundle, "CameraPreview", kPreviewShader));

    Node stage = ui::CameraCanvas("Stage", "Main Camera");
    // The camera's picture keeps its shape on any screen, cut at the edges rather than stretched. The game gives the
    // frame the shape of the pictures that come.
    stage
        .Add(ui::Envelop(ui::RawImage("Preview", 0, 0), kCameraAspect)
                 .Set("RawImage", {{"color", kInk}, {"material", material}}))
        .Add(OnThePicture(bundle));
    stage.Add(ui::Title("WaterMark", "Mouse Movie", 44).Anchor(1, 0).At(-190, 60));
    return stage;
}

/// Dims all but the place to stand in. Held upright, the camera's picture, and the child in it, stand larger on the
/// screen than the canvas's units grow, so the place grows with them.
Node Outline() {
    constexpr Vec2 kHole{420, 540}, kUprightHole{1200, 1500}, kHoleAt{0, -20};
    Node outline = ui::Group("Outline").With("CanvasGroup", {{"blocksRaycasts", false}});
    outline
        .Add(ui::Image("Hole", "disc", kHole.x, kHole.y)
                 .At(kHoleAt.x, kHoleAt.y)
                 .With("Mask", {{"showMaskGraphic", false}})
                 .With("UprightLayout", {{"position", kHoleAt}, {"size", kUprightHole}}))
        .Add(Node("Dim").Size(4000, 4000).With(Own("InvertedMaskImage"), {{"color", kInk.WithAlpha(0.45f)}}));
    return outline;
}

Node Countdown() {
    Node countdown = BesideTheFace(ui::Icon("Countdown", "disc", 220), -400).Set("Image", {{"color", kInk}});
    countdown.Add(ui::Icon("Ring", "ring", 220))
        .Set("Image",
             {{"color", kYellow}, {"imageType", kFilledRadially}, {"fillOrigin", kFromTop}, {"fillClockwise", false}});
    countdown.Add(ui::Untouchable(ui::Box("TopLine", 6, 28, kWhite)).At(0, 98));
    countdown.Add(Node("Spot").Size(0, 0)).Add(ui::Icon("Dot", "disc", 30).At(0, 98));
    countdown.Add(ui::Label("Seconds", "", 110, kWhite));
    return countdown.With(Own("CountdownController"), {{"label", "Seconds"},
                                                       {"bar", "Ring"},
                                                       {"topLine", "TopLine"},
                                                       {"spot", "Spot"},
                                                       {"timerAmount", kCountdownSeconds}});
}

/// A card for each move, for the timeline's object to hold.
Node Cards(std::string name) {
    Node cards = ui::Group(std::move(name)).Inactive();
    for (const Move& move : kMoves) {
        cards.Add(BesideTheFace(ui::Untouchable(ui::Panel(move.name, 230, 260)), -440).Inactive())
            .Holding({ui::Icon("Picture", move.name, 150).At(0, 35), ui::Label("Caption", move.name, 44).At(0, -85)});
    }
    return cards;
}

Timeline Routine(std::string name) {
    Timeline timeline(std::move(name));
    timeline.Play("Record", 0, "song");
    timeline.Animate("Progress/Fill", 0, Clip().Keys("fillAmount", {{0, 0}, {kRoutineSeconds, 1}}));
    timeline.Show("Sparkles", kRoutineSeconds - kMoveSeconds, kMoveSeconds);
    for (float start = 0; const Move& move : kMoves) {
        timeline.Show(move.name, start, kMoveSeconds).Play("Guide", start, "guide").Named("VoiceTrack");
        start += kMoveSeconds;
    }
    return timeline;
}

Node Sequence(std::string name, std::string_view timeline) {
    return ui::Group(name)
        .With(Own(name), {{"voleEars", "Ears"},
                          {"progressBar", "Progress"},
                          {"personOutline", "Outline"},
                          {"timelineDirector", timeline}})
        .Holding({Outline()});
}

Clip LeadIn() {
    return Clip().Cue(kCountdownSeconds, "HideOutline").Cue(kCountdownSeconds + kLeadSeconds, "ShowVideo");
}

Node RehearsalPanel(Bundle& bundle) {
    Node panel = ui::Group("RehearsalPanel");
    Node& sequence = panel.Add(Sequence("RehearsalSequence", "RehearsalTimeline").Inactive());
    sequence.Add(Countdown().With(Own("BeforeRehearsalCountdownAudio")));
    Graph("Rehearsal").State("LeadIn", LeadIn()).AttachTo(bundle, sequence);

    Routine("RehearsalRoutine")
        .Show("Continue", kRoutineSeconds, kBreakSeconds - 0.1f)
        .Lasting(kRoutineSeconds + kBreakSeconds)
        .AttachTo(bundle, panel.Add(Cards("RehearsalTimeline")));
    panel.Add("Continue")
        .Inactive()
        .With(
            Own("ContinueVO"),
            {{"screenRecorderController", "Record"}, {"skipButtonAnimator", "Skip"}, {"musicSliderAnimator", "Note"}});

    panel.Add(BesideTheFace(ui::Untouchable(ui::Panel("PropDevice", 280, 280))))
        .Holding(
            {ui::Icon("Picture", "phone", 140).At(0, 45), ui::Label("Caption", "Prop up\nthe phone", 34).At(0, -80)});
    panel.Add(GrownUpright(ui::Button("Rehearse", "Rehearse", Call("Record", "SetState", kRehearsal)), kBottom, {0, 90},
                           {-40, kUprightButtonRow}));
    Node& skip = panel
                     .Add(GrownUpright(ui::Button("Skip", "I'm ready", Call("Record", "SetState", kReady), kOrange),
                                       {1, 0}, {-200, 90}, {-240, kUprightButtonRow}))
                     .Child("Skip");
    skip.On("Button", "onClick", Call("Sparkles", "active", false));
    Graph("Skip").State("Rest").State("Wiggle", Clip::Wiggle()).OnTrigger("wiggle").Then("Rest").AttachTo(bundle, skip);
    return panel;
}

Node RecordPanel(Bundle& bundle) {
    Node panel = ui::Group("RecordPanel").Inactive();
    Node& sequence = panel.Add(Sequence("RecordSequence", "RecordTimeline"));
    sequence.Add(ui::Group("CountIn").Inactive())
        .Add(Countdown().On(Own("CountdownController"), "completeCallback",
                            Call("Record:" + Own("RecordController"), "StartDelayedRecording")));
    Graph("Recording")
        .State("LeadIn", LeadIn().On("CountIn").Set("active", true))
        .AttachTo(bundle, sequence, {{"enabled", false}});

    Routine("RecordRoutine")
        .Show("Stopper", kRoutineSeconds, 0.1f)
        .AttachTo(bundle, panel.Add(Cards("RecordTimeline")));
    panel.Add("Stopper").With(Own("RecordStopper"),
                              {{"screenRecorderController", "Record"}, {"timelineDirector", "RecordTimeline"}});

    panel.Add(StandsUprightAt(ui::Title("RecordTitle", "Stand in\nthe light!", 48).At(kLightTitleAt),
                              kUprightLightTitleAt, kUprightLightTitleGrowth));
    panel
        .Add(GrownUpright(ui::Button("RecordButton", "Record", Call("Record", "ShowCountdown"), kRed), kBottom, {0, 90},
                          {0, kUprightButtonRow}))
        .Child("RecordButton")
        .On("Button", "onClick", Call(".", "interactable", false));
    return panel;
}

Node ClapPrompt(Bundle& bundle) {
    Node prompt = BesideTheFace(ui::Untouchable(ui::Panel("ClapPrompt", 280, 280)));
    prompt.Add(ui::Label("Caption", "Clap twice\nto start!", 36).At(0, -80));
    Graph("Hands")
        .State("Rest")
        .State("Clap", Clip::Pulse().Loop())
        .While("active")
        .AttachTo(bundle, prompt.Add(ui::Icon("Hands", "hands", 140).At(0, 45)));
    return prompt.With(Own("ClapperStarter"),
                       {{"clapper", "Clapper"}, {"clapAnimator", "Hands"}, {"recordController", "Record"}});
}

Node MusicSlider(Bundle& bundle) {
    Node slider = ui::Slider("Music", 1, {}, kPink).Size(280, 48).Inactive();
    Graph("Note")
        .State("Rest")
        .State("Swell", Clip::Pulse(0.8f, 1.5f))
        .OnTrigger("scale")
        .Then("Rest")
        .AttachTo(bundle, slider.Add(ui::Icon("Note", "note", 60).At(-180, 0)));
    return GrownUpright(ShrinksAway(slider), kBottomLeft, {260, 90}, {330, kUprightSliderRow});
}

void AddCornerButtons(Bundle& bundle, Node& canvas) {
    const auto add = [&](Node button, Vec2 anchor, float sidewaysX, float uprightX) -> Node& {
        const std::string name = button.name();
        Node& holder = canvas.Add(GrownUpright(button.With("CanvasGroup").With(Own("DelayedFadeButton")), anchor,
                                               {sidewaysX, -80}, {uprightX, kUprightTopRow}));
        return ShrinksAway(holder.Child(name));
    };
    add(HomeButton(Call("Record", "GoHome")).Anchor(0.5f, 0.5f).At(0, 0), kTopLeft, 80, 100);
    add(ui::PictureButton("Settings", "settings", Call("Record", "ShowSettings"), 92), kTopRight, -80, -100);
    Node& tips = add(ui::PictureButton("Tips", "tips", Call("Record", "ShowTips", true), 92), kTopRight, -190, -250);
    tips.With(Own("TipReminder"), {{"enabled", false}, {"recordController", "Record"}});
    Graph("Tips").State("Beckon", Clip::Wiggle(1).Loop()).AttachTo(bundle, tips, {{"enabled", false}});
}

/// An overlay, which recordings leave out.
Node Controls(Bundle& bundle) {
    Node canvas = ui::Canvas("Controls");
    canvas.Holding({RehearsalPanel(bundle), RecordPanel(bundle), ClapPrompt(bundle), MusicSlider(bundle)});
    // The border keeps one thickness all round on any screen's shape: only the middle of its picture stretches, so
    // held upright it leaves the film's mark in the lower corner whole.
    constexpr int kBorderSide = 64;
    constexpr float kBorderThickness = 14;
    bundle.Add(
        "border",
        Picture(kBorderSide, kBorderSide).Frame({}, {float(kBorderSide), float(kBorderSide)}, kWhite, kBorderThickness),
        {{"border", engine::Vec4{kBorderThickness, kBorderThickness, kBorderThickness, kBorderThickness}}});
    canvas.Add(ui::Untouchable(ui::Image("Border", "border", 0, 0)).Stretch())
        .Set("Image", {{"imageType", engine::ImageType::Sliced}});
    // Sideways, the child's head can stand high in the picture and the ears reach the top edge: the header stands by
    // the logo, clear of them. Upright, the picture has room above the ears, and the header stands in the middle,
    // grown nearly as the corner buttons are, a share of the screen's height down: on a phone in the buttons' row, and
    // on a tablet's shorter screen higher, above the ears as they bob.
    constexpr Vec2 kHeaderAt{400, -62}, kUprightHeaderAnchor{0.5f, 0.965f}, kUprightHeaderAt{0, 2};
    constexpr float kUprightHeaderGrowth = 1.35f;
    canvas.Add(ui::Untouchable(ui::Image("SectionTitle", "", 320, 64)).Anchor(kTopLeft.x, kTopLeft.y).At(kHeaderAt))
        .With("UprightLayout",
              {{"anchor", kUprightHeaderAnchor}, {"position", kUprightHeaderAt}, {"scale", kUprightHeaderGrowth}});
    canvas.Add(GrownUpright(ui::Icon("Logo", "mouse", 80), kTopLeft, {190, -80}, {250, kUprightTopRow}));
    canvas.Add(GrownUpright(
        ui::Bar("Progress").With("CanvasGroup").With(Own("ProgressBarController"), {{"recordController", "Record"}}),
        kBottom, {0, 90}, {280, kUprightSliderRow}));
    AddCornerButtons(bundle, canvas);
    Tweens(canvas.Add(Curtain()), TweenKind::Fade, 0, 0.4f, {{"autoPlay", false}});
    return canvas.Holding({SettingsPanel(bundle)});
}

/// The title and the border of each state.
Json Looks(Bundle& bundle) {
    const std::pair<const char*, engine::Color> states[] = {
        {"Get ready", kBlue}, {"Rehearsal", kTeal}, {"Showtime", kOrange}, {"Recording", kRed}};
    std::vector<std::string> titles;
    std::vector<engine::Color> colors;
    // A white rim keeps each title apart from the border of its colour, which it nearly touches on an upright tablet.
    constexpr Vec2 kTitleSize{360, 72};
    constexpr float kRim = 4;
    for (const auto& [title, color] : states) {
        bundle.Add(titles.emplace_back(std::string(title) + " title"),
                   Panel(int(kTitleSize.x), int(kTitleSize.y), kWhite, kTitleSize.y / 2)
                       .Box({}, kTitleSize - Vec2{2 * kRim, 2 * kRim}, color, kTitleSize.y / 2 - kRim)
                       .Text(title, {}, 44, kWhite));
        colors.push_back(color);
    }
    return {{"titleSprites", titles}, {"borderColors", colors}};
}

}  // namespace

void AddRecordScene(Bundle& bundle) {
    for (const Move& move : kMoves) bundle.Add(move.name, Emoji(move.emoji));
    bundle.Add("song", Music(kRoutineSeconds, 5)).Add("guide", Voice("Now like this"));
    bundle.AddTemplate(TipsPanel());

    Scene& scene = bundle.AddScene("Record");
    scene.Add(Camera2D(5, kInk));
    scene.Add(Stage(bundle));
    scene.Add(Controls(bundle));
    // Over the controls, on a canvas of the alert's own size, so that it is as large on an upright phone as sideways.
    scene.Add(ui::Canvas("Alerts", kAlertReference, kAlertsOrder)).Add(VolumeAlert());
    scene.Add(SoundSource("Guide"));
    scene.Add("Clapper").With(Own("ClapperMicrophoneListener")).With(Own("Clapper"));
    scene.Add(SoundSource("Record"))
        .With(Own("ScreenRecorderController"), {{"preview", "Preview"}, {"audioSource", "."}})
        .With(Own("RecordController"), Looks(bundle))
        .Set(Own("RecordController"), {{"preview", "Preview"},
                                       {"recordButton", "RecordButton"},
                                       {"skipButton", "Skip"},
                                       {"homeButton", "Home"},
                                       {"tipsButton", "Tips"},
                                       {"settingsButton", "Settings"},
                                       {"borderImage", "Border"},
                                       {"sectionTitleImage", "SectionTitle"},
                                       {"rehearsalPanel", "RehearsalPanel"},
                                       {"rehearsalSequence", "RehearsalSequence"},
                                       {"rehearseButton", "Rehearse"},
                                       {"propDevice", "PropDevice"},
                                       {"recordPanel", "RecordPanel"},
                                       {"recordSequence", "RecordSequence"},
                                       {"recordTitle", "RecordTitle"},
                                       {"waterMark", "WaterMark"},
                                       {"logo", "Logo"},
                                       {"colorBlocker", "Blocker"},
                                       {"invisibleCanvas", "Controls"},
                                       {"particleCanvas", "Sparkles"},
                                       {"voleEars", "Ears"},
                                       {"progressBar", "Progress"},
                                       {"clapperStarter", "ClapPrompt"},
                                       {"clapper", "Clapper"},
                                       {"settingsClapperController", "ClapSection"},
                                       {"tipsModalPrefab", "@TipsModal"},
                                       {"settingsModal", "SettingsModal"},
                                       {"volumeModal", "VolumeModal"},
                                       {"useVolumeAlert", true},
                                       {"screenRecorderController", "."},
                                       {"continueVO", "Continue"},
                                       {"timelineDirector", "RehearsalTimeline"},
                                       {"timeLineVOAudioSource", "Guide"},
                                       {"volumeSlider", "Music"}});
}

}  // namespace samples::recorder

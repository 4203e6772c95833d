/*
 * Builds the scene in which the song plays: the segment template, the buttons and angle displays,
 * the menus, the sounds and the player that ties them together. `AddMainScene` passes one
 * `controller` object through several helpers, which add the fields that the copy's flags call
 * for, and attaches it to the Player node at the end. Nodes are wired by name in strings, so a
 * rename has to be made at every mention, often in another function. The video and the buttons
 * must be on the canvas before the angle displays, which look up the flip controls there.
 */
#include "frameworks/musicvideo/sample/Footage.h"
#include "frameworks/musicvideo/sample/Kit.h"
#include "tools/content/Graph.h"
#include "tools/content/Media.h"
#include "tools/content/Tweens.h"
#include "tools/content/Widgets.h"

namespace MusicVideo::Sample {

namespace {

constexpr int kLandscapeTiles = 1;
constexpr int kTracks = 3;
constexpr int kButtonSize = 96;

const Json kWaitsForCode = {{"autoPlay", false}};

std::string AddSegmentTemplate(const Kit& kit) {
    const std::string toggle = kit.Type("ToggleUV");
    Node& segment = kit.bundle.AddTemplate(Node("Segment").With("VideoPlayer", {{"playOnAwake", false}}));
    Node& picture = segment.Add(ui::RawImage("videoRawImage", 0, 0).Stretch().With("AspectRatioFitter"));
    picture.With(toggle, {{"orientation", kLandscapeTiles}, {"subVideos", kAngles.size()}});

    // Only whether the copy has an angle order counts here, not what it holds: the order written
    // is the plain 0, 1, 2.
    if (!kit.copy.angleOrder.empty()) picture.Set(toggle, {{"subVideoOrder", Json::Array({0, 1, 2})}});
    if (kit.copy.has.switchEffect) {
        kit.bundle.AddTemplate(Node("Squash").With(kit.Type("VideoSwitchEffect"), {{"speed", 0.12f}}));
        picture.Set(toggle, {{"hasVideoSwitchEffect", true}, {"vse", "@Squash"}});
    }
    if (kit.copy.border == Border::OnChosenAngle) {
        picture.Set(
            toggle,
            {{"exteriorBorder", true}, {"targetBorderVideoIndex", 2}, {"downscaleW", 0.9f}, {"downscaleH", 0.9f}});
    }
    // The mask needs a real node to show, so the border is added as an inactive child and named in
    // `borderGO`; the chosen-angle border above is made of fields alone.
    if (kit.copy.border == Border::OnSecondAngleWithMask) {
        picture.Add(ui::Untouchable(ui::Image("Border", "frame", 0, 0)).Stretch().Inactive());
        picture.Set(toggle, {{"borderMask", true}, {"borderGO", "Border"}});
    }
    return "@Segment";
}

Json AddTracks(const Kit& kit, int segments) {
    Json tracks = Json::Array();
    for (int track = 0; track < kTracks; ++track) {
        const Sound bar = Music(kSegmentSeconds, track);
        Sound song = Silence(1);  // The tracks must outlast the picture.
        // Each pass puts another bar in front, so the silence stays last: three segments give bar,
        // bar, bar and then the second of silence. With no segments only the silence is left.
        for (int segment = 0; segment < segments; ++segment) song = bar.Then(song);
        const std::string name = "track" + std::to_string(track + 1);
        kit.bundle.Add(name, song);
        tracks.Add(name);
    }
    return tracks;
}

/// Binds a call to both controls that flip the angle.
void OnFlip(Node& canvas, const Json& call) {
    // The angle button is reached through AngleHolder, the wrapper that `GrownUpright` puts around
    // it, while the video lies directly on the canvas. Both must have been added before this runs.
    for (const char* control : {"Video", "AngleHolder/Angle"}) canvas.Child(control).On("Button", "onClick", call);
}

void AddButtons(const Kit& kit, Node& canvas) {
    // The bars stand 28 units apart from centre to centre and are 16 wide, which leaves a gap of
    // 12 between them.
    const Picture bars =
        Panel(kButtonSize, kButtonSize, kOrange).Box({-14, 0}, {16, 48}, kWhite, 5).Box({14, 0}, {16, 48}, kWhite, 5);
    constexpr engine::Vec2 kTopLeft{0, 1}, kTopRight{1, 1}, kBottomRight{1, 0};
    // `Add` gives the upright wrapper, so `Child` steps down to the button itself; the click call
    // and the controller below have to sit there for "." to mean the button.
    Node& pause = canvas.Add(GrownUpright(kit.Button("Pause", bars), kTopLeft, {72, -72})).Child("Pause");
    pause.On("Button", "onClick", Call(".", "BlowUp"));
    pause.With(kit.Type("PauseController"), {{"vpc", "Player"},
                                             {"pauseMenuCanvas", "PauseMenu"},
                                             {"subMenuBackground", "MenuShade"},
                                             {"resumeBtn", "Resume"},
                                             {"restartBtn", "Restart"}});
    if (kit.copy.wiresSwitchLinks) pause.Set(kit.Type("PauseController"), {{"fullScreenBtn", "Video"}});

    canvas.Add(
        GrownUpright(kit.Button("Angle", Tile("🎬", kWhite, kButtonSize)).With(kit.Type("PopulateButtonClickEvents")),
                     kTopRight, {-72, -72}));
    // Placed 112 units left of the angle button, which leaves 16 between two buttons of 96.
    // Upright both the offsets and the buttons grow by 1.4, so the gap grows to 22.4.
    canvas.Add(GrownUpright(kit.Button("Track", Tile("🎵", kWhite, kButtonSize))
                                .On("Button", "onClick", Call("Player", "ToggleAudioTrack")),
                            kTopRight, {-184, -72}));

    // One burst serves both corners. The corner nodes only carry the particles; the Sparkle button
    // sets them off through `CornerEffect`, which finds them by name.
    const std::string stars = kit.Burst("Stars", kOrange, 240);
    kit.Sparkling(canvas.Add(Node("LeftCorner").Anchor(0, 0).At(100, 100)), stars);
    kit.Sparkling(canvas.Add(Node("RightCorner").Anchor(1, 0).At(-100, 100)), stars);
    canvas.Add(GrownUpright(
        kit.Button("Sparkle", Tile("✨", kPurple, kButtonSize))
            .With(kit.Type("CornerEffect"), {{"buttonParticles", Json::Array({"LeftCorner", "RightCorner"})}})
            .On("Button", "onClick", Call(".", "PlayCornerEffect")),
        kBottomRight, {-72, 72}));
}

void AddFlash(const Kit& kit, Node& canvas) {
    Node& flash =
        canvas.Add(ui::Untouchable(ui::Image("Flash", "frame", 0, 0)).Stretch().With(kit.Type("BorderFlash")));
    // The graph begins in the dark state, so the frame is unseen until a flip calls `Flash`;
    // `borderFlash` then fades it from full to nothing in 0.4 seconds.
    Graph("Flash")
        .State("Dark", Clip().Set("color.a", 0))
        .State("borderFlash", Clip().Keys("color.a", {{0, 1}, {0.4f, 0}}))
        .AttachTo(kit.bundle, flash);
}

/// The face of the dancer who is on.
void AddBadge(const Kit& kit, Node& extras) {
    std::vector<Picture> faces;
    // The faces follow the order of `kAngles`, so a sprite's place in the set is its angle's
    // index.
    for (const Angle& angle : kAngles) faces.push_back(Disc(72, kWhite).Emoji(angle.dancer, {}, 52));
    Node& badge = extras.Add(GrownUpright(kit.ThemedImage("Badge", kit.SpriteSet("Faces", faces)), {1, 1}, {-72, -172}))
                      .Child("Badge");
    // The fields for the pop differ by copy: one kind takes a single `scaleDownTo`, another takes
    // both axes with a start and a target, and for the rest only the image's target is written.
    Json fields = {{"targetImageCreator", "."}};
    if (kit.copy.pop == Pop::WholeFromSceneScale) fields.Set("scaleDownTo", 0.8f);
    if (kit.copy.pop == Pop::AsInScene) {
        fields.Merge({{"scaleX", true}, {"scaleY", true}, {"startScale", 1}, {"targetScale", 0.7f}});
    }
    badge.With(kit.Type("ImageChange"), fields);
}

void AddDots(const Kit& kit, Node& extras) {
    constexpr float kDot = 52;
    // The first sprite is the plain dot and the second has the purple middle. All the dots share
    // this one set.
    const std::string look = kit.SpriteSet("DotLook", {Disc(kDot, kWhite), Disc(kDot, kWhite).Disc({}, 19, kPurple)});
    const float growth = FingerGrowth(kDot);
    // The upright offset is given outright, as 52 * 112 / 52 = 112 units above the foot: a whole
    // grown dot's height, where the sideways offset is a whole plain one's.
    Node& row = extras.Add(GrownUpright(ui::Row("Dots"), {0.5f, 0}, {0, 52}, {0, kDot * growth}, growth)).Child("Dots");
    Json dots = Json::Array();
    for (const char* name : {"Dot1", "Dot2", "Dot3"}) {
        row.Add(kit.ThemedImage(name, look))
            .With(kit.Type("ImageChange"), {{"targetImageCreator", "."}})
            .On("Button", "onClick", Call("Dots", "ClickPagination", RefTo(".")));
        dots.Add(name);
    }
    row.With(kit.Type("Pagination"), {{"vpc", "Player"}, {"paginationBtns", dots}, {"videoBorder", "Badge"}});
}

/// Gives the links' names.
Json AddLinks(const Kit& kit, Node& extras) {
    constexpr float kLink = 88;
    // 112 / 88 is less than the usual growth, so the row grows by 1.4 and stands 89.6 units above
    // the foot when upright.
    Node& row = extras.Add(GrownUpright(ui::Row("Links"), {0.5f, 0}, {0, 64}, FingerGrowth(kLink))).Child("Links");
    Json links = Json::Array(), prompts = Json::Array(), hands = Json::Array();
    for (int position = 0; const Angle& angle : kAngles) {
        const std::string name = "Link" + std::to_string(position + 1), up = name + "Up", down = name + "Down";
        kit.bundle.Add(up, Tile(angle.dancer, kWhite, kLink)).Add(down, Tile(angle.dancer, kPurple, kLink));
        // The first link starts with its down picture, as the one chosen at the outset.
        Node& link = row.Add(ui::PictureButton(name, position == 0 ? down : up, Call(".", "SwitchLink"), kLink));
        // `position++` comes last in the loop's use of the index, so names and pictures above
        // still see the old value: Link1 sends index 0, Link2 index 1.
        link.With(kit.Type("PopulateSwitchLink"))
            .With(kit.Type("SwitchLinkButton"), {{"slbc", "Links"}, {"upState", up}, {"downState", down}})
            .On(kit.Type("SwitchLinkButton"), "OnClicked", Call("Links", "UpdateIndex", position++));
        link.Add(kit.Prompt(name + "Prompt", 32).At(30, -34));
        // The hand points up as drawn; turned by 180 degrees above the link, it points down at it.
        link.Add(ui::Icon(name + "Hand", "hand", 72).At(0, 84).Rotated(180).Inactive());
        links.Add(name);
        prompts.Add(name + "Prompt");
        hands.Add(name + "Hand");
    }
    // The three lists run in parallel: the same place in each belongs to the same link.
    row.With(kit.Type("SwitchLinkButtonController"), {{"slbs", links}, {"ctas", prompts}, {"handCtas", hands}});
    return links;
}

void AddAngleDisplays(const Kit& kit, Node& canvas, Json& controller) {
    Node& extras = canvas.Add(ui::Group("Extras"));
    extras.Add(kit.Prompt("Prompt", 110).At(420, -130));
    AddFlash(kit, extras);
    OnFlip(canvas, Call("Flash", "Flash"));
    OnFlip(canvas, Call("Prompt", "StopNudge"));

    if (kit.copy.has.imageChange) AddBadge(kit, extras);
    // Only one display is told of a flip: the dots come before the links, and the links before the
    // badge. A copy with dots and a badge therefore binds no flip call to the badge here, but
    // hands it to `Pagination` as `videoBorder`.
    if (kit.copy.has.pagination) {
        AddDots(kit, extras);
        OnFlip(canvas, Call("Dots", "UpdatePaginationIndex"));
    } else if (kit.copy.wiresSwitchLinks) {
        controller.Set("populateSwitchLinkClickEvents", AddLinks(kit, extras));
        OnFlip(canvas, Call("Links", "LinkChange"));
    } else if (kit.copy.has.imageChange) {
        OnFlip(canvas, Call("Badge", "ChangeImageSprite"));
    }
}

void AddMenus(const Kit& kit, Scene& scene) {
    // Held upright, the song stands in a band across the middle; the pause and end cards grow past it, to span most
    // of the screen's width, rather than standing small inside it.
    constexpr float kUprightCardGrowth = 2.3f;
    Node& canvas = scene.Add(ui::Canvas("Menus", ui::kLandscape, 2));
    canvas.Add(ui::Title("Buffering", "One moment...").Inactive());
    Tweens(canvas.Add(ui::Untouchable(ui::Shade("Curtain", kInk))), TweenKind::Fade, 0, 0.4f, kWaitsForCode);
    FadesIn(canvas.Add(ui::Shade("MenuShade").Inactive()), kWaitsForCode);

    // Go on calls `Pause` on the pause button's node, the same node whose `PauseController` names
    // this button as `resumeBtn`.
    const Node resume = kit.TextButton("Resume", "Go on", kGreen)
                            .On("Button", "onClick", Call(".", "BlowUp"))
                            .On("Button", "onClick", Call("Pause", "Pause"));
    const Node restart = kit.SceneButton("Restart", "Start again", kMain, kOrange);
    PopsIn(canvas
               .Add(GrownUpright(ui::Menu("PauseMenu", "Paused", {resume, restart}).Inactive(), kMiddle, {0, 0},
                                 kUprightCardGrowth))
               .Child("PauseMenu"),
           kWaitsForCode);

    const Node again = kit.SceneButton("Again", "Play again", kMain, kGreen);
    const Node home = kit.SceneButton("Home", "Home", kLanding, kBlue);
    PopsIn(canvas
               .Add(GrownUpright(ui::Menu("EndMenu", "Well danced!", {again, home}).Inactive(), kMiddle, {0, 0},
                                 kUprightCardGrowth))
               .Child("EndMenu"),
           kWaitsForCode);
}

/// The controller's fields that every copy has.
Json CommonWiring(const Kit& kit) {
    // Besides giving the fields, this adds the segment template to the bundle. The nodes named
    // here are added later by other helpers. The curtain goes under `faderTween` where the copy's
    // reverse tween is called "ReverseTween", and under `faderSKELVA` otherwise.
    return {{"videoPlayerPrefab", AddSegmentTemplate(kit)},
            {"populateButtonClickEvents", "Angle"},
            {"populateFullScreenBtn", "Video"},
            {"gameOverCanvas", "EndMenu"},
            {"subMenuBackground", "MenuShade"},
            {"hideList", Json::Array({"Pause", "Angle", "Extras", "Video", "Track", "Sparkle"})},
            {kit.copy.reverseTweenName == "ReverseTween" ? "faderTween" : "faderSKELVA", "Curtain"},
            {"bufferGO", "Buffering"},
            {"pauseController", "Pause"},
            {"backupBacker", "Backer"}};
}

void AddSounds(const Kit& kit, Scene& scene, int segments, Json& controller) {
    // Themed copies keep the tracks on a node of their own that the controller refers to; the
    // others list them in the controller itself, along with a sync value.
    if (kit.copy.has.themes) {
        scene.Add("Tracks").With(kit.Type("AudioTracks"), {{"audioTracks", AddTracks(kit, segments)}});
        controller.Set("audioTracks", "Tracks");
    } else {
        controller.Merge({{"videoAudioclip", AddTracks(kit, segments)}, {"iOSSyncFloat", 0.25f}});
    }
    if (!kit.copy.celebratesEnd) return;
    kit.bundle.Add("fanfare", Melody({0, 4, 7, 12}));
    scene.Add(SoundSource("Fanfare", "fanfare"));
    controller.Merge({{"gameOverAudio", "Fanfare"}, {"restartBtn", "Again"}});
}

void AddEndSplat(const Kit& kit, Node& canvas, Json& controller) {
    // The splat covers the screen but starts at alpha 0, so it stays unseen until something raises
    // it. Both controller fields name this one node.
    Node& splat = canvas.Add(ui::Untouchable(ui::Shade("Splat", kPink)).With("CanvasGroup", {{"alpha", 0}}));
    kit.Sparkling(splat, kit.Burst("SplatBurst", kRed, 500));
    controller.Merge({{"bigSplatButtonParticle", "Splat"}, {"bigSplatBGGO", "Splat"}});
}

}  // namespace

void AddMainScene(const Kit& kit, int segments) {
    // The flash and the masked border both show this picture by name.
    kit.bundle.Add("frame", Picture(320, 180).Frame({}, {320, 180}, kWhite, 5));
    Scene& scene = kit.bundle.AddScene("Main");
    Json controller = CommonWiring(kit);

    scene.Add(ui::Canvas("VideoCanvas")).Add(ui::Shade("Backer", kInk).Inactive());
    Node& canvas = scene.Add(ui::Canvas("Controls", ui::kLandscape, 1));
    // A clear shade with a button makes the whole picture a tap target. It goes in before the
    // buttons so that they lie over it.
    canvas.Add(ui::Shade("Video", kClear)).With("Button").With(kit.Type("PopulateButtonClickEvents"));
    AddButtons(kit, canvas);
    AddAngleDisplays(kit, canvas, controller);
    if (kit.copy.has.touchEffects) AddTouchEffects(kit, canvas);
    if (kit.copy.has.interactive) AddInteractiveFeatures(kit, canvas);
    if (kit.copy.hasEndSplat) AddEndSplat(kit, canvas, controller);
    AddMenus(kit, scene);
    scene.Add(ParticleCanvas());
    AddSounds(kit, scene, segments, controller);

    if (kit.copy.obeysAutoPlay) controller.Set("autoPlay", true);
    // The player comes last because the helpers above are still adding fields to `controller`
    // until this point.
    scene.Add("Player").With(kit.Type("VideoPlayerController"), controller);
}

}  // namespace MusicVideo::Sample

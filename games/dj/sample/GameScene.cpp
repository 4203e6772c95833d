#include <fmt/format.h>

#include "games/dj/sample/SampleParts.h"
#include "tools/content/Game.h"
#include "tools/content/Mixer.h"
#include "tools/content/Picture.h"
#include "tools/content/Scenery.h"
#include "tools/content/Sound.h"
#include "tools/content/Tweens.h"
#include "tools/content/Widgets.h"

namespace samples::dj {

using namespace content;

namespace {

/// A layout group's alignment of its children: in the middle, both ways.
constexpr int kMiddleCenter = 4;

/// The request cards stand this far right of the screen's middle: sideways, the beat counter swells between the beat
/// dots and the first card.
constexpr float kSlotsShift = 8;

Node RequestSlot(int index) {
    const std::string name = fmt::format("Request{}", index + 1);
    // Two slots side by side fit between the beat counter and the captions of the score, 8 apart: on the narrowest
    // canvas, 1280 wide, the second ends about 12 short of "Requests".
    Node slot = ui::Panel(name, 240, 120).At(-140 + 250.0f * index, 0).Inactive();
    slot.Add(ui::Icon(name + "Face", "face_zella", 84).At(-70, 5));
    slot.Add(ui::Icon(name + "Play", "icon_drums", 72).At(40, 10));
    // A request to stop a loop shows its loop struck through, so that it reads apart from a request to play it.
    slot.Add(ui::Icon(name + "Stop", "icon_drums", 72).At(40, 10))
        .Inactive()
        .Add(ui::Untouchable(ui::Icon(name + "StopMark", "no_entry", 72)));
    slot.Add(ui::Icon(name + "Effect", "icon_effect", 72).At(40, 10)).Inactive();
    // A count of loops to play or to cue shows the loops with a finger on them, for a child who cannot read the
    // goal: the count of loops so far stands beside them, the goal's words under them.
    Node& goal = slot.Add(ui::Group(name + "Goal")).Inactive();
    goal.Add(ui::Icon(name + "GoalPicture", "icon_tap_loops", 68).At(10, 18));
    goal.Add(ui::Label(name + "GoalText", "", 28).At(40, -24));
    slot.Add(ui::Group(name + "Counter")).Inactive().Add(ui::Label(name + "CounterText", "0", 40).At(82, 16));
    slot.Add(ui::Bar(name + "Timer", 0, kGreen).Size(200, 16).At(0, -48));
    slot.With(DjType("AudienceRequestUI"), {{"m_playLoopIcon", name + "Play"},
                                            {"m_stopLoopIcon", name + "Stop"},
                                            {"m_effectIcon", name + "Effect"},
                                            {"m_loopCounterText", name + "CounterText"},
                                            {"m_goalText", name + "GoalText"},
                                            {"m_goalTextParent", name + "Goal"},
                                            {"m_loopCounterParent", name + "Counter"},
                                            {"m_audienceMemberIcon", name + "Face"},
                                            {"m_timerFill", name + "Timer/Fill"},
                                            {"m_panel", name},
                                            {"m_loopIconMap", Asset("LoopIcons")},
                                            {"m_audienceIconMap", Asset("AudienceIcons")}});
    return slot;
}

constexpr float kLoopButtonSize = 116;
constexpr int kLoopColumns = 3;
/// Between two loop buttons, and between the loops' column's parts.
constexpr float kLoopSpacing = 16, kDeckSpacing = 30;
constexpr float kLoopPanelWidth = kLoopColumns * (kLoopButtonSize + kLoopSpacing) - kLoopSpacing;
/// The header's band at the top of the screen, which the block over the loops leaves free.
constexpr float kHeaderBand = 140;
/// The loops' column hangs this far below the top edge: 20 under the request cards' foot, so that on a screen 720
/// high its two rows end above the crowd's back row at the top of its highest bob, whose faces reach up to 260 from
/// the bottom edge. On a taller screen the crowd has more room below them.
constexpr float kDeckFromTop = 200;
/// The card of the effects, its middle this far above the bottom edge: 68 to 152 of it, between the crowd's front row,
/// whose faces end at 62, and the back row, whose faces begin at 163 at the lowest of their bob.
constexpr float kFooterHeight = 84, kFooterFromBottom = 110;
constexpr float kFrontRowHeight = 40;
/// A face of the crowd, and how much it grows while the screen is upright, where the rows keep their places.
constexpr float kFaceSize = 44, kUprightFaceScale = 1.6f;
constexpr float kAvatarSize = 120;

/// Held upright the screen is far taller than this layout. From the crowd up, the effects, the DJ and the loops stand
/// at shares of the screen's height, so that the four bands between the crowd, them and the grown header are even
/// whatever the height: each a quarter of what the parts leave free, from about 20 units on a tablet to 300 on the
/// tallest phones. The loops grow by more than the effects, whose row keeps inside the crowd's two meters.
constexpr float kUprightDeckScale = 2, kUprightEffectsScale = 1.4f, kUprightAvatarScale = 1.6f;
/// The grown header at the top, down to the foot of its Songs button below the request cards, and the crowd at the
/// bottom with the back row at the top of its bob.
constexpr float kUprightHeaderHeight = 450, kCrowdHeight = 280;
constexpr float kUprightDeckHeight = kUprightDeckScale * (2 * kLoopButtonSize + kLoopSpacing);  // Two rows of loops.
constexpr float kUprightEffectsHeight = kUprightEffectsScale * kFooterHeight;
constexpr float kUprightAvatarHeight = kUprightAvatarScale * kAvatarSize;
/// Each band is a quarter of the screen's height, less this.
constexpr float kBandShortfall =
    (kUprightHeaderHeight + kUprightDeckHeight + kUprightAvatarHeight + kUprightEffectsHeight + kCrowdHeight) / 4;

/// Where a part stands upright: anchored at a share of the screen's height, and this far above it.
struct UprightPlace {
    float share, offset;
};
/// The middle of the effects, above the crowd and a band.
constexpr UprightPlace kUprightEffects{0.25f, kCrowdHeight + kUprightEffectsHeight / 2 - kBandShortfall};
/// The middle of the DJ, a band above the effects.
constexpr UprightPlace kUprightAvatar{
    0.5f, kCrowdHeight + kUprightEffectsHeight + kUprightAvatarHeight / 2 - 2 * kBandShortfall};
/// The top of the loops, whose two rows end a band above the DJ.
constexpr UprightPlace kUprightDeck{
    0.75f, kCrowdHeight + kUprightEffectsHeight + kUprightAvatarHeight + kUprightDeckHeight - 3 * kBandShortfall};

/// The middle of the music's level dots, from the middle of the screen: the row is 280 wide, and its dots leap up to
/// 64 either way, between the header's Songs button above and the crowd's back row below.
constexpr engine::Vec2 kLevelDots{-390, -15};
constexpr engine::Vec2 kClockCorner{36, -11.4f};  ///< The clock's top left corner, from the screen's.
/// The beat counter's middle, from the screen's top left corner. The countdown swells the clock to 2.1 times its size,
/// from its corner, while the counter swells to twice its own on a beat: sideways the counter stands under the clock's
/// reach, right of the beat dots and above the level dots, since the request cards fill the row beside the clock; held
/// upright, where the cards hang lower, it stands beside that reach, short of the captions.
constexpr engine::Vec2 kBeatCounter{288, -225}, kUprightBeatCounter{392, -100};
/// Held upright the counter keeps its size while the header grows: two digits at their largest then fit between the
/// clock's reach, the captions and the request cards below them.
constexpr float kUprightBeatCounterScale = 1;
constexpr float kReplayBannerSize = 48;  ///< Sideways, short of the level dots left of it.
/// The replay's record, nearly as tall as the loops' two rows, sideways and upright; the banner below it, clear of the
/// crowd's back row.
constexpr float kReplayRecordSize = 200, kReplayBannerY = -70;
constexpr float kNarrowReplayBannerY = -100, kNarrowReplayBannerScale = 1.3f;
/// Held upright: the record's gap above the DJ, the foot of the header that a replay shows (the clock and the beat
/// counter at its swell), from the top, and how much narrower than the screen the record's room is.
constexpr float kReplayRecordGap = 40, kUprightReplayHeaderFoot = 250, kUprightReplayRecordMargin = 460;
/// Held upright, the banner stands this much above the effects' middle: midway between the DJ and the crowd.
constexpr float kUprightReplayBannerRise = 40;
constexpr int kFitInParent = 3;

/// Held sideways on a screen narrower than a phone's, a tablet's, the canvas is taller than this layout: the loops grow
/// and hang a little lower, below the beat counter's swell and into the band that the crowd leaves them, and the DJ
/// grows beside them. The level dots
/// stand further out, clear of the wider loops, and a little higher, clear of the crowd's left meter.
constexpr float kPhoneShape = 16.f / 9;
constexpr float kNarrowDeckScale = 1.5f, kNarrowDeckFromTop = 312, kNarrowAvatarScale = 1.4f;
constexpr engine::Vec2 kNarrowLevelDots{-470, 20};

/// Held sideways on a screen narrower than a phone's, the node stands `position` from `anchor`, grown by `scale`.
Node& Narrow(Node& node, engine::Vec2 anchor, engine::Vec2 position, float scale) {
    return node.Set("UprightLayout", {{"narrowerThan", kPhoneShape},
                                      {"narrowAnchor", anchor},
                                      {"narrowPosition", position},
                                      {"narrowScale", scale}});
}

/// Held upright, a card as wide as the unlocks', and the results' card that they come up over, grow by this, not by
/// `kUprightDialogScale`.
constexpr float kUprightWideDialogScale = 1.6f;
/// The unlocks' card is at least this tall: a little taller than the results' card below it.
constexpr float kUnlocksMinHeight = 680;

/// Held upright, the header's parts grow by this and keep their corners, standing as much further from them.
constexpr float kUprightHeaderScale = 1.5f;

/// A header part anchored at `anchor` of the screen, `position` from it: held upright, it grows and keeps its corner.
Node& HeaderPart(Node& node, engine::Vec2 anchor, engine::Vec2 position) {
    node.Anchor(anchor.x, anchor.y).At(position.x, position.y);
    return Upright(node, position * kUprightHeaderScale, kUprightHeaderScale, anchor);
}

Node LoopButtonTemplate() {
    Node button = ui::PictureButton("LoopTemplate", "", Call(".", "StartLoop"), kLoopButtonSize).Inactive();
    button.Add(ui::Untouchable(ui::Image("LoopArc", "", kLoopButtonSize, kLoopButtonSize)))
        .Set("Image", {{"imageType", 3}, {"fillAmount", 0}, {"fillOrigin", 3}});
    button.Add(ui::Icon("LoopIcon", "icon_drums", 70));
    button.Add(ui::Icon("LoopLock", "lock", 54).At(36, -36)).Inactive();
    button.With(DjType("LoopButton"), {{"m_icon", "LoopIcon"},
                                       {"m_radialFill", "LoopArc"},
                                       {"m_locked", "LoopLock"},
                                       {"circleSprite", Asset("round")}});
    return button;
}

Node EffectToggle(const std::string& name, std::string_view caption, int kind, Json mixerFields) {
    Node toggle = ui::Toggle(name, caption, false, Call(name, "ToggleEffectMode")).Size(220, 70);
    toggle.Add(ui::Icon(name + "Lock", "lock", 56).At(-80, 0)).Inactive();
    Json fields = Json{{"m_name", caption == "Filter"   ? "Filter Effect"
                                  : caption == "Looper" ? "Looper Effect"
                                                        : "Scratch Effect"},
                       {"m_fxType", kind},
                       {"m_locked", name + "Lock"},
                       {"m_effectPanelBackground", std::string(caption) + "Background"},
                       {"m_footerBlockInput", "FooterBlock"},
                       {"m_baseMixer", Asset("BaseMixer")}};
    fields.Merge(mixerFields);
    toggle.With(DjType("EffectControl"), fields);
    return toggle;
}

/// What the finger does while an effect is on, at the top of its panel. Held sideways that is over the first row of
/// loops, so the hint stands on a plate of its own, as wide as the longest, to read whatever colours lie under it.
Node EffectHint(const std::string& name, std::string_view hint) {
    constexpr engine::Vec2 kPlateSize{720, 56};
    Node plate = ui::Untouchable(ui::Box(name, kPlateSize.x, kPlateSize.y, kCream, kPlateSize.y / 2)).At(0, 118);
    plate.Add(ui::Label(name + "Text", hint, 36, kInk));
    return plate.Inactive();
}

Node EffectPanel() {
    Node parent = ui::Box("EffectPanel", 1000, 300, {1, 1, 1, 0.25f}, 24)
                      .At(0, -40)
                      .With("UprightLayout", {{"position", engine::Vec2{0, 0}}, {"scale", 1.25f}})
                      .Inactive();
    parent.Add(EffectHint("FilterBackground", "Slide up and across to filter"));
    parent.Add(EffectHint("LooperBackground", "Hold to loop: further right is shorter"));
    parent.Add(EffectHint("ScratchBackground", "Rub back and forth to scratch"));
    parent.Add(ui::Untouchable(ui::Icon("MarkerTemplate", "round", 60))).Inactive();
    parent.Add(Node("Markers").Size(1000, 300));
    parent.Add(Node("Trail").Size(1000, 300).With(
        "Dj.TrailLine", {{"color", kCream.WithAlpha(0.8f).ToHex()}, {"width", 10}, {"raycastTarget", false}}));
    // The looper's slices by the screen's quarters: a beat, a half, a quarter and an eighth.
    const char* kSlices[] = {"Slice1", "Slice2", "Slice4", "Slice8"};
    for (int i = 0; i < 4; ++i)
        parent.Add(ui::Untouchable(ui::Box(kSlices[i], 230, 40, kYellow, 12)).At(-375 + 250.0f * i, -115)).Inactive();
    parent.Add("ScratchFwd").With("AudioSource", {{"playOnAwake", false}, {"clip", Asset("scratch_fwd")}});
    parent.Add("ScratchBack").With("AudioSource", {{"playOnAwake", false}, {"clip", Asset("scratch_back")}});
    // The canvas draws over the screen, so a world unit is a pixel there.
    parent.With(DjType("EffectPanel"), {{"m_markerImagePrefab", "MarkerTemplate"},
                                        {"m_imageParent", "Markers"},
                                        {"m_lineRenderer", "Trail"},
                                        {"m_screenRect", "ScreenRect"},
                                        {"m_lineIncrement", 5},
                                        {"m_looperUI",
                                         {{"m_loopQuadrantFull", "Slice1"},
                                          {"m_loopQuadrantHalf", "Slice2"},
                                          {"m_loopQuadrantQuarter", "Slice4"},
                                          {"m_loopQuadrantEighth", "Slice8"}}},
                                        {"m_scratcher",
                                         {{"m_scratchFastFwd", "ScratchFwd"},
                                          {"m_scratchSlowFwd", "ScratchFwd"},
                                          {"m_scratchFastBack", "ScratchBack"},
                                          {"m_scratchSlowBack", "ScratchBack"},
                                          {"m_speedSlowScratch", 0.3},
                                          {"m_speedFastScratch", 0.1},
                                          {"m_scratchDistance", 0.1}}}});
    return parent;
}

Node Stage(int index, std::string_view backdrop) {
    const std::string name = fmt::format("Stage{}", index);
    Node stage = ui::Group(name);
    stage.Add(ui::Background(backdrop).Named(name + "Backdrop"));
    // A DJ stands here until the child picks a look.
    // Held upright, between the loops and the effects.
    constexpr engine::Vec2 kAvatarPlace{520, 40};
    Node& avatar = Upright(stage.Add(ui::Icon(name + "Avatar", "dj", kAvatarSize).At(kAvatarPlace)),
                           {0, kUprightAvatar.offset}, kUprightAvatarScale, {0.5f, kUprightAvatar.share});
    Narrow(avatar, {0.5f, 0.5f}, kAvatarPlace, kNarrowAvatarScale);
    // The crowd's two meters stand upright at the sides of the stage.
    // They and the crowd stand on the screen's bottom edge, however tall the screen is.
    stage.Add(ui::Bar(name + "HypeLeft", 0, kPink).Size(200, 24).Rotated(90).Anchor(0.5f, 0).At(-590, 300));
    stage.Add(ui::Bar(name + "HypeRight", 0, kPink).Size(200, 24).Rotated(90).Anchor(0.5f, 0).At(590, 220));
    // Two rows of the crowd that bob in endless loops; the hype sets how far.
    const struct {
        const char* row;
        float y;
        float bob;
    } kRows[] = {{"Back", 185, 34}, {"Front", kFrontRowHeight, 0}};  // y from the bottom edge
    for (const auto& row : kRows) {
        const std::string rowName = name + "Crowd" + row.row;
        Node& crowd = stage.Add(Node(rowName).Size(1280, 60).Anchor(0.5f, 0).At(0, row.y));
        for (int i = 0; i < (row.bob > 0 ? 8 : 9); ++i) {
            const engine::Vec2 at{-560 + 140.0f * i + (row.bob > 0 ? 70 : 0), 0};
            Upright(
                crowd.Add(
                    ui::Icon(fmt::format("{}{}", rowName, i), i % 2 ? "face_farlo" : "face_kelby", kFaceSize).At(at)),
                at, kUprightFaceScale);
        }
        crowd.With("TweenAnimation", {{"kind", 2},
                                      {"value", Json::Array({0, row.bob, 0})},
                                      {"relative", true},
                                      {"duration", 0.5},
                                      {"loops", -1},
                                      {"loopType", 1}});
    }
    stage.With(DjType("StageReferences"), {{"m_avatarImage", name + "Avatar"},
                                           {"m_audienceAnimFront", name + "CrowdFront"},
                                           {"m_audienceAnimBack", name + "CrowdBack"},
                                           {"m_hypeFill1", name + "HypeLeft/Fill"},
                                           {"m_hypeFill2", name + "HypeRight/Fill"}});
    return stage;
}

/// "Save jam", with the tick that its panel puts on its corner once the jam is written.
Node SaveJamButton(const std::string& name, std::string_view panel) {
    Node button = ui::Button(name, "Save jam", Call(panel, "SaveSession"), kBlue);
    button.Add(ui::Untouchable(ui::Icon(name + "Done", "saved", 64)).At(150, 30)).Inactive();
    return button;
}

void AddPanels(Node& canvas) {
    Node intro = ui::Shade("IntroCard");
    // The card is as tall as what it shows. The free modes write their own words into the goal line; the story's
    // goal, its caption and its value, shows only in the story, so a replay's card names its level alone.
    Node& card = Upright(intro.Add(ui::Panel("IntroCardPanel", 560, 0)
                                       .With("ContentSizeFitter", {{"fitsHeight", true}})
                                       .With("VerticalLayoutGroup", {{"spacing", 14},
                                                                     {"padding", engine::Vec4{30, 36, 30, 40}},
                                                                     {"childAlignment", kMiddleCenter},
                                                                     {"childControlHeight", true}})),
                         {0, 0}, kUprightDialogScale);
    card.Add(ui::Title("IntroLevel", "", 56));
    card.Add(ui::Label("GoalInfoText", "", 32).Size(500, 0).Set("Text", {{"wrap", true}}));
    card.Add(ui::Group("GoalInfo").Size(500, 0))
        .With("LayoutElement", {{"preferredHeight", 150}})
        .Holding({ui::Label("GoalCaption", "Score to earn three stars", 32).At(0, 40),
                  ui::Label("GoalText", "", 48).At(0, -35)});
    card.Add(ui::Label("TapToStart", "Tap to start", 36, kBlue));
    intro.With(DjType("IntroPanel"), {{"m_levelText", "IntroLevel"},
                                      {"m_goalInfoText", "GoalInfoText"},
                                      {"m_goalText", "GoalText"},
                                      {"m_goalInfo", "GoalInfo"},
                                      {"cheerSFX", Asset("cheer")}});
    canvas.Add(std::move(intro));

    Node pause = ui::Dialog("PauseMenu", "Paused",
                            {ui::Button("Resume", "Resume", Call("PauseMenu", "ResumeGame")),
                             SaveJamButton("SaveFromPause", "PauseMenu"),
                             ui::Button("HowTo", "How to play", Call("PauseMenu", "ShowHTPAccess"), kTeal),
                             ui::Button("Quit", "Quit", Call("PauseMenu", "QuitGame"), kOrange),
                             ui::Button("Win", "Win", Call("PauseMenu", "WinLevel"), kPurple)})
                     .Inactive();
    Upright(pause.Child("Panel"), {0, 0}, kUprightDialogScale);
    pause
        .With(DjType("PauseMenu"),
              {{"m_winButton", "Win"}, {"m_exitText", "Quit/Label"}, {"buttonSFX", Asset("click")}})
        .On(DjType("PauseMenu"), "onSessionSaved", Call("SaveFromPauseDone", "SetActive", true));
    canvas.Add(std::move(pause));

    // Each star lies on its empty place, so that a result of fewer stars shows the ones still to earn.
    const auto star = [](int index) {
        Node place = ui::Icon(fmt::format("ResultStarPlace{}", index), "star", 90)
                         .Set("Image", {{"color", kInk.WithAlpha(0.25f).ToHex()}});
        place.Add(ui::Icon(fmt::format("ResultStar{}", index), "star", 90)).Inactive();
        return place;
    };
    Node stars = ui::Row("ResultStars", {star(1), star(2), star(3)});
    Node results =
        ui::Dialog(
            "Results", "Show over!",
            {ui::Group("ResultScore").Size(400, 60).Holding({ui::Label("ResultScoreText", "", 44)}),
             std::move(stars.Size(400, 100)), ui::Button("Exit", "Exit", Call("Results", "ExitGame"), kOrange),
             ui::Button("Replay", "Replay", Call("Results", "ReplayGame")), SaveJamButton("SaveSession", "Results")})
            .Inactive();
    // The unlocks come up over it: held upright it grows as their card does, which covers it.
    Upright(results.Child("Panel"), {0, 0}, kUprightWideDialogScale);
    results
        .With(DjType("ResultsPanel"), {{"m_scoreText", "ResultScoreText"},
                                       {"m_headerText", "Results/Panel/Title"},
                                       {"m_score", "ResultScore"},
                                       {"m_stars", "ResultStars"},
                                       {"m_exitButtonText", "Exit/Label"},
                                       {"m_saveSessionButton", "SaveSession"},
                                       {"m_star1", "ResultStar1"},
                                       {"m_star2", "ResultStar2"},
                                       {"m_star3", "ResultStar3"}})
        .On(DjType("ResultsPanel"), "onSessionSaved", Call("SaveSessionDone", "SetActive", true));
    canvas.Add(std::move(results));

    Node unlocks = ui::Dialog("UnlockPanel", "New to play with!",
                              {ui::Label("UnlockSongs", "", 36).With(DjType("UnlockPanelItem")),
                               ui::Label("UnlockSamples", "", 36).With(DjType("UnlockPanelItem")),
                               ui::Label("UnlockFX", "", 36).With(DjType("UnlockPanelItem")),
                               ui::Label("UnlockVenues", "", 36).With(DjType("UnlockPanelItem")),
                               ui::Label("UnlockLoops", "", 36).With(DjType("UnlockPanelItem")),
                               ui::Button("CloseUnlocks", "Great!", Call("UnlockPanel", "ClickCloseButton"))})
                       .Inactive();
    // Its long title makes it the widest of the game's cards: held upright it grows less, to keep in from the sides.
    // It comes up over the results, so it stands a little taller than their card: as tall as its rows, it showed the
    // results' heading above it and Save jam below.
    Upright(unlocks.Child("Panel").With("LayoutElement", {{"minHeight", kUnlocksMinHeight}}), {0, 0},
            kUprightWideDialogScale);
    for (const char* row : {"UnlockSongs", "UnlockSamples", "UnlockFX", "UnlockVenues", "UnlockLoops"})
        unlocks.Child(std::string("Panel/") + row).Set(DjType("UnlockPanelItem"), {{"m_text", row}});
    unlocks.With(DjType("UnlockPanel"), {{"m_songUnlocks", "UnlockSongs"},
                                         {"m_sampleUnlocks", "UnlockSamples"},
                                         {"m_fxUnlocks", "UnlockFX"},
                                         {"m_venueUnlocks", "UnlockVenues"},
                                         {"m_loopUnlocks", "UnlockLoops"}});
    canvas.Add(std::move(unlocks));

    // How to play: the page's slides, copied into the overlay when it is shown.
    Node& pages = canvas.Add(ui::Group("HowToPlaySlides")).Inactive();
    const char* kPages[] = {"Tap a loop: it joins at the next bar.", "Answer the crowd before their time runs out!"};
    // A level's lesson comes up over its intro card, so each slide is larger than the card and grows with it held
    // upright: the card showed cut above and below a smaller slide.
    for (int i = 0; i < 2; ++i) {
        const std::string name = fmt::format("HowToLoops{}", i + 1);
        Node slide = ui::Panel(name, 640, 480);
        Upright(slide, {0, 0}, kUprightDialogScale);
        slide.Add(ui::Paragraph(name + "Text", kPages[i], 580, 200, 40).At(0, 70));
        slide.Add(ui::Button(name + "Next", "Got it", Call(name + "Next", "Advance")).At(0, -150))
            .With(DjType("HTPAdvanceButton"));
        pages.Add(std::move(slide));
    }
    Node htp = ui::Shade("HowToPlay").Inactive();
    htp.With(DjType("HTPPanel"),
             {{"m_htpList",
               Json::Array({{{"m_name", "Loops"}, {"m_slides", Json::Array({"HowToLoops1", "HowToLoops2"})}}})}});
    // The pages' buttons go in a column of their own above Back, which leads to the pause menu without reading one.
    Node access = ui::Dialog("HowToPlayPages", "How to play",
                             {ui::Column("Pages", {}, 22),
                              ui::Button("ClosePages", "Back", Call("HowToPlayPages", "SetActive", false), kOrange)})
                      .Inactive();
    Upright(access.Child("Panel"), {0, 0}, kUprightDialogScale);
    Node pageButton = ui::Button("PageTemplate", "Page", {}, kBlue).Inactive();
    access.Child("Panel").Child("Pages").Add(pageButton.With(DjType("HTPAccessButton")));
    access.With(DjType("HTPAccessPanel"), {{"m_buttonPrefab", "PageTemplate"},
                                           {"m_buttonParent", "HowToPlayPages/Panel/Pages"},
                                           {"m_htpPanel", "HowToPlay"}});
    canvas.Add(std::move(access));
    canvas.Add(std::move(htp));

    // The news that opens the Endless mode comes over the results, on a card of its own that hides the buttons
    // behind its words.
    Node endGame = ui::Shade("EndGamePanel").Inactive();
    Node& endCard = Upright(endGame.Add(ui::Panel("EndGameCard", 780, 250)), {0, 0}, kUprightSlideScale);
    endCard.Add(ui::Title("EndGameText", "Endless mode is open!", 64).At(0, 40));
    endCard.Add(ui::Label("EndGameTap", "Tap anywhere to go on", 40).At(0, -60));
    canvas.Add(std::move(endGame.With(DjType("EndGamePanel"))));
}

}  // namespace

void AddGame(Game& game, const Bundle& shared) {
    Scene& scene = SceneOfItsOwn(game, shared, "Game", kInk);
    // The crowd murmurs all through the show, under the music.
    scene.Add("Crowd").With("AudioSource", {{"clip", Asset("crowd")}, {"loop", true}, {"volume", 0.08}});
    scene.Add("Cheer").With("AudioSource", {{"playOnAwake", false}, {"clip", Asset("cheer")}, {"volume", 0.4}});
    // The one row of level dots leaps the least, as the fourth row would.
    scene.Add("Output").With(DjType("AudioOut"), {{"m_hypePins4", "LevelBars"}});
    scene.Add("Hype").With(DjType("HypeFeedback"));
    Node& canvas = scene.Add(ui::Canvas());
    canvas.Add(Stage(0, "stage_room"));
    canvas.Add(Stage(1, "stage_diner")).Inactive();
    canvas.Add(Stage(2, "stage_holi")).Inactive();
    canvas.Add(Stage(3, "stage_hall")).Inactive();

    Node& header = canvas.Add(ui::Group("Header"));
    constexpr engine::Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
    // The clock swells to twice its size at each of a countdown's last seconds: it grows from its top left corner, into
    // the room beside and below it, rather than off the screen's side and top.
    HeaderPart(header.Add(ui::Group("TimeHolder")).Add(ui::Title("TimeText", "0m 00s", 44)).Pivot(0, 1), kTopLeft,
               kClockCorner);
    Node& score = header.Add(ui::Group("ScoreHolder"));
    HeaderPart(score.Add(ui::Label("ScoreCaption", "Score", 28, kCream)), kTopRight, {-330, -45});
    HeaderPart(score.Add(ui::Title("ScoreText", "0", 44)), kTopRight, {-210, -45});
    Node& requests = header.Add(ui::Group("RequestHolder"));
    HeaderPart(requests.Add(ui::Label("RequestCaption", "Requests", 28, kCream)), kTopRight, {-330, -105});
    HeaderPart(requests.Add(ui::Title("RequestCount", "0", 40)), kTopRight, {-210, -105});
    // Held upright, the grown cards go under the captions, right of the swelling beat counter.
    Node& slots = requests.Add(Node("Slots").Size(0, 0).Anchor(0.5f, 1).At(kSlotsShift, -120));
    Upright(slots, {160, -330}, kUprightHeaderScale, kTop);
    slots.Add(RequestSlot(0));
    slots.Add(RequestSlot(1));
    HeaderPart(header.Add(ui::RoundButton("PauseButton", "II", Call("PauseMenu", "PauseGame"))), kTopRight, {-80, -75});
    // The counter swells to twice its size on each beat, and stays swollen while the intro card holds time. It and the
    // beat dots go with the clock, so that they leave with it at the results.
    Node& clock = header.Child("TimeHolder");
    Node& counter = clock.Add(ui::Title("BeatCounter", "0", 65)).Anchor(kTopLeft.x, kTopLeft.y);
    Upright(counter.At(kBeatCounter.x, kBeatCounter.y), kUprightBeatCounter * kUprightHeaderScale,
            kUprightBeatCounterScale, kTopLeft);
    Node& beats = clock.Add(ui::Group("BeatTracker"));
    for (int beat = 0; beat < 4; ++beat)
        HeaderPart(beats.Add(ui::Icon(fmt::format("Beat{}", beat), "round", 36)), kTopLeft, {50 + 40.0f * beat, -185});
    HeaderPart(beats.Add(ui::Bar("BarProgress", 0, kYellow).Size(160, 12)), kTopLeft, {110, -215});
    beats.With(DjType("BeatTracker"), {{"m_beat0", "Beat0"},
                                       {"m_beat1", "Beat1"},
                                       {"m_beat2", "Beat2"},
                                       {"m_beat3", "Beat3"},
                                       {"m_barProgress", "BarProgress/Fill"},
                                       {"m_loopManager", "Loops"}});
    // The music's level dots leap with the mix by up to the smallest of the four rows' scales, so they stand where a
    // band that tall is free whatever the shape: left of the loops and clear of the crowd, across the stage from the
    // DJ, and upright beside the DJ, between the loops and the effects.
    Node& pins = Upright(header.Add(ui::Group("LevelBars").Anchor(0.5f, 0.5f).At(kLevelDots.x, kLevelDots.y)),
                         {kLevelDots.x, kUprightAvatar.offset}, 1, {0.5f, kUprightAvatar.share});
    Narrow(pins, {0.5f, 0.5f}, kNarrowLevelDots, 1);
    pins.Add(ui::Untouchable(ui::Box("Pin", 16, 16, kCream, 8)));
    pins.With(DjType("AudioPins"), {{"m_pinTemplate", "Pin"}, {"m_pinSpacing", 28}});
    HeaderPart(header.Add(ui::Button("SongButton", "Songs", Call("Game", "ShowSongSelection"), kTeal).Size(200, 70)),
               kTopLeft, {120, -260})
        .Inactive();

    // The loop panel and the effects below it, in a column that hangs from its top edge: a song of more loops takes
    // more rows, and the effects move down to make room.
    const auto column = [](std::string name) {
        return ui::Column(std::move(name), {}, kDeckSpacing)
            .Size(1280, 480)
            .Anchor(0.5f, 1)
            .Pivot(0.5f, 1)
            .At(0, -kDeckFromTop)
            .Set("VerticalLayoutGroup", {{"childControlHeight", true}, {"childAlignment", 1}});
    };
    const auto loopPanel = [](std::string name) {
        return ui::Grid(std::move(name), kLoopColumns, {kLoopButtonSize, kLoopButtonSize}, {}, kLoopSpacing)
            .Size(kLoopPanelWidth, kLoopButtonSize)
            .Set("GridLayoutGroup", {{"childAlignment", 1}})
            .With("LayoutElement");
    };
    // Held upright, the loops and the effects grow and stand down the screen, and the effect panel over them.
    Node& deck = Upright(canvas.Add(column("LoopDeck")), {0, kUprightDeck.offset}, kUprightDeckScale,
                         {0.5f, kUprightDeck.share});
    Narrow(deck, {0.5f, 1}, {0, -kNarrowDeckFromTop}, kNarrowDeckScale);
    // The column is as wide as what it lays out: while the panels slide out of the layout, the spacer, as wide as a
    // panel, keeps the column's width and with it the place that the panels slide home to.
    deck.Add(Node("LoopPanelSpacer").Size(kLoopPanelWidth, 0).With("LayoutElement", {{"ignoreLayout", true}}));
    deck.Add(loopPanel("LoopPanel1"));
    // The effects stand on the screen's bottom edge between the crowd's two rows, whichever song plays: below the
    // loops they would follow a song of one row up onto the back row's faces. Held upright, they stand a band above the
    // crowd.
    Upright(canvas.Add(ui::Row("Footer",
                               {EffectToggle("FilterToggle", "Filter", 0,
                                             {{"m_effectMixer", Asset("FilterMixer")},
                                              {"m_paramXName", "Cutoff"},
                                              {"m_effectMinX", 30},
                                              {"m_effectMaxX", 20'000}}),
                                EffectToggle("LooperToggle", "Looper", 1, Json::Object()),
                                EffectToggle("ScratchToggle", "Scratch", 2, Json::Object())},
                               30)
                           .Size(780, kFooterHeight)
                           .Anchor(0.5f, 0)
                           .At(0, kFooterFromBottom)
                           // A card under the effects keeps their names clear of the crowd behind.
                           .With("Image", {{"color", kCream.WithAlpha(0.85f).ToHex()}})),
            {0, kUprightEffects.offset}, kUprightEffectsScale, {0.5f, kUprightEffects.share});
    // A coming song's panel is filled and measured here, out of sight.
    canvas.Add(column("LoopDeckOffscreen").At(10'000, -kDeckFromTop)).Add(loopPanel("LoopPanel2")).Inactive();
    canvas.Add(LoopButtonTemplate());
    // A replay takes no taps, its loops stand out of sight and its effects are hidden: a record swells gently where the
    // loops would stand, and the banner says what plays below it; held upright, where the effects' band would be bare
    // too, the banner grows there. Both go with the clock, which leaves at the results, so that the end card stands
    // alone.
    Node& replay = clock.Add(ui::Group("ReplayDeck"));
    // Held upright the record takes the room from above the DJ up to the header's foot, as large as it fits, and no
    // wider than most of the screen.
    constexpr float kAboveTheDj = kUprightAvatar.offset + kUprightAvatarHeight / 2 + kReplayRecordGap;
    // Sideways on a tablet, whose canvas is taller, the record grows as the loops do, and the banner below it grows
    // and stands lower, nearer the crowd.
    Node& record =
        replay.Add(Node("ReplayRecord").Size(kReplayRecordSize, kReplayRecordSize))
            .Anchor(0.5f, 1)
            .At(0, -kDeckFromTop - kReplayRecordSize / 2)
            .With("UprightLayout",
                  {{"anchor", engine::Vec2{0, kUprightAvatar.share}},
                   {"anchorMax", engine::Vec2{1, 1}},
                   {"position", engine::Vec2{0, (kAboveTheDj - kUprightReplayHeaderFoot) / 2}},
                   {"size", engine::Vec2{-kUprightReplayRecordMargin, -kAboveTheDj - kUprightReplayHeaderFoot}}});
    Narrow(record, {0.5f, 1}, {0, -kDeckFromTop - kNarrowDeckScale * kReplayRecordSize / 2}, kNarrowDeckScale);
    Pulses(record.Add(ui::Untouchable(ui::Icon("ReplayRecordPicture", "record", kReplayRecordSize)))
               .Stretch()
               .With("AspectRatioFitter", {{"aspectMode", kFitInParent}, {"aspectRatio", 1}}));
    Narrow(Upright(replay.Add(ui::Title("ReplayBanner", "Replaying your jam", kReplayBannerSize)).At(0, kReplayBannerY),
                   {0, kUprightEffects.offset + kUprightReplayBannerRise}, kUprightSlideScale,
                   {0.5f, kUprightEffects.share}),
           {0.5f, 0.5f}, {0, kNarrowReplayBannerY}, kNarrowReplayBannerScale);
    replay.Inactive();
    // Over the loops and the effects while an effect is on; the header, with its pause button, stays free.
    constexpr float kBeyondTheScreen = 4000;
    Upright(canvas.Add(ui::Box("FooterBlock", kBeyondTheScreen, kBeyondTheScreen, {0, 0, 0, 0})
                           .Anchor(0.5f, 1)
                           .Pivot(0.5f, 1)
                           .At(0, -kHeaderBand)),
            {0, -kUprightHeaderHeight}, 1, {0.5f, 1})
        .Inactive();
    canvas.Add(Node("ScreenRect").Stretch());
    canvas.Add(EffectPanel());

    Node songs = ui::Dialog("SongPanel", "Pick a song", {});
    Upright(songs.Child("Panel"), {0, 0}, kUprightDialogScale);
    Node songTemplate = ui::Button("SongTemplate", "Song", Call(".", "SelectSong"), kBlue).Inactive();
    songTemplate.Add(ui::Icon("SongLock", "lock", 50).At(120, 0)).Inactive();
    songTemplate.With(DjType("SongButton"), {{"m_songName", "SongTemplate/Label"}, {"m_locked", "SongLock"}});
    songs.Child("Panel").Add(std::move(songTemplate));
    canvas.Add(std::move(songs.With(DjType("SongPanel"), {{"m_songButtonPrefab", "SongTemplate"}}).Inactive()));
    Node& flying = canvas.Add(ui::Group("FlyingScores"));
    flying.Add(ui::Title("FlyingScore", "0", 56))
        .Inactive()
        .With(DjType("ScoreFeedback"), {{"m_scoreText", "FlyingScore"}});
    AddPanels(canvas);

    scene.Add("Loops").With(DjType("LoopManager"), {{"m_bpm", 120},
                                                    {"m_loopButtonPrefab", "LoopTemplate"},
                                                    {"m_loopParent1", "LoopPanel1"},
                                                    {"m_loopParent2", "LoopPanel2"},
                                                    {"m_loopOffscreenParent", "LoopDeckOffscreen"},
                                                    {"m_loopPanelSpacer", "LoopPanelSpacer"},
                                                    {"m_effectPanel", "EffectPanel"},
                                                    {"m_beatCounterText", "BeatCounter"},
                                                    {"m_effectParent", "EffectPanel"},
                                                    {"m_lineRenderer", "Trail"},
                                                    {"m_playbackParent", "ReplayDeck"}});
    scene.Add("HUD").With(DjType("GameplayHUD"), {{"m_requestsParent", "RequestHolder"},
                                                  {"m_footerParent", "Footer"},
                                                  {"m_timeParent", "TimeHolder"},
                                                  {"m_scoreParent", "ScoreHolder"},
                                                  {"m_requestsCounterText", "RequestCount"},
                                                  {"m_timeRemainingText", "TimeText"},
                                                  {"m_totalScoreText", "ScoreText"},
                                                  {"m_pauseButton", "PauseButton"},
                                                  {"m_scoreFeedbackParent", "FlyingScores"},
                                                  {"m_scoreFeedbackPrefab", "FlyingScore"}});
    scene.Add("Game").With(
        DjType("GameManager"),
        {{"m_loopManager", "Loops"},
         {"m_storyProgression", Asset("Progression")},
         {"m_unlocks", Asset("UnlockTable")},
         {"m_avatars", Asset("Avatars")},
         {"m_scoreZones", Json::Array({{{"m_start", 0}, {"m_color", kGreen.ToHex()}, {"m_score", 300}},
                                       {{"m_start", 0.5}, {"m_color", kOrange.ToHex()}, {"m_score", 200}}})},
         {"m_songs", Json::Array({Sunrise(), Moonlight()})},
         // Each song has two types of loop that wait for the bar (the horn plays at once), so a cue asks for two.
         {"m_endlessRequests", {{"m_maxCueLoops", 3}}},
         {"m_debugLevelData", Level("Endless", Sunrise(), 0, "level_warmup", Json::Array())},
         {"m_pauseMenu", "PauseMenu"},
         {"m_introPanel", "IntroCard"},
         {"m_resultsPanel", "Results"},
         {"m_endGamePanel", "EndGamePanel"},
         {"m_unlockPanel", "UnlockPanel"},
         {"m_songPanel", "SongPanel"},
         {"m_effectPanel", "EffectPanel"},
         {"m_htpPanel", "HowToPlay"},
         {"m_htpAccessPanel", "HowToPlayPages"},
         {"m_songButton", "SongButton"},
         {"m_hud", "HUD"},
         {"m_hypeFeedback", "Hype"},
         {"m_stages", Json::Array({"Stage0", "Stage1", "Stage2", "Stage3"})},
         {"m_fxButtons", Json::Array({"FilterToggle", "LooperToggle", "ScratchToggle"})},
         {"m_requestSlots", Json::Array({"Request1", "Request2"})},
         {"m_crowdSFX", "Crowd"},
         {"m_requestCheer", "Cheer"}});
}

}  // namespace samples::dj

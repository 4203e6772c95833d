#include <utility>
#include <vector>

#include "games/ride/sample/Content.h"
#include "tools/content/Clip.h"
#include "tools/content/Devices.h"
#include "tools/content/Graph.h"
#include "tools/content/Picture.h"
#include "tools/content/Scenery.h"
#include "tools/content/Tweens.h"

namespace samples::ride {
namespace {

constexpr float kRaceSeconds = 10;
constexpr float kCountSeconds = 1;  ///< Each of "3", "2", "1" and "GO".
constexpr Vec2 kTrayShown{0, 100};
constexpr float kTrayButtonAbove =
    190;  ///< From the collapsed tray's middle to its open button, above the screen's foot.
constexpr float kTimerShownY = -60;
constexpr float kTimerAway = 120;  ///< Above the top of the screen.
constexpr float kQuitButtonBeside = 170;
constexpr Vec2 kPointsPlace{130, -60};  ///< From the top-left corner, in the clock's row.
// Held upright the canvas keeps its sideways width over fewer pixels: the clock's row, the points, the clock and the
// button that stops the race, grows by as much as stands it as large as sideways, and still spans less than the width.
constexpr float kUprightClockRowScale = 1.8f;
constexpr float kHudButtonSpacing = 130;
constexpr Vec2 kHudButtonsPlace{-200, -70};  ///< From the top-right corner.
// Held upright, the HUD's buttons grow as the sticks do, and stand below the race clock's row, which then has no room
// beside the clock for them: a fingertip lower than the button that stops the race, which stands over the pause.
constexpr Vec2 kUprightHudButtonsPlace{-320, -305};
constexpr float kTrayButtonSpacing = 105;
constexpr float kTrayButtonSize = 84;  ///< A round button's.
// Held upright, the tray's buttons grow the same way as the sticks, and the open button stands higher, to stay whole
// above the foot.
constexpr float kUprightTrayButtonAbove = 230;
// From the rig, which stands over the car: the camera stands as far to the car's right as it aims, and so looks
// straight ahead.
constexpr Vec3 kGodViewFrom{kLineAside, 9, -8};
constexpr Vec3 kGodViewNear{kLineAside, 4, -3.5f};
constexpr float kZoomEasing = 8;         ///< The share of the way to the zoom eased each second.
constexpr float kZoomPerPixel = 0.002f;  ///< Of the way between the marks, for each pixel that the fingers spread.
constexpr float kGodViewTurnRate = 4;    ///< The share of the way to the car turned each second, after a race too.
constexpr float kPanReach = 17;          ///< From the meadow's middle, inside its fence.
// Over the car the god view looks at the ground this far beyond it, nearer than the line: the car then stands high
// enough in the picture for the open tray's bar to leave its wheels in sight.
constexpr float kAimAhead = 2.75f;
// The god view aims kAimAhead beyond the car and kLineAside to its right, so the crosshair lies that far from the rig.
// Near the far and the right fence the rig stays back by as much and more: the crosshair then stays on the grass, and
// beside a car that stops anywhere along the far fence but its right-hand corner.
constexpr float kCrosshairReach = 15;
// While the child drives, the god view stays where it stood and turns to the car, aiming below the ground beyond it:
// over the car it looks the same way as at the ground kAimAhead beyond it, and from afar, looking lower, it meets the
// ground short of that point. A car driven from the start to the far fence is then still framed with the crosshair
// on the grass before the fence, where the tray opened there can place a thing.
constexpr float kAimBelow = 4;
constexpr Vec3 kGodViewAim{
    kLineAside, -kAimBelow,
    (kGodViewFrom.y + kAimBelow) * (kAimAhead - kGodViewFrom.z) / kGodViewFrom.y + kGodViewFrom.z};
constexpr float kSlimmerThan = 0.6f;  ///< Width over height: a phone held upright, beside a tablet.
// Held upright the picture is too narrow for the car to stand kLineAside left of the look: the camera stands further
// left, as far as puts the car right ahead of it, in the middle across, while it still aims kLineAside to the car's
// right. A camera nearer the car along its look stands less far left for that.
constexpr Vec3 UprightGodViewMovesBy(Vec3 from) {
    return {-kLineAside * (kGodViewAim.z - from.z) / kGodViewAim.z, 0, 0};
}
// Upright on a tablet the picture is wider: the camera stands only this share of that way left, and the car a little
// left of the middle, clear of the stick right of it.
constexpr float kUprightTabletGodViewMoves = 0.45f;
/// The upright places of the god view's camera and its marks, on a tablet and on a phone's slimmer screen.
Json UprightGodView(Vec3 from) {
    return {{"movesBy", UprightGodViewMovesBy(from) * kUprightTabletGodViewMoves},
            {"slimmerThan", kSlimmerThan},
            {"slimMovesBy", UprightGodViewMovesBy(from)}};
}
constexpr float kSelectionButtonsIn = 220;  ///< From the right edge to the middle of Keep and Delete.
// A thing is made at the crosshair in the middle of the screen, lifted towards the phone: on the largest world seen
// steeply down, a line made there reaches from the car to the right edge across the middle. Keep and Delete stand
// below it.
constexpr float kSelectionButtonsHigh = 0.25f;  ///< Of the screen's height, from its foot to their middle.
constexpr float kSelectionButtonsApart = 40;
constexpr Vec2 kSelectionButtons{300, 220};  ///< The kit's two buttons, one above the other.
// Held upright the canvas keeps its sideways width over fewer pixels: the two grow to stay a finger's size, and stand
// nearer the edge, with the room they take. Near the middle they would lie over the pad under the thing, and over the
// car, which the god view stands in the middle across: they stand lower, nearer the thumb, below the car.
constexpr float kUprightSelectionScale = 1.6f;
constexpr float kUprightSelectionButtonsIn = 280;
constexpr float kUprightSelectionButtonsHigh = 0.2f;  ///< Of the screen's height, from its foot to their middle.
constexpr float kSteerButtonsUp = 150;
constexpr float kSteerButtonsApart = 170;
constexpr float kStickSize = 240;
constexpr Vec2 kStickPlace{190, 190};  ///< Its middle, from the screen's bottom-left corner.
// Held upright, the sticks and the arrows grow the same way as Keep and Delete, to stay a thumb's size.
constexpr float kUprightControlsScale = 1.6f;
// Held upright, the stick stands up from the foot by the reach of the arrow to a car out of sight and of the car's
// picture beyond it, so that neither lies on the stick wherever the car leaves the picture; and in from the left past
// where the car starts on the largest world seen straight down, as a child looks to see it whole.
constexpr Vec2 kUprightStickPlace{600, 560};
// The car starts at the lower left: seen through a phone's camera from any look down at the largest world, on a
// sideways screen up to 12:5, as a tablet's or a phone's, it starts over the stick's corner. There the one stick stands
// in the lower right corner, which the car never starts in; the stick with arrows keeps its place, the arrows taking
// the right.
constexpr float kStickBesideTheCarFrom = 2.4f;                    ///< Width over height.
constexpr Vec2 kNarrowStickPlace{-kStickPlace.x, kStickPlace.y};  ///< From the bottom-right corner.
// Held upright the room's view keeps a square's width, so on a tablet, whose canvas is shorter, the car starts as far
// across as on a phone but no higher than the stick: at the first world's size and smaller, seen straight down, it
// starts over kUprightStickPlace. The one stick stands further right, past the smallest world's car, and still as far
// in from the right edge as the arrow to a car out of sight and the car's picture reach; the stick with arrows keeps
// its place, the arrows taking the right.
constexpr Vec2 kUprightSingleStickPlace{760, kUprightStickPlace.y};
// Without the camera the god view shows the car as high up a tablet's shorter upright screen as up a phone's, where the
// canvas reaches higher: in the middle across it stands over the stick. A tablet's wider picture stands the car left
// of the middle (see UprightGodViewMovesBy), and the one stick a little further right, still clear of an arrow to a
// car out of sight at the right edge or the lower right corner and of the car's picture beside it.
constexpr Vec2 kUprightTabletSingleStickPlace{820, kUprightStickPlace.y};
constexpr float kUprightSteerButtonsUp = 240;
constexpr float kSteerEasing = 6;  ///< The share of the way to a held direction eased each second.
// World units to a metre of the room: the meadow lies on the floor as a toy of 5 m, its car a hand long, which starts
// near enough the spot where the world was put to stand in the picture however the phone is held. A larger origin
// makes the world smaller, so the slider runs from right to left.
constexpr float kArScale = 8;
// The largest world is twice the first, 10 m, as large as a room holds. A thing being placed is lifted 2 world units:
// here at most half a metre, well below the phone, so that it is still drawn near the pad it will be kept on.
constexpr float kArScaleMin = 4;
constexpr float kArScaleMax = 12;
constexpr int kRightToLeft = 1;
constexpr int kTopToBottom = 3;
// The sliders' handles are a fingertip across, held upright too, where the canvas shrinks and the size card grows
// only 1.3; the track keeps its thickness between them.
constexpr float kSliderHandle = 116;
constexpr float kSliderLength = 360;
constexpr float kCardSliderLength = 480;  ///< On the size card, which is wider than the slider beside the tray.
constexpr float kSliderTrackThickness = 20;
constexpr float kSlideHintSize = 72;    ///< On the size card's handle, inside its white.
constexpr float kSideSliderAway = 150;  ///< Beyond the right edge of the screen.
constexpr float kSideSliderIn = 104;
constexpr float kSideSliderUp = 40;  ///< Above the middle, between the HUD's buttons and the open tray.
constexpr float kArrowSize = 90;     ///< The arrow to a car out of sight, and the car's picture behind it.
constexpr float kArrowTipIn = 12;    ///< From the screen's edge to the arrow's tip.
// From the arrow's middle to the car's picture: clear of the arrow however the arrow is turned, whose box is widest
// when it lies across a corner.
constexpr float kArrowToCar = 160;
constexpr float kArMessageDown = 100;  ///< From the top of the screen, beside the pause button.
// Held upright the message grows as the cards do, and so hangs below the pause button, which grows there too.
constexpr float kUprightArMessageDown = 480;
constexpr float kTapMessageUp = 190;  ///< From its foot, above the skip button.
// Held upright the skip button grows as the sticks do, to stay a finger's size, and the tap-to-place message above it
// grows as the cards do and stands higher, clear of it.
constexpr Vec2 kSkipPlace{-190, 70};          ///< From the bottom-right corner.
constexpr Vec2 kUprightSkipPlace{-280, 110};  ///< In by half the grown button's width, and up as far.
constexpr float kUprightTapMessageUp = 270;
// The size card hangs from the top, low enough to stay clear of the screen's edge: the world stands in the middle,
// where it was put, with its car just below, so the card keeps to the upper two fifths, its parts packed tight. Held
// upright it hangs below the pause button, which grows there.
constexpr Vec2 kSizeCard{700, 286};
constexpr float kSizeCardDown = 154;  ///< Its middle, from the top.
constexpr float kUprightSizeCardDown = 580;
// A phone's camera sees as far across its short side held upright as held sideways: upright, the room's view keeps the
// width of a square, and grows taller, rather than showing the floor twice as large under a narrow angle.
constexpr float kRoomViewKeepsWidthBelow = 1;
// The view behind the car looks at it, so the car stands in the middle of the picture. Held upright, on a tablet's
// shorter screen the middle lies just above the stick, and the car's rear wheels on it: that view keeps a square's
// width too, and stands that square higher, from this share of the width up, so the car's wheels stand clear above
// the stick and the road ahead still reaches up the screen.
constexpr float kChaseViewKeepsWidthBelow = 1;
constexpr float kChaseViewKeptFromBottom = 0.3f;
// On a phone's longer screen a square's width leaves the car a third of the way up under sky over almost half the
// screen: there the view keeps less width and stands higher, which shows the car larger, near the middle and clear
// above the stick, and the horizon near the top, under a band of sky.
constexpr float kSlimChaseViewKeepsWidthBelow = 0.7f;
constexpr float kSlimChaseViewKeptFromBottom = 0.45f;
// The pin is a small marker on the floor, and its picture stands no larger on the screen than it is painted, so that
// it is sharp, seen from where a child holds the phone to look at the floor.
constexpr Vec3 kPinDisc{0.4f, 0.02f, 0.4f};
constexpr float kPinPictureAbove = 0.2f;  ///< Metres over the pin.
constexpr float kPinPictureScale = 0.12f;
// Under a selected object: it can be kept there, or not. The game moves the pad under the object but leaves it
// unturned, while the object is set across the view and twisted at will: a round pad lies the same way under it
// whichever way it turns. A cylinder is a unit across and two high.
constexpr Vec3 kMarkerPad{2.4f, 0.025f, 2.4f};
constexpr Color kKeepPad = Color::Hex(0xB2EB8C);  ///< A pale green, apart from the meadow's grass and a room's floor.
constexpr Color kKeep = Color::Hex(0x2E7D32);     ///< A deep green, apart from the meadow's grass that it stands over.

/// A slider whose handle is `kSliderHandle` across, lying along x or standing along y.
Node FingerSized(Node slider, bool standing, float length = kSliderLength) {
    constexpr float kTrackInset = (kSliderHandle - kSliderTrackThickness) / 2;
    const Vec2 size = standing ? Vec2{kSliderHandle, length} : Vec2{length, kSliderHandle};
    slider.Size(size.x, size.y);
    slider.Child("Track").Stretch(kTrackInset);
    slider.Child("Range").Size(standing ? 0 : -kSliderHandle, standing ? -kSliderHandle : 0);
    slider.Child("Range/Handle").Size(standing ? 0 : kSliderHandle, standing ? kSliderHandle : 0);
    return slider;
}

/// The size card's slider. Until the child first moves it, its handle shows the two ways that it slides: the hint
/// goes at the first change, and the card's words stay.
Node SizeSliderWithHint() {
    Node slider = FingerSized(ui::Slider("Size", kArScale), false, kCardSliderLength)
                      .Set("Slider", {{"minValue", kArScaleMin},
                                      {"maxValue", kArScaleMax},
                                      {"value", kArScale},
                                      {"direction", kRightToLeft}})
                      .At(0, 18);
    slider.Child("Range/Handle").Add(ui::Icon("Hint", "slideHint", kSlideHintSize));
    return slider;
}

/// A button of the HUD, showing `picture` (by default the one named after it).
Node HudButton(const std::string& name, Json call, std::string picture = {}) {
    return ui::PictureButton(name, picture.empty() ? name + "Icon" : picture, std::move(call), 96);
}

/// The race clock at the top, and the "321GO" countdown in the middle, whose "GO" starts the clock.
Node RaceTimer(Bundle& bundle) {
    Node countdown = ui::Group("Countdown");
    const char* const steps[] = {"Three", "Two", "One", "Go"};
    const char* const texts[] = {"3", "2", "1", "GO!"};
    for (int i = 0; i < 4; ++i) countdown.Add(ui::Title(steps[i], texts[i], 200).Inactive());
    Clip count;
    for (int i = 0; i < 4; ++i) {
        const float from = kCountSeconds * static_cast<float>(i);
        std::vector<Clip::Key> shown{{from, true}, {from + kCountSeconds, false}};
        if (i > 0) shown.insert(shown.begin(), {0, false});
        count.On(steps[i]).Keys("active", shown);
    }
    count.On("").Cue(0, "PlayRampUp");
    for (int i = 0; i < 3; ++i) count.Cue(kCountSeconds * static_cast<float>(i), "PlayBeep");
    count.Cue(3 * kCountSeconds, "PlayBoop").Cue(3 * kCountSeconds, "Go").Cue(4 * kCountSeconds - 0.05f, "Complete");
    countdown.With(Our("Countdown")).On(Our("Countdown"), "OnGo", Call("RaceTimer", "StartTimer"));
    Graph("Countdown").State("Idle").State("321GO", count).Then("Idle").AttachTo(bundle, countdown);

    Node timer = ui::Group("RaceTimer");
    // The clock waits above the screen, and comes down when a race starts. Beside it, the button that stops the race.
    // Held upright its row grows to read and tap as large as sideways, from the top's middle.
    Node& row = timer.Add(
        Node("TimerRow")
            .Anchor(0.5f, 1)
            .Size(0, 0)
            .With("UprightLayout", {{"anchor", Vec2{0.5f, 1}}, {"size", Vec2{}}, {"scale", kUprightClockRowScale}}));
    Node& panel = row.Add(ui::Panel("TimerPanel", 220, 90).Anchor(0.5f, 1).At(0, kTimerAway));
    panel.Add(ui::Label("Clock", "0:10", 52));
    panel.Add(ui::RoundButton("QuitRace", "X", Call("RaceTimer", "StopTimer"), kRed).At(kQuitButtonBeside, 0));
    Tweens(panel, TweenKind::AnchoredMove, Json::Array({0, kTimerShownY}), 0.3f,
           {{"autoPlay", false}, {"autoKill", false}});
    timer.Add(countdown);
    // Over the drive while the race waits: the resume panel after a pause, the quit panel after the stop button.
    Node& blocker = timer.Add(ui::Shade("Blocker"));
    FadesIn(blocker, {{"autoPlay", false}, {"autoKill", false}});
    const auto racePanel = [&](const char* name, const char* title, std::vector<Node> buttons) {
        Node& made = timer.Add(ui::Panel(name, 640, 300).Scaled(0));
        made.Add(ui::Title("Ask", title, 52).At(0, 60));
        made.Add(ui::Row("Buttons", std::move(buttons)).Size(560, 84).At(0, -70));
        Tweens(made, TweenKind::Scale, 1, 0.2f, {{"autoPlay", false}, {"autoKill", false}});
    };
    racePanel("ResumePanel", "Ready to go on?",
              {ui::Button("GoOn", "Go on", Call("RaceTimer", "ResumeTimer")).Size(260, 84),
               ui::Button("Stop", "Stop", Call("RaceTimer", "Quit"), kRed).Size(260, 84)});
    racePanel("QuitPanel", "Stop the race?",
              {ui::Button("GoOn", "Go on", Call("RaceTimer", "ResumeTimer")).Size(260, 84),
               ui::Button("Stop", "Stop", Call("RaceTimer", "Quit"), kRed).Size(260, 84)});
    return timer.With(Our("RaceTimerController"), {{"timerPanelGO", "TimerPanel"},
                                                   {"timerClock", "Clock"},
                                                   {"quitBtn", "QuitRace"},
                                                   {"blockerGO", "Blocker"},
                                                   {"resumeRacePanelGO", "ResumePanel"},
                                                   {"quitRacePanelGO", "QuitPanel"},
                                                   {"countDownGO", "Countdown"},
                                                   {"duration", kRaceSeconds}});
}

Node Tray() {
    Node bar = ui::Panel("TrayBar", 1100, 180).Anchor(0.5f, 0).At(0, -120);
    Tweens(bar, TweenKind::AnchoredMove, Json::Array({kTrayShown.x, kTrayShown.y}), 0.3f,
           {{"autoPlay", false}, {"autoKill", false}});
    bar.Add(ui::Group("StartSlot").Size(150, 150).Anchor(0, 0.5f).At(110, 0));
    bar.Add(ui::Row("Items").Size(520, 150).Anchor(0, 0.5f).At(480, 0));
    // Side by side at the bar's right end, each well inside the bar whatever the screen's shape, and held upright
    // grown as the open button is. Reset and trash grow in with the open tray, each on a holder that gives it its
    // place and its upright size.
    Node reset = ui::PictureButton("Reset", "ResetIcon", Call("Tray", "ResetAllButtonPress"), kTrayButtonSize);
    Node trash = ui::RoundButton("Trash", "X", Call("Tray", "TrashAllButtonPress"), kRed);
    for (Node* button : {&reset, &trash}) {
        Tweens(*button, TweenKind::Scale, 1, 0.2f, {{"autoPlay", false}, {"autoKill", false}});
        button->Scaled(0);
    }
    Node buttons[] = {Node("ResetPlace").Size(kTrayButtonSize, kTrayButtonSize).Holding({std::move(reset)}),
                      Node("TrashPlace").Size(kTrayButtonSize, kTrayButtonSize).Holding({std::move(trash)}),
                      ui::RoundButton("Collapse", "v", Call("Tray", "Collapse"), kOrange)};
    float x = -kTrayButtonSpacing * 2.5f;
    for (Node& button : buttons) {
        bar.Add(std::move(button.Anchor(1, 0.5f).At(x, 0)))
            .With("UprightLayout", {{"anchor", Vec2{1, 0.5f}},
                                    {"position", Vec2{x * kUprightControlsScale, 0}},
                                    {"scale", kUprightControlsScale}});
        x += kTrayButtonSpacing;
    }
    // The open button goes with the tray: hidden with it during a race, so that it cannot open over the drive.
    bar.Add(
        ui::RoundButton("Expand", "^", Call("Tray", "Expand"), kGreen)
            .At(0, kTrayButtonAbove)
            .With("UprightLayout", {{"position", Vec2{0, kUprightTrayButtonAbove}}, {"scale", kUprightControlsScale}}));

    Node tray = ui::Group("Tray");
    // Grows in with the tray, and shrinks away with it.
    Node crosshair = ui::Untouchable(ui::Icon("Crosshair", "cross", 72)).Scaled(0);
    Tweens(crosshair, TweenKind::Scale, 1, 0.2f, {{"autoPlay", false}, {"autoKill", false}});
    tray.Add(crosshair);
    tray.Add(bar);

    return tray.With(Our("TrayController"), {{"selectCheckTarget", 0.95f},
                                             {"resetWorldTween", "Reset"},
                                             {"trashTween", "Trash"},
                                             {"placementCrosshair", "Crosshair"},
                                             {"trayTween", "TrayBar"},
                                             {"tray", "TrayBar"},
                                             {"trayItem", "@TrayItem"},
                                             {"startTrayItemSlot", "StartSlot"},
                                             {"startLinePOD", "@StartLineData"},
                                             {"trayItemParent", "Items"},
                                             {"maxBtn", "Expand"},
                                             {"minBtn", "Collapse"}});
}

Node Hud() {
    Node hud = ui::Group("Hud");
    // Each button keeps its place when the others hide.
    Node& buttons = hud.Add(
        Node("NavButtons")
            .Anchor(1, 1)
            .Size(380, 110)
            .At(kHudButtonsPlace)
            .With("UprightLayout",
                  {{"anchor", Vec2{1, 1}}, {"position", kUprightHudButtonsPlace}, {"scale", kUprightControlsScale}}));
    buttons.Add(HudButton("Swap", Call("Play", "SwapCamera"))).At(-kHudButtonSpacing, 0);
    buttons.Add(HudButton("Pause", Call("Play", "ShowPauseModal"))).At(0, 0);
    // The button that brings the car back shows the car, painted as the menu shows it: a flag would read as the race's
    // start line.
    buttons.Add(HudButton("Recenter", Call("Play", "ResetVehicle"), "carPicture")).At(kHudButtonSpacing, 0);
    hud.Add(ui::Panel("Points", 200, 90)
                .Anchor(0, 1)
                .At(kPointsPlace)
                .With("UprightLayout", {{"anchor", Vec2{0, 1}},
                                        {"position", kPointsPlace * kUprightClockRowScale},
                                        {"scale", kUprightClockRowScale}}))
        .With(Our("PointCounterController"), {{"pointText", "PointsText"}})
        .Add(ui::Label("PointsText", "0", 52));
    return hud.With(Our("HudController"), {{"cameraSwapButton", "Swap"},
                                           {"settingsButton", "Pause"},
                                           {"navigationButtons", "NavButtons"},
                                           {"pointCounter", "Points"}});
}

/// A direction button of the stick-and-arrows controls: it steers while it is held.
Node SteerButton(const std::string& name, std::string_view caption, int direction, float x) {
    return ui::RoundButton(name, caption, {}, kBlue)
        .Size(130, 130)
        .Anchor(1, 0)
        .At(x, kSteerButtonsUp)
        .With("UprightLayout", {{"anchor", Vec2{1, 0}},
                                {"position", Vec2{x * kUprightControlsScale, kUprightSteerButtonsUp}},
                                {"scale", kUprightControlsScale}})
        .With("EventTrigger")
        .On("EventTrigger", "onPointerDown", Call("StickAndArrowsControls", "SetDirection", direction))
        .On("EventTrigger", "onPointerUp", Call("StickAndArrowsControls", "SetDirection", 0));
}

Node DriveStick(std::string name) {
    return ui::Stick(std::move(name), kStickSize)
        .Anchor(0, 0)
        .At(kStickPlace)
        .With("UprightLayout",
              {{"anchor", Vec2{0, 0}}, {"position", kUprightStickPlace}, {"scale", kUprightControlsScale}});
}

/// The one stick, which stands in the lower right corner of a screen too narrow beside the car where it starts.
Node SingleStick() {
    return DriveStick("SingleStick")
        .Set("UprightLayout", {{"position", kUprightTabletSingleStickPlace},
                               {"slimmerThan", kSlimmerThan},
                               {"slimPosition", kUprightSingleStickPlace},
                               {"slimScale", kUprightControlsScale},
                               {"narrowerThan", kStickBesideTheCarFrom},
                               {"narrowAnchor", Vec2{1, 0}},
                               {"narrowPosition", kNarrowStickPlace}});
}

/// The two layouts that the pause panel chooses between: one stick, or a stick to drive and arrows to steer. The one
/// not chosen waits below the screen.
Node DriveControls() {
    Node controls = ui::Group("DriveControls");
    controls.Add(ui::Group("SingleStickControls")).Add(SingleStick());
    controls.Add(ui::Group("StickAndArrowsControls"))
        .With(Our("DriveComboButtonController"), {{"turnspeed", kSteerEasing}})
        .Holding({DriveStick("ComboStick"), SteerButton("SteerLeft", "<", -1, -kSteerButtonsApart * 1.5f),
                  SteerButton("SteerRight", ">", 1, -kSteerButtonsApart / 2)});
    return controls.With(Our("ToggleDriveControls"), {{"singleJoystick", "SingleStickControls"},
                                                      {"joystickAndDirButtons", "StickAndArrowsControls"},
                                                      {"numberOfControlsAllowed", 2}});
}

void AddCanvas(Bundle& bundle, Scene& scene) {
    Node& canvas = scene.Add(ui::Canvas());
    canvas.Add(Hud());
    Node& controls = canvas.Add(DriveControls());
    controls.Child("SingleStickControls").Child("SingleStick").With(Our("SingleJoystick"));
    controls.Child("StickAndArrowsControls").Child("ComboStick").With(Our("ComboJoystickLeft"));
    canvas.Add(RaceTimer(bundle));
    // One above the other low by the right edge, where the HUD hides while something is placed: the thing stands at
    // the crosshair in the middle, lifted, and the car lies below it and to its left.
    canvas
        .Add(ui::Column("SelectionButtons",
                        {ui::Button("Keep", "Keep", Call("Selection", "KeepObject"), kKeep),
                         ui::Button("Delete", "Delete", Call("Selection", "DeleteObject"), kRed)},
                        kSelectionButtonsApart)
                 .Anchor(1, kSelectionButtonsHigh)
                 .Size(kSelectionButtons.x, kSelectionButtons.y)
                 .At(-kSelectionButtonsIn, 0)
                 .With("UprightLayout", {{"anchor", Vec2{1, kUprightSelectionButtonsHigh}},
                                         {"position", Vec2{-kUprightSelectionButtonsIn, 0}},
                                         {"scale", kUprightSelectionScale}}))
        .With(Our("SelectionCanvasController"), {{"submitButton", "Keep"}, {"cancelButton", "Delete"}});
    // Beside the open tray in AR play: the world's size once more. Up makes it bigger, and so the origin smaller. It
    // comes before the tray, whose questions shade it with everything else.
    Node& size = canvas.Add(ui::Group("ARSizeSide").Inactive());
    Node& slider = size.Add(FingerSized(ui::UprightSlider("SideSize", kArScale), true)
                                .Set("Slider", {{"minValue", kArScaleMin},
                                                {"maxValue", kArScaleMax},
                                                {"value", kArScale},
                                                {"direction", kTopToBottom}})
                                .Anchor(1, 0.5f)
                                .At(kSideSliderAway, kSideSliderUp));
    Tweens(slider, TweenKind::AnchoredMove, Json::Array({-kSideSliderIn, kSideSliderUp}), 0.3f,
           {{"autoPlay", false}, {"autoKill", false}});
    size.With(Our("ARScaleModalVerticle"),
              {{"arSessionToScale", "ArOrigin"}, {"slider", "SideSize"}, {"slideTween", "SideSize"}});
    canvas.Add(Tray());
    // Over the tray and its button, which stand at the foot of the screen where the arrow often points. The arrow turns
    // about its tip, which the game sets at the screen's edge, so that it lies whole inside, pointing out at the car;
    // the car's picture behind it stays upright. Held upright both grow as the cards do, to be seen at a glance on
    // the narrower canvas.
    canvas.Add(ui::Icon("Arrow", "arrow", kArrowSize).Pivot(1 + kArrowTipIn / kArrowSize, 0.5f).With("CanvasGroup"))
        .With("UprightLayout", {{"scale", kUprightCardScale}})
        .With(Our("OffScreenDirectionIndicator"), {{"icon", "Car"}})
        .Add(ui::Icon("Car", "car", kArrowSize).At(-kArrowToCar, 0));
    canvas.Add(ui::Group("TutorialUI"))
        .With(Our("TutorialUIController"), {{"joyStick", "@PageJoystick"},
                                            {"tray", "@PageTray"},
                                            {"changeView", "@PageView"},
                                            {"centerCar", "@PageCenter"}});
    canvas.Add(ui::Group("TutorialTray"))
        .With(Our("TutorialTrayController"), {{"trayItems", "@PageTrayItems"}, {"panWorld", "@PagePanWorld"}});
}

/// The AR rig, with the flow that places the world on the floor and sizes it. The play controller wakes it when the
/// phone has AR.
/// A part of the tap-to-place message at the foot of the screen, above the skip button.
Node TapMessage(Node part) {
    return part.Anchor(0.5f, 0)
        .At(0, kTapMessageUp)
        .With("UprightLayout",
              {{"anchor", Vec2{0.5f, 0}}, {"position", Vec2{0, kUprightTapMessageUp}}, {"scale", kUprightCardScale}});
}

Node ArPlay() {
    Node ar("AR");
    ar.Add(ArRig()).Child("ArOrigin/ArCamera").Set("Camera", {{"keepsWidthBelowAspect", kRoomViewKeepsWidthBelow}});
    // The pin carries the chosen world's picture, turned to the phone.
    Node& pin = ar.Add("Pin");
    pin.Add(Shape("Disc", engine::Primitive::Cylinder, kYellow, kPinDisc));
    pin.Add(Node("PinPicture").At(0, kPinPictureAbove, 0).Scaled(kPinPictureScale).With("SpriteRenderer"))
        .With(Our("ARPinSpriteSetter"))
        .With(Our("CameraFacingBillboard"));
    Node& canvas = ar.Add(ui::Canvas("ARCanvas", ui::kLandscape, 5));
    // Shown with the instruction once the introduction has been answered, at the top of the screen, and faded away
    // when the search begins; the tap-to-place message stands at the foot, on a card, so that it reads on any floor.
    // Between them the pin stays in sight, also held upright.
    Node& message = canvas.Add(ui::Panel("ARMessage", 700, 110)
                                   .Anchor(0.5f, 1)
                                   .At(0, -kArMessageDown)
                                   .With("UprightLayout", {{"anchor", Vec2{0.5f, 1}},
                                                           {"position", Vec2{0, -kUprightArMessageDown}},
                                                           {"scale", kUprightCardScale}})
                                   .Inactive());
    message.Add(ui::Label("Text", "Look at the floor around you", 40));
    message.With("CanvasGroup");
    Tweens(message, TweenKind::Fade, 0, 0.5f, {{"autoPlay", false}});
    canvas.Add(ui::Group("TapToPlace"))
        .With("CanvasGroup")
        .With(Our("PlaceMessageUIController"), {{"OnMessage", "TapOn"}, {"OffMessage", "TapOff"}})
        .Holding({TapMessage(ui::Panel("TapCard", 760, 90)),
                  TapMessage(ui::Label("TapOn", "Tap to put the world here", 44, kGreen)),
                  TapMessage(ui::Label("TapOff", "Move the phone to find the floor", 40))});
    canvas.Add(ui::Button("SkipAR", "No camera", Call("Play", "CancelARMode"), kOrange)
                   .Anchor(1, 0)
                   .At(kSkipPlace)
                   .With("UprightLayout",
                         {{"anchor", Vec2{1, 0}}, {"position", kUprightSkipPlace}, {"scale", kUprightControlsScale}}));
    canvas.Add(ui::Group("ARIntro"))
        .With(Our("ARPlacingModalController"))
        .Holding(
            {ui::Shade("Dim"),
             ui::Panel("Board", 700, 300)
                 .With("UprightLayout", {{"scale", kUprightCardScale}})
                 .Holding(
                     {ui::Paragraph("Text", "Your world can sit on a real floor or table.", 620, 120, 40).At(0, 50),
                      ui::Button("Ok", "OK", Call("ARIntro", "Continue")).At(0, -90)})});
    canvas.Add(ui::Group("ARScale"))
        .With(Our("ARScaleModal"), {{"xrOriginToScale", "ArOrigin"}, {"slider", "Size"}, {"cta", "Hint"}})
        .Holding(
            {ui::Panel("Board", kSizeCard.x, kSizeCard.y)
                 .Anchor(0.5f, 1)
                 .At(0, -kSizeCardDown)
                 .With("UprightLayout", {{"anchor", Vec2{0.5f, 1}},
                                         {"position", Vec2{0, -kUprightSizeCardDown}},
                                         {"scale", kUprightCardScale}})
                 .Holding({ui::Label("Words", "Slide to make it bigger or smaller", 34).At(0, 108),
                           SizeSliderWithHint(), ui::Button("Done", "Done", Call("ARScale", "Continue")).At(0, -90)})});
    ar.Add("ARPlacement")
        .With(Our("ARTapToPlaceObject"), {{"placementIndicator", "Pin"},
                                          {"tapToPlaceMessage", "TapToPlace"},
                                          {"arCanvas", "ARCanvas"},
                                          {"arMessage", "ARMessage"},
                                          {"skipARButton", "SkipAR"},
                                          {"aRPlacementModal", "ARIntro"},
                                          {"aRScaleModal", "ARScale"},
                                          {"offScreenDirectionIndicator", "Arrow"}});
    return ar.Inactive();
}

/// The arrow to a car out of sight, pointing along its x axis, its tip at the picture's right edge. The game turns it
/// about a point kArrowTipIn beyond the tip on the screen's edge, and near a corner of the widest phone it lies
/// across that edge up to 68° from straight out: a square there, as an emoji's tile is, loses a corner. The arrow
/// keeps to the wedge that stays inside at that angle, so it is drawn whole wherever it points, and it reaches as
/// near the edge as before when it points straight out.
Picture ArrowPicture() {
    constexpr int kPixels = 128;
    constexpr float kTip = kPixels / 2.0f - 2;
    constexpr float kHeadBack = 10, kHeadHalfWidth = 27, kShaftHalfWidth = 12, kShaftBack = -60;
    constexpr float kRim = 6;  ///< The ink outline, inside the outer shape.
    const auto arrow = [](float inset) {
        const float head = kHeadBack + inset / 2;
        return std::vector<Vec2>{{kTip - 2 * inset, 0},
                                 {head, kHeadHalfWidth - inset},
                                 {head, kShaftHalfWidth - inset},
                                 {kShaftBack + inset, kShaftHalfWidth - inset},
                                 {kShaftBack + inset, -kShaftHalfWidth + inset},
                                 {head, -kShaftHalfWidth + inset},
                                 {head, -kHeadHalfWidth + inset}};
    };
    return Picture(kPixels, kPixels).Polygon(arrow(0), kInk).Polygon(arrow(kRim), kYellow);
}

}  // namespace

void AddPlay(Bundle& bundle) {
    bundle.Add("SwapIcon", Emoji("📷")).Add("PauseIcon", Emoji("⏸️"));
    bundle.Add("ResetIcon", Emoji("🔄"));
    bundle.Add("arrow", ArrowPicture()).Add("cross", Emoji("➕")).Add("slideHint", Emoji("↔️"));
    Scene& scene = bundle.AddScene("Play");
    scene.Add(CloudySky(bundle, kBlue, kSky));
    scene.Add(Sun());
    Node& rig = scene.Add("GodView");
    // Both cameras wake with their mode, so that the AR camera alone shows the room while the world is placed.
    rig.Add(Camera3D(kGodViewFrom, {kLineAside, 0, kAimAhead}))
        .Set("Camera", {{"enabled", false}})
        .With("UprightView", UprightGodView(kGodViewFrom));
    // A pinch moves the camera between the two marks, and the rig pans no further than keeps the crosshair on the
    // meadow. Held upright the marks stand aside with the camera.
    rig.Add("FarMark").At(kGodViewFrom).With("UprightView", UprightGodView(kGodViewFrom));
    rig.Add("NearMark").At(kGodViewNear).With("UprightView", UprightGodView(kGodViewNear));
    rig.With("DragToMove", {{"keepsHeight", true}, {"sensitivity", -1}}).With("TwistToRotate");
    rig.With(Our("CameraPinchZoom"), {{"cameraTransform", "Main Camera"},
                                      {"nearTransform", "NearMark"},
                                      {"farTransform", "FarMark"},
                                      {"inertia", kZoomEasing},
                                      {"mobileSensitivity", kZoomPerPixel}});
    rig.With(Our("CameraPositionRestraints"), {{"cameraTransform", "GodView"},
                                               {"xPosMin", -kPanReach},
                                               {"xPosMax", kCrosshairReach - kLineAside},
                                               {"zPosMin", -kPanReach},
                                               {"zPosMax", kCrosshairReach - kAimAhead}});
    rig.With(Our("GodViewCameraRig"), {{"camera", "Main Camera"},
                                       {"speed", kGodViewTurnRate},
                                       {"cameraPinchZoom", "GodView"},
                                       {"cameraPositionRestraints", "GodView"},
                                       {"trayController", "Tray"},
                                       {"cameraFollowOffset", kGodViewAim},
                                       {"dragToMove", "GodView"},
                                       {"twistRotateAxis", "GodView"}});
    scene.Add("ExploreCamera")
        .At(0, 3, -6)
        .With("Camera", {{"backgroundColor", kSky}, {"depth", 1}, {"enabled", false}})
        .With("UprightView", {{"keepsWidthBelowAspect", kChaseViewKeepsWidthBelow},
                              {"keptViewFromBottom", kChaseViewKeptFromBottom},
                              {"slimmerThan", kSlimmerThan},
                              {"slimKeepsWidthBelowAspect", kSlimChaseViewKeepsWidthBelow},
                              {"slimKeptViewFromBottom", kSlimChaseViewKeptFromBottom}})
        .With(Our("CameraFollowController"));
    scene.Add(ArPlay());
    // Selection sets each marker's scale to the object's own, so the flat pad lies under a holder of unit scale.
    for (const auto& [name, colour] : {std::pair{"KeepMarker", kKeepPad}, std::pair{"BlockMarker", kRed}}) {
        scene.Add(Node(name).Holding({Shape("Pad", engine::Primitive::Cylinder, colour, kMarkerPad)})).Inactive();
    }
    AddCanvas(bundle, scene);
    scene.Add("Selection")
        .With(
            Our("WorldSelectionController"),
            {{"rotateImage", "KeepMarker"}, {"disableImage", "BlockMarker"}, {"selectionCanvas", "SelectionButtons"}});
    scene.Add("Placement")
        .With(Our("PlaceableObjectManager"), {{"trayController", "Tray"}, {"worldSelectionController", "Selection"}});
    scene.Add("Play").With(Our("PlayController"), {{"mainUICanvas", "Canvas"},
                                                   {"trayController", "Tray"},
                                                   {"raceTimerController", "RaceTimer"},
                                                   {"worldSelectionController", "Selection"},
                                                   {"exploreCamera", "ExploreCamera"},
                                                   {"noARCamera", "Main Camera"},
                                                   {"arCamera", "ArCamera"},
                                                   {"noARCameraRig", "GodView"},
                                                   {"ar", "AR"},
                                                   {"arSliderVerticle", "ARSizeSide"},
                                                   {"uiControlsToShow", "DriveControls"},
                                                   {"toggleDriveControls", "DriveControls"},
                                                   {"hudController", "Hud"},
                                                   {"offScreenDirectionIndicator", "Arrow"},
                                                   {"tutorialUI", "TutorialUI"},
                                                   {"tutorialTray", "TutorialTray"},
                                                   {"StartRaceModalTemplate", "@StartRaceModal"},
                                                   {"PauseModalTemplate", "@PauseModal"},
                                                   {"clearConfirmPanelTemplate", "@ClearPanel"},
                                                   {"resetWorldConfirmPanelTemplate", "@ResetWorldPanel"},
                                                   {"scorePanelTemplate", "@ScorePanel"},
                                                   {"forceExploreCameraAtStartOfRaceMode", true}});
}

}  // namespace samples::ride

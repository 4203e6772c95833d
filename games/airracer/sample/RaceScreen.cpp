/*
 * Builds the user interface of the race scene as one tree of named nodes: the steering stick, the
 * HUD, the pause overlay and the two end-of-race panels. RaceScreen joins these parts under one
 * canvas, after putting into the bundle the pictures that some icons call for. Scripts and buttons
 * are tied to nodes by name strings, and some of those names belong to the ship, the manager and
 * the gate's countdown in Race.cpp, so a renamed node must be renamed wherever it is mentioned.
 * HoopPicture and CrashPicture draw signs in code, at whatever pixel size the caller asks for.
 */
#include <cmath>
#include <vector>

#include "games/airracer/sample/Content.h"
#include "platform/core/math/Math.h"
#include "tools/content/Graph.h"
#include "tools/content/Picture.h"
#include "tools/content/Upright.h"

namespace samples::racer {
namespace {

// The scene number that the Races button hands to SceneButton, on the winning panel and the losing
// one alike.
constexpr int kLevelSelect = 3;
/// Held upright, the stick and its hint wait low on the screen, under the ship, where the thumb holding the phone is;
/// the hint grows as the pause's advice does.
constexpr Vec2 kUprightPad{330, -620}, kUprightHint{-300, -620};
/// Held upright, the end-of-race panels take the tall screen's width.
constexpr float kUprightResultsScale = 1.45f;
// Shared by the pause's title, advice and choices and by the HUD's steering hint. Hint and advice
// are both 38 in size, so both come to 53.2 upright.
constexpr float kUprightPauseScale = 1.4f;
/// Held upright, the race's shields, misses, clock and footer grow as the pause does, keeping their corners.
constexpr float kUprightHudScale = 1.4f;

// The common frame of both results panels. It starts hidden, and RaceUI is given the panels by the
// names passed in here.
Node EndOfRacePanel(const std::string& name) { return ui::Panel(name, 860, 610).Inactive(); }

/// Grows the panel upright in a holder of its own, under the panel's own opening animation.
Node GrownUpright(Node panel) {
    // The qualified name picks the general helper instead of this one-argument wrapper. The holder
    // takes the upright scale because the winning panel's Grow clip animates the panel itself, and
    // the two would otherwise compete for one scale.
    return content::GrownUpright(std::move(panel), {0.5f, 0.5f}, {}, {}, kUprightResultsScale);
}

// A clear shade that takes the touch, with the visible pad and knob inside it. The script also
// gets the pause overlay and the steering directions, which are built in PauseOverlay and Hud.
Node Stick() {
    Node stick = ui::Shade("Stick", kClear).With("CanvasGroup");
    // Add returns the node just added, so the knob becomes a child of the pad and travels with it
    // when the pad moves, upright or under the thumb. Corner radii of half the width, 110 of 220
    // and 45 of 90, make both round.
    stick
        .Add(ui::Box("Pad", 220, 220, kWhite.WithAlpha(0.5f), 110)
                 .At(400, -170)
                 .With("UprightLayout", {{"position", kUprightPad}}))
        .Add(ui::Box("Knob", 90, 90, kWhite, 45));
    return stick.With(Our("VariableJoystick"), {{"isFixed", false},
                                                {"background", "Pad"},
                                                {"handle", "Knob"},
                                                {"pauseOverlay", "Paused"},
                                                {"directions", "Directions"}});
}

/// Stands the node at `position` from `anchor` of the HUD; held upright, it grows and stands as far again from there.
Node AtCorner(Node node, Vec2 anchor, Vec2 position) {
    // The offset must grow with the scale, or neighbours would collide: shields 56 wide and 60
    // apart become 78.4 wide, and stand 84 apart only because 50 and 110 turn into 70 and 154.
    return node.Anchor(anchor.x, anchor.y)
        .At(position)
        .With("UprightLayout",
              {{"anchor", anchor}, {"position", position * kUprightHudScale}, {"scale", kUprightHudScale}});
}

// Each With that follows an Add here lands on the node just added, not on the HUD, so the order of
// the chained calls decides which node carries a script.
Node Hud() {
    Node hud = ui::Group("Hud");
    // The names run from 0 to 2 and must match the Shield and Miss lists that RaceScreen gives to
    // RaceUI; another count needs both places changed. The columns stand at x 50, 110 and 170,
    // with the misses under the shields.
    for (int index = 0; index < 3; ++index) {
        const float x = 50.f + 60 * index;
        hud.Add(AtCorner(ui::Icon("Shield" + std::to_string(index), "shield", 56), {0, 1}, {x, -50}));
        hud.Add(AtCorner(ui::Icon("Miss" + std::to_string(index), "miss", 48), {0, 1}, {x, -115}));
    }
    // RaceTimer, on the RaceManager node in Race.cpp, gets this label by its name.
    hud.Add(AtCorner(ui::Title("Clock", "0:00.000", 48), {1, 1}, {-130, -50}));
    // The thumbs' limits, -260 and 260, are half the bar's width of 520, so they must change along
    // with it. The player's thumb is larger and comes after the rival's.
    hud.Add(ui::Untouchable(ui::Box("CourseBar", 520, 14, kShade, 7)).Anchor(0.5f, 1).At(0, -45))
        .Holding({ui::Untouchable(ui::Box("RivalThumb", 26, 26, kRed, 13)),
                  ui::Untouchable(ui::Box("PlayerThumb", 32, 32, kYellow, 16))})
        .With(Our("CourseMeter"), {{"playerThumb", "PlayerThumb"},
                                   {"opponentThumb", "RivalThumb"},
                                   {"leftUIPosition", -260},
                                   {"rightUIPosition", 260},
                                   {"playerPosition", "Player"},
                                   {"opponentPosition", "Opponent"}});
    // The limits of -140 and 140 are half the bar's height of 280. They stand for the world
    // heights from -45, which repeats kSeaLevel in Race.cpp, up to the Ceiling node, placed there
    // at 90. If the sea moves, this number must move too.
    hud.Add(ui::Untouchable(ui::Box("AltitudeBar", 14, 280, kShade, 7)).Anchor(0, 0.5f).At(45, -20))
        .Holding({ui::Untouchable(ui::Box("Height", 32, 14, kYellow, 7))})
        .With(Our("AltitudeMeter"), {{"thumb", "Height"},
                                     {"bottomUIPosition", -140},
                                     {"topUIPosition", 140},
                                     {"bottomWorldPosition", -45},
                                     {"topWorldPosition", "Ceiling"},
                                     {"playerPosition", "Player"}});
    // The starting gate's countdown signals Blink to this node by name at 2.1 seconds, as the
    // barrier's time ends.
    hud.Add(ui::Icon("RingMarker", "hoop", 90)).With(Our("PlayerIncomingRingController"), {{"uiImage", "."}});
    // A holder of no size, so that a single upright layout moves and scales the faces and names
    // together. Both names start blank, and RaceUI is given them and the faces.
    hud.Add(AtCorner(Node("Footer").Size(0, 0), {0.5f, 0}, {0, 45}))
        .Holding({ui::Icon("FooterFace", "", 64).At(-200, 0), ui::Title("FooterName", "", 32).At(-105, 0),
                  ui::Title("Versus", "vs", 26), ui::Title("FooterRival", "", 32).At(105, 0),
                  ui::Icon("FooterRivalFace", "", 64).At(200, 0)});
    // The gate's countdown shows these one after another for 0.7 seconds each, so they can share
    // one place, and they start hidden.
    for (const auto& [name, digit] : {std::pair{"Three", "3"}, std::pair{"Two", "2"}, std::pair{"One", "1"}})
        hud.Add(ui::Title(name, digit, 130).At(-380, 60).Inactive());
    // The callout script sits on the Hint, the node added last, while the stick's script refers to
    // the surrounding Directions group.
    hud.Add(ui::Group("Directions"))
        .Add(ui::Title("Hint", "Hold a thumb down,\nand slide to steer", 38)
                 .At(-400, -230)
                 .With("UprightLayout", {{"position", kUprightHint}, {"scale", kUprightPauseScale}}))
        .With(Our("HoldThumbCallout"));
    return hud;
}

/// Touches pass through its shade to the stick, which takes the race up again. Its buttons stand above the sky where
/// the rings come, which the camera close behind the ship draws about the middle, and its words low over the ship, so
/// that the child sees the ring ahead before flying on; held upright, they grow and stand above and below the ship.
Node PauseOverlay() {
    // Untouchable wraps the shade by itself, before the buttons are put into it.
    Node overlay = ui::Untouchable(ui::Shade("Paused")).Inactive();
    overlay.Holding({ui::Title("Title", "Paused", 80)
                         .At(0, -150)
                         .With("UprightLayout", {{"position", Vec2{0, 700}}, {"scale", kUprightPauseScale}}),
                     ui::Title("Advice", "Hold a thumb down to fly on", 38)
                         .At(0, -255)
                         .With("UprightLayout", {{"position", Vec2{0, -420}}, {"scale", kUprightPauseScale}}),
                     ui::Row("Choices", {ui::Button("Leave", "Leave race", Call("Paused", "Restart"), kOrange),
                                         ui::Button("Home", "Home", Call("Paused", "Home"), kBlue),
                                         ui::RoundButton("Help", "?", Call("Paused", "Help"))})
                         .At(0, 245)
                         .With("UprightLayout", {{"position", Vec2{0, 560}}, {"scale", kUprightPauseScale}}),
                     ui::Row("DebugButtons", {ui::Button("Win", "Win", Call("RaceManager", "DebugWinRace"), kRed),
                                              ui::Button("Lose", "Lose", Call("RaceManager", "DebugLoseRace"), kRed)})
                         .At(0, -10)});
    return overlay.With(Our("PauseOverlayController"), {{"HelpOverlayPrefab", "@HelpOverlay"},
                                                        {"exitRaceButton", "Leave"},
                                                        {"dialogMessagePrefab", "@Question"},
                                                        {"exitDialogMessage", "Leave this race?"},
                                                        {"debugButtons", "DebugButtons"}});
}

// Mirrors the button at 170, -235 that each results layout puts on the right, so the two make one
// row.
Node RacesButton() { return SceneButton(ui::Button("Races", "Races", {}, kBlue).At(-170, -235), kLevelSelect); }

// Shares the winning panel with CupWonPanel and uses the same places for its heading and
// right-hand button, so the two groups are readable one at a time. Both leave the row at -20 free
// for the time, which WinScreen adds.
Node RaceWonPanel() {
    return ui::Group("RaceWon")
        .Holding({ui::Label("Beaten", "You beat [OPPONENT_NAME]!", 60).At(0, 235),
                  ui::Icon("Winner", "", 150).At(-110, 105), ui::Icon("Loser", "").At(110, 105),
                  ui::Label("Challenger", "A new rival is waiting:", 28).At(0, -90),
                  ui::Icon("NextFace", "", 64).At(-55, -148), ui::Label("NextName", "", 36).At(40, -148),
                  ui::Button("Next", "Next race", Call("WinScreen", "PlayNext")).At(170, -235)})
        .With(Our("EndRaceSingleRaceWonController"), {{"beatOpponentText", "Beaten"},
                                                      {"playerImage", "Winner"},
                                                      {"opponentImage", "Loser"},
                                                      {"nextOpponentImage", "NextFace"},
                                                      {"nextOpponentText", "NextName"},
                                                      {"newOpponentText", "Challenger"},
                                                      {"nextButton", "Next"},
                                                      {"particleEffectPrefab", "@Confetti"},
                                                      {"winParticleEffectPrefab", "@Confetti"}});
}

Node CupWonPanel() {
    // The button has no text of its own: its words are a picture. The script gets that icon and
    // also the seeShip picture, which has the same 260 by 60 size and so fits in its place.
    Node equip = ui::Button("Equip", "", Call("CupWon", "EquipNewPart"))
                     .At(170, -235)
                     .Holding({ui::Icon("EquipWords", "fitPart")});
    return ui::Group("CupWon")
        .Holding({ui::Label("CupTitle", "You won the [CUP_NAME]!", 54).At(0, 235), Node("Prize").Size(0, 0).At(0, 105),
                  ui::Label("PrizeKind", "New [TYPE] unlocked!", 40, kOrange).At(0, -95),
                  ui::Label("CupNews", "", 30).At(0, -150), equip})
        .With(Our("EndRaceCupWonController"), {{"unlockImage", "Prize"},
                                               {"typeText", "PrizeKind"},
                                               {"cupText", "CupTitle"},
                                               {"textLine2", "CupNews"},
                                               {"newShipTextPrefab", "seeShip"},
                                               {"customizeButtonLabelLeftSideImage", "EquipWords"}});
}

// Holds both winning layouts and what they share: the time and the way back to the races. Its
// script is given the two groups by name, and the Next button inside RaceWon calls PlayNext on
// this panel.
Node WinScreen(Bundle& bundle) {
    Node screen = EndOfRacePanel("WinScreen")
                      .Holding({RaceWonPanel(), CupWonPanel(), RacesButton(),
                                ui::Label("TimeTitle", "Your time", 34, kPurple).At(-110, -20),
                                ui::Label("Time", "", 42).At(150, -20)})
                      .With(Our("EndRaceWinUIController"), {{"raceManager", "RaceManager"},
                                                            {"endRaceCupWonController", "CupWon"},
                                                            {"endRaceSingleRaceController", "RaceWon"},
                                                            {"timerText", "Time"},
                                                            {"yourTimeText", "TimeTitle"},
                                                            {"selectParticleEffectPrefab", "@Confetti"}});
    // The opening clip calls PlayParticleEffect by name 0.1 seconds in, while the panel is
    // growing.
    return Graph("Win").State("Open", Clip::Grow().Cue(0.1f, "PlayParticleEffect")).AttachTo(bundle, screen);
}

Node LoseScreen() {
    // The two faces with their "vs", the missed-ring sign and the crash sign all stand at height
    // -40, and the signs share the very same spot. The script is given each of them, along with a
    // wording for either way of losing.
    return EndOfRacePanel("LoseScreen")
        .Holding({ui::Label("Line1", "Race again against [OPPONENT_COMPANY]", 40).At(0, 220),
                  ui::Label("Line2", "[OPPONENT_NAME]", 76, kRed).At(0, 135), ui::Icon("OwnFace", "").At(-150, -40),
                  ui::Label("Against", "vs", 48).At(0, -40), ui::Icon("RivalFace", "").At(150, -40),
                  ui::Icon("MissedSign", "hoop", 170).At(0, -40), ui::Icon("CrashSign", "crash", 170).At(0, -40),
                  RacesButton(), ui::Button("Retry", "Try again", Call("RaceManager", "RestartRace")).At(170, -235)})
        .With(Our("EndRaceLoseUIController"), {{"opponentLine1_txt", "Line1"},
                                               {"opponentLine2_txt", "Line2"},
                                               {"playerImage", "OwnFace"},
                                               {"opponentImage", "RivalFace"},
                                               {"missedGateCopy", "You missed three"},
                                               {"crashedCopy", "Oh no, your ship"},
                                               {"playerRing", "OwnFace"},
                                               {"opponentRing", "RivalFace"},
                                               {"vsGO", "Against"},
                                               {"missedGateRing", "MissedSign"},
                                               {"crashedRing", "CrashSign"}});
}

}  // namespace

Picture HoopPicture(int pixels) {
    // Measures below are for a picture 512 across; at 256 pixels the unit is 0.5. The cast comes
    // before the division, since whole numbers would give 0 there. With radii taken to the middle
    // of a band, the red one spans 180 to 256, just reaching the edge, and the pale one 167 to
    // 181, overlapping it by one so that no gap shows.
    const float unit = static_cast<float>(pixels) / 512;
    // A thick red ring with a paler band along its inside, as a ring of the course shows catching the light.
    return Picture(pixels, pixels)
        .Ring({}, 218 * unit, kRed, 76 * unit)
        .Ring({}, 174 * unit, engine::Color::Hex(0xF7897F), 14 * unit);
}

Picture CrashPicture(int pixels) {
    const float unit = static_cast<float>(pixels) / 512;
    // A jagged burst, red outside, orange then yellow towards its heart, its spikes long and short in turn.
    const auto burst = [unit](float longer, float shorter, float turn) {
        // Nine spikes need 18 corners, a tip and a notch in turn, 20 degrees apart.
        constexpr int kSpikes = 9;
        std::vector<engine::Vec2> corners;
        for (int corner = 0; corner < 2 * kSpikes; ++corner) {
            const float angle = engine::Math::kPi * static_cast<float>(corner) / kSpikes + turn;
            // Even corners are tips, odd ones notches. For the red burst, corner 0 reaches 250,
            // corner 1 falls to 140 and corner 2 reaches 215, which is 250 times 0.86. Nine being
            // odd, the last tip, corner 16, is a long one beside the long first tip.
            const float reach = (corner % 2 == 0 ? (corner % 4 == 0 ? longer : longer * 0.86f) : shorter) * unit;
            corners.push_back({reach * std::cos(angle), reach * std::sin(angle)});
        }
        return corners;
    };
    // Painted from the largest to the smallest, since each later shape covers the middle of the
    // one before. The orange burst is turned 0.2 radians further than the others, so its spikes do
    // not line up with theirs. The longest reach, 250, stays within the half width of 256.
    return Picture(pixels, pixels)
        .Polygon(burst(250, 140, 0.1f), kRed)
        .Polygon(burst(190, 104, 0.3f), kOrange)
        .Polygon(burst(120, 70, 0.1f), kYellow)
        .Disc({}, 44 * unit, kCream);
}

Node RaceScreen(Bundle& bundle) {
    // These keys are the picture names that the icons and the cup script use, so they must match
    // exactly.
    bundle.Add("miss", Emoji("❌")).Add("crash", CrashPicture(kSignPixels));
    bundle.Add("fitPart", Picture(260, 60).Text("Fit it", {}, 40, kWhite))
        .Add("seeShip", Picture(260, 60).Text("See ship", {}, 40, kWhite));
    // The stick comes first, beneath the HUD and the pause's shade. RaceUI gets the panels
    // themselves by name, not the holders that GrownUpright puts round them.
    return ui::Canvas("RaceScreen")
        .Holding({Stick(), Hud(), PauseOverlay(), GrownUpright(WinScreen(bundle)), GrownUpright(LoseScreen())})
        .With(Our("RaceUI"), {{"gateIcons", List({"Miss0", "Miss1", "Miss2"})},
                              {"shieldIcons", List({"Shield0", "Shield1", "Shield2"})},
                              {"hud", "Hud"},
                              {"EndRaceMenuLose", "LoseScreen"},
                              {"EndRaceMenuWin", "WinScreen"},
                              {"footerPlayerNameText", "FooterName"},
                              {"footerPlayerImage", "FooterFace"},
                              {"footerOpponentNameText", "FooterRival"},
                              {"footerOpponentImage", "FooterRivalFace"}});
}

}  // namespace samples::racer

/*
 * Drives whole screens through a ScreenRig and checks what a player would notice: which clip a
 * control shows, where it stands in pixels, which presses are reported and what is left once a
 * screen goes. The parameterised tests run once for each game profile, with Expected holding the
 * answers that differ between games, while the plain tests pick the one or two profiles whose
 * behaviour they need. A test first describes its screens and clips in rig.screens, then starts
 * the rig, and only then taps and lets time pass. The rig gathers presses, events and log lines as
 * the test goes on, so a check on them sees everything since the start or the last clear.
 */
#include <algorithm>
#include <functional>
#include <utility>

#include <gmock/gmock.h>

#include "frameworks/pavo/app/SGame.h"
#include "frameworks/pavo/display/NanoEffect.h"
#include "frameworks/pavo/gui/GuiButtonState.h"
#include "frameworks/pavo/gui/GuiClip.h"
#include "frameworks/pavo/gui/GuiContainer.h"
#include "frameworks/pavo/gui/GuiContent.h"
#include "frameworks/pavo/gui/GuiOnOffSwitch.h"
#include "frameworks/pavo/gui/GuiText.h"
#include "frameworks/pavo/gui/SGuiControls.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "frameworks/pavo/screens/GuiEffect.h"
#include "frameworks/pavo/screens/ScreenGame.h"
#include "frameworks/pavo/screens/ScreenTrail.h"
#include "frameworks/pavo/tests/ScreenRig.h"
#include "frameworks/pavo/tests/TestProfiles.h"
#include "frameworks/pavo/tween/Interpolate.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Text.h"
#include "testing/rig/Sight.h"
#include "tools/content/Particles.h"

namespace Pavo::test {
namespace {

using namespace content;
using namespace sample;
using engine::Owned;
using engine::Ref;
using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;

/// What each game is expected to do, written apart from its traits.
struct Expected {
    // Kept as a function, so that each use builds a fresh profile and a test can ask which game it
    // runs in by comparing addresses, as with test::QEL below.
    Profile (*profile)();
    // Screen time between the tap and the report of the click, in milliseconds.
    float clickDelayMs;
    // Compared with the number of "down" events of one tap, so true stands for exactly one and
    // false for none.
    bool hearsPresses;
    // Covers the left and right insets only; the top and bottom ones are expected to move a
    // cornered control in every game.
    bool usesSideInsets;
    // Whether a resumed screen comes to rest in ST_END; otherwise it is expected to stay in
    // ST_TRANSITION_END.
    bool finishes;
};

// GoogleTest finds this by the argument's namespace, and PrintToStringParamName makes the test
// names from it. Each profile's name must therefore be unique and free of spaces and punctuation.
void PrintTo(const Expected& expected, std::ostream* out) { *out << expected.profile().name; }

class InEveryGame : public testing::TestWithParam<Expected> {
protected:
    ScreenRig rig{GetParam().profile()};
};

// After the profile come the click delay, the heard presses, the side insets and the finish. The
// second row, for instance, waits 300 ms, hears no presses, minds the side insets and does not
// finish.
INSTANTIATE_TEST_SUITE_P(Screens, InEveryGame,
                         testing::Values(Expected{test::QEL, 50, true, true, true},
                                         Expected{test::TrvHidden, 300, false, true, false},
                                         Expected{test::Plinkett, 20, false, false, false},
                                         Expected{test::Zipwick, 20, false, true, true},
                                         Expected{test::Kz9Tower, 20, false, false, true}),
                         testing::PrintToStringParamName());

/// The name of the one clip that a control shows.
std::string ShownClip(GuiControl& control) {
    // The names are joined, so two clips shown at once give a string that fails an exact
    // comparison, and no clip gives an empty one.
    std::string names;
    for (const Ref<engine::Transform>& child : control.gameObject()->transform().Children()) {
        // The prefix is eight characters long, so "KINETRA_first.mcGo_on" becomes "first.mcGo_on".
        if (child->object().activeSelf() && child->name().starts_with("KINETRA_")) names += child->name().substr(8);
    }
    return names;
}

// Only adds descriptions: a menu, a popup over it and a level to go to. What the buttons do is
// left to the test's onPress.
void AddMenu(ScreenSet& screens) {
    // Positions count from the middle with y upwards, so half the reference size is the top right
    // corner. With a reference of 800 by 600 the sun would stand at (330, 230), 70 units in from
    // both edges.
    const Vec2 corner = screens.profile().app.referenceSize / 2 - Vec2{70, 70};
    // The "#" is the mark that the launch test replaces by a number.
    screens.String("STR_STARS", "Stars: #");
    screens.Add("first")
        .Backdrop()
        .Text("mcTitle", "Pavo", {0, 230}, {.size = 96, .box = {600, 120}})
        .Text("mcStars", "STR_STARS", {0, 130})
        .AsStyle()
        .Button("mcPlay", "Play", {0, 0}, kGreen)
        .Button("mcHelp", "Help", {0, -110})
        .Switch("mcSound", IconFace("🔊"), IconFace("🔇", kGrey), {0, -230})
        .Image("mcSun", Emoji("🌞", 110), corner)
        .InCorner();
    screens.AddPopup("help").Text("mcAdvice", "Tap Play to begin!", {0, 80}).Button("mcClose", "Close", {0, -90});
    screens.Add("level")
        .Backdrop(kPurple, kPink)
        .Text("mcName", "Level 1", {}, {.size = 72, .color = kWhite, .box = {600, 100}});
}

// Plays the same round twice in one process, so that anything the first launch leaves behind, be
// it a screen, the manager or a stray object, shows up at its exit or in the second launch.
TEST_P(InEveryGame, RunsFromTheHandshakeToASecondLaunch) {
    AddMenu(rig.screens);
    // Plays the game's part, since the controls only report their presses. The screen handed over
    // for mcClose is the popup itself, so its parent has to drop it.
    rig.onPress = [](SScreen& screen, GuiControl& control) {
        if (control.name() == "mcHelp") screen.AddPopup(MakeScreen<Recorder>("help"));
        if (control.name() == "mcClose") screen.parentScreen->DropPopup();
        if (control.name() == "mcPlay") SApplication::guiManager()->GotoScreen("level");
    };
    const std::string name = GetParam().profile().name;

    std::size_t objectsAfterFirst = 0;
    for (int launch = 0; launch < 2; ++launch) {
        // The list of presses is checked as a whole further down, so each launch has to begin with
        // an empty one.
        rig.presses.clear();
        rig.LaunchGame();
        rig.RunUntilShown("mcGuiBar");
        rig.Step(3);
        rig.Screenshot(name + "-loader");
        SScreen& menu = rig.RunUntilAtRest("first");
        menu.SetControlTextReplace("mcStars", "STR_STARS", "#", 3);
        EXPECT_EQ(rig.TextOf("mcTitle"), "Pavo");
        EXPECT_EQ(rig.TextOf("mcStars"), "Stars: 3");
        // Turns canvas units into pixels: at a scale of 0.5 the sun's 70 units are 35 pixels from
        // the right and top edges.
        const float scale = rig.CanvasScale();
        EXPECT_NEAR(rig.PositionOf("mcSun").x, engine::Screen::Size().x - 70 * scale, 0.01);
        EXPECT_NEAR(rig.PositionOf("mcSun").y, engine::Screen::Size().y - 70 * scale, 0.01);
        rig.Screenshot(name + "-menu");

        rig.Tap("mcSound");
        // Long enough for the longest click delay in the table, 300 ms, to pass before the face is
        // checked. The switch starts on, so one tap turns it off.
        rig.RunFor(0.5f);
        EXPECT_THAT(ShownClip(*menu.GetControl("mcSound")), testing::StartsWith("first.mcSound.off"));

        rig.Tap("mcHelp");
        rig.RunUntilShown("mcClose");
        rig.RunFor(0.3f);
        rig.Screenshot(name + "-popup");
        rig.Tap("mcClose");
        rig.RunUntilHidden("mcClose");
        EXPECT_FALSE(menu.popup());

        rig.Tap("mcPlay");
        rig.RunUntilAtRest("level");
        EXPECT_FALSE(rig.IsShown("mcPlay"));
        EXPECT_THAT(rig.presses, ElementsAre("mcSound", "mcHelp", "mcClose", "mcPlay"));
        rig.Screenshot(name + "-level");

        // A Ref does not keep its object alive and turns false once that is gone. It has to be
        // taken before the exit, when there is still a screen to refer to.
        const Ref<SScreen> last = rig.screen();
        rig.Exit();
        EXPECT_FALSE(last);
        EXPECT_FALSE(SScreenManager::instance());
        EXPECT_TRUE(rig.FindAll("SScreen_Recorder").empty());
        // The count after the first exit is the measure for the second. Objects that are made once
        // and kept are thus allowed, while anything left by each launch makes the two counts
        // differ.
        if (launch == 0) objectsAfterFirst = engine::Object::PresentCount();
    }
    EXPECT_EQ(engine::Object::PresentCount(), objectsAfterFirst);
}

// Checks both sides of the click delay to the millisecond, by handing the screen its time
// directly.
TEST_P(InEveryGame, AStateButtonReportsOneClickAfterItsDelay) {
    rig.screens.Add("first").Button("mcGo", "Go", {});
    SScreen& screen = rig.Start();
    GuiButtonState& button = *screen.GetControl<GuiButtonState>("mcGo");

    engine::Time::SetScale(0);  // So that only the test moves the clock.
    rig.Tap("mcGo");
    EXPECT_EQ(ShownClip(button), "first.mcGo_press");
    // With a delay of 50, an update of 49 must report nothing and one more millisecond must report
    // the click. Update takes milliseconds, whereas RunFor takes seconds.
    screen.Update(GetParam().clickDelayMs - 1);
    EXPECT_THAT(rig.presses, IsEmpty());
    screen.Update(1);
    EXPECT_THAT(rig.presses, ElementsAre("mcGo"));
    // The clock has to run again before RunFor, or the button would not get from its press clip
    // back to its on clip.
    engine::Time::SetScale(1);
    EXPECT_EQ(std::ranges::count(rig.events, "down mcGo"), GetParam().hearsPresses);
    rig.RunFor(0.5f);
    EXPECT_EQ(ShownClip(button), "first.mcGo_on");

    const Vec2 point = rig.PositionOf("mcGo");
    button.SetEnabled(false);
    // Tapped by a point taken while the button was enabled, so the tap lands on its place whatever
    // its state. The list still holds the one earlier press, which shows that nothing was added.
    rig.Tap(point);
    rig.RunFor(0.5f);
    EXPECT_EQ(button.currentState(), GuiControl::STATE_DISABLED);
    EXPECT_THAT(rig.presses, ElementsAre("mcGo"));
}

TEST_P(InEveryGame, AStateButtonTakesOtherClipsAndMayStayPressed) {
    rig.screens.Add("first").Button("mcGo", "Go", {});
    // A state button finds its clips by a family name and an ending for the state: after a change
    // to "other" it shows "other_on".
    AddButtonClips(rig.screens.clips(), "other", ButtonFace("Other"));
    rig.screens.clips().Still("badge", Emoji("⭐"), 4).HitArea({280, 88});
    GuiButtonState& button = *rig.Start().GetControl<GuiButtonState>("mcGo");
    const Vec2 point = rig.PositionOf("mcGo");

    button.ChangeStates("other");
    rig.Step();
    EXPECT_EQ(ShownClip(button), "other_on");

    // With this set, the first tap leaves the button selected and disabled. The second tap then
    // reports nothing, which is why two taps give one press.
    button.stopOnSelected = true;
    for (int tap = 0; tap < 2; ++tap) {
        rig.Tap(point);
        rig.RunFor(0.6f);
    }
    EXPECT_THAT(rig.presses, ElementsAre("mcGo"));
    EXPECT_EQ(button.currentState(), GuiControl::STATE_SELECTED);
    EXPECT_FALSE(button.IsEnabled());

    button.SetClip("badge");
    // A single still clip has none of the family's states. The comparison is between function
    // addresses, so only the QEL game is expected to have something in Button() afterwards.
    EXPECT_EQ(static_cast<bool>(button.Button()), GetParam().profile == test::QEL);
}

TEST(Screens, AreMeasuredOnTheCanvasThatTheGameItselfPlaysOn) {
    // The falling-block and the hidden-object games' routers expand the reference area to the screen, and the tests'
    // router must too.
    const struct {
        Profile (*profile)();
        const char* canvas;
    } games[] = {{test::Plinkett, "MainCanvas"}, {test::TrvHidden, "KORVANE_PAVO"}};
    for (const auto& [profile, name] : games) {
        // Each pass builds its own rig and lets it go at the end, so the two games never run side
        // by side.
        ScreenRig rig(profile());
        AddMenu(rig.screens);
        rig.Start();
        // Looked up from the running screen and not by name, so the check is on the canvas that
        // the screen really hangs on.
        const engine::Canvas& canvas = *engine::Canvas::Of(*rig.screen()->gameObject());
        EXPECT_EQ(canvas.object().name(), name);
        EXPECT_EQ(canvas.RequireComponent<engine::CanvasScaler>().screenMatch(), engine::ScreenMatch::Expand) << name;
    }
}

// The callbacks write to the same list as the rig's own reports, so one check covers the order of
// all three: down, up, then the click.
TEST(Screens, ZipwickButtonsPassTheirPointerEventsOn) {
    ScreenRig rig(test::Zipwick());
    rig.screens.Add("first").PlainButton("mcGo", ButtonFace("Go"), {});
    GuiButton& button = *rig.Start().GetControl<GuiButton>("mcGo");
    button.SetPressedCallback({&button, [&](const engine::PointerEvent&) { rig.presses.push_back("down"); }});
    button.SetReleasedCallback({&button, [&](const engine::PointerEvent&) { rig.presses.push_back("up"); }});

    rig.Press(rig.PositionOf("mcGo"));
    // Checked between press and release: the button held down must still show its first frame.
    EXPECT_EQ(button.clip()->currentFrame(), 0);
    rig.Release();
    EXPECT_THAT(rig.presses, ElementsAre("down", "up", "mcGo"));
}

// Does not fix how many of the quick taps count, only that the face agrees with the number of
// reports.
TEST_P(InEveryGame, AnOnOffButtonAlwaysShowsWhatItHasReported) {
    rig.screens.Add("first").OnOffButton("mcMusic", IconFace("🎵"), IconFace("🔇"), {});
    SScreen& screen = rig.Start();
    const Vec2 point = rig.PositionOf("mcMusic");

    // The second tap falls into the press clip, after it, and after the report.
    for (const int gap : {0, 10, 30}) {
        // Press and release follow with no step between them, so both reach the button within one
        // frame.
        rig.Press(point);
        rig.Release();
        rig.Step(gap);
        rig.Press(point);
        rig.Release();
        rig.RunFor(0.6f);
        // The button starts on and each report turns it over: after one report it must show off,
        // after two on again. The list is not cleared between the rounds, so the count runs on.
        const bool isOn = rig.presses.size() % 2 == 0;
        EXPECT_THAT(ShownClip(*screen.GetControl("mcMusic")),
                    testing::StartsWith(isOn ? "first.mcMusic.on" : "first.mcMusic.off"))
            << gap;
    }
    // Three rounds of two taps make six, so at most two of them may go unreported.
    EXPECT_GE(rig.presses.size(), 4u);
}

TEST_P(InEveryGame, APlainButtonStillWorksWithAnotherClip) {
    rig.screens.Add("first").PlainButton("mcGo", ButtonFace("Go"), {});
    // One clip brings its own hit area and the other has none; the button must take taps with
    // either.
    rig.screens.clips().Still("with_area", ButtonFace("Again"), 4).HitArea({280, 88});
    rig.screens.clips().Still("without_area", ButtonFace("More"), 4);
    GuiButton& button = *rig.Start().GetControl<GuiButton>("mcGo");

    rig.Tap("mcGo");
    // The last clip is set twice in a row, since setting the clip that is already there must not
    // cost the button its taps. With the tap before the loop this makes four presses.
    for (const char* clip : {"with_area", "without_area", "without_area"}) {
        button.SetClip(clip);
        rig.Step();
        rig.Tap("mcGo");
    }
    EXPECT_EQ(rig.presses.size(), 4u);

    button.SetEnabled(false);
    rig.Tap(rig.PositionOf("mcGo"));
    // Frames count from zero. The press count beside it shows that the disabled button ignored the
    // tap.
    EXPECT_EQ(button.clip()->currentFrame(), 3);
    EXPECT_EQ(rig.presses.size(), 4u);
}

TEST_P(InEveryGame, EachEdgeKeepsClearOfItsOwnInset) {
    const Vec2 reference = GetParam().profile().app.referenceSize;
    const Vec2 corner = reference / 2 - Vec2{50, 50};
    ScreenSketch& sketch = rig.screens.Add("first");
    // The two corners mirror each other through the middle, so between them all four insets are
    // covered.
    sketch.Image("mcTopRight", Emoji("⭐"), corner).InCorner().Image("mcBottomLeft", Emoji("⭐"), -corner).InCorner();
    sketch.Image("mcBold", Emoji("⭐"), corner).InCorner().With("ignoreSafeArea", "3").With("ignoreArea", "1");
    sketch.Image("mcFixed", Emoji("⭐"), corner).With("hRelative", "2");
    rig.Start();

    // Only larger on one axis, so that a canvas unit is a pixel.
    const Vec2 size = reference + Vec2{400, 0};
    engine::Screen::Resize(static_cast<int>(size.x), static_cast<int>(size.y));
    // In the order left, bottom, right, top, as the expected positions below show: 10 and 20 are
    // added at the bottom left, 30 and 40 taken off at the top right.
    engine::Screen::SetSafeInsets(10, 20, 30, 40);
    const float side = GetParam().usesSideInsets ? 1 : 0;
    // In this one game the control marked to ignore the insets still gives way at the top, by 50 +
    // 40 = 90 pixels. Its x stays at 50, since that game minds no side insets at all.
    const bool canIgnore = GetParam().profile().name != "Kz9Tower";
    const auto expectAt = [&](const char* name, Vec2 expected) {
        EXPECT_NEAR(rig.PositionOf(name).x, expected.x, 0.01) << name;
        EXPECT_NEAR(rig.PositionOf(name).y, expected.y, 0.01) << name;
    };
    // Twice on the old screen, since offsets must not add up, and then on a new one.
    for (int pass = 0; pass < 3; ++pass) {
        if (pass < 2)
            SApplication::guiManager()->OnScreenResolutionChanged(engine::Screen::Width(), engine::Screen::Height());
        if (pass == 2) SApplication::guiManager()->GotoScreen("first");
        rig.Step(5);
        // With side insets the star stands 80 pixels from the right edge and 90 from the top;
        // without them, 50 and 90.
        expectAt("mcTopRight", size - Vec2{50 + 30 * side, 50 + 40});
        expectAt("mcBottomLeft", {50 + 10 * side, 50 + 20});
        expectAt("mcBold", size - Vec2{50, canIgnore ? 50.f : 90.f});
        // Not tied to a corner, so it keeps its offset from the middle and no inset moves it. With
        // the 400 extra pixels of width it ends up 200 + 50 = 250 from the right edge.
        expectAt("mcFixed", size / 2 + corner);
    }
}

// A screen laid out sideways stands its parts in a column on a screen held upright: there a control with an upright
// place stands in it, grown, and one with a growth alone grows where it stands; sideways, each keeps its own place.
TEST_P(InEveryGame, AControlTakesItsUprightPlaceOnlyWhileTheScreenIsUpright) {
    constexpr float kGrowth = 1.5f, kBelowTheTop = 90;  // canvas units
    constexpr float kNear = 1;                          // pixels
    // A quarter of the width to the left of the middle. mcPlain and mcPlaced share it, so they
    // must coincide sideways, and mcPlain's width is the measure for the other two.
    const Vec2 home{-GetParam().profile().app.referenceSize.x / 4, 0};
    rig.screens.Add("first")
        .Image("mcPlain", Emoji("⭐"), home)
        .Image("mcPlaced", Emoji("⭐"), home)
        .Upright({0, -kBelowTheTop}, kGrowth, 1)
        .Image("mcGrown", Emoji("⭐"), -home)
        .Upright(kGrowth);
    rig.Start();

    // A control that cannot be seen gives an empty area instead of stopping the test here.
    const auto area = [&](const char* name) { return rig::Sight::AreaOf(rig.Find(name)).value_or(engine::Rect{}); };
    const auto expectNear = [&](Vec2 seen, Vec2 expected, const std::string& what) {
        EXPECT_NEAR(seen.x, expected.x, kNear) << what;
        EXPECT_NEAR(seen.y, expected.y, kNear) << what;
    };
    // Sideways, upright, and back, so that nothing is left of the upright places.
    for (const Vec2 size : {Vec2{1200, 540}, Vec2{540, 1200}, Vec2{1200, 540}}) {
        engine::Screen::Resize(static_cast<int>(size.x), static_cast<int>(size.y));
        SApplication::guiManager()->OnScreenResolutionChanged(engine::Screen::Width(), engine::Screen::Height());
        rig.Step(5);
        const std::string shape = fmt::format(" at {}x{}", size.x, size.y);
        const engine::Rect plain = area("mcPlain"), placed = area("mcPlaced"), grown = area("mcGrown");
        // Has to stop the test: with a width of zero, the comparisons of widths below would hold
        // for controls that are not shown at all.
        ASSERT_GT(plain.width, 0) << shape;
        // mcGrown is described at the opposite offset, so it stands across the middle from mcPlain
        // in either shape: a centre at 300 of 1200 pixels puts it at 900.
        const Vec2 mirrored{size.x - plain.center().x, plain.center().y};
        expectNear(grown.center(), mirrored, "mcGrown stands apart from its place" + shape);
        if (size.y > size.x) {
            // The upright place counts from the top edge. At a canvas scale of 0.5 the 90 units
            // are 45 pixels, so on a height of 1200 the centre is at 1155.
            const Vec2 underTheTop{size.x / 2, size.y - kBelowTheTop * rig.CanvasScale()};
            expectNear(placed.center(), underTheTop, "mcPlaced stands apart from its upright place" + shape);
            EXPECT_NEAR(placed.width, plain.width * kGrowth, kNear) << "mcPlaced" << shape;
            EXPECT_NEAR(grown.width, plain.width * kGrowth, kNear) << "mcGrown" << shape;
        } else {
            expectNear(placed.center(), plain.center(), "mcPlaced stands apart from its own place" + shape);
            EXPECT_NEAR(placed.width, plain.width, kNear) << "mcPlaced" << shape;
            EXPECT_NEAR(grown.width, plain.width, kNear) << "mcGrown" << shape;
        }
    }
}

// Held upright, a group that grows with the room grows by its scale on the squarest upright screen and more on a
// taller one, by its growth for each width of height beyond the squarest's, its parts drawing apart round the group's
// place as they grow, so that they keep together.
TEST_P(InEveryGame, AnUprightGroupGrowsIntoTheRoomOfATallerScreen) {
    constexpr float kNear = 1;                   // pixels
    constexpr float kSquarestUpright = 4.f / 3;  // height over width
    const float apart = GetParam().profile().app.referenceSize.x / 4;
    // The middle is the group's centre in the sideways layout, from which its parts' offsets are
    // measured; the place it takes upright, {0, 0}, is the middle of the screen.
    const UprightGroup group{.middle = {0, -apart}, .at = {0, 0}, .scale = 1.5f, .tallGrowth = 0.6f};
    ScreenSketch& screen = rig.screens.Add("first").Image("mcPlain", Emoji("⭐"), {0, apart});
    // The same position goes to the image and to the group: the image needs it for the sideways
    // layout, the group to work out the part's offset from its middle. The two must agree.
    group.Add(screen.Image("mcLeft", Emoji("⭐"), {-apart / 2, -apart}), {-apart / 2, -apart});
    group.Add(screen.Image("mcRight", Emoji("⭐"), {apart / 2, -apart}), {apart / 2, -apart});
    rig.Start();

    const auto area = [&](const char* name) { return rig::Sight::AreaOf(rig.Find(name)).value_or(engine::Rect{}); };
    for (const Vec2 size : {Vec2{540, 720}, Vec2{540, 1200}}) {
        engine::Screen::Resize(static_cast<int>(size.x), static_cast<int>(size.y));
        SApplication::guiManager()->OnScreenResolutionChanged(engine::Screen::Width(), engine::Screen::Height());
        rig.Step(5);
        SCOPED_TRACE(fmt::format("at {}x{}", size.x, size.y));
        // At 540x720 the ratio is 4/3, so nothing is added and the growth is 1.5. At 540x1200 it
        // is about 2.22, which is 0.89 beyond the squarest, so the growth is 1.5 + 0.6 * 0.89, or
        // about 2.03.
        const float growth = group.scale + group.tallGrowth * std::max(0.f, size.y / size.x - kSquarestUpright);
        const engine::Rect plain = area("mcPlain"), left = area("mcLeft"), right = area("mcRight");
        ASSERT_GT(plain.width, 0);
        EXPECT_NEAR(left.width, plain.width * growth, kNear) << "mcLeft";
        EXPECT_NEAR(right.width, plain.width * growth, kNear) << "mcRight";
        // The parts' centres are one "apart" from each other in the layout, and that distance must
        // grow by the same factor as the parts themselves.
        EXPECT_NEAR(right.center().x - left.center().x, apart * growth * rig.CanvasScale(), kNear)
            << "the group's parts stand apart by other than their growth";
        EXPECT_NEAR((left.center().x + right.center().x) / 2, size.x / 2, kNear) << "the group left its place";
        EXPECT_NEAR(left.center().y, size.y / 2, kNear) << "the group left its place";
    }
}

// Held upright, a control's own scale (a grow-in, a bounce, its canvas scaled) replaced the growth that the screen's
// layout gave it, so it kept its sideways size there: the two multiply, and a growth that comes in the middle of a
// grow-in keeps the scale of that moment.
TEST_P(InEveryGame, AControlsOwnScaleRunsOnTopOfItsUprightGrowth) {
    constexpr float kGrowth = 1.5f;
    constexpr int kGrowInMs = 400, kStepMs = 50;
    // Looser than a pixel would be, as the readings below are ratios of two measured widths.
    constexpr float kNear = 0.03f;  // of the plain control's width
    const Vec2 sideways{1200, 540}, upright{540, 1200};
    const Vec2 home{GetParam().profile().app.referenceSize.x / 4, 0};
    rig.screens.Add("first").Image("mcPlain", Emoji("⭐"), -home).Image("mcGrown", Emoji("⭐"), home).Upright(kGrowth);
    const Ref<GuiControl> control = rig.Start().GetControl("mcGrown");
    ASSERT_TRUE(control);

    // The engine's screen is resized first and the manager told afterwards, with the new size read
    // back from the screen; the steps let the layout settle before anything is measured.
    const auto hold = [&](Vec2 size) {
        engine::Screen::Resize(static_cast<int>(size.x), static_cast<int>(size.y));
        SApplication::guiManager()->OnScreenResolutionChanged(engine::Screen::Width(), engine::Screen::Height());
        rig.Step(2);
    };
    // The grown control's width, as a share of the plain one's.
    const auto share = [&] {
        // Measures only after another frame, so that the last change of scale or shape is in the
        // picture. Dividing by the plain control's width takes out the canvas scale, which differs
        // between the two shapes.
        rig.Step(1);
        const auto width = [&](const char* name) {
            return rig::Sight::AreaOf(rig.Find(name)).value_or(engine::Rect{}).width;
        };
        return width("mcGrown") / width("mcPlain");
    };
    // Each way of scaling goes through the whole sequence alone. Each ends its last grow-in at a
    // scale of 1, so the next one starts with nothing left over.
    const std::pair<const char*, std::function<void(float)>> ways[] = {
        {"the control's scale", [&](float scale) { control->SetScale(scale); }},
        {"its canvas's scale", [&](float scale) { control->canvas()->SetScale(scale); }},
        {"its canvas's scale on each axis", [&](float scale) { control->canvas()->SetScaleXY(scale, scale); }},
    };
    for (const auto& [way, apply] : ways) {
        SCOPED_TRACE(way);
        const auto growIn = engine::MakeOwned<Interpolate>();
        growIn->OnUpdate = {*growIn, [&](Interpolate& tween) { apply(tween.values.at("sc")); }};
        const auto run = [&](int ms) {
            // Feeds the tween by hand in fixed steps, so its progress does not depend on the
            // frames that hold and share let pass.
            for (int passed = 0; passed < ms; passed += kStepMs) growIn->Update(kStepMs);
        };
        const auto startGrowIn = [&] {
            growIn->SetValues(kGrowInMs, 0, {{"sc", 0}}, {{"sc", 1}}, TweenEasing::LinearNone);
            growIn->Start();
            // Sets the starting scale itself, so that the control does not keep its former size
            // until the tween's first update.
            apply(0);
        };

        hold(upright);
        startGrowIn();
        run(kGrowInMs + kStepMs);
        EXPECT_NEAR(share(), kGrowth, kNear) << "after a grow-in upright";

        hold(sideways);
        startGrowIn();
        // Five updates of 50 ms are expected to give 0.5 and not 0.625, so the first one after
        // Start does not count towards the 400 ms. The full run above adds a step for the same
        // reason.
        run(kGrowInMs / 2 + kStepMs);
        EXPECT_NEAR(share(), 0.5f, kNear) << "halfway through a grow-in sideways";
        hold(upright);
        // Nothing updates the tween between the turn and this reading, so the layout has to keep
        // the scale of that moment: 0.5 * 1.5 = 0.75.
        EXPECT_NEAR(share(), 0.5f * kGrowth, kNear) << "halfway through, turned upright";
        run(kGrowInMs);
        EXPECT_NEAR(share(), kGrowth, kNear) << "at the grow-in's end upright";
        hold(sideways);
        EXPECT_NEAR(share(), 1, kNear) << "turned sideways again";
    }
}

TEST_P(InEveryGame, AScreenStopsResumesAndFinishesByItsClip) {
    rig.screens.Add("first").Backdrop();
    rig.screens.AddPopup("popup");
    SScreen& screen = rig.Start();
    // A screen alone leaves the keyboard to others; once it has a popup, the same call must return
    // true.
    EXPECT_FALSE(screen.HandleKeyboardEvents());

    const Ref<SScreen> replaced = screen.AddPopup(MakeScreen<Recorder>("popup"));
    // A screen holds one popup at a time. The second takes the place of the first, which loses its
    // parent and is freed at once, though its object can still be asked here.
    const Ref<SScreen> outer = screen.AddPopup(MakeScreen<Recorder>("popup"));
    EXPECT_FALSE(replaced->parentScreen);
    EXPECT_THAT(rig.events, ElementsAre("free"));
    const Ref<SScreen> inner = outer->AddPopup(MakeScreen("popup"));
    rig.RunFor(0.2f);
    EXPECT_EQ(inner->state(), SScreen::ST_MAINFRAME);
    // In this one game a popup is hidden while it has a popup of its own.
    EXPECT_EQ(outer->IsVisible(), GetParam().profile().name != "Plinkett");
    EXPECT_TRUE(screen.HandleKeyboardEvents());
    EXPECT_TRUE(rig.log.Has("SScreen::AddPopup(): New popup: [Recorder]."));
    // Drops the outer popup only; the inner one hangs on it and must go along.
    screen.DropPopup();
    rig.Step(2);
    EXPECT_FALSE(inner);

    screen.OnResumeScreen();
    rig.RunFor(0.5f);
    EXPECT_EQ(screen.state(), GetParam().finishes ? SScreen::ST_END : SScreen::ST_TRANSITION_END);

    // Neither another kind of screen nor the lack of one minds the end of a load.
    SApplication::guiManager()->OnAssetsLoadComplete();
    // The qualified name calls the base class's own GotoScreen and passes over any override. No
    // screen of that name is described, so the manager is left without one for the call that
    // follows.
    SApplication::guiManager()->SScreenManager::GotoScreen("nothing");
    SApplication::guiManager()->OnAssetsLoadComplete();
    rig.Step();
    EXPECT_FALSE(rig.screen());
}

TEST_P(InEveryGame, AGameWaitsWhileAPopupIsShown) {
    struct Game final : SGame {
        using SGame::SGame;
        // Counts its updates and does nothing else, which tells whether the screen passed its time
        // on to the game.
        void Update(float) override { ++updates; }
        int updates = 0;
    };
    struct Play final : ScreenGame {
        Play() : ScreenGame("first") {}
        void OnCreate() override {
            // The base class comes first, because the game is built on the canvases that are asked
            // for right after it.
            ScreenGame::OnCreate();
            m_game = engine::MakeOwned<Game>(canvasGame(), canvasHud());
        }
        int updates() const { return m_game.ref().As<Game>()->updates; }
    };
    rig.screens.Add("first").Backdrop();
    rig.screens.AddPopup("pause");
    const Ref<engine::SceneObject> parent = rig.Start().gameObject()->parent();

    // Held by the test and not by the manager, so the game gets only the updates made here by
    // hand.
    const Owned<Play> play = MakeScreen<Play>();
    play->SetParent(parent);
    const Vec2 reference = GetParam().profile().app.referenceSize;
    // The game's canvas has its origin at the top left of the reference area, which is centred on
    // the screen. If both were 800 by 600 at a scale of 1, that would be (400, 300) + (-400, 300)
    // = (0, 600).
    const Vec2 topLeft = engine::Screen::Size() / 2 + Vec2{-reference.x, reference.y} * rig.CanvasScale() / 2;
    EXPECT_NEAR(Distance(rig.PositionOf("CanvasGame"), topLeft), 0, 0.01);

    play->Update(40);
    const Ref<SScreen> pause = play->AddPopup(MakeScreen("pause"));
    // Only the update before the popup reaches the game, so its count stays at 1, while these
    // three carry the popup to its rest.
    for (int i = 0; i < 3; ++i) play->Update(40);
    EXPECT_EQ(play->updates(), 1);
    EXPECT_TRUE(pause->IsStopped());
    play->Free();
    // A second Free and an update after it must both be survived.
    play->Free();
    play->Update(40);
}

TEST_P(InEveryGame, AGameHeldAsAPopupStopsWhenItsPopupsAnswerFreesTheScreenBelow) {
    struct Game final : SGame {
        Game(Ref<DisplayObject> canvas, Ref<DisplayObject> hud, int& updates) : SGame(canvas, hud), updates(updates) {}
        void Update(float) override { ++updates; }
        // Refers to a counter in the test's body, so that it can still be read after the game is
        // gone.
        int& updates;
    };
    struct MiniGame final : ScreenGame {
        explicit MiniGame(int& updates) : ScreenGame("first"), updates(updates) {}
        void OnCreate() override {
            ScreenGame::OnCreate();
            m_game = engine::MakeOwned<Game>(canvasGame(), canvasHud(), updates);
        }
        int& updates;
    };
    /// A question whose answer comes within its own step, as a clip's last frame gives it.
    struct Question final : SScreen {
        using SScreen::SScreen;
        void Update(float dt) override {
            SScreen::Update(dt);
            // Empties the member before the call, so the answer is given once only. The function
            // runs from the temporary that exchange returns, which matters because the answer
            // drops the popup that held it.
            if (answer) std::exchange(answer, nullptr)();
        }
        std::function<void()> answer;
    };
    rig.screens.Add("first").Backdrop();
    rig.screens.AddPopup("quit");
    rig.Start();

    int updates = 0;
    const Owned<SScreen> level = MakeScreen("first");
    const Ref<SScreen> miniGame = level->AddPopup(MakeScreen<MiniGame>(updates));
    const Ref<Question> quit = miniGame->AddPopup(MakeScreen<Question>("quit")).As<Question>();
    // Yes: the question goes, and leaving frees the level below the mini-game.
    quit->answer = [&] {
        miniGame->DropPopup();
        level->Free();
    };
    // The time goes from the level through the mini-game to the question, so the answer frees both
    // screens above the question while their own updates are still under way.
    level->Update(40);
    EXPECT_FALSE(miniGame && miniGame->IsHeld());
    // A late update of the freed mini-game must not reach its game. The count of 0 also covers the
    // level's update, during which the question stood over the game.
    miniGame->Update(40);
    EXPECT_EQ(updates, 0);
}

TEST(Screens, ReadDescriptionsAndSurviveBadOnes) {
    ScreenRig rig(test::QEL());
    rig.screens.Add("first")
        .Image("mcB2", Emoji("🍎"))
        .AsStyle()
        .Control("mcOdd", {{"type", "clipmouse"}})
        .Control("mcShort", {{"type", "on_off"}, {"aniData", engine::Json::Array({"one"})}})
        .Text("mcSkewed", "Hi", {})
        .With("vAlign", "7")
        .Text("mcWide", "Hi", {})
        .With("width", "wide")
        .Content("mcB1")
        .Image("mcB10", Emoji("🍐"));
    // Announced before the start, since the descriptions are read during it. The control of an
    // unknown type is not among them, as it only leaves a warning.
    for (const char* name : {"mcShort", "mcSkewed", "mcWide"}) {
        rig.log.ExpectError(fmt::format("Invalid control [{}] in screen [first]", name));
    }
    SScreen& screen = rig.Start();
    EXPECT_TRUE(rig.log.Has("[WARN] Control not supported!! - clipmouse"));

    const auto names = [](const auto& controls) {
        std::vector<std::string> list;
        for (const auto& control : controls) list.push_back(control->name());
        return list;
    };
    // In the order of their descriptions. The four bad controls also begin with "mc", so their
    // absence shows that they were left out while the good ones after them were still read.
    EXPECT_THAT(names(screen.GetControls<GuiControl>("mc")), ElementsAre("mcB2", "mcB1", "mcB10"));
    // The name is matched as a regular expression, so the "$" keeps mcB10 out, and the flag sorts
    // the result by name.
    EXPECT_THAT(names(screen.GetControls<GuiControl>("B\\d$", true)), ElementsAre("mcB1", "mcB2"));
    // Sorted as text, which puts mcB10 before mcB2. mcB1 matches the name but is no GuiClip, so it
    // is passed over.
    EXPECT_THAT(names(screen.GetControls<GuiClip>("B", true)), ElementsAre("mcB10", "mcB2"));

    rig.log.ExpectError(
        "SScreen::GetControl<Korvane.QEL.Pavo.Gui.GuiText>( mcB1 ) - failed to cast: Korvane.QEL.Pavo.Gui.GuiContent");
    EXPECT_FALSE(screen.GetControl<GuiText>("mcB1"));
    screen.RemoveControls();
    // Hiding a control that is gone must stay silent, whereas GetControl warns. The silent call
    // therefore has to be checked first, before the warning gets into the log.
    screen.SetControlVisible("mcB1", false);
    EXPECT_FALSE(rig.log.Has("Control not found"));
    EXPECT_FALSE(screen.GetControl("mcB1"));
    EXPECT_TRUE(rig.log.Has("[WARN] SScreen::GetControl() - Control not found: mcB1"));
}

TEST(Screens, ZipwickFindsStateButtonsByTheirFamily) {
    ScreenRig rig(test::Zipwick());
    AddButtonClips(rig.screens.clips(), "loud", IconFace("🔊"));
    AddButtonClips(rig.screens.clips(), "quiet", IconFace("🔇"));
    rig.screens.Add("first")
        .Control("mcGo", {{"type", "ani_button"}, {"link", "loud_on"}})
        .Control("mcSound", {{"type", "on_off"}, {"aniData", engine::Json::Array({"loud_on", "quiet_on"})}});
    SScreen& screen = rig.Start();
    EXPECT_EQ(screen.GetControl("mcGo")->type, "ani_button");
    // The two links are the on clip and the off clip, so one toggle goes from "loud_on" to
    // "quiet_on".
    screen.GetControl<GuiOnOffButtonState>("mcSound")->ToggleState();
    EXPECT_EQ(ShownClip(*screen.GetControl("mcSound")), "quiet_on");
}

TEST_P(InEveryGame, TextsAlignReplaceAndCount) {
    rig.screens.String("STR_PAIR", "# of N, #!").String("STR_LOADER_LOADING1", "Wait");
    rig.screens.Add("first").Text("mcText", "Hi", {}, {.box = {300, 80}, .align = TextLook::Align::Right});
    GuiText& text = *rig.Start().GetControl<GuiText>("mcText");
    const engine::Text& shown = *text.gameObject()->GetComponentInChildren<engine::Text>();
    EXPECT_EQ(shown.alignment, engine::TextAnchor::MiddleRight);
    EXPECT_EQ(shown.area().size(), (Vec2{300, 80}));

    // Each "#" in the string is replaced, not just the first one.
    text.SetTextReplace("STR_PAIR", "#", -5);
    EXPECT_EQ(text.GetText(), "-5 of N, -5!");
    // The replacements run one after the other over the whole text: "# of N, #!" becomes "N of N,
    // N!" and then "7 of 7, 7!", so a mark put in by the first is replaced by the second.
    text.SetTextReplaceGroup("STR_PAIR", {"#", "N"}, {"N", 7});
    // Fewer values than marks here, and an unknown string in the next call: both must leave the
    // text as it was. SetText, by contrast, empties it for an unknown string.
    text.SetTextReplaceGroup("STR_PAIR", {"#", "N"}, {1});
    text.SetTextReplaceGroup("STR_NONE", {"#"}, {1});
    EXPECT_EQ(text.GetText(), "7 of 7, 7!");
    text.SetText("STR_NONE", "more");
    EXPECT_EQ(text.GetText(), "");
    rig.screen()->SetControlTextRaw("mcText", "STR_PAIR");  // As it stands: no text is looked up.
    EXPECT_EQ(text.GetText(), "STR_PAIR");
    rig.screen()->SetControlTextRaw("mcGone", "lost");
    EXPECT_TRUE(rig.log.Has("Control not found: mcGone"));

    // The list begins with the text before the first update, so it is one longer than the list of
    // steps.
    const auto after = [&](std::initializer_list<float> steps) {
        std::vector<std::string> seen{text.GetText()};
        for (const float dt : steps) {
            text.Update(dt);
            seen.push_back(text.GetText());
        }
        return seen;
    };
    text.SetTextAnimation(100, 0, 1000, 500);
    // Counts from 100 down to 0 in 1000 ms after a wait of 500. The second update passes the wait
    // by 300 ms, but that excess is dropped: the count starts there, and 255 ms later it is at
    // 74.5, shown as 74.
    EXPECT_THAT(after({400, 400, 255, 900, 50}), ElementsAre("100", "100", "100", "74", "0", "0"));
    text.SetTextAnimationReplace(100, {".", ".."});
    // The endings take turns every 100 ms after the loader's own string: 60 ms keep the first, 120
    // bring the second, and 100 more lead back to the first.
    EXPECT_THAT(after({60, 60, 100}), ElementsAre("Wait.", "Wait.", "Wait..", "Wait."));
}

TEST(Screens, EffectsCallBackOnceAndMayEndTheirScreen) {
    ScreenRig rig(test::QEL());
    rig.screens.Add("first").Backdrop();
    rig.screens.Add("next").Backdrop();
    rig.screens.Add("wipe", {.stopFrame = 0}).Image("mcGuiBg", Emoji("🌙"));
    rig.screens.clips().Still("sun", Emoji("🌞"));
    SScreen& screen = rig.Start();

    int ends = 0;
    // The Ref lets the test see that the effect is gone by itself after its callback has run,
    // exactly once.
    const Ref<GuiEffect> effect = screen.CreateGuiEffect("wipe", *screen.canvas(), 2);
    effect->SetCallback({&screen, [&] { ++ends; }});
    rig.RunFor(0.5f);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(effect);

    // The callback leaves the very screen that holds the effect, while a second effect is still
    // under way there. Neither may outlive the screen.
    screen.CreateGuiTransition("sun", *screen.canvas(), [] { SApplication::guiManager()->GotoScreen("next"); }, "wipe");
    screen.CreateGuiEffect("wipe", *screen.canvas());
    rig.Step();
    // The transition was made first, so it is at the front. Its background must show the clip
    // named in the call and not the moon from the description.
    EXPECT_EQ(ShownClip(*screen.guiEffects.front()->GetControl("mcGuiBg")), "sun");
    rig.RunUntilAtRest("next");
    EXPECT_THAT(rig.FindAll("SScreen_GuiEffect"), IsEmpty());
}

TEST(Screens, ParticlesAndTrailsGoWhenTheyAreOver) {
    // Is over at its first update and leaves a trace when freed: it hides mcSpot, which the test
    // can still ask about when the trail is gone.
    struct Trail final : ScreenTrail {
        explicit Trail(SScreen& screen) : screen(screen) {}
        void Update(float) override { isAwaitingDelete = true; }
        void Free() override { screen->SetControlVisible("mcSpot", false); }
        Ref<SScreen> screen;
    };
    Profile profile = test::TrvHidden();
    profile.screens.makeTrail = [](int, int, engine::Vec3, engine::Vec3, SScreen& screen) -> Owned<ScreenTrail> {
        return engine::MakeOwned<Trail>(screen);
    };
    ScreenRig rig(profile);
    Bundle& bundle = rig.sample.initBundle();
    bundle.AddTemplate(ParticleBurst(bundle, "Sparks", kYellow, 2));
    rig.sample.config.Set("effects", Json::Array({{{"n", "Sparks"}, {"f", ""}, {"s", 1}, {"ab", bundle.name()}}}));
    rig.screens.Add("first").Content("mcSpot");
    SScreen& screen = rig.Start();
    const engine::Transform& spot = screen.GetControl("mcSpot")->gameObject()->transform();

    // Only "Sparks" is listed in the config, so any other name gives no effect.
    EXPECT_FALSE(screen.CreateNanoEffectIn(screen.gameObject(), "Smoke", 0, 0));
    const Ref<NanoEffect> loose = screen.CreateNanoEffectIn(screen.gameObject(), "Sparks", 0, 0);
    screen.CreateNanoEffect("Sparks", "mcSpot", 0, 0);
    // The loose effect hangs on the screen's own object, so of these two children only one is an
    // effect. The other is still there after the four seconds.
    EXPECT_EQ(spot.ChildCount(), 2);
    rig.RunFor(4);
    EXPECT_FALSE(loose);
    EXPECT_EQ(spot.ChildCount(), 1);

    screen.AddTrailFx({}, {});
    rig.Step(2);
    EXPECT_FALSE(screen.GetControl("mcSpot")->visible());
}

// An effect that its maker frees while it still sparkles is over at once: the screen lets it go at its next update,
// so many of them never pile up in the screen.
TEST(Screens, LetGoOfTheParticlesThatTheirMakersFree) {
    ScreenRig rig(test::TrvHidden());
    Bundle& bundle = rig.sample.initBundle();
    bundle.AddTemplate(ParticleBurst(bundle, "Sparks", kYellow, 2));
    rig.sample.config.Set("effects", Json::Array({{{"n", "Sparks"}, {"f", ""}, {"s", 1}, {"ab", bundle.name()}}}));
    rig.screens.Add("first").Content("mcSpot");
    SScreen& screen = rig.Start();

    constexpr int kEffects = 50;
    std::vector<Ref<NanoEffect>> freed;
    // The list holds only Refs, so it shows when the screen lets an effect go without keeping any
    // of them alive.
    for (int i = 0; i < kEffects; ++i) freed.push_back(screen.CreateNanoEffectIn(screen.gameObject(), "Sparks", 0, 0));
    // Never freed, so it guards against a screen that simply drops all its effects.
    const Ref<NanoEffect> kept = screen.CreateNanoEffectIn(screen.gameObject(), "Sparks", 0, 0);
    rig.Step();
    for (const Ref<NanoEffect>& effect : freed) {
        ASSERT_TRUE(effect && effect->IsAlive());
        effect->Free();
        // Over at once, although the screen still holds the object until its next update.
        EXPECT_FALSE(effect->IsAlive());
    }
    rig.Step(2);
    EXPECT_EQ(std::ranges::count_if(freed, [](const Ref<NanoEffect>& effect) { return bool(effect); }), 0)
        << "freed effects still held by the screen";
    EXPECT_TRUE(kept && kept->IsAlive()) << "one that still sparkles stays";
}

TEST(Screens, KeepClonedEffectsByIdWhileTheyLast) {
    struct Effect final : engine::Component {};
    ScreenRig rig(test::Zipwick());
    rig.sample.initBundle().AddTemplate(Node("Glow").At(5, 6, 7));
    rig.screens.Add("first").Content("mcSpot", {30, 40});
    SScreen& screen = rig.Start();

    EXPECT_EQ(screen.AddOrvantElement("Glow", AssetType::INIT)->transform().SiblingIndex(), 0);
    const Ref<Effect> first = screen.AddOrvantFx<Effect>("glow", "Glow", AssetType::INIT);
    // The template's x and y are kept, but its z of 7 becomes 0.
    EXPECT_EQ(first->transform().localPosition(), (engine::Vec3{5, 6, 0}));
    // An id can be used once at a time: while the first effect lasts, the same id gives nothing.
    // Once its object is destroyed and a few steps have passed, the id is free again.
    EXPECT_FALSE(screen.AddOrvantFx<Effect>("glow", "Glow", AssetType::INIT));

    Destroy(first->object());
    rig.Step(2);
    const Ref<Effect> second =
        screen.AddOrvantFx<Effect>("glow", "Glow", *screen.GetControl("mcSpot"), AssetType::INIT);
    // With a control given, the effect takes that control's place and not the template's (5, 6).
    EXPECT_EQ(second->transform().localPosition(), (engine::Vec3{30, 40, 0}));
    screen.RemoveOrvantFx("glow");
    rig.Step();
    EXPECT_FALSE(second);
}

TEST(Screens, ContainersHoldOtherScreens) {
    ScreenRig rig(test::Kz9Tower());
    rig.screens.Add("first").Content("mcCard", {0, 200}, {8, 8}, "card").Content("mcTabs");
    rig.screens.Add("card").Image("mcFace", Emoji("🐸"));
    // Names itself twice, to show that a screen inside itself ends in an empty container instead
    // of endless nesting.
    rig.screens.Add("mirror").Content("mcSelf", {}, {8, 8}, "mirror").Content("mcTwin", {}, {8, 8}, "mirror");
    SScreen& screen = rig.Start();
    rig.RunUntil([&] { return screen.GetControl<GuiContainer>("mcCard")->content()->IsStopped(); });
    EXPECT_TRUE(rig.IsShown("mcCard/mcFace"));

    const Owned<GuiTabContainer> tabs =
        engine::MakeOwned<GuiTabContainer>(*screen.GetControl("mcTabs")->canvas(), "tabs");
    std::vector<Ref<SScreen>> pages;
    for (int i = 0; i < 2; ++i) {
        Owned<SScreen> page = MakeScreen("card");
        // The tabs take over the page in the next line, so a Ref is kept to watch it.
        pages.push_back(page);
        tabs->AddTab(std::move(page));
    }
    // The tabs count from 0, so there is no third one, and the first page must stay shown.
    tabs->SwitchTab(2);
    EXPECT_TRUE(pages[0]->IsVisible() && !pages[1]->IsVisible());
    tabs->SwitchTab(1);
    tabs->Update(40);
    EXPECT_TRUE(!pages[0]->IsVisible() && pages[1]->IsVisible());
    // Only the shown page gets the update, so it alone has come to its stop.
    EXPECT_TRUE(!pages[0]->IsStopped() && pages[1]->IsStopped());
    tabs->Free();

    rig.log.ExpectError("mirror contains itself");
    const Owned<SScreen> mirror = MakeScreen("mirror");
    // The container itself exists and has a content, but one without controls.
    EXPECT_TRUE(mirror->GetControl<GuiContainer>("mcTwin")->content()->controls().empty());
    mirror->Free();

    rig.log.ExpectError("Animation data not found! - nowhere");
    const Owned<SScreen> missing = MakeScreen("nowhere");
    // A screen without a description is still made, with a clip that has no layers, so its caller
    // gets something it can use and free.
    EXPECT_EQ(missing->clip()->GetTotalLayers(), 0);
    missing->Free();
}

TEST(Screens, StandAloneControlsReportToTheirHolder) {
    // Controls with no screen around them: the panel reads its own description and gets the
    // presses through OnUIPress.
    struct Panel final : SGuiControls {
        explicit Panel(engine::SceneObject& parent) : SGuiControls(parent, "panel") { ParseControls(); }
        void OnUIPress(GuiControl& control) override { pressed = control.name(); }
        std::string pressed;
    };
    ScreenRig rig(test::Plinkett());
    rig.screens.Add("first").Backdrop();
    // Its clip is no screen's, so the reference area begins at its origin.
    rig.screens.Add("panel", {0, 0}).PlainButton("mcGo", ButtonFace("Go"), {-360, 640});
    const Owned<Panel> panel = engine::MakeOwned<Panel>(*rig.Start().gameObject());
    rig.Tap("mcGo");
    EXPECT_EQ(panel->pressed, "mcGo");
    panel->Free();
}

}  // namespace
}  // namespace Pavo::test

/*
 * Plays simulated fingers over canvases and colliders and checks what is hit, which events are
 * heard in which order, and when a control is clicked. Content is added first and Show makes it
 * live; Listen and CountClicks come after that, as they look up live objects. The gestures then
 * follow, and their outcome is read from the heard lines, the click count, control states or the
 * names of the hits under a point. The earlier tests deal mainly with events and controls, the
 * later ones with what a touch reaches past sorting, masks, cameras and textures.
 */
#include "platform/ui/Pointers.h"

#include <map>

#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/tests/UiTest.h"
#include "tools/content/Colliders.h"
#include "tools/content/Scenery.h"

namespace engine {
namespace {

using content::kRed;
using testing::ElementsAre;

struct PointerEvents : UiTest {
    void Listen(const std::string& path) {
        EventTrigger& trigger = Find(path).GetOrAddComponent<EventTrigger>();
        for (int index = 0; index <= static_cast<int>(PointerEventType::EndDrag); ++index) {
            const auto type = static_cast<PointerEventType>(index);
            trigger.On(type).Add(&trigger, [this, line = path + " " + std::string(NameOf(type))] {
                // A line equal to the last one is dropped, so a drag reported over several frames
                // is heard once and the expected lists do not depend on the number of frames.
                if (heard.empty() || heard.back() != line) heard.push_back(line);
            });
        }
    }

    void CountClicks(std::string_view path) {
        Button& button = Find<Button>(path);
        button.onClick.Add(&button, [this] { ++clicks; });
    }

    static std::vector<std::string> NamesAt(Vec2 screen) {
        std::vector<std::string> names;
        // Keeps the order of HitsAt, which the tests expect to run from front to back.
        for (const PointerHit& hit : Pointers::HitsAt(screen)) names.push_back(hit.object->name());
        return names;
    }

    std::vector<std::string> heard;
    int clicks = 0;
};

TEST_F(PointerEvents, ComeInOrderAndBubbleEvenWithTimeStoppedAndNoMouse) {
    canvas.Add(ui::Group("Card")).Add(ui::Box("Face", 100, 100, kRed));
    canvas.Add(ui::Box("Slot", 100, 100, content::kClear).At(300, 0));
    Show();
    Listen("Card");
    Listen("Slot");
    Time::SetScale(0);
    Input::SetTouchAsMouse(false);

    // Nine pixels do not start a drag, so this is still a click. Face has no handler of its own,
    // and Card above it hears the events.
    Drag(kMiddle, kMiddle + Vec2{9, 0});
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("Card PointerEnter", "Card PointerDown", "Card PointerUp",
                                                      "Card PointerClick", "Card PointerExit"));
    // Lifting over another object gives no click: Card, which was pressed, hears PointerUp and the
    // drag to its end, while Slot hears the Drop, before EndDrag. Slot is hit although its colour
    // is clear.
    Drag(kMiddle, kMiddle + Vec2{300, 0}, 1);
    EXPECT_THAT(heard, ElementsAre("Card PointerEnter", "Card PointerDown", "Card PointerExit", "Slot PointerEnter",
                                   "Card BeginDrag", "Card Drag", "Card PointerUp", "Slot Drop", "Card EndDrag",
                                   "Slot PointerExit"));
}

// An inactive handler hears nothing, not even the finger leaving it: coming back under the finger is an enter, also
// within the frame in which it went.
TEST_F(PointerEvents, AnObjectHiddenUnderAFingerIsEnteredWhenItComesBack) {
    canvas.Add(ui::Group("Card")).Add(ui::Button("Face", "Face"));
    Show();
    Listen("Card");
    Listen("Card/Face");
    // The finger comes down beside the button and slides on, so Face is highlighted but not
    // pressed. It stays down for all the cases.
    Press({10, 10});
    Move(kMiddle);
    const struct {
        const char* hidden;
        int frames;
        std::vector<std::string> heard;
    } cases[] = {
        {"Card", 0, {"Card/Face PointerEnter", "Card PointerEnter"}},
        {"Card", 2, {"Card/Face PointerEnter", "Card PointerEnter"}},
        {"Card/Face", 0, {"Card/Face PointerEnter"}},
        {"Card/Face", 2, {"Card PointerExit", "Card/Face PointerEnter", "Card PointerEnter"}},
    };
    // With Face hidden for no frames, Card never loses the finger and hears nothing. After two
    // frames it has lost it, as the group has nothing else to hit, so Card hears an exit and an
    // enter. When Card itself is hidden, both objects hear only enters, the child first.
    for (const auto& [hidden, frames, expected] : cases) {
        SCOPED_TRACE(fmt::format("{} hidden for {} frames", hidden, frames));
        SceneObject& object = Find(hidden);
        heard.clear();
        object.SetActive(false);
        Step(frames);
        object.SetActive(true);
        Step();
        EXPECT_EQ(heard, expected);
        EXPECT_EQ(Find<Button>("Card/Face").state(), ControlState::Highlighted);
    }
}

// A control forgets the fingers as it goes, and is entered again as it comes back, whether its object or only the
// control itself was off. It forgets a press for good, but the finger that pressed it still clicks it as it lifts.
TEST_F(PointerEvents, AControlBackUnderAFingerIsHighlightedAndClickedByTheOneThatPressedIt) {
    canvas.Add(ui::Button("Play", "Play"));
    Show();
    CountClicks("Play");
    const struct {
        const char* change;
        void (*turn)(Button& button, bool on);
    } changes[] = {
        {"hidden", [](Button& button, bool on) { button.object().SetActive(on); }},
        {"turned off", [](Button& button, bool on) { button.SetEnabled(on); }},
    };
    for (const auto& [change, turn] : changes) {
        for (const bool presses : {false, true}) {
            for (const int frames : {0, 2}) {
                SCOPED_TRACE(fmt::format("{} for {} frames under a finger that {}", change, frames,
                                         presses ? "pressed it" : "slid onto it"));
                Button& button = Find<Button>("Play");
                clicks = 0;
                Press(presses ? kMiddle : Vec2{10, 10});
                Move(kMiddle);
                turn(button, false);
                Step(frames);
                EXPECT_EQ(button.state(), ControlState::Normal);
                turn(button, true);
                Step();
                // Back on, the button is Highlighted rather than Pressed, even under the finger
                // that pressed it.
                EXPECT_EQ(button.state(), ControlState::Highlighted);
                Lift(kMiddle);
                // The click depends on where the finger came down, not on the state the button
                // shows.
                EXPECT_EQ(clicks, presses ? 1 : 0);
                EXPECT_EQ(button.state(), ControlState::Normal);
            }
        }
    }
}

/// A button that takes the finger's coming over it for itself, and so is never highlighted.
struct OwnEnterButton final : Button {
    // Button's own handler is not called, so the state never turns to Highlighted.
    void OnPointerEnter(const PointerEvent&) override { ++enters; }
    int enters = 0;
};

TEST_F(PointerEvents, AControlEnabledUnderAFingerIsEnteredThroughItsOwnHandler) {
    canvas.Add(ui::Box("Play", 160, 60, kRed));
    Show();
    OwnEnterButton& button = Find("Play").AddComponent<OwnEnterButton>();
    Press({10, 10});
    Move(kMiddle);
    button.SetEnabled(false);
    Step();
    button.SetEnabled(true);
    Step();
    // One enter for sliding on, one for being enabled again; the second has to use the virtual
    // handler too, rather than set the highlight directly.
    EXPECT_EQ(button.enters, 2);
    EXPECT_EQ(button.state(), ControlState::Normal);
}

TEST_F(PointerEvents, AnyHandlerMayDestroyItsCanvasOrThrow) {
    canvas.Add(ui::Box("Card", 100, 100, kRed));
    log.ExpectError("tantrum");
    for (int index = 0; index <= static_cast<int>(PointerEventType::EndDrag); ++index) {
        Show();
        Listen("Card");
        Find<EventTrigger>("Card").On(static_cast<PointerEventType>(index)).Add([] {
            DestroyNow(SceneObject::Find("Canvas"));
            // Thrown after the handler's own object is gone, so reporting the error cannot rely on
            // that object.
            throw std::runtime_error("tantrum");
        });
        // The finger lifts 30 pixels away, still on the box, which reaches 50 to each side. This
        // one gesture must raise the event of every round, or the canvas would survive.
        Drag(kMiddle, kMiddle + Vec2{30, 0}, 2);
        EXPECT_FALSE(SceneObject::Find("Canvas")) << "event " << index;
    }
}

TEST_F(PointerEvents, AButtonClicksOnlyWhenReleasedOnItAndInteractable) {
    canvas.Add(ui::Button("Play", "Play"));
    canvas.Add(ui::Button("Lock", "Lock", Call("Play:Button", "interactable", false)).At(0, 200));
    Show();
    CountClicks("Play");

    Press(kMiddle);
    EXPECT_EQ(Find<Button>("Play").state(), ControlState::Pressed);
    EXPECT_TRUE(Pointers::IsOverObject());
    // The finger is cancelled while over the button, so the missing click is due to the cancel and
    // not to the place. The drag that follows is the other case, a lift outside.
    Finger(InputEvent::Kind::FingerCancel, kMiddle, 0);
    Drag(kMiddle, {10, 10});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Find<Button>("Play").state(), ControlState::Normal);

    Press({10, 10}, 7);
    Tap("Play");
    EXPECT_EQ(clicks, 1) << "a resting finger is no obstacle";
    Tap("Lock");
    Tap("Play");
    EXPECT_EQ(clicks, 1);
    ASSERT_EQ(Locate::Touchables().size(), 1u);
    EXPECT_EQ(Locate::Touchables()[0].object->name(), "Lock");
}

TEST_F(PointerEvents, AButtonLockedHiddenOrDestroyedDuringThePressIsNotClickedAndMayDestroyItselfWhenItIs) {
    canvas.Add(ui::Button("Play", "Play"));
    const struct {
        const char* change;
        void (*apply)(Button& button);
        int clicks;
    } cases[] = {
        {"locked", [](Button& button) { button.SetInteractable(false); }, 0},
        {"hidden", [](Button& button) { button.object().SetActive(false); }, 0},
        {"turned off", [](Button& button) { button.SetEnabled(false); }, 0},
        {"destroyed", [](Button& button) { DestroyNow(button.object()); }, 0},
        {"left alone", [](Button&) {}, 1},
    };
    // The change is still in force when the finger lifts, and so there is no click. A button put
    // back before the lift would be clicked by the finger that pressed it.
    for (const auto& [change, apply, expected] : cases) {
        Show();
        Button& button = Find<Button>("Play");
        int clicks = 0;
        button.onClick.Add(&Find("Canvas"), [&] {
            ++clicks;
            DestroyNow(button.object());
        });
        Press(kMiddle);
        apply(button);
        Step();
        Lift(kMiddle);
        EXPECT_EQ(clicks, expected) << change;
        // Only the clicked case is tested here: its handler must have removed the button.
        EXPECT_FALSE(SceneObject::Find("Canvas/Play") && expected > 0) << change;
        DestroyNow(Find("Canvas"));
    }
}

TEST_F(PointerEvents, TwoFingersOnOneControlTapItOnceAndOnAPlainObjectTwice) {
    canvas.Add(ui::Button("Play", "Play"));
    canvas.Add(ui::Toggle("Sound", "Sound").At(0, 200));
    canvas.Add(ui::Box("Drum", 100, 100, kRed).At(0, -200));
    Show();
    std::map<std::string, int> taps;
    Find<Button>("Play").onClick.Add(&Find("Play"), [&] { ++taps["Play"]; });
    Find<Toggle>("Sound").onValueChanged.Add(&Find("Sound"), [&](bool) { ++taps["Sound"]; });
    EventTrigger& drum = Find("Drum").AddComponent<EventTrigger>();
    drum.onPointerClick.Add(&drum, [&] { ++taps["Drum"]; });

    const struct {
        const char* target;
        bool firstSlidesOff;
        int taps;
    } cases[] = {{"Play", false, 1}, {"Play", true, 1}, {"Sound", false, 1}, {"Drum", false, 2}};
    // A control takes two fingers as one tap, even when the first slides off and only the second
    // lifts on it. Drum has just an EventTrigger and hears a click for each finger.
    for (const auto& [target, firstSlidesOff, expected] : cases) {
        taps.clear();
        const Vec2 at = Where(target).center();
        Press(at, 0);
        Press(at + Vec2{5, 5}, 1);
        Lift(firstSlidesOff ? Vec2{10, 10} : at, 0);
        Lift(at, 1);
        EXPECT_EQ(taps[target], expected) << target << (firstSlidesOff ? ", the first finger slid off" : "");
    }
    // A second change would have turned the toggle off again.
    EXPECT_TRUE(Find<Toggle>("Sound").isOn());
}

TEST_F(PointerEvents, AreOffUntilTheCleanUpWhichLeavesNothing) {
    canvas.Add(ui::Button("Play", "Play"));
    Show();
    Tap("Play");
    CleanUp();
    // The count is taken after a first round, so things made once on first use are in both counts
    // and only leftovers of the second round would show.
    const Census before = Engine::TakeCensus();

    Show();
    CountClicks("Play");
    Press(kMiddle);
    // Switched off in the middle of a press: neither the lift nor a whole new tap may click. The
    // clean-up is what switches pointers on again.
    Pointers::SetEnabled(false);
    Lift(kMiddle);
    Tap("Play");
    EXPECT_EQ(clicks, 0);
    CleanUp();
    EXPECT_TRUE(Pointers::Enabled());
    EXPECT_EQ(Engine::TakeCensus(), before);
}

TEST_F(PointerEvents, HitsFollowGroupsMasksScalesAndSorting) {
    canvas.Add(ui::Box("Raised", 100, 100, kRed))
        .With("Canvas", {{"overrideSorting", true}, {"sortingOrder", 1}})
        .With("GraphicRaycaster");
    canvas.Add(ui::Box("Flat", 100, 100, kRed).Scaled(1, 1, 0));
    canvas.Add(ui::Box("Thin", 100, 100, kRed).Scaled(0, 1, 1));
    canvas.Add(ui::Box("Turned", 400, 20, kRed).At(0, 150).Rotated(90));
    canvas.Add(ui::Box("Faded", 100, 100, kRed).With("CanvasGroup", {{"alpha", 0}}));
    canvas.Add(ui::Group("Open").With("CanvasGroup", {{"blocksRaycasts", false}})).Add(ui::Shade("Passed"));
    canvas.Add("Window").Size(50, 50).At(200, 0).With("RectMask").Add(ui::Box("Clipped", 900, 900, kRed));
    canvas.Add("Vignette").Size(50, 50).At(-200, 0).With("SoftMask").Add(ui::Box("Softened", 900, 900, kRed));
    canvas.Add(ui::Shade("NoRaycaster").With("Canvas"));
    Show();

    // Raised leads through its sorting order of 1, though it was added first. Turned, 400 by 20
    // and centred 150 above the middle, reaches 50 below it once rotated. Flat is still hit with
    // no depth, but Thin has no width. Passed is in a group that does not block rays, and
    // NoRaycaster's canvas has no GraphicRaycaster.
    EXPECT_THAT(NamesAt(kMiddle), ElementsAre("Raised", "Faded", "Turned", "Flat"));
    // Without their masks the 900 wide boxes would reach 450 from their centres and cover all
    // three points; each is hit only inside its own 50 wide window.
    EXPECT_THAT(NamesAt(kMiddle + Vec2{200, 0}), ElementsAre("Clipped"));
    EXPECT_THAT(NamesAt(kMiddle + Vec2{-200, 0}), ElementsAre("Softened"));
    // Hit and visible are different things: Faded is hit with an alpha of 0 but not shown, and
    // Flat is hit but has no touch point under boxes of its own size.
    EXPECT_FALSE(Locate::TouchPoint(Find("Flat")));
    EXPECT_FALSE(Locate::IsShown(Find("Faded")));
}

TEST_F(PointerEvents, CollidersSortWithCanvasesByDistanceAndOverlaysComeFirst) {
    canvas.Add(ui::Box("Overlay", 100, 100, kRed));
    scene.Add(content::Camera2D()).With("PhysicsRaycaster").With("Physics2DRaycaster");
    scene.Add(ui::CameraCanvas("Stage", "Main Camera", ui::kLandscape, 0, 8)).Add(ui::Shade("Curtain"));
    content::SolidBox(scene.Add("Near").At(0, 0, -5));
    content::SolidCircle(scene.Add("Coin"), 1);
    scene.Add(ui::WorldCanvas("Sign", {100, 100}).At(0, 0, 5)).Add(ui::Shade("Far"));
    Show();

    // The overlay precedes all that the camera sees. The rest goes by distance, whatever its kind:
    // box at z -5, camera canvas, circle at 0, world canvas at 5.
    EXPECT_THAT(NamesAt(kMiddle), ElementsAre("Overlay", "Near", "Curtain", "Coin", "Far"));
}

TEST_F(PointerEvents, ACameraThatDrawsIntoATextureLetsNothingOfItsViewBeTouchedOnTheScreen) {
    scene.Add(content::Camera3D({0, 0, -10}, {})).With("PhysicsRaycaster");
    scene.Add(ui::CameraCanvas("Stage", "Main Camera", ui::kLandscape, 0, 8)).Add(ui::Shade("Curtain"));
    content::SolidBox(scene.Add("Crate"));
    Show();

    // The texture is as large as the screen, so that the touch falls inside the camera's rectangle on it.
    for (const bool offScreen : {false, true}) {
        SCOPED_TRACE(offScreen);
        Camera::Main()->targetTexture = offScreen ? RenderTarget::Create(1280, 720) : nullptr;
        const std::vector<std::string> touched{"Curtain", "Crate"};
        EXPECT_EQ(NamesAt(kMiddle), offScreen ? std::vector<std::string>{} : touched);
        EXPECT_EQ(Locate::IsShown(Find("Stage/Curtain")), !offScreen);
        EXPECT_EQ(Locate::IsShown(Find("Crate")), !offScreen);
    }
}

// A raw image that shows a camera's texture is that camera's window: its world is touched and found through it, as
// drawn over the image and under what the canvas draws later. Here the window shows the texture's middle quarter at its
// own scale, on the screen's right half.
TEST_F(PointerEvents, ACameraThatDrawsIntoATextureIsTouchedThroughTheRawImageThatShowsIt) {
    scene.Add(content::Camera3D({0, 0, -10}, {})).With("PhysicsRaycaster");
    scene.Add(ui::CameraCanvas("Stage", "Main Camera", ui::kLandscape, 0, 8))
        .Add(ui::Box("Sign", 200, 200, kRed).At(-150, 0));
    content::SolidBox(scene.Add("Crate"));
    canvas.Add(ui::Box("Under", 100, 100, kRed).At(320, 0));
    // The uvRect picks 640 by 360 of the texture's pixels, the size of the image, so nothing is
    // scaled. The window covers 640 to 1280 across.
    canvas.Add(
        ui::RawImage("Window", 640, 360).At(320, 0).Set("RawImage", {{"uvRect", Rect{0.25f, 0.25f, 0.5f, 0.5f}}}));
    canvas.Add(ui::Box("Badge", 60, 60, kRed).At(560, 0));
    Show();
    Camera::Main()->targetTexture = RenderTarget::Create(1280, 720);
    RawImage& window = Find<RawImage>("Window");
    window.texture = Camera::Main()->targetTexture;
    Listen("Crate");

    constexpr Vec2 kWindowMiddle{960, 360};
    // Crate is at the texture's middle and so at the window's. Sign lies 150 left, at 490 in the
    // texture; the window starts at 320 there, so Sign appears at 640 + 170 = 810.
    EXPECT_THAT(NamesAt(kWindowMiddle), ElementsAre("Crate", "Window", "Under"));
    EXPECT_THAT(NamesAt({810, 360}), ElementsAre("Sign", "Window"));
    EXPECT_THAT(NamesAt({1200, 360}), ElementsAre("Badge", "Window"));
    EXPECT_THAT(NamesAt({300, 360}), ElementsAre()) << "outside the window";
    const Rect crate = Where("Crate");
    EXPECT_NEAR(crate.center().x, kWindowMiddle.x, 1);
    EXPECT_NEAR(crate.center().y, kWindowMiddle.y, 1);
    EXPECT_TRUE(Locate::IsShown(Find("Stage/Sign")));
    Tap("Crate");
    EXPECT_THAT(heard, testing::Contains("Crate PointerClick"));

    // Without the texture the image is still hit itself but no longer leads to the camera's world.
    window.texture = nullptr;
    EXPECT_THAT(NamesAt(kWindowMiddle), ElementsAre("Window", "Under"));
    EXPECT_FALSE(Locate::IsShown(Find("Crate")));
}

TEST_F(PointerEvents, AThreeDimensionalCameraTouches2DCollidersInTheirOwnPlanesAndNotBehindIt) {
    scene.Add(content::Camera3D({0, 0, -10}, {0, 0, 0})).With("Physics2DRaycaster");
    const struct {
        const char* name;
        Vec3 at;
    } coins[] = {{"Near", {2, 0, -5}}, {"Far", {0, 3, 10}}, {"Ahead", {0, 0, 5}}, {"Behind", {0, 0, -15}}};
    for (const auto& [name, at] : coins) content::SolidCircle(scene.Add(name).At(at.x, at.y, at.z), 0.5f);
    Show();

    // Each coin is touched where it is drawn, which takes its own depth. The ray to Near goes 2
    // across for 5 ahead, so it crosses z 0 at x 4, far from a coin of radius 0.5 around x 2.
    for (const char* name : {"Near", "Far"}) {
        const Vec3 drawn = Camera::Main()->WorldToScreenPoint(Find(name).transform().position());
        EXPECT_THAT(NamesAt(drawn.xy()), ElementsAre(name));
    }
    // Both remaining coins lie on the camera's axis, but Behind is at z -15 and the camera at -10,
    // so only Ahead is in front.
    EXPECT_THAT(NamesAt(kMiddle), ElementsAre("Ahead"));
}

TEST_F(PointerEvents, GesturesLeaveControlsAloneAndMoversFollowThem) {
    canvas.Add(ui::Button("Play", "Play"));
    scene.Add(content::Camera2D(3.6f));
    scene.Add("Toy").With("DragToMove");
    Show();

    Drag(kMiddle, kMiddle + Vec2{100, 0});
    EXPECT_EQ(Find("Toy").transform().position().x, 0);
    // With 3.6 units above the middle, 720 pixels show 7.2 units, so 100 pixels make 1. Toy moves
    // by the drag's length rather than to the finger.
    Drag({100, 100}, {200, 100});
    EXPECT_NEAR(Find("Toy").transform().position().x, 1, 0.01);
}

}  // namespace
}  // namespace engine

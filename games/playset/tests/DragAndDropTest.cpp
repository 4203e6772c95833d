/*
 * The tests play small scenes with simulated fingers and check where props end up, what holds them
 * and how they are drawn. The fixture sizes the screen, fills a shared prop description into the
 * JSON scene and loads it. Positions are given in world units, turned into pixels and posted as
 * input events, which are handled when a frame is stepped. A usual gesture is down, a step, moves
 * with a step each, then up and some time to settle. Several tests load a second scene on top of
 * the first, and some call a component directly.
 */
#include <gmock/gmock.h>

#include "games/playset/Register.h"
#include "games/playset/events/CycleTap.h"
#include "games/playset/events/DefaultTapTween.h"
#include "games/playset/input/InputHandler.h"
#include "games/playset/movement/LevelObjectSorter.h"
#include "games/playset/movement/MovableVisualSpriteStates.h"
#include "games/playset/movement/RepulsorArea.h"
#include "games/playset/movement/SortingOrderUtility.h"
#include "games/playset/movement/TransformMovable.h"
#include "games/playset/objects/FerritObject.h"
#include "games/playset/rules/DrawOrder.h"
#include "games/playset/targets/DropTargetBehaviours.h"
#include "games/playset/targets/MultiObjectContainer.h"
#include "games/playset/targets/ObjectAttachPoint.h"
#include "games/playset/targets/ScalingAttachPoint.h"
#include "games/playset/targets/SingleObjectContainer.h"
#include "games/playset/targets/WrappingTable.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Register.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Register.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Register.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/tween/Register.h"
#include "platform/ui/Register.h"
#include "testing/fixture/TestEngine.h"

namespace Playset {
namespace {

using engine::Vec2;
using Kind = engine::InputEvent::Kind;

/// A playset of two apples, a shelf with one spot for a holdable prop, a basket with two slots, and a floor. The screen
/// is 1000 pixels square and shows 10 units: a hundred pixels to a unit, with the world's origin in the middle.
constexpr std::string_view kPlayset = R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
   "components": [{"type": "Camera", "orthographic": true, "orthographicSize": 5}]},
  {"name": "Services", "components": [{"type": "Playset.SceneObjectQuerier"}, {"type": "Playset.LevelObjectSorter"},
   {"type": "Com.Quillstep.Ferrit.InputHandler"}]},
  {"name": "Floor", "position": [0, -3, 0],
   "components": [{"type": "BoxCollider2D", "size": [20, 1]}, {"type": "Playset.StandableArea"}]},
  {"name": "Red", "position": [-2, -3, 0], "components": PROP},
  {"name": "Green", "position": [2, -3, 0], "components": PROP},
  {"name": "Shelf", "position": [0, 2, 0],
   "components": [{"type": "SpriteRenderer"}, {"type": "BoxCollider2D", "size": [2, 0.5]},
                  {"type": "Playset.FerritObject"}],
   "children": [{"name": "Spot", "components": [{"type": "Playset.ObjectAttachPoint", "m_overlappingCheckType": 2,
                 "m_filter": {"m_acceptHoldable": true}}]}]},
  {"name": "Basket", "position": [3.5, 3, 0],
   "components": [{"type": "SpriteRenderer"}, {"type": "BoxCollider2D", "size": [2.6, 1.6]},
                  {"type": "Playset.FerritObject"},
                  {"type": "Playset.MultiObjectContainer", "m_disableOnStart": false,
                   "m_filter": {"m_acceptHoldable": true},
                   "m_snappingPoints": [{"AmountThatCanBeHeld": 1, "SnappingPointTransform": "LeftSlot"},
                                        {"AmountThatCanBeHeld": 1, "SnappingPointTransform": "RightSlot"}]}],
   "children": [{"name": "LeftSlot", "position": [-0.8, 0, 0]}, {"name": "RightSlot", "position": [0.8, 0, 0]}]},
  {"name": "Bell", "position": [-4, 3, 0],
   "components": [{"type": "SpriteRenderer"}, {"type": "BoxCollider2D", "size": [0.8, 0.8]},
                  {"type": "Playset.PerformOrvantEventOnTap", "m_events": [{"m_eventLength": 2}]},
                  {"type": "Playset.DefaultTapTween", "m_tweenType": 1},
                  {"type": "Playset.FerritObject"}]},
  {"name": "Fan", "position": [-4, 0, 0],
   "components": [{"type": "BoxCollider2D", "size": [1, 1]},
                  {"type": "Playset.RepulsorArea", "m_repuslorDirection": [1, 0], "m_repulseEvents": {"m_eventLength": 2}}]}
]})";

// The component list that takes the place of the word PROP in the scenes, so that props share one
// build: a box one unit square, holdable, of size 1. It has to stay a complete JSON array, and one
// test relies on the closing bracket being its last character.
constexpr std::string_view kProp = R"([{"type": "SpriteRenderer"}, {"type": "BoxCollider2D", "size": [1, 1]},
   {"type": "Rigidbody2D"}, {"type": "Playset.TransformMovable"}, {"type": "Playset.FerritObject"},
   {"type": "Playset.SimplePropData", "m_isHoldable": true, "m_propSize": 1}])";

// Holds the engine and the finger helpers. Finger only posts an event, Slide posts and steps, and
// the lookups search by name on each call, so they can be used again after a further scene has
// been loaded.
struct Playset : testing::Test {
    Playset() {
        // Screen and Input are set through static calls and are not part of the engine object
        // below, so each test sets them anew before its scene loads.
        engine::Screen::Resize(1000, 1000);
        engine::Input::SetTouchAsMouse(false);
        std::string scene(kPlayset);
        // Searches from the start after each replacement. The loop ends because the inserted text
        // does not itself contain PROP in capitals; a component with that word in it would make it
        // run forever.
        for (std::size_t at; (at = scene.find("PROP")) != std::string::npos;) scene.replace(at, 4, kProp);
        test.Load(engine::Json::Parse(scene));
        test.Step();
    }

    // The world's origin is at pixel (500, 500), so the red prop at (-2, -3) is touched at (300,
    // 200). World positions beyond 5 either way lie off the screen.
    static Vec2 Pixels(Vec2 world) { return {500 + 100 * world.x, 500 + 100 * world.y}; }
    // Nothing is stepped here, so events posted one after another arrive in the same frame. Tests
    // use this to press two fingers at once, or to move and release together.
    void Finger(Kind kind, int id, Vec2 world) {
        const Vec2 at = Pixels(world);
        engine::Input::Post({.kind = kind, .id = id, .x = at.x, .y = at.y});
    }
    /// Both fingers move a step each frame, from where they are to where they go.
    void Slide(int id, Vec2 from, Vec2 to, int frames) {
        // Counting from 1 leaves out the start, where the finger already is, and ends exactly on
        // the target: from y -3 to 0 in 3 frames gives -2, -1 and 0. The cast keeps the fraction
        // from being cut to a whole number.
        for (int i = 1; i <= frames; ++i) {
            Finger(Kind::FingerMove, id, from + (to - from) * (float(i) / frames));
            test.Step();
        }
    }
    FerritObject& Prop(std::string_view name) { return test.Find<FerritObject>(name); }
    TransformMovable& Movable(std::string_view name) { return test.Find<TransformMovable>(name); }
    Vec2 Where(std::string_view name) { return test.Find(name).transform().position().xy(); }

    rig::TestEngine test{{engine::RegisterRender, engine::RegisterPhysics, engine::RegisterTween, engine::RegisterUi,
                          engine::RegisterAudio, Register}};
};

// Two touches are kept apart by their ids through a whole drag, and each prop's ending depends on
// where its own finger lets go.
TEST_F(Playset, TwoFingersDragTwoPropsAtOnceOneToAShelfSpotAndOneToTheFloor) {
    Finger(Kind::FingerDown, 1, {-2, -3});
    Finger(Kind::FingerDown, 2, {2, -3});
    test.Step();
    // Written out because Slide moves one finger and steps by itself; here both moves must fall
    // into the same frame. The fingers end at (0, 1.8) and (3, 1).
    for (int i = 1; i <= 6; ++i) {
        Finger(Kind::FingerMove, 1, Vec2{-2, -3} + Vec2{2, 4.8f} * (i / 6.f));
        Finger(Kind::FingerMove, 2, Vec2{2, -3} + Vec2{1, 4} * (i / 6.f));
        test.Step();
    }
    // Both are held at once, each above its own finger, and drawn in front of everything.
    EXPECT_TRUE(Prop("Red").IsThisObjectSelected());
    EXPECT_TRUE(Prop("Green").IsThisObjectSelected());
    // Just x is compared with the finger, since a carried prop rides a little above it.
    EXPECT_NEAR(Where("Red").x, 0, 0.01f);
    EXPECT_NEAR(Where("Green").x, 3, 0.01f);
    EXPECT_EQ(SortingOrderUtility::GetObjectSortingLayer(Prop("Red")), kForegroundLayerId);
    EXPECT_EQ(Prop("Red").SortOrder(), kForegroundPropOrder);

    // At y 1.8 the prop's bottom, 0.2 above the finger, is level with the shelf's spot at 2. The
    // other finger is at y 1, below the basket, whose lower edge is at 3 - 0.8 = 2.2, so its prop
    // has nothing to stay on.
    Finger(Kind::FingerUp, 1, {0, 1.8f});
    Finger(Kind::FingerUp, 2, {3, 1});
    test.RunFor(2);

    ObjectAttachPoint& spot = test.Find<ObjectAttachPoint>("Spot");
    EXPECT_EQ(spot.AttachedObject.Get(), &Prop("Red"));
    EXPECT_EQ(Movable("Red").StandingState(), PropStandingState::ATTACHED_TO_DROP_TARGET);
    EXPECT_NEAR(Where("Red").x, 0, 0.001f);
    EXPECT_NEAR(Where("Red").y, 2, 0.001f);
    EXPECT_EQ(Prop("Red").SortOrder(), Prop("Shelf").SortOrder() + 1) << "drawn just in front of its shelf";

    EXPECT_EQ(Movable("Green").StandingState(), PropStandingState::ON_FLOOR);
    // The floor's upper edge is at -3 + 0.5 = -2.5; the limit leaves a tenth of a unit to spare.
    EXPECT_LT(Where("Green").y, -2.4f) << "it fell to the floor";
    EXPECT_EQ(test.Find<InputHandler>("Services").TouchCount(), 0u);
}

TEST_F(Playset, ACancelledTouchEndsLikeALiftedOneAndLeavesNoRecord) {
    InputHandler& input = test.Find<InputHandler>("Services");
    Finger(Kind::FingerDown, 1, {-2, -3});
    test.Step();
    Slide(1, {-2, -3}, {-2, 0}, 3);
    // Without this the check for "not selected" below would also pass for a prop that had not been
    // picked up at all.
    ASSERT_TRUE(Prop("Red").IsThisObjectSelected());

    Finger(Kind::FingerCancel, 1, {-2, 0});
    test.RunFor(1);
    EXPECT_FALSE(Prop("Red").IsThisObjectSelected());
    EXPECT_EQ(input.TouchCount(), 0u) << "no record lives on to replay a touch at the screen's corner";
    EXPECT_EQ(Movable("Red").StandingState(), PropStandingState::ON_FLOOR);
    EXPECT_THAT(input.GetAllSelectedObjects(), testing::IsEmpty());
}

TEST_F(Playset, HandingANewPropToAFingerThatHoldsOneLetsTheOldOneFall) {
    InputHandler& input = test.Find<InputHandler>("Services");
    Finger(Kind::FingerDown, 1, {-2, -3});
    test.Step();
    Slide(1, {-2, -3}, {-1, 1}, 4);
    ASSERT_TRUE(Prop("Red").IsThisObjectSelected());

    // No finger is named in the call. Finger 1 is the one that is down, and it holds Red, so Green
    // has to take Red's place on it.
    input.SelectFerritObject(&Prop("Green"));
    Slide(1, {-1, 1}, {1, 1}, 4);
    EXPECT_FALSE(Prop("Red").IsThisObjectSelected());
    EXPECT_TRUE(Prop("Green").IsThisObjectSelected());
    EXPECT_NEAR(Where("Green").x, 1, 0.01f) << "the new prop follows the finger";
    EXPECT_THAT(input.GetAllSelectedObjects(), testing::Not(testing::Contains(engine::Ref(&Prop("Red")))));

    // Finger 1 is still down here, so Red falls because it was replaced and not because of a
    // release.
    test.RunFor(2);
    EXPECT_EQ(Movable("Red").StandingState(), PropStandingState::ON_FLOOR) << "not frozen in mid-air";
}

TEST_F(Playset, AThrownPropLeavesWithItsFingersLastMovement) {
    Finger(Kind::FingerDown, 2, {2, -3});
    test.Step();
    // Ends at the origin, so the last move before the release is 0.6 units in x and none in y.
    Slide(2, {2, -3}, {0, 0}, 3);
    // 60 pixels in the frame of the release: 0.06 of the screen's width, times 10.
    Finger(Kind::FingerMove, 2, {0.6f, 0});
    // Posted together with the move, before one single step. With a frame in between, the finger
    // would be at rest in the frame of its release and there would be no speed to hand on.
    Finger(Kind::FingerUp, 2, {0.6f, 0});
    test.Step();
    EXPECT_NEAR(test.Find<engine::Rigidbody2D>("Green").velocity().x, 0.6f, 0.001f);
    // Checked one frame after the release, before the prop has had time to land.
    EXPECT_EQ(Movable("Green").StandingState(), PropStandingState::NONE) << "in the air";
    test.RunFor(2);
    EXPECT_EQ(Movable("Green").StandingState(), PropStandingState::ON_FLOOR);
}

TEST_F(Playset, PropsOnTheFloorAreDrawnByDepthAsTheyAreMoved) {
    auto place = [&](int finger, Vec2 from, float bottom) {
        Finger(Kind::FingerDown, finger, from);
        test.Step();
        // A quick move picks it up; the finger rides a lift below the prop's bottom.
        Slide(finger, from, {from.x, 0}, 1);
        // The finger goes 0.2 lower than the wanted bottom: for -3.9 it ends at -4.1.
        Slide(finger, {from.x, 0}, {from.x, bottom - 0.2f}, 4);
        Finger(Kind::FingerUp, finger, {from.x, bottom - 0.2f});
        test.RunFor(0.5f);
    };
    place(2, {2, -3}, -3.9f);
    EXPECT_GT(Prop("Green").SortOrder(), Prop("Red").SortOrder()) << "nearer, so in front";
    // Green's bottom is at -3.9, and Red is now set 0.05 lower, which is enough to turn the order
    // round.
    place(1, {-2, -3}, -3.95f);
    EXPECT_GT(Prop("Red").SortOrder(), Prop("Green").SortOrder());
    // Back from the foreground layer that a prop is given while it is carried.
    EXPECT_EQ(SortingOrderUtility::GetObjectSortingLayer(Prop("Red")), kMidgroundLayerId);
}

TEST_F(Playset, APinnedPropThatIsDestroyedLeavesTheDrawOrderForGood) {
    LevelObjectSorter& sorter = test.Find<LevelObjectSorter>("Services");
    // Pinning takes the prop out of the normal sorting, so its removal has to be noticed on that
    // path as well.
    ASSERT_TRUE(sorter.TryRegisterDontSortObject(Prop("Red")));
    engine::Destroy(test.Find("Red"));
    test.RunFor(0.2f);
    // Five objects in the scene have a FerritObject, and Red was one of them; the floor and the
    // fan have none and do not count.
    EXPECT_EQ(sorter.SceneObjects().size(), 4u) << "the green prop, the shelf, the basket and the bell";
}

TEST_F(Playset, APropCarriedOverASpotThatTakesItPulsesAndLeavingRestoresItsScale) {
    Finger(Kind::FingerDown, 1, {-2, -3});
    test.Step();
    Slide(1, {-2, -3}, {0, 1.8f}, 6);
    // The finger rests over the spot without new events, so the pulse must go on by itself. Its
    // exact size depends on the moment, hence a lower limit and not a value.
    test.RunFor(0.3f);
    EXPECT_GT(test.Find("Red").transform().localScale().x, 1.05f);
    Slide(1, {0, 1.8f}, {-3, 0}, 6);
    // Compared exactly and with no extra time, so the scale must be reset by the end of the slide
    // and not eased back later.
    EXPECT_EQ(test.Find("Red").transform().localScale(), (engine::Vec3{1, 1, 1}));
}

TEST_F(Playset, ABasketPutsEachPropInTheOpenSlotNearestTheFingerThatDropsIt) {
    auto drop = [&](int finger, Vec2 from) {
        Finger(Kind::FingerDown, finger, from);
        test.Step();
        // The slots are at 3.5 - 0.8 = 2.7 and 3.5 + 0.8 = 4.3. A finger at 3.9 is 1.2 from the
        // left one and 0.4 from the right one. Both props are dropped at this same point, so the
        // second one's place depends on what is taken.
        Slide(finger, from, {3.9f, 3}, 4);
        Finger(Kind::FingerUp, finger, {3.9f, 3});
        test.RunFor(0.3f);
    };
    drop(1, {-2, -3});
    EXPECT_NEAR(Where("Red").x, 4.3f, 0.001f) << "the right slot is nearer the finger";
    drop(2, {2, -3});
    EXPECT_NEAR(Where("Green").x, 2.7f, 0.001f) << "the right slot is full";
    MultiObjectContainer& basket = test.Find<MultiObjectContainer>("Basket");
    EXPECT_EQ(basket.AmountStored(), 2);
    EXPECT_FALSE(basket.CanAcceptObject(Prop("Red"))) << "every slot is full";

    // Taken out again, a prop leaves its slot.
    Finger(Kind::FingerDown, 1, {4.3f, 3});
    test.Step();
    // The prop is still held when the count is read below: the slot is freed by carrying the prop
    // out, not by letting go of it.
    Slide(1, {4.3f, 3}, {0, -1}, 3);
    EXPECT_EQ(basket.AmountStored(), 1);
    EXPECT_TRUE(basket.CanAcceptObject(Prop("Green")));
}

TEST_F(Playset, ADeactivationDuringAnEventListGivesBackWhatTheListTurnedOff) {
    // The bell's taps are off while its list plays; deactivated meanwhile, it can be tapped again afterwards.
    FerritObject& bell = Prop("Bell");
    // The finger stays still between down and up, which makes this a tap and not a drag.
    Finger(Kind::FingerDown, 1, {-4, 3});
    test.Step();
    test.Step();  // Taken at once, and tapped in the next frame.
    Finger(Kind::FingerUp, 1, {-4, 3});
    test.RunFor(0.2f);
    // The bell's event is 2 long and about 0.2 seconds have passed, so the list is still playing.
    // The assertion makes sure that the deactivation really interrupts something.
    ASSERT_FALSE(bell.CanTap);
    EXPECT_NE(test.Find("Bell").transform().localScale(), (engine::Vec3{1, 1, 1})) << "the tap's punch";
    engine::SceneObject& bellObject = test.Find("Bell");
    // Switched off and on with no frame between, so whatever gives back the taps must do so in the
    // calls themselves and cannot wait for an update.
    bellObject.SetActive(false);
    bellObject.SetActive(true);
    EXPECT_TRUE(bell.CanTap);
    // The punch was cut off halfway; the scale must not stay at the value it had at that moment.
    test.RunFor(0.5f);
    EXPECT_EQ(test.Find("Bell").transform().localScale(), (engine::Vec3{1, 1, 1})) << "back to its resting scale";

    // A fan plays its events once at a time; deactivated while they play, it plays them again later.
    RepulsorArea& fan = test.Find<RepulsorArea>("Fan");
    int played = 0;
    fan.m_repulseEvents.m_events.Add(&bell, [&played] { ++played; });
    // Handlers run inside the call, as no frame is stepped before the count is read. The second
    // call comes while the first playback is still running and adds nothing.
    fan.InvokeRepulseEvents(Movable("Red"));
    fan.InvokeRepulseEvents(Movable("Red"));
    EXPECT_EQ(played, 1) << "one playback at a time";
    engine::SceneObject& fanObject = test.Find("Fan");
    fanObject.SetActive(false);
    fanObject.SetActive(true);
    // Counts again although the 2 seconds of the first playback have not passed: the deactivation
    // has cleared the mark that one is running.
    fan.InvokeRepulseEvents(Movable("Red"));
    EXPECT_EQ(played, 2);
}

// Follows one prop from the floor into the air, onto a spot and back down, and compares both the
// sprite and the collider's outline at the stops where they should change.
TEST_F(Playset, APropShowsThePictureOfWhereItStandsAndTakesItsOutline) {
    const auto picture = [](std::vector<Vec2> outline) {
        const engine::Ref<engine::Sprite> sprite = engine::Sprite::Create(*engine::Texture::Create(4, 4));
        sprite->physicsShape = std::move(outline);
        return sprite;
    };
    // A triangle and a diamond: with three points against four, one outline cannot be taken for
    // the other.
    const engine::Ref<engine::Sprite> upright = picture({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}});
    const engine::Ref<engine::Sprite> flying = picture({{-0.5f, 0}, {0, -0.5f}, {0.5f, 0}, {0, 0.5f}});
    engine::SceneObject& red = test.Find("Red");
    auto& outline = red.AddComponent<engine::PolygonCollider2D>();
    // The sprites are set in the function handed to AddComponent, and the polygon collider that
    // receives the outline is already on the object.
    red.AddComponent<MovableVisualSpriteStates>([&](MovableVisualSpriteStates& states) {
        states.m_standingOnFloorSprite = upright;
        states.m_floatingSprite = flying;
    });
    auto& shown = *red.GetComponent<engine::SpriteRenderer>();

    Finger(Kind::FingerDown, 1, {-2, -3});
    test.Step();
    Slide(1, {-2, -3}, {-2, 1}, 3);
    EXPECT_EQ(shown.sprite, flying);
    EXPECT_EQ(outline.points(), flying->physicsShape);

    // Onto the shelf's spot, which has no picture of its own: the prop stays as it was.
    Slide(1, {-2, 1}, {0, 1.8f}, 4);
    Finger(Kind::FingerUp, 1, {0, 1.8f});
    test.RunFor(1);
    ASSERT_EQ(Movable("Red").StandingState(), PropStandingState::ATTACHED_TO_DROP_TARGET);
    EXPECT_EQ(shown.sprite, flying);

    // On the spot Red is centred at y 2 and reaches down to 1.5, so a finger at 1.8 still takes
    // hold of it.
    Finger(Kind::FingerDown, 1, {0, 1.8f});
    test.Step();
    Slide(1, {0, 1.8f}, {-2, -2.5f}, 4);
    Finger(Kind::FingerUp, 1, {-2, -2.5f});
    test.RunFor(2);
    ASSERT_EQ(Movable("Red").StandingState(), PropStandingState::ON_FLOOR);
    EXPECT_EQ(shown.sprite, upright);
    EXPECT_EQ(outline.points(), upright->physicsShape);
}

// Covers a container for one prop from both ends: Box is filled and emptied by a finger, while
// Chest starts out holding Teddy.
TEST_F(Playset, ABoxKeepsOnePropShrunkAndSnappedAndTellsWhatCameAndWent) {
    std::string more(R"({"objects": [
      {"name": "Box", "position": [-3.5, -1, 0],
       "components": [{"type": "SpriteRenderer"}, {"type": "BoxCollider2D", "size": [0.5, 0.5]},
                      {"type": "Playset.FerritObject"},
                      {"type": "Playset.SingleObjectContainer", "m_disableOnStart": false, "m_shouldSnapObjectToPoint": true,
                       "m_filter": {"m_acceptHoldable": true, "m_acceptCharacter": true}}]},
      {"name": "Teddy", "position": [3, -1, 0], "components": PROP},
      {"name": "Chest", "position": [3, -1, 0],
       "components": [{"type": "SpriteRenderer"}, {"type": "BoxCollider2D"}, {"type": "Playset.FerritObject"},
                      {"type": "Playset.SingleObjectContainer", "m_initiallyHeldObject": "Teddy",
                       "m_overrideDefaultFilter": true, "m_filter": {"m_acceptCharacter": true}}]}]})");
    more.replace(more.find("PROP"), 4, kProp);
    // Adds to the fixture's scene and does not replace it; Red and Green are used further down.
    test.Load(engine::Json::Parse(more));
    test.Step();
    auto& box = test.Find<SingleObjectContainer>("Box");
    // The JSON asks for characters, yet the box refuses them. The chest has the same filter entry
    // but also sets m_overrideDefaultFilter, which is what keeps such a setting.
    EXPECT_FALSE(box.m_filter.m_acceptCharacter) << "a box takes no character unless told to";
    EXPECT_FALSE(engine::SceneObject::Find("Teddy")) << "the chest starts hidden, with what it holds";
    EXPECT_FALSE(engine::SceneObject::Find("Chest"));

    // Both handlers write into one list, so the order of the two events is tested along with their
    // number.
    std::vector<std::string> told;
    box.m_onReceivedEvent.Add(box, [&told](FerritObject& prop) { told.push_back("in " + prop.name()); });
    box.m_onRemovedEvent.Add(box, [&told](FerritObject& prop) { told.push_back("out " + prop.name()); });
    Finger(Kind::FingerDown, 1, {-2, -3});
    test.Step();
    // The prop's bottom rides 0.2 above the finger: it is let go over the middle of the box.
    Slide(1, {-2, -3}, {-3.5f, -1.2f}, 3);
    Finger(Kind::FingerUp, 1, {-3.5f, -1.2f});
    test.RunFor(0.5f);
    ASSERT_EQ(box.GetAttachedObject().Get(), &Prop("Red"));
    EXPECT_EQ(Where("Red"), (Vec2{-3.5f, -1})) << "snapped to the box";
    // A prop one unit wide fits a box of 0.5 at half its scale.
    EXPECT_NEAR(test.Find("Red").transform().localScale().x, 0.5f, 0.01f) << "shrunk to the box";
    EXPECT_EQ(Prop("Red").SortOrder(), Prop("Box").SortOrder() + 1);
    EXPECT_FALSE(box.CanAcceptObject(Prop("Green"))) << "one at a time";

    // The shrunk prop covers a quarter of a unit to each side of the box's middle, so the finger
    // has to press close to it.
    Finger(Kind::FingerDown, 1, {-3.5f, -1});
    test.Step();
    Slide(1, {-3.5f, -1}, {0, -2}, 4);
    // The finger is still down: the prop belongs to the box no longer once it is carried away, and
    // its size comes back at the same time.
    EXPECT_FALSE(box.GetAttachedObject());
    EXPECT_NEAR(test.Find("Red").transform().localScale().x, 1, 0.001f) << "its own size again";
    EXPECT_THAT(told, testing::ElementsAre("in Red", "out Red"));
    Finger(Kind::FingerUp, 1, {0, -2});
    test.RunFor(1);
}

TEST_F(Playset, ABasketWithoutSlotsMakesASlotOfEachActiveTransformBelowIt) {
    // Announced before the load, because the tray reports its empty slot list while it starts up.
    test.log.ExpectError("does not have any snapping points! Attempting to recover...");
    test.Load(engine::Json::Parse(R"({"objects": [
      {"name": "Tray", "position": [0, 4, 0],
       "components": [{"type": "SpriteRenderer"}, {"type": "BoxCollider2D"}, {"type": "Playset.FerritObject"},
                      {"type": "Playset.MultiObjectContainer", "m_disableOnStart": false}],
       "children": [{"name": "Front"}, {"name": "Back", "children": [{"name": "Corner"}]},
                    {"name": "Unused", "active": false}]}]})"));
    test.Step();
    const MultiObjectContainer& tray = test.Find<MultiObjectContainer>("Tray");
    // Three active transforms give room for three items, so a slot made this way holds one.
    EXPECT_EQ(tray.MaximumItems(), 3) << "front, back and the corner below it; not the tray, not the unused slot";
}

// One prop is taken from the floor to a hook and from there to a seat. What the hook changes, the
// scale and the hold offset, must be undone before the seat is checked.
TEST_F(Playset, AHookShrinksWhatHangsOnItAndASeatPutsAPropOnItsOwnPoint) {
    test.Load(engine::Json::Parse(R"({"objects": [
      {"name": "Rack", "position": [-1, -0.5, 0],
       "components": [{"type": "SpriteRenderer"}, {"type": "BoxCollider2D", "size": [0.5, 0.5]}, {"type": "Playset.FerritObject"}],
       "children": [{"name": "Hook", "components": [{"type": "Playset.ScalingAttachPoint", "m_overlappingCheckType": 2,
                     "m_useObjectHoldPoint": false, "m_filter": {"m_acceptHoldable": true},
                     "m_boundingBoxToScaleIn": "Rack:BoxCollider2D"}]}]},
      {"name": "Bench", "position": [2.5, -0.5, 0],
       "components": [{"type": "SpriteRenderer"}, {"type": "BoxCollider2D", "size": [2, 0.4]}, {"type": "Playset.FerritObject"}],
       "children": [{"name": "Seat", "rotation": [0, 0, 20],
                     "components": [{"type": "Playset.InheritRotationObjectAttachPoint", "m_overlappingCheckType": 2,
                                    "m_useObjectHoldPoint": false, "m_snappingPoint": "Cushion",
                                    "m_filter": {"m_acceptHoldable": true}}],
                     "children": [{"name": "Cushion", "position": [0.3, 0.2, 0]}]}]}]})"));
    test.Step();
    TransformMovable& red = Movable("Red");
    // Both parts differ from zero, so that the hook's clearing of y and keeping of x can each be
    // seen.
    red.SetHoldOffset({0.3f, 0.4f});
    const auto carry = [&](Vec2 from, Vec2 to) {
        Finger(Kind::FingerDown, 1, from);
        test.Step();
        Slide(1, from, to, 3);
        Finger(Kind::FingerUp, 1, to);
        test.RunFor(0.5f);
    };

    // With the lift of 0.2 the prop's bottom comes to y -0.5, the height of the rack and its hook.
    carry({-2, -3}, {-1, -0.7f});
    ASSERT_EQ(test.Find<ScalingAttachPoint>("Hook").GetAttachedObject().Get(), &Prop("Red"));
    EXPECT_NEAR(test.Find("Red").transform().localScale().x, 0.5f, 0.01f) << "shrunk into the rack";
    EXPECT_EQ(red.GetHoldOffset(), (Vec2{0.3f, 0})) << "hanging from its horizontal hold point";

    carry({-1, -0.5f}, {2.5f, -0.7f});
    EXPECT_NEAR(test.Find("Red").transform().localScale().x, 1, 0.001f) << "its size back";
    // The full offset is back, so the hook's flattened one was for the time of hanging and did not
    // overwrite the prop's own.
    EXPECT_EQ(red.GetHoldOffset(), (Vec2{0.3f, 0.4f}));
    ASSERT_EQ(test.Find<ObjectAttachPoint>("Seat").GetAttachedObject().Get(), &Prop("Red"));
    // The seat is turned, so the cushion's (0.3, 0.2) cannot simply be added to the bench's
    // position; the world position is read from the transform.
    const engine::Vec3 cushion = test.Find("Bench/Seat/Cushion").transform().position();
    EXPECT_NEAR(Where("Red").x, cushion.x, 0.001f) << "on the seat's snapping point";
    EXPECT_NEAR(Where("Red").y, cushion.y, 0.001f);
}

// Three drops with three endings: Green is reported and let go by the mat, Plum is sent back by
// the bin, and Red is destroyed by it.
TEST_F(Playset, ABinTakesPropsAwayOrBackAndAMatTellsWhatIsDroppedOnIt) {
    test.Load(engine::Json::Parse(R"({"objects": [
      {"name": "Bin", "position": [-1, -0.5, 0],
       "components": [{"type": "SpriteRenderer"}, {"type": "BoxCollider2D", "size": [1.5, 1.5]}, {"type": "AudioSource"},
                      {"type": "Playset.FerritObject"}, {"type": "Playset.DestroyOnDrop", "m_filter": {"m_acceptHoldable": true}}]},
      {"name": "Mat", "position": [2, -1, 0],
       "components": [{"type": "SpriteRenderer"}, {"type": "BoxCollider2D", "size": [1.5, 1.5]}, {"type": "Playset.FerritObject"},
                      {"type": "Playset.OnReceiveInvokeEvent", "m_filter": {"m_acceptHoldable": true}}]},
      {"name": "Plum", "position": [0, -3, 0],
       "components": [{"type": "SpriteRenderer"}, {"type": "BoxCollider2D", "size": [1, 1]}, {"type": "Rigidbody2D"},
                      {"type": "Playset.TransformMovable"},
                      {"type": "Playset.FerritObject", "m_returnToOriginalPositionOnDestroy": true},
                      {"type": "Playset.SimplePropData", "m_isHoldable": true, "m_propSize": 1}]}]})"));
    test.Step();
    const auto drop = [&](Vec2 from, Vec2 to) {
        Finger(Kind::FingerDown, 1, from);
        test.Step();
        Slide(1, from, to, 3);
        Finger(Kind::FingerUp, 1, to);
        test.RunFor(1);
    };
    int rung = 0;
    auto& mat = test.Find<OnReceiveInvokeEvent>("Mat");
    // Adds 1 for Green and 0 for another prop, so the count would not hide a wrong object in the
    // event.
    mat.OnReceivedEvent.Add(mat, [&rung](FerritObject& prop) { rung += prop.name() == "Green"; });
    drop({2, -3}, {2, -1.2f});
    EXPECT_EQ(rung, 1);
    EXPECT_EQ(Movable("Green").StandingState(), PropStandingState::ON_FLOOR) << "let go at once, it falls";

    engine::AudioSource& thud = test.Find<engine::AudioSource>("Bin");
    // 96000 samples at 48000 a second last 2 seconds. The drop below runs for 1 second after the
    // release, so the sound is still playing when it is checked.
    thud.SetClip(engine::AudioClip::Create("thud", 96000, 1, 48000));
    drop({0, -3}, {-1, -0.7f});
    ASSERT_TRUE(engine::SceneObject::Find("Plum")) << "flagged, it goes back where it began";
    // Plum started at x 0 and was let go at -1, so this tells a return from a prop that merely
    // stayed where it was.
    EXPECT_NEAR(Where("Plum").x, 0, 0.01f);
    EXPECT_TRUE(thud.IsPlaying()) << "the bin sounds all the same";

    // Red lacks the flag that sends Plum home, so the same drop removes it.
    drop({-2, -3}, {-1, -0.7f});
    EXPECT_FALSE(engine::SceneObject::Find("Red")) << "binned";
}

/// A wrapping table left of the middle, and two box designs kept out of sight on a floor of their own.
constexpr std::string_view kWrapping = R"({"objects": [
  {"name": "Table", "position": [-1, -0.5, 0],
   "components": [{"type": "SpriteRenderer"}, {"type": "BoxCollider2D", "size": [2, 0.4]}, {"type": "Playset.FerritObject"}],
   "children": [{"name": "Wrap", "components": [{"type": "Playset.WrappingTable", "m_overlappingCheckType": 2,
                 "m_useObjectHoldPoint": false, "m_filter": {"m_acceptHoldable": true},
                 "m_wrappingBoxesPrefabs": ["StarBox", "DotBox"]}]}]},
  {"name": "FarFloor", "position": [40, 29, 0],
   "components": [{"type": "BoxCollider2D", "size": [20, 1]}, {"type": "Playset.StandableArea"}]},
  {"name": "StarBox", "position": [36, 30, 0], "components": BOX},
  {"name": "DotBox", "position": [44, 30, 0], "components": BOX}
]})";

// Wraps two props, one after the other, and opens the boxes in the same order. The first box is
// opened on the floor while the second one is on the table, so a table that forgot its box at just
// any opening would fail here.
TEST_F(Playset, APresentOpenedFromABoxCarriedOffTheTableLeavesTheTablesBoxInPlace) {
    std::string more(kWrapping);
    // A box is the common prop with one more component, put in before the closing bracket at the
    // end of the list. The loop ends because the inserted text has no BOX in capitals.
    for (std::size_t at; (at = more.find("BOX")) != std::string::npos;) {
        std::string box(kProp);
        box.insert(box.size() - 1, R"(, {"type": "Playset.WrappedElement"})");
        more.replace(at, 3, box);
    }
    test.Load(engine::Json::Parse(more));
    // Gives the two designs time to come to rest. Their floor's upper edge is at 29 + 0.5 = 29.5,
    // just where the bottom of a box placed at 30 is.
    test.RunFor(1);
    auto& table = test.Find<WrappingTable>("Wrap");
    const auto wrap = [&](std::string_view prop, Vec2 from) {
        Finger(Kind::FingerDown, 1, from);
        test.Step();
        Slide(1, from, {-1, -0.7f}, 3);
        Finger(Kind::FingerUp, 1, {-1, -0.7f});
        test.RunFor(0.5f);
        const engine::Ref<FerritObject> box = table.GetAttachedObject();
        // An EXPECT, since gtest's ASSERT macros return without a value and cannot be used in a
        // function that returns one. The caller asserts on the result before using it.
        EXPECT_TRUE(box) << prop << " is wrapped in a box on the table";
        return box;
    };
    const auto tap = [&](FerritObject& box) {
        // Read before the press, as the box may be gone by the time the finger is lifted.
        const Vec2 at = box.transform().position().xy();
        Finger(Kind::FingerDown, 1, at);
        test.Step();
        Finger(Kind::FingerUp, 1, at);
        test.RunFor(0.5f);
    };

    FerritObject& red = Prop("Red");
    FerritObject& green = Prop("Green");
    const engine::Ref<FerritObject> first = wrap("Red", {-2, -3});
    ASSERT_TRUE(first);
    EXPECT_FALSE(red.object().IsActive()) << "the present is inside";
    EXPECT_EQ(first->GetComponent<WrappedElement>()->WrappedObject().Get(), &red);
    EXPECT_FALSE(table.CanAcceptObject(green)) << "one box at a time";

    // The box is carried off to the floor, and a second present is wrapped in a box of the other design.
    Finger(Kind::FingerDown, 1, first->transform().position().xy());
    test.Step();
    // The box's position is read again after the step and not reused from the press, so the slide
    // starts from where the box is now.
    Slide(1, first->transform().position().xy(), {1.5f, -2.8f}, 3);
    Finger(Kind::FingerUp, 1, {1.5f, -2.8f});
    test.RunFor(1);
    EXPECT_FALSE(table.GetAttachedObject());
    const engine::Ref<FerritObject> second = wrap("Green", {2, -3});
    ASSERT_TRUE(second);
    EXPECT_NE(first->name(), second->name()) << "the designs take turns";

    tap(*first);
    // The reference was taken before the box was opened and turns empty once the box is destroyed.
    EXPECT_FALSE(first) << "the opened box goes";
    ASSERT_TRUE(red.object().IsActive()) << "and the present is back";
    // A wide tolerance, as the present may settle a little to the side of the place where the box
    // lay.
    EXPECT_NEAR(red.transform().position().x, 1.5f, 0.6f) << "where the box was";
    EXPECT_EQ(table.GetAttachedObject(), second) << "the box on the table stays on it";

    // This box is the one on the table, so opening it must also free the table.
    tap(*second);
    EXPECT_FALSE(second);
    EXPECT_TRUE(green.object().IsActive());
    EXPECT_FALSE(table.GetAttachedObject());
}

TEST_F(Playset, AScalePunchLastsAtMostThreeTenthsOfASecond) {
    auto& punch = test.Find<DefaultTapTween>("Bell");
    // Asks for more than the limit, so that the two possible endings lie apart in time.
    punch.m_sharedDuration = 0.5f;
    punch.Tap();
    test.RunFor(0.2f);
    EXPECT_NE(test.Find("Bell").transform().localScale(), (engine::Vec3{1, 1, 1})) << "still punching";
    // Makes 0.35 seconds in all: past the limit of 0.3, but well before the 0.5 that was asked
    // for.
    test.RunFor(0.15f);
    const engine::Vec3 scale = test.Find("Bell").transform().localScale();
    EXPECT_NEAR(scale.x, 1, 1e-4f) << "over at 0.3 s, not at 0.5 s";
    EXPECT_NEAR(scale.y, 1, 1e-4f);
}

// The indices of A, B and C run from 0, 1, 0 through 0, 1, 1 to 1, 1, 0. B stays at 1 throughout,
// and the group must work around it.
TEST_F(Playset, AToggleGroupLeavesAMemberThatIgnoresTapsAsItIs) {
    // Three two-picture members; the second one's taps are off while it shows its second picture.
    const engine::Ref<engine::Sprite> off = engine::Sprite::Create(*engine::Texture::Create(4, 4));
    const engine::Ref<engine::Sprite> on = engine::Sprite::Create(*engine::Texture::Create(4, 4));
    engine::SceneObject& panel = engine::SceneObject::Create("Switches");
    auto& group = panel.AddComponent<CycleSpriteToggleGroup>();
    for (const char* name : {"A", "B", "C"}) {
        engine::SceneObject& member = panel.AddChild(name);
        member.AddComponent<engine::SpriteRenderer>();
        group.m_cycleGroup.emplace_back(
            member.AddComponent<CycleSprites>([&](CycleSprites& c) { c.m_cycleSprites = {off, on}; }));
    }
    CycleSprites& stuck = *group.m_cycleGroup[1];
    // Tapped first and blocked afterwards: in the other order the member would not reach its
    // second picture.
    stuck.Tap();
    stuck.CanTap = false;

    group.InvokeGroup(2);  // Ends, though the second member never comes back to its first picture.
    EXPECT_EQ(group.m_cycleGroup[0]->CurrentIndex(), 0);
    EXPECT_EQ(stuck.CurrentIndex(), 1);
    EXPECT_EQ(group.m_cycleGroup[2]->CurrentIndex(), 1);
    EXPECT_EQ(group.CurrentIndex(), 2);
    // Picks the member itself and not its number. A goes to its second picture, C goes back to its
    // first, and the group's index follows to 0.
    group.InvokeGroup(*group.m_cycleGroup[0]);
    EXPECT_EQ(group.m_cycleGroup[0]->CurrentIndex(), 1);
    EXPECT_EQ(group.m_cycleGroup[2]->CurrentIndex(), 0);
    EXPECT_EQ(group.CurrentIndex(), 0);
}

/// A wide playset: the camera may pan 20 units either way, and a finger that carries a prop within a tenth of the
/// screen's width of an edge scrolls it.
constexpr std::string_view kWidePlayset = R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
   "components": [{"type": "Camera", "orthographic": true, "orthographicSize": 5}]},
  {"name": "LeftBound", "position": [-20, -20, 0]}, {"name": "RightBound", "position": [20, 20, 0]},
  {"name": "Services", "components": [{"type": "Playset.SceneObjectQuerier"}, {"type": "Playset.LevelObjectSorter"},
   {"type": "Playset.InputHandler", "m_edgePercentageX": 0.1, "m_panningSpeed": 5,
    "m_xBoundMin": "LeftBound", "m_xBoundMax": "RightBound", "m_yBoundMin": "LeftBound", "m_yBoundMax": "RightBound"}]},
  {"name": "Floor", "position": [0, -3, 0],
   "components": [{"type": "BoxCollider2D", "size": [40, 1]}, {"type": "Playset.StandableArea"}]},
  {"name": "Red", "position": [-2, -3, 0], "components": PROP}
]})";

// Stands apart from the fixture because it needs its own scene, with a floor 40 wide and a camera
// that can move. The finger stays down to the end, so the drop alone has to stop the scrolling.
TEST(EdgeScrolling, StopsWhenEverythingHeldIsDroppedAtOnce) {
    rig::TestEngine test{
        {engine::RegisterRender, engine::RegisterPhysics, engine::RegisterTween, engine::RegisterUi, Register}};
    engine::Screen::Resize(1000, 1000);
    engine::Input::SetTouchAsMouse(false);
    std::string scene(kWidePlayset);
    scene.replace(scene.find("PROP"), 4, kProp);
    test.Load(engine::Json::Parse(scene));
    for (int i = 0; i < 3; ++i) test.Step();
    // A reference to the live transform, so later reads show where the camera is at that time.
    const engine::Transform& camera = test.Find("Main Camera").transform();

    engine::Input::Post({.kind = Kind::FingerDown, .id = 1, .x = 300, .y = 200});  // on the prop
    test.Step();
    // A tenth of 1000 pixels makes the left band 100 wide: 250 and 150 are outside it, 50 is
    // inside.
    for (float x : {250, 150, 50}) {  // into the left band
        engine::Input::Post({.kind = Kind::FingerMove, .id = 1, .x = x, .y = 200});
        test.Step();
    }
    // No events are posted here. A finger resting in the band has to keep the camera moving frame
    // after frame.
    for (int i = 0; i < 3; ++i) test.Step();
    ASSERT_TRUE(test.Find<FerritObject>("Red").IsThisObjectSelected());
    ASSERT_LT(camera.position().x, 0) << "carrying the prop in the band scrolls left";

    test.Find<InputHandler>("Services").DropAllHeldObjects();
    // One frame is allowed for the drop to take effect before the resting position is noted.
    test.Step();
    const float stopped = camera.position().x;
    for (int i = 0; i < 5; ++i) test.Step();
    EXPECT_EQ(camera.position().x, stopped) << "a finger that holds nothing does not scroll";
}

// Checks both halves of the pin: bouncing sets it and keeps it, and being picked up takes it away.
TEST_F(Playset, ATrampolineKeepsTheDrawOrderOfWhatBouncesOnItUntilAFingerTakesIt) {
    engine::SceneObject& fan = test.Find("Fan");
    // Removed at once, so the fan does not have two repulsors when the trampoline is added on the
    // next line.
    engine::DestroyNow(*fan.GetComponent<RepulsorArea>());
    auto& trampoline = fan.AddComponent<TrampolineRepulsor>();
    test.Step();
    LevelObjectSorter& sorter = *LevelObjectSorter::Instance();

    trampoline.InvokeRepulseEvents(Movable("Red"));
    // A second bounce while the prop is already pinned must not undo the pin.
    trampoline.InvokeRepulseEvents(Movable("Red"));
    test.RunFor(0.5f);
    EXPECT_TRUE(sorter.IsPinned(Prop("Red")));

    // The prop may have moved during the half second, so the finger goes to where it is now and
    // not to where it began.
    Finger(Kind::FingerDown, 1, Where("Red"));
    test.Step();
    Slide(1, Where("Red"), {0, 0}, 3);
    EXPECT_TRUE(Prop("Red").IsThisObjectSelected());
    EXPECT_FALSE(sorter.IsPinned(Prop("Red"))) << "taken by a finger, it is sorted as picked up";
    Finger(Kind::FingerUp, 1, {0, 0});
    test.Step();
}

TEST_F(Playset, AVentPlaysItsEventsOnceForEachPropThatEntersItAndAgainWhenItComesBack) {
    engine::SceneObject& fan = test.Find("Fan");
    // Clears the fan's own repulsor, so that the pushes and events counted below come from the new
    // one alone.
    engine::DestroyNow(*fan.GetComponent<RepulsorArea>());
    int played = 0;
    auto& vent =
        fan.AddComponent<SortingRepulsorArea>([](SortingRepulsorArea& area) { area.m_repuslorDirection = {1, 0}; });
    vent.m_repulseEvents.m_events.Add(&vent, [&played] { ++played; });
    test.Step();

    const auto blowThrough = [&] {
        // Puts the prop straight into the fan's box, which is one unit square around (-4, 0). For
        // the vent this is an entry like one by falling or dragging.
        test.Find("Red").transform().SetPosition({-4, 0.3f, 0});
        test.RunFor(1.5f);
        // The fan's right edge is at -4 + 0.5 = -3.5, so the prop's middle is past it. It has to
        // be out before the second round can count as a new entry.
        EXPECT_GT(Where("Red").x, -3.4f) << "pushed out of the vent";
    };
    blowThrough();
    EXPECT_EQ(played, 1) << "once as it entered, not at every step it was pushed";
    blowThrough();
    EXPECT_EQ(played, 2);
}

}  // namespace
}  // namespace Playset

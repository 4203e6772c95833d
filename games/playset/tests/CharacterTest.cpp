/*
 * Plays touches into a small room and checks how a character's right hand reaches for a carried
 * prop, takes it on release, and swaps sides when the character turns. One more test checks when
 * the character panel's scrolling list is switched off. Touches go in as input events in pixels
 * and the engine is stepped after them, so the picking up, reaching and attaching run through the
 * registered components and not through direct calls. The expected reach weights count frames, so
 * the number of steps between checks is part of what is tested.
 */
#include <gmock/gmock.h>

#include "games/playset/Register.h"
#include "games/playset/characters/Character.h"
#include "games/playset/movement/TransformMovable.h"
#include "platform/animation/Register.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/physics/Register.h"
#include "platform/render/Register.h"
#include "platform/rig2d/Register.h"
#include "platform/tween/Register.h"
#include "platform/ui/Register.h"
#include "platform/ui/ScrollView.h"
#include "testing/fixture/TestEngine.h"

namespace Playset {
namespace {

using engine::Vec2;
using Kind = engine::InputEvent::Kind;

/// Pim stands on the floor with an arm on each side; an apple lies to its left, under its right hand. The character
/// panel's scrolling list stands aside. The screen
/// shows 10 units on 1000 pixels, with the origin in the middle.
constexpr std::string_view kRoom = R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
   "components": [{"type": "Camera", "orthographic": true, "orthographicSize": 5}]},
  {"name": "Services", "components": [{"type": "Playset.SceneObjectQuerier"}, {"type": "Playset.LevelObjectSorter"},
   {"type": "Playset.InputHandler"}, {"type": "Playset.CharacterReactionManager"}]},
  {"name": "Floor", "position": [0, -3, 0],
   "components": [{"type": "BoxCollider2D", "size": [20, 1]}, {"type": "Playset.StandableArea"}]},
  {"name": "Pim", "position": [0, -3, 0],
   "components": [{"type": "SortingGroup"}, {"type": "BoxCollider2D", "size": [1.2, 2], "offset": [0, 1]},
                  {"type": "Rigidbody2D"}, {"type": "Playset.TransformMovable"},
                  {"type": "Playset.Character", "m_characterName": "Pim", "m_rightHandSolver": "RightArm:LimbSolver2D",
                   "m_rightHandAttachPoint": "RightHand:ObjectAttachPoint"}],
   "children": [{"name": "Rig", "components": [{"type": "Animator"}]},
                {"name": "RightArm", "position": [-0.5, 1.4, 0],
                 "components": [{"type": "LimbSolver2D", "upper": "RightArm", "lower": "RightForearm",
                                 "effector": "RightHand", "target": "RightTarget"}],
                 "children": [{"name": "RightForearm", "position": [-0.4, -0.3, 0],
                               "children": [{"name": "RightHand", "position": [-0.4, -0.3, 0],
                                             "components": [{"type": "Playset.ObjectAttachPoint",
                                                             "m_filter": {"m_acceptHoldable": true}}]}]}]},
                {"name": "RightTarget", "position": [-1.3, 0.8, 0]}]},
  {"name": "Panel", "components": [{"type": "ScrollView"},
   {"type": "Playset.CharacterSpawnerUIManager", "m_parentScrollRect": "Panel:ScrollView"}]},
  {"name": "Apple", "position": [-3, -3, 0],
   "components": [{"type": "SpriteRenderer"}, {"type": "BoxCollider2D", "size": [0.6, 0.6]}, {"type": "Rigidbody2D"},
                  {"type": "Playset.TransformMovable"}, {"type": "Playset.FerritObject"},
                  {"type": "Playset.SimplePropData", "m_isHoldable": true, "m_propSize": 1}]}
]})";

struct Room : testing::Test {
    Room() {
        // A square screen with an orthographic size of 5 gives 10 units on 1000 pixels both ways;
        // the 500 and 100 used to place fingers depend on it.
        engine::Screen::Resize(1000, 1000);
        engine::Input::SetTouchAsMouse(false);
        test.Load(engine::Json::Parse(kRoom));
        test.Step();
    }
    // Posts one event and runs one frame, so a call counts as one frame of reaching. World (-3,
    // -3) becomes pixel (200, 200), the middle of the apple.
    void Finger(Kind kind, Vec2 world) {
        engine::Input::Post({.kind = kind, .x = 500 + 100 * world.x, .y = 500 + 100 * world.y});
        test.Step();
    }
    ObjectAttachPoint& hand() { return test.Find<ObjectAttachPoint>("RightHand"); }
    // The hand moves as the arm reaches, so a test that needs a fixed point must keep a copy from
    // before the drag.
    Vec2 HandPosition() { return test.Find("RightHand").transform().position().xy(); }

    // Members are built before the constructor's body runs, so the component types are registered
    // by the time the room is loaded.
    rig::TestEngine test{{engine::RegisterRender, engine::RegisterPhysics, engine::RegisterTween, engine::RegisterUi,
                          engine::RegisterAnimation, engine::RegisterRig2D, Register}};
};

TEST_F(Room, AHandReachesForAPropBroughtNearItsSideAndTakesIt) {
    Character& pim = test.Find<Character>("Pim");
    // The hand rests at the sum of its parents' offsets, about (-1.3, -2.2), which puts this point
    // near (-1.6, -2.5), on the hand's own side of Pim.
    const Vec2 near = HandPosition() + Vec2{-0.3f, -0.3f};
    Finger(Kind::FingerDown, {-3, -3});
    Finger(Kind::FingerMove, {-3, -1.2f});  // Picked up at once, out of reach.
    Finger(Kind::FingerMove, near);
    EXPECT_TRUE(pim.RightHandReaching());
    Finger(Kind::FingerMove, near);
    Finger(Kind::FingerMove, near);
    // Three frames near the hand give 3 x 0.1, so the first of them already counts and the frame
    // out of reach added nothing.
    EXPECT_NEAR(hand().attachTargetLerpT, 0.3f, 1e-5f) << "a tenth of the way more each frame";
    // Ten more frames would bring the sum to 1.3; the exact comparison with 1 holds only if the
    // weight is clamped.
    for (int i = 0; i < 10; ++i) Finger(Kind::FingerMove, near);
    EXPECT_EQ(hand().attachTargetLerpT, 1) << "never above the whole way";
    EXPECT_NEAR(test.Find("RightTarget").transform().position().x, near.x, 1e-4f)
        << "the arm's target is on the finger";

    // Over on Pim's other side the right hand does not reach; the weight falls back to nothing.
    for (int i = 0; i < 12; ++i) Finger(Kind::FingerMove, {1.5f, -1});
    // Twelve frames are two more than a full fall at a tenth a frame needs, and the weight must
    // stop at exactly 0, not go below.
    EXPECT_FALSE(pim.RightHandReaching());
    EXPECT_EQ(hand().attachTargetLerpT, 0);

    // The weight has only begun to rise again when the finger lifts: taking the prop needs a hand
    // that is reaching, not one that has arrived.
    Finger(Kind::FingerMove, near);
    Finger(Kind::FingerUp, near);
    // The checks wait 0.2 seconds after the release, then look at the result from three sides: the
    // hand's attached object, the prop's standing state and the character's own answer.
    test.RunFor(0.2f);
    EXPECT_EQ(hand().AttachedObject.Get(), &test.Find<FerritObject>("Apple"));
    EXPECT_EQ(test.Find<TransformMovable>("Apple").StandingState(), PropStandingState::HELD_BY_CHARACTER);
    EXPECT_TRUE(pim.IsObjectInRightHand(test.Find<FerritObject>("Apple")));
}

// Half a turn about the y axis mirrors the character, so the hand that reached towards negative x
// must now reach towards positive x, and back again.
TEST_F(Room, ATurnedCharacterSwapsTheSidesItsHandsReachTo) {
    test.Find("Pim").transform().SetLocalEulerAngles({0, 180, 0});
    test.Step();
    EXPECT_EQ(hand().AxisLimitX(), AxisLimit::Positive);
    test.Find("Pim").transform().SetLocalEulerAngles({0, 0, 0});
    test.Step();
    EXPECT_EQ(hand().AxisLimitX(), AxisLimit::Negative);
}

TEST_F(Room, ThePanelsListStaysStillWhileFingersCarryOnlyCharacters) {
    const engine::ScrollView& list = test.Find<engine::ScrollView>("Panel");
    // Unlike the fixture's Finger, this one takes a finger id, so that several can be down
    // together, and runs two frames before the list is looked at.
    auto finger = [&](Kind kind, int id, Vec2 world) {
        engine::Input::Post({.kind = kind, .id = id, .x = 500 + 100 * world.x, .y = 500 + 100 * world.y});
        test.Step();
        test.Step();
    };
    // Pim's box spans x from -0.6 to 0.6 and y from -3 to -1, so this touch lands in its middle.
    finger(Kind::FingerDown, 1, {0, -2});
    finger(Kind::FingerMove, 1, {0, -1});  // Pim is picked up at once.
    EXPECT_FALSE(list.enabled());
    finger(Kind::FingerUp, 1, {0, -1});
    EXPECT_TRUE(list.enabled()) << "no finger carries a character";

    // A finger on empty space that came first leaves the list as it was, even while another carries Pim.
    finger(Kind::FingerDown, 2, {4, 3});
    finger(Kind::FingerDown, 3, {0, -2});
    finger(Kind::FingerMove, 3, {0, -1});
    EXPECT_TRUE(list.enabled());
}

}  // namespace
}  // namespace Playset

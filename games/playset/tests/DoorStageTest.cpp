/*
 * Two tests move a door station between pieces of scenery and check heights, door pictures, taps
 * and seated props. Helper functions write JSON fragments for pieces and doors, and another joins
 * them into a whole scene, which the fixture loads and steps by one frame before a test body runs.
 * A test then calls TransitionState directly, lets 1.2 seconds pass and reads the outcome back by
 * object name, so the names in the JSON and in the tests have to agree.
 */
#include <gmock/gmock.h>

#include "games/playset/Register.h"
#include "games/playset/events/CycleTap.h"
#include "games/playset/movement/TransformMovable.h"
#include "games/playset/objects/FerritObject.h"
#include "games/playset/stations/DoorCenterPiece.h"
#include "games/playset/targets/ObjectAttachPoint.h"
#include "platform/animation/Register.h"
#include "platform/audio/Register.h"
#include "platform/physics/Register.h"
#include "platform/render/Register.h"
#include "platform/rig2d/Register.h"
#include "platform/tween/Register.h"
#include "platform/ui/Register.h"
#include "testing/fixture/TestEngine.h"

namespace Playset {
namespace {

/// A platform under the stage at y -2, raised to 0 by its tween in half a second.
std::string Piece(std::string_view name, std::string_view state, std::string_view door, std::string_view points,
                  std::string_view children) {
    // Doubled braces come out as single ones, while {0} to {4} take the arguments by position. The
    // name goes in twice, because a piece refers to its own tween, as in "Home:TweenAnimation". An
    // empty door becomes a bare null, a door name a quoted reference.
    return fmt::format(R"({{"name": "{0}", "position": [0, -2, 0],
   "components": [{{"type": "TweenAnimation", "kind": 1, "value": [0, 0, 0], "duration": 0.5, "autoPlay": false,
                    "autoKill": false}},
                  {{"type": "Playset.CenterPiece", "TransitionTween": "{0}:TweenAnimation", "ThisCenterPieceState": {1},
                    "DoorUsedToOpen": {2}, "m_listOfAttachPoints": [{3}]}}],
   "children": [{4}]}})",
                       name, state, door.empty() ? "null" : fmt::format("\"{}:Playset.FerritObject\"", door), points,
                       children);
}

// Both pictures are null: the tests compare the index of the shown picture, not the sprite, so two
// empty entries are enough to tell open from closed.
std::string DoorProp(std::string_view name, float x) {
    return fmt::format(R"({{"name": "{}", "position": [{}, 3, 0],
   "components": [{{"type": "SpriteRenderer"}}, {{"type": "BoxCollider2D"}}, {{"type": "Playset.FerritObject"}},
                  {{"type": "Playset.CycleSprites", "m_cycleSprites": [null, null]}}]}})",
                       name, x);
}

/// The stage shows its first piece, with a seat where Pim sits; doors A and B open pieces with a shelf spot that
/// keeps a cup.
std::string Stage() {
    // A format string in its own right, hence the doubled braces and fmt::runtime below. The
    // piece's name is part of the path because both door pieces have a child called Spot;
    // "PieceA/Spot" tells them apart.
    const std::string spot = R"({{"AttachPoint": "{0}/Spot:ObjectAttachPoint", "DefaultProp": "Cup"}})";
    // Passed on as an argument and not as a format string, so its braces stay single.
    const std::string spotChild =
        R"({"name": "Spot", "components": [{"type": "Playset.ObjectAttachPoint", "m_filter": {"m_acceptHoldable": true}}]})";
    // The five bare {} are filled in order: door A, door B, then the pieces Home, PieceA and
    // PieceB. Home is given state 2 and no door, the others state 0. The cup that both spots name
    // as their default stands at (30, 30), far from the stage.
    return fmt::format(R"({{"objects": [
  {{"name": "Services", "components": [{{"type": "Playset.SceneObjectQuerier"}}, {{"type": "Playset.LevelObjectSorter"}},
   {{"type": "Playset.InputHandler"}}, {{"type": "Playset.CharacterReactionManager"}}]}},
  {{"name": "Floor", "position": [0, -3.5, 0],
   "components": [{{"type": "BoxCollider2D", "size": [40, 1]}}, {{"type": "Playset.StandableArea"}}]}},
  {{"name": "Cup", "position": [30, 30, 0],
   "components": [{{"type": "SpriteRenderer"}}, {{"type": "BoxCollider2D", "size": [0.5, 0.5]}}, {{"type": "Rigidbody2D"}},
                  {{"type": "Playset.TransformMovable"}}, {{"type": "Playset.FerritObject"}},
                  {{"type": "Playset.SimplePropData", "m_isHoldable": true, "m_propSize": 1}}]}},
  {},
  {},
  {},
  {},
  {},
  {{"name": "Station", "components": [{{"type": "AudioSource"}},
   {{"type": "Playset.DoorCenterPiece", "m_centerPieces": ["Home:Playset.CenterPiece", "PieceA:Playset.CenterPiece",
     "PieceB:Playset.CenterPiece"], "m_toggleOnOffDuringTransition": ["Curtain"]}}]}},
  {{"name": "Curtain"}},
  {{"name": "Pim", "position": [-6, -3, 0],
   "components": [{{"type": "SortingGroup"}}, {{"type": "BoxCollider2D", "size": [1.2, 2], "offset": [0, 1]}},
                  {{"type": "Rigidbody2D"}}, {{"type": "Playset.TransformMovable"}},
                  {{"type": "Playset.Character", "m_characterName": "Pim"}}],
   "children": [{{"name": "Rig", "components": [{{"type": "Animator"}}]}}]}}
]}})",
                       DoorProp("DoorA", -3), DoorProp("DoorB", 3),
                       Piece("Home", "2", "", R"({"AttachPoint": "Home/Seat:Playset.CharacterAttachPoint"})",
                             R"({"name": "Seat", "components": [{"type": "Playset.CharacterAttachPoint"}]})"),
                       Piece("PieceA", "0", "DoorA", fmt::format(fmt::runtime(spot), "PieceA"), spotChild),
                       Piece("PieceB", "0", "DoorB", fmt::format(fmt::runtime(spot), "PieceB"), spotChild));
}

struct Stage : testing::Test {
    Stage() {
        // The qualifier is needed: inside this struct a plain Stage() would name the fixture's own
        // type and not the function that writes the scene.
        test.Load(engine::Json::Parse(Playset::Stage()));
        test.Step();
    }
    DoorCenterPiece& station() { return test.Find<DoorCenterPiece>("Station"); }
    CenterPiece& Piece(std::string_view name) { return test.Find<CenterPiece>(name); }
    float Height(std::string_view piece) { return test.Find(piece).transform().position().y; }
    int DoorPicture(std::string_view door) { return test.Find<CycleSprites>(door).CurrentIndex(); }

    // As gtest builds a new fixture for each test, a station moved by one test is back at its
    // first piece in the next.
    rig::TestEngine test{{engine::RegisterRender, engine::RegisterPhysics, engine::RegisterTween, engine::RegisterUi,
                          engine::RegisterAnimation, engine::RegisterRig2D, engine::RegisterAudio, Register}};
};

TEST_F(Stage, ADoorSinksThePieceOnStageAndRaisesItsOwnAndTheOpenDoorBringsTheFirstBack) {
    EXPECT_FLOAT_EQ(Height("Home"), 0) << "the first piece stands raised from the start";
    EXPECT_FLOAT_EQ(Height("PieceA"), -2);
    ASSERT_TRUE(test.Find<ObjectAttachPoint>("PieceA/Spot").AttachedObject) << "its cup waits on it";

    engine::SceneObject& curtain = test.Find("Curtain");
    // Seats Pim directly, without a finger, so that there is somebody on the piece when it starts
    // to sink.
    test.Find<TransformMovable>("Pim").SelectDropTarget(&test.Find<ObjectAttachPoint>("Home/Seat"));
    test.Step();
    station().TransitionState(Piece("PieceA"));
    // No frame is stepped since the request, so letting go of Pim, hiding the curtain and blocking
    // the door's taps must happen within the call itself.
    EXPECT_FALSE(test.Find<TransformMovable>("Pim").IsAttached()) << "Pim falls off the sinking piece";
    EXPECT_FALSE(curtain.IsActive());
    EXPECT_FALSE(test.Find<FerritObject>("DoorA").CanTap);
    station().TransitionState(Piece("PieceB"));
    // Long enough for two half-second tweens one after the other, so the heights read below are
    // final ones.
    test.RunFor(1.2f);
    EXPECT_EQ(station().ExposedPiece().Get(), &Piece("PieceA")) << "the request during the change was ignored";
    EXPECT_FLOAT_EQ(Height("PieceA"), 0);
    EXPECT_FLOAT_EQ(Height("Home"), -2);
    EXPECT_TRUE(curtain.IsActive());
    EXPECT_TRUE(test.Find<FerritObject>("DoorA").CanTap);

    // Taken while door A is open; after the next change the index has to differ from it.
    const int openA = DoorPicture("DoorA");
    station().TransitionState(Piece("PieceB"));
    test.RunFor(1.2f);
    EXPECT_EQ(station().ExposedPiece().Get(), &Piece("PieceB"));
    EXPECT_NE(DoorPicture("DoorA"), openA) << "door A shows closed";

    const int openB = DoorPicture("DoorB");
    // Piece B is the exposed one by now, so this request means closing it, and the station goes
    // back to Home.
    station().TransitionState(Piece("PieceB"));
    test.RunFor(1.2f);
    EXPECT_EQ(station().ExposedPiece().Get(), &Piece("Home")) << "the open door brings the first piece back";
    EXPECT_EQ(DoorPicture("DoorB"), openB) << "and is not tapped by the station";
}

TEST_F(Stage, ASunkPieceGetsBackTheDefaultPropThatWasTakenOffItButNoSecondOne) {
    station().TransitionState(Piece("PieceA"));
    test.RunFor(1.2f);
    auto& spotA = test.Find<ObjectAttachPoint>("PieceA/Spot");
    // A copy and not a reference, since the spot's own field is about to change and the old cup is
    // needed for the comparison.
    const engine::Ref<FerritObject> first = spotA.AttachedObject;
    ASSERT_TRUE(first);
    first->MovableScript()->DetachFromAttachedPoint();
    // Clear of the pieces at x 0, so the loose cup is not lying at its old spot when the piece
    // sinks.
    first->transform().SetPosition({8, -3, 0});
    station().TransitionState(Piece("PieceB"));
    test.RunFor(1.2f);
    ASSERT_TRUE(spotA.AttachedObject) << "the sunk piece's spot gets a fresh cup";
    EXPECT_NE(spotA.AttachedObject, first);
    const engine::Ref<FerritObject> onB = test.Find<ObjectAttachPoint>("PieceB/Spot").AttachedObject;
    // Sinks piece B with its cup still in place; the same object afterwards shows that the refill
    // passes over a filled spot.
    station().TransitionState(Piece("PieceB"));
    test.RunFor(1.2f);
    EXPECT_EQ(test.Find<ObjectAttachPoint>("PieceB/Spot").AttachedObject, onB) << "a spot that holds one gets none";
}

}  // namespace
}  // namespace Playset

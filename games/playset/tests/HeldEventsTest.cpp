/*
 * Runs balloons and a rattle through a whole scene to check the events that held props play when a
 * hand takes them or lets them go. The scene is built as JSON text, loaded into a test engine and
 * stepped frame by frame; props reach a hand through their drop target, not through touches. The
 * balloon tests run once for each kind of park that the suite lists, while the rattle test builds
 * its own engine around the same scene.
 */
#include <gmock/gmock.h>

#include "games/playset/Register.h"
#include "games/playset/characters/HeldEvents.h"
#include "games/playset/movement/TransformMovable.h"
#include "games/playset/objects/FerritObject.h"
#include "games/playset/targets/ObjectAttachPoint.h"
#include "platform/animation/Register.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/Register.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/particles/Register.h"
#include "platform/physics/Register.h"
#include "platform/render/Register.h"
#include "platform/rig2d/Register.h"
#include "platform/tween/Register.h"
#include "platform/ui/Register.h"
#include "testing/fixture/TestEngine.h"

namespace Playset {
namespace {

/// A balloon whose taken event lifts its holder only when the holder holds another balloon, and whose let-go event
/// ends the lift.
std::string Balloon(std::string_view name, float x, bool validated) {
    // This entry goes in front of FloatCharacter in the taken event's list, so its check comes
    // before the lift. It carries its own trailing comma; without the check the empty string
    // leaves the list valid JSON.
    const std::string check =
        validated
            ? fmt::format(R"({{"target": "{}", "method": "PlayEventsIfOtherTargetsContain", "argument": "balloon"}}, )",
                          name)
            : "";
    // Doubled braces come out as single ones in the JSON. {0} is the balloon's name, which also
    // makes references such as "Red:SpriteRenderer" point at its own components, {1} is its x and
    // {2} the optional check.
    return fmt::format(R"({{"name": "{0}", "position": [{1}, -3, 0],
   "components": [{{"type": "SpriteRenderer"}}, {{"type": "BoxCollider2D", "size": [0.5, 0.5]}}, {{"type": "Rigidbody2D"}},
                  {{"type": "Playset.TransformMovable"}}, {{"type": "Playset.FerritObject"}}, {{"type": "AudioSource"}},
                  {{"type": "Playset.SimplePropData", "m_isHoldable": true, "m_propSize": 1, "m_propName": "Red Balloon"}},
                  {{"type": "Playset.BalloonHeldEvents", "m_spriteRenderer": "{0}:SpriteRenderer",
                    "m_audioSource": "{0}:AudioSource",
                    "m_respondToAcceptEvent": {{"m_events": [{2}{{"target": "{0}", "method": "FloatCharacter", "argument": false}}]}},
                    "m_respondToDetachEvent": {{"m_events": [{{"target": "{0}", "method": "EndFloatCharacter"}}]}}}}],
   "children": [{{"name": "Pop", "components": [{{"type": "ParticleSystem"}}]}}]}})",
                       name, x, check);
}

/// Pim with two empty hands, light enough for balloons to lift; a table; a rattle that plays only in a character's
/// hands. A scene may come without a draw-order sorter: its objects then keep the order they have.
std::string ParkScene(bool validated, bool sorted = true) {
    // The three bare {} are filled in order: the sorter's entry or nothing, then the red balloon,
    // then the blue one. The sorter's text ends in a comma, so the component list stays valid
    // either way.
    return fmt::format(R"({{"objects": [
  {{"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
   "components": [{{"type": "Camera", "orthographic": true, "orthographicSize": 5}}]}},
  {{"name": "Services", "components": [{{"type": "Playset.SceneObjectQuerier"}}, {}
   {{"type": "Playset.InputHandler"}}, {{"type": "Playset.CharacterReactionManager"}}]}},
  {{"name": "Floor", "position": [0, -3.5, 0],
   "components": [{{"type": "BoxCollider2D", "size": [40, 1]}}, {{"type": "Playset.StandableArea"}}]}},
  {{"name": "Pim", "position": [0, -3, 0],
   "components": [{{"type": "SortingGroup"}}, {{"type": "BoxCollider2D", "size": [1.2, 2], "offset": [0, 1]}},
                  {{"type": "Rigidbody2D", "gravityScale": 0.2}}, {{"type": "Playset.TransformMovable"}},
                  {{"type": "Playset.Character", "m_characterName": "Pim"}}],
   "children": [{{"name": "Rig", "components": [{{"type": "Animator"}}]}},
                {{"name": "LeftHand", "position": [0.6, 1, 0], "components": [{{"type": "BoxCollider2D"}},
                 {{"type": "Playset.ObjectAttachPoint", "m_filter": {{"m_acceptHoldable": true}}}}]}},
                {{"name": "RightHand", "position": [-0.6, 1, 0], "components": [{{"type": "BoxCollider2D"}},
                 {{"type": "Playset.ObjectAttachPoint", "m_filter": {{"m_acceptHoldable": true}}}}]}}]}},
  {{"name": "Table", "position": [6, -3, 0],
   "components": [{{"type": "SpriteRenderer"}}, {{"type": "BoxCollider2D", "size": [2, 1]}}, {{"type": "Playset.FerritObject"}}],
   "children": [{{"name": "Top", "components": [{{"type": "BoxCollider2D"}},
                 {{"type": "Playset.ObjectAttachPoint", "m_filter": {{"m_acceptHoldable": true}}}}]}}]}},
  {{"name": "Rattle", "position": [4, -3, 0],
   "components": [{{"type": "SpriteRenderer"}}, {{"type": "BoxCollider2D", "size": [0.5, 0.5]}}, {{"type": "Rigidbody2D"}},
                  {{"type": "Playset.TransformMovable"}}, {{"type": "Playset.FerritObject"}},
                  {{"type": "Playset.SimplePropData", "m_isHoldable": true, "m_propSize": 1}},
                  {{"type": "Playset.CharacterHeldEvents"}}]}},
  {},
  {}
]}})",
                       sorted ? R"({"type": "Playset.LevelObjectSorter"},)" : "", Balloon("Red", -3, validated),
                       Balloon("Blue", -5, validated));
}

// What varies between the parks; the suite below builds its test names from both flags.
struct ParkKind {
    bool validated;  ///< The balloons lift only with one in each hand.
    bool sorted;     ///< The scene has a draw-order sorter.
};

// Loads the park that the test's parameter describes and lets one frame pass before the test acts.
// The engine is a member, so it stands with its modules registered before the constructor's body
// loads the scene.
struct Park : testing::TestWithParam<ParkKind> {
    Park() {
        engine::Screen::Resize(1000, 1000);
        engine::Input::SetTouchAsMouse(false);
        test.Load(engine::Json::Parse(ParkScene(GetParam().validated, GetParam().sorted)));
        // The scene's JSON names no pop sound, so each balloon gets one here, before the first
        // frame is stepped.
        for (const char* balloon : {"Red", "Blue"})
            test.Find<BalloonHeldEvents>(balloon).m_popSFX = engine::AudioClip::Create("pop", 4800, 1, 48000);
        test.Step();
    }
    // Hands a prop straight to an attach point, given by its path such as "Pim/LeftHand". The step
    // afterwards gives the attachment a frame to take effect, so a test can look at the result as
    // soon as this returns.
    void Give(std::string_view prop, std::string_view point) {
        test.Find<TransformMovable>(prop).SelectDropTarget(&test.Find<ObjectAttachPoint>(point));
        test.Step();
    }
    float PimY() { return test.Find("Pim").transform().position().y; }

    rig::TestEngine test{{engine::RegisterRender, engine::RegisterPhysics, engine::RegisterTween, engine::RegisterUi,
                          engine::RegisterAnimation, engine::RegisterRig2D, engine::RegisterParticles,
                          engine::RegisterAudio, Register}};
};

// With the check, Red does nothing while it is alone, and Blue's arrival in the other hand starts
// both. Without it, Red floats from the moment it is taken.
TEST_P(Park, BalloonsLiftTheirHolderWhenEachHandHoldsOneOrAtOnceWithoutTheCheck) {
    const bool validated = GetParam().validated;
    Give("Red", "Pim/LeftHand");
    EXPECT_EQ(test.Find<BalloonHeldEvents>("Red").Floating(), !validated) << "one balloon alone";
    Give("Blue", "Pim/RightHand");
    EXPECT_TRUE(test.Find<BalloonHeldEvents>("Red").Floating());
    EXPECT_TRUE(test.Find<BalloonHeldEvents>("Blue").Floating());
    // Taken once both balloons are held, so the rise is measured under the pull of the pair.
    const float start = PimY();
    test.RunFor(0.5f);
    EXPECT_GT(PimY(), start + 0.1f) << "lifted";

    // Letting Blue go plays its let-go event. In a checked park that ends Red's lift too, although
    // Red is still in the hand; in an unchecked one Red floats on.
    test.Find<TransformMovable>("Blue").DetachFromAttachedPoint();
    test.Step();
    EXPECT_FALSE(test.Find<BalloonHeldEvents>("Blue").Floating());
    EXPECT_EQ(test.Find<BalloonHeldEvents>("Red").Floating(), !validated)
        << "a checked balloon ends the other's lift with its own";
}

// Follows the red balloon up frame by frame, adding up the time it spends above a height of 2,
// until it stops floating. The blue one must have stopped by then as well.
TEST_P(Park, BalloonsPopTogetherAfterTheirDelayHighUpAndGoOnceTheCharacterHasComeDown) {
    Give("Red", "Pim/LeftHand");
    Give("Blue", "Pim/RightHand");
    const float start = PimY();
    float highFor = 0;
    // At 60 frames a second this allows 20 seconds, so a balloon that never pops fails the check
    // below and doesn't hang the test. The lookup comes first in each round because the body needs
    // Red to exist.
    for (int frame = 0; frame < 60 * 20 && engine::SceneObject::Find("Red"); ++frame) {
        if (test.Find("Red").transform().position().y > 2) highFor += 1 / 60.f;
        // A balloon that never floated also leaves here, with `highFor` still short of three
        // seconds, so the check after the loop catches that case too.
        if (!test.Find<BalloonHeldEvents>("Red").Floating()) break;
        test.Step();
    }
    // The tolerance of 0.1 is six frames, which covers the frames at either end of the count and
    // the rounding of the added sixtieths.
    EXPECT_NEAR(highFor, 3, 0.1f) << "three seconds above the pop height";
    EXPECT_FALSE(test.Find<BalloonHeldEvents>("Blue").Floating()) << "popped with the first";
    // Time for Pim to fall and for the balloons to be removed. They outlast the pop itself, since
    // the line above still finds Blue after it has stopped floating.
    test.RunFor(10);
    EXPECT_FALSE(engine::SceneObject::Find("Red"));
    EXPECT_FALSE(engine::SceneObject::Find("Blue"));
    EXPECT_LT(PimY(), start + 0.3f) << "fallen back";
}

// The sorter is left out in the checked park alone; an unchecked park without a sorter is not run.
INSTANTIATE_TEST_SUITE_P(Balloons, Park,
                         testing::Values(ParkKind{true, true}, ParkKind{false, true}, ParkKind{true, false}),
                         [](const auto& info) {
                             // Gives Checked, Unchecked and CheckedWithoutSorter. The names must
                             // differ and hold only letters, digits or underscores, or GoogleTest
                             // rejects the suite.
                             return std::string(info.param.validated ? "Checked" : "Unchecked") +
                                    (info.param.sorted ? "" : "WithoutSorter");
                         });

// Moves one rattle from the table to a hand and counts how often its taken event plays.
TEST(HeldEvents, APropForCharactersPlaysInAHandButNotOnATable) {
    rig::TestEngine test{{engine::RegisterRender, engine::RegisterPhysics, engine::RegisterTween, engine::RegisterUi,
                          engine::RegisterAnimation, engine::RegisterRig2D, engine::RegisterParticles,
                          engine::RegisterAudio, Register}};
    engine::Screen::Resize(1000, 1000);
    test.Load(engine::Json::Parse(ParkScene(false)));
    for (const char* balloon : {"Red", "Blue"})
        test.Find<BalloonHeldEvents>(balloon).m_popSFX = engine::AudioClip::Create("pop", 4800, 1, 48000);
    test.Step();
    auto& rattle = test.Find<CharacterHeldEvents>("Rattle");
    int played = 0;
    // The listener writes to a local counter by reference, so it counts across both moves.
    rattle.m_respondToAcceptEvent.m_events.Add(rattle, [&played] { ++played; });
    auto& movable = test.Find<TransformMovable>("Rattle");
    // The table's top has the same filter as Pim's hands and takes the rattle just as they do.
    // What differs is the owner of the point, which is no character here, and so the count stays
    // at 0.
    movable.SelectDropTarget(&test.Find<ObjectAttachPoint>("Table/Top"));
    test.Step();
    EXPECT_EQ(played, 0);
    movable.SelectDropTarget(&test.Find<ObjectAttachPoint>("Pim/LeftHand"));
    test.Step();
    EXPECT_EQ(played, 1);
    EXPECT_EQ(rattle.HoldingOwner().Get(), &test.Find<FerritObject>("Pim"));
}

}  // namespace
}  // namespace Playset

/*
 * Plays a slide's whole ride on a small scene built from JSON and checks what the rider, the
 * carrier and the splash do at each stage. Playground loads the scene, hands the carrier an
 * animation made in code and takes one step. Drop then puts a rider on, in both tests through the
 * same SelectDropTarget call. From there the tests run time on and look at the outcome, so the
 * lengths they run for are tied to the clip: its event at 1 second and its end at 2.
 */
#include <gmock/gmock.h>

#include "games/playset/Register.h"
#include "games/playset/movement/TransformMovable.h"
#include "games/playset/objects/FerritObject.h"
#include "games/playset/stations/Slide.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorGraph.h"
#include "platform/animation/Register.h"
#include "platform/audio/Register.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/particles/Register.h"
#include "platform/physics/Register.h"
#include "platform/render/Register.h"
#include "platform/rig2d/Register.h"
#include "platform/scene/Asset.h"
#include "platform/tween/Register.h"
#include "platform/ui/Register.h"
#include "testing/fixture/TestEngine.h"

namespace Playset {
namespace {

/// A right-facing slide whose carrier runs 4 units to the right in 2 seconds, turning its rider round half way; Pim
/// and a ball beside it.
constexpr std::string_view kPlayground = R"({"objects": [
  {"name": "Services", "components": [{"type": "Playset.SceneObjectQuerier"}, {"type": "Playset.LevelObjectSorter"},
   {"type": "Playset.InputHandler"}, {"type": "Playset.CharacterReactionManager"}]},
  {"name": "Floor", "position": [0, -3.5, 0],
   "components": [{"type": "BoxCollider2D", "size": [40, 1]}, {"type": "Playset.StandableArea"}]},
  {"name": "SlideProp", "position": [0, 0, 0],
   "components": [{"type": "SpriteRenderer"}, {"type": "BoxCollider2D", "size": [2, 2]}, {"type": "Playset.FerritObject"},
                  {"type": "Playset.Slide", "m_animatingObject": "Carrier:SlideAnimatingObject", "m_rightFacing": true,
                   "m_endVFX": "Splash:ParticleSystem", "m_filter": {"m_acceptCharacter": true, "m_acceptSmall": true}}]},
  {"name": "Splash", "components": [{"type": "ParticleSystem", "playOnEnable": false}]},
  {"name": "Carrier", "position": [0, 1, 0],
   "components": [{"type": "Animator"}, {"type": "Playset.SlideAnimatingObject", "m_resetOnFinish": true,
                   "AnimationToPlay": {"m_animationName": "Ride"}}]},
  {"name": "Pim", "position": [-4, -3, 0],
   "components": [{"type": "SortingGroup"}, {"type": "BoxCollider2D", "size": [1.2, 2], "offset": [0, 1]},
                  {"type": "Rigidbody2D"}, {"type": "Playset.TransformMovable"},
                  {"type": "Playset.Character", "m_characterName": "Pim"}],
   "children": [{"name": "Rig", "components": [{"type": "Animator"}]}]},
  {"name": "Ball", "position": [4, -3, 0],
   "components": [{"type": "SpriteRenderer"}, {"type": "BoxCollider2D", "size": [0.5, 0.5]}, {"type": "Rigidbody2D"},
                  {"type": "Playset.TransformMovable"}, {"type": "Playset.FerritObject"},
                  {"type": "Playset.SimplePropData", "m_isHoldable": true, "m_propSize": 1}]}
]})";

// GoogleTest builds a new Playground for each test, so each ride starts from a freshly loaded
// scene.
struct Playground : testing::Test {
    Playground() {
        test.Load(engine::Json::Parse(kPlayground));
        auto& clip = engine::MakeAsset<engine::AnimationClip>();
        clip.length = 2;
        // The track drives localPosition.x, and since Carrier has no parent this is also the world
        // x that X reads: 0 at the start and 4 at 2 seconds.
        clip.tracks.push_back(
            {.property = "localPosition.x", .keys = {{0, engine::Value(0.f)}, {2, engine::Value(4.f)}}});
        // The event falls between the first test's two checks of Pim's facing, at 0 and at 1.1
        // seconds. Moved past the second, it would leave Pim still at 180 there.
        clip.events.push_back({.time = 1, .method = "AnimationEvent_FlipObject"});
        auto& graph = engine::MakeAsset<engine::AnimatorGraph>();
        // The state has to be called Ride because the carrier's m_animationName in kPlayground
        // asks for it by that name.
        graph.layers.push_back({.name = "Base", .states = {{.name = "Still"}, {.name = "Ride", .clip = clip}}});
        // The scene text gives the Animator no graph, so it is set here, after Load and before the
        // first Step.
        test.Find<engine::Animator>("Carrier").SetGraph(graph);
        test.Step();
    }
    Slide& slide() { return test.Find<Slide>("SlideProp"); }
    SlideAnimatingObject& carrier() { return test.Find<SlideAnimatingObject>("Carrier"); }
    // A failed ASSERT_TRUE leaves only Drop and not the test that called it, so the rider is not
    // dropped but the checks after the call still run.
    void Drop(std::string_view rider) {
        ASSERT_TRUE(slide().CanAcceptObject(test.Find<FerritObject>(rider)));
        test.Find<TransformMovable>(rider).SelectDropTarget(&slide());
    }
    float X(std::string_view name) { return test.Find(name).transform().position().x; }
    float Facing(std::string_view name) { return test.Find(name).transform().localEulerAngles().y; }

    // Built by its initialiser before the constructor's body runs, so the classes are registered
    // by the time Load meets their names.
    rig::TestEngine test{{engine::RegisterRender, engine::RegisterPhysics, engine::RegisterTween, engine::RegisterUi,
                          engine::RegisterAnimation, engine::RegisterRig2D, engine::RegisterParticles,
                          engine::RegisterAudio, Register}};
};

TEST_F(Playground, ACharacterRidesTheCarrierDownTurningRoundHalfWayAndIsLetGoAtTheBottom) {
    Drop("Pim");
    // No step is taken between the drop and this check, so the turn has to be done within
    // SelectDropTarget itself.
    EXPECT_NEAR(Facing("Pim"), 180, 0.01f) << "turned to face down the slide";
    // The refusal comes from the slide being occupied and not from its filter: the same Ball is
    // accepted at the end, once Pim is gone.
    EXPECT_FALSE(slide().CanAcceptObject(test.Find<FerritObject>("Ball"))) << "one rider at a time";
    test.RunFor(0.5f);
    EXPECT_NEAR(X("Pim"), X("Carrier"), 0.1f);
    // Being near the carrier is not enough, as both could be standing still at 0; this makes sure
    // that they have moved.
    EXPECT_GT(X("Pim"), 0.5f);
    // 0.5 + 0.6 = 1.1 seconds into the ride, just past the event at 1 second.
    test.RunFor(0.6f);
    EXPECT_NEAR(Facing("Pim"), 0, 0.01f) << "turned round by the carrier's event";
    // 1.1 + 1.2 = 2.3 seconds, past the clip's end at 2, so the ride is over and its closing work
    // is done.
    test.RunFor(1.2f);
    EXPECT_FALSE(slide().GetAttachedObject()) << "let go at the bottom";
    EXPECT_FALSE(test.Find<TransformMovable>("Pim").IsAttached());
    EXPECT_TRUE(test.Find<engine::ParticleSystem>("Splash").IsPlaying());
    // The clip's last key is x = 4, so a 0 here shows that the pose was put back, as
    // m_resetOnFinish asks.
    EXPECT_NEAR(X("Carrier"), 0, 0.01f) << "the carrier is back at its first pose";
    EXPECT_FALSE(test.Find<engine::Animator>("Carrier").enabled());
    EXPECT_TRUE(slide().CanAcceptObject(test.Find<FerritObject>("Ball")));
}

TEST_F(Playground, ARiderPickedUpMidRideStopsFollowingWhileTheCarrierRunsOn) {
    Drop("Ball");
    test.RunFor(0.5f);
    EXPECT_NEAR(Facing("Ball"), 0, 0.01f) << "only characters are turned";
    test.Find<TransformMovable>("Ball").DetachFromAttachedPoint();
    // Taken at the moment of detaching, as the place that both later checks measure from: the
    // carrier must get more than 0.5 ahead of it, while the ball stays within 0.2.
    const float left = X("Ball");
    // The ride is now 1 second old, half of the clip, so the carrier must still be playing.
    test.RunFor(0.5f);
    EXPECT_TRUE(carrier().PlayingAnimation());
    EXPECT_GT(X("Carrier"), left + 0.5f);
    EXPECT_LT(std::abs(X("Ball") - left), 0.2f) << "no longer carried";
}

}  // namespace
}  // namespace Playset

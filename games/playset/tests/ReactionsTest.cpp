/*
 * Loads a small scene with a character and a bench, and checks which animator states the character
 * ends up in after animation requests. Requests go to the CharacterReactionManager, either
 * straight from a test or through the responses set on the bench, and are played when the next
 * frame runs. The tests therefore make their requests, step the engine once and then read the
 * state on the body layer, 0, and the reaction layer, 1.
 */
#include <gmock/gmock.h>

#include "games/playset/Register.h"
#include "games/playset/characters/Character.h"
#include "games/playset/characters/CharacterReactionManager.h"
#include "games/playset/movement/TransformMovable.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorGraph.h"
#include "platform/animation/Register.h"
#include "platform/physics/Register.h"
#include "platform/render/Register.h"
#include "platform/rig2d/Register.h"
#include "platform/tween/Register.h"
#include "platform/ui/Register.h"
#include "testing/fixture/TestEngine.h"

namespace Playset {
namespace {

/// Pim beside a bench whose seat asks it to laugh when it sits and to look surprised when it gets up.
constexpr std::string_view kBench = R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
   "components": [{"type": "Camera", "orthographic": true, "orthographicSize": 5}]},
  {"name": "Services", "components": [{"type": "Playset.SceneObjectQuerier"}, {"type": "Playset.LevelObjectSorter"},
   {"type": "Playset.InputHandler"}, {"type": "Playset.CharacterReactionManager"}]},
  {"name": "Pim", "position": [-3, 0, 0],
   "components": [{"type": "SortingGroup"}, {"type": "BoxCollider2D", "size": [1.2, 2], "offset": [0, 1]},
                  {"type": "Rigidbody2D"}, {"type": "Playset.TransformMovable"},
                  {"type": "Playset.Character", "m_characterName": "Pim"}],
   "children": [{"name": "Rig", "components": [{"type": "Animator"}]}]},
  {"name": "Bench", "position": [2, 0, 0],
   "components": [{"type": "SpriteRenderer"}, {"type": "BoxCollider2D", "size": [2, 1]},
                  {"type": "Playset.FerritObject"}],
   "children": [{"name": "Seat", "components": [{"type": "Playset.CharacterAttachPoint",
                                                 "m_overlappingCheckType": 2}]},
                {"name": "Cushion", "components": [{"type": "Playset.CharacterObjectResponses",
                                                    "m_animOnAttach": "laugh", "m_animOnAttachLayer": 1,
                                                    "m_animOnDetach": "surprise", "m_animOnDetachLayer": 1}]}]}
]})";

// Loads the scene and gives its animator a graph built in code, as the scene itself names none.
// States are called by character and animation, so a request for laugh by Pim ends in the state
// "Pim laugh".
struct Reactions : testing::Test {
    Reactions() {
        test.Load(engine::Json::Parse(kBench));
        auto& graph = engine::MakeAsset<engine::AnimatorGraph>();
        // The first state of a layer is where it rests before any request: the first case below
        // finds the body in "Pim idle" without having asked for it.
        graph.layers.push_back({.name = "Body", .states = {{.name = "Pim idle"}, {.name = "Pim sit"}}});
        graph.layers.push_back(
            {.name = "Reactions", .states = {{.name = "Pim none"}, {.name = "Pim laugh"}, {.name = "Pim surprise"}}});
        animator().SetGraph(graph);
        // Lets the loaded components start before a test makes its first request.
        test.Step();
    }
    engine::Animator& animator() { return test.Find<engine::Animator>("Rig"); }
    std::string StateOn(int layer) { return animator().CurrentState(layer).name; }
    CharacterReactionManager& reactions() { return *CharacterReactionManager::Instance(); }

    // Members are built before the constructor's body runs, so the component types that the scene
    // names as strings are registered by the time it is loaded.
    rig::TestEngine test{{engine::RegisterRender, engine::RegisterPhysics, engine::RegisterTween, engine::RegisterUi,
                          engine::RegisterAnimation, engine::RegisterRig2D, Register}};
};

TEST_F(Reactions, RequestsOfAFrameMergeOnTheLayerOfTheCharactersFirstRequest) {
    const struct {
        std::vector<std::pair<const char*, int>> requests;
        // The state expected on layer 0 and on layer 1 after the frame.
        const char *body, *reaction;
    } cases[] = {
        {{{"surprise", 1}, {"laugh", 1}}, "Pim idle", "Pim laugh"},
        {{{"surprise", 1}, {"sit", 0}}, "Pim sit", "Pim surprise"},
        // Only the first entry of a character is compared: idle is played after sit, and wins on its layer.
        {{{"laugh", 1}, {"sit", 0}, {"idle", 0}}, "Pim idle", "Pim laugh"},
    };
    // The cases run on one animator and build on each other: the second leaves the body in sit, so
    // finding idle after the third proves that idle was really played.
    for (const auto& c : cases) {
        for (const auto& [animation, layer] : c.requests) reactions().InvokeCharacterAnimation(animation, "Pim", layer);
        // The requests of a case are all made before this one step, which is what puts them in the
        // same frame.
        test.Step();
        EXPECT_EQ(StateOn(0), c.body) << c.requests.front().first;
        EXPECT_EQ(StateOn(1), c.reaction) << c.requests.front().first;
    }

    test.log.ExpectError("Failed to find character pim");
    reactions().InvokeCharacterAnimation("surprise", "pim", 1);
    test.Step();
    // The laugh is left over from the last case above, so the failed request changed nothing on
    // the layer.
    EXPECT_EQ(StateOn(1), "Pim laugh") << "names are matched exactly";
}

TEST_F(Reactions, ASeatedCharacterPlaysWhatTheSeatsResponsesAskWhenItSitsAndGetsUp) {
    auto& seat = test.Find<CharacterAttachPoint>("Seat");
    auto& pim = test.Find<TransformMovable>("Pim");
    // Hands the seat over directly, with no drag, so the test depends on the attachment and not on
    // touch input.
    pim.SelectDropTarget(&seat);
    test.Step();
    // Stops the test here if Pim is not seated, since the reactions below would then say nothing
    // about the seat.
    ASSERT_EQ(seat.GetAttachedObject().Get(), &test.Find<FerritObject>("Pim"));
    EXPECT_EQ(StateOn(1), "Pim laugh");

    // Getting up sends the detach response, which replaces the laugh on layer 1 after the next
    // frame.
    pim.DetachFromAttachedPoint();
    test.Step();
    EXPECT_EQ(StateOn(1), "Pim surprise") << "lifted by no finger, so not carried to another target";
}

}  // namespace
}  // namespace Playset

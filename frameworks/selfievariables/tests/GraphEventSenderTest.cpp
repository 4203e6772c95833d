/*
 * Checks from end to end that named graph events reach their listeners. Content is built with the
 * tools, packed, loaded from memory and placed as a scene. Two listeners then judge it: a flow
 * graph that runs out only after both state events, and a callback that notes every name in order.
 */
#include <gmock/gmock.h>

#include "frameworks/selfievariables/GraphEventSenders.h"
#include "frameworks/selfievariables/Register.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Register.h"
#include "platform/assets/Bundle.h"
#include "platform/assets/BundleLoad.h"
#include "platform/assets/Register.h"
#include "platform/flow/FlowGraphOwner.h"
#include "platform/flow/GraphEvents.h"
#include "platform/flow/Register.h"
#include "platform/render/Register.h"
#include "testing/fixture/TestEngine.h"
#include "tools/content/Bundle.h"
#include "tools/content/Flow.h"
#include "tools/content/Graph.h"

namespace Variables {
namespace {

using content::Clip;
// Content names the kit's types by this prefix and the class name, so it has to match the names
// they are registered under.
const std::string kKit = "Com.Quillstep.ARSelfieApp.";

/// An actor whose "Jump" state sends graph events as it is entered and left, a graph that waits for both, and a
/// banner that sends one each time it is shown again; everything read from a bundle, as a game's scene would be.
TEST(GraphEventSenders, StatesAndEnabledComponentsSendTheirEventsToEveryRunningGraph) {
    using namespace engine;
    rig::TestEngine test({RegisterAssets, RegisterRender, RegisterAnimation, RegisterFlow, RegisterSelfieCopy});
    content::Bundle bundle{"kit"};
    content::Scene scene;
    content::Node& actor = scene.Add("Actor");
    content::Graph("Jumper")
        .State("Idle", Clip::Still().Loop())
        .State("Jump", Clip::Still())
        .Behaviour(kKit + "SendEventOnStateEnter", {{"m_event", "Jumped"}})
        .Behaviour(kKit + "SendEventOnStateExit", {{"m_event", "Landed"}})
        .OnTrigger("jump")
        .Then("Idle")
        .AttachTo(bundle, actor);
    // The waits follow one another, so the graph ends only if "Jumped" is heard first and "Landed"
    // after it.
    const std::string waiter = content::Flow("Waiter")
                                   .Wait("up", "GraphEventReceived", {{"event", "Jumped"}})
                                   .Wait("down", "GraphEventReceived", {{"event", "Landed"}})
                                   .AddTo(bundle);
    scene.Add("Watcher").With("FlowGraphOwner", {{"graph", waiter}});
    scene.Add("Banner").With(kKit + "SendGlobalEventOnEnable", {{"m_event", "Shown"}});
    const auto load = BundleLoad::FromMemory(bundle.Pack());
    // The load must be done before the scene is read, because the scene refers to assets in the
    // bundle.
    test.RunUntil([&] { return load->IsDone(); });
    test.Load(scene.ToJson(), load->bundle());

    std::vector<std::string> heard;
    SceneObject& ear = SceneObject::Create("Ear");
    // Added after the scene is loaded, so the banner's first enabling is not in the list.
    GraphEvents::Heard().Add(&ear, [&heard](const std::string& name) { heard.push_back(name); });
    const FlowGraphOwner& watcher = test.Find<FlowGraphOwner>("Watcher");
    // Lets the graph start and reach its first wait; an event sent before that would be missed.
    test.Step();
    ASSERT_TRUE(watcher.IsRunning());

    test.Find<Animator>("Actor").SetTrigger("jump");
    // Time enough to enter the jump, play its clip and fall back to Idle, which sends the second
    // event.
    test.RunFor(2);
    EXPECT_FALSE(watcher.IsRunning()) << "the graph heard both moments of the state";

    SceneObject& banner = test.Find("Banner");
    // Two rounds of hiding and showing must add exactly two entries, so hiding sends nothing.
    for (int shown = 0; shown < 2; ++shown) {
        banner.SetActive(false);
        banner.SetActive(true);
    }
    EXPECT_THAT(heard, testing::ElementsAre("Jumped", "Landed", "Shown", "Shown"));
}

}  // namespace
}  // namespace Variables

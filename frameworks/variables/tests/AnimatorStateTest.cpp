/*
 * Runs a small animator graph through the real loading path and checks which game events its
 * states send. The graph and events are packed into a bundle in memory, loaded back, and joined to
 * a scene; listeners then record the events by name. The bundle must be loaded before the scene,
 * which is given it, and the listeners must exist before the trigger is set.
 */
#include <gmock/gmock.h>

#include "frameworks/variables/Register.h"
#include "frameworks/variables/events/EventListener.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Register.h"
#include "platform/assets/Bundle.h"
#include "platform/assets/BundleLoad.h"
#include "platform/assets/Register.h"
#include "platform/audio/Register.h"
#include "platform/render/Register.h"
#include "testing/fixture/TestEngine.h"
#include "tools/content/Bundle.h"
#include "tools/content/Graph.h"

namespace Variables {
namespace {

using content::Clip;

TEST(AnimatorStates, DispatchTheirEventsAsTheStateIsEnteredAndLeft) {
    using namespace engine;
    rig::TestEngine test({RegisterAssets, RegisterRender, RegisterAudio, RegisterAnimation, RegisterVarnelCopy});
    content::Bundle bundle{"kit"};
    bundle.AddData("Jumped", "Com.Quillstep.Varnel.GameEvent").AddData("Landed", "Com.Quillstep.Varnel.GameEvent");
    content::Scene scene;
    content::Node& actor = scene.Add("Actor");
    // Jump is entered by the trigger and goes back to Idle by itself, so one trigger brings both
    // its enter and its exit event.
    content::Graph("Jumper")
        .State("Idle", Clip::Still().Loop())
        .State("Jump", Clip::Still())
        .Behaviour("Com.Quillstep.Varnel.DispatchGameEventOnStateEnter", {{"m_gameEvent", "@Jumped"}})
        .Behaviour("Com.Quillstep.Varnel.DispatchGameEventOnStateExit", {{"m_gameEvent", "@Landed"}})
        .OnTrigger("jump")
        .Then("Idle")
        .AttachTo(bundle, actor);
    const auto load = BundleLoad::FromMemory(bundle.Pack());
    // Loading goes on over frames, so the engine is run until it is done; the bundle is taken only
    // then.
    test.RunUntil([&] { return load->IsDone(); });
    const Ref<Bundle> loaded = load->bundle();
    test.Load(scene.ToJson(), loaded);

    std::vector<std::string> heard;
    for (const char* name : {"Jumped", "Landed"}) {
        SceneObject::Create(name).AddComponent<EventListener>([&](EventListener& listener) {
            // The listeners take the events out of the same loaded bundle that the graph's
            // behaviours came with.
            listener.m_event = loaded->Load<GameEvent>(name);
            // The callback keeps a reference to `heard`, which therefore has to outlive the frames
            // run below; `name` is copied, as it changes with the loop.
            listener.m_response.Add(Callback<>::Unowned([&heard, name] { heard.push_back(name); }));
        });
    }
    test.Find<Animator>("Actor").SetTrigger("jump");
    // The run has to last through the Jump clip and the way back to Idle, or "Landed" would be
    // missing.
    test.RunFor(2);
    // This fixes the order and the number: an event sent twice would fail as well.
    EXPECT_THAT(heard, testing::ElementsAre("Jumped", "Landed"));
}

}  // namespace
}  // namespace Variables

/*
 * Plays small animator graphs on an object whose diary records what reaches it, and checks order,
 * blending and lifetime. A test describes a graph in code, Run loads it with the scene and hands
 * back the animator, and time then passes by Update for one frame of a chosen length or by the
 * fixture's RunFor and Step. Clips drive the diary's level, while cues and state behaviours write
 * into the same list of notes, so their order against each other can be compared. Several
 * scenarios repeat with short and very long frames, as the outcome must not depend on frame
 * length.
 */
#include "platform/animation/Animator.h"

#include "platform/animation/ParentConstraint.h"
#include "platform/animation/tests/Stage.h"
#include "tools/content/Graph.h"

namespace stage {

struct Reporter : StateBehaviour {
    void OnStateEnter(Animator& animator, const StateInfo& state) override {
        animator.object().Send("Note", "enter " + state.name);
    }
    void OnStateExit(Animator& animator, const StateInfo& state) override {
        animator.object().Send("Note", "exit " + state.name);
    }
};

/// Notes a word, and the name of an asset that the graph's file names, as its state is entered.
struct Announcer : StateBehaviour {
    static void Describe(Type<Announcer>& type) {
        type.Field("word", &Announcer::word).Field("mood", &Announcer::mood);
    }
    void OnStateEnter(Animator& animator, const StateInfo&) override {
        animator.object().Send("Note", word + " " + (mood ? mood->name() : "none"));
    }
    std::string word;
    Ref<AnimatorOverrideSet> mood;
};

namespace {

using content::Graph;

struct Animators : Stage {
    // The type is registered and the graph attached before Open, because Open packs the bundle and
    // loads the scene as they stand then.
    Animator& Run(const Graph& graph) {
        Use<TypeRegistry>().Add<Reporter>();
        graph.AttachTo(bundle, actor);
        Open();
        return Find<Animator>("Actor");
    }

    // The trigger leads to Jump for 1 s, then Land for 0.3 s, then back to Idle, with `fade`
    // seconds of blending at the changes. Idle has no reporter, so entering or leaving it writes
    // nothing.
    static Graph Jumper(float fade) {
        return Graph("Jumper")
            .Fade(fade)
            .State("Idle", Clip::Still().Loop())
            .State("Jump", Ramp(1, 2).Cue(0, "Note", "off").Cue(0.5f, "Note", "top").Cue(1, "Note", "down"))
            .Behaviour("stage.Reporter")
            .OnTrigger("jump")
            .Then("Land")
            .State("Land", Ramp(5, 6, 0.3f).Cue(0.3f, "Note", "landed"))
            .Behaviour("stage.Reporter")
            .Then("Idle");
    }
};

TEST_F(Animators, FireEventsAndExitsOnceEachWhateverTheFrameLength) {
    Animator& animator = Run(Jumper(0));
    for (float frame : {1 / 60.f, 0.25f, 0.5f, 5.f}) {
        animator.SetTrigger("jump");
        // Jump and Land last 1.3 s together, so the 5 s frame crosses both, with their cues, in a
        // single update.
        for (float time = 0; time < 5; time += frame) animator.Update(frame);
        EXPECT_THAT(diary->Take(),
                    ElementsAre("enter Jump", "off", "top", "down", "exit Jump", "enter Land", "landed", "exit Land"))
            << frame;
        EXPECT_EQ(animator.CurrentState().name, "Idle");
        EXPECT_EQ(diary->level, 0) << "what no state animates returns to its own value";
    }
}

TEST_F(Animators, AnInterruptedStateExitsOnceAndItsLaterEventsStaySilent) {
    Animator& animator = Run(Jumper(0.2f));
    animator.SetTrigger("jump");
    RunFor(0.1f);
    EXPECT_EQ(animator.CurrentState().name, "Idle");
    EXPECT_EQ(animator.NextState().name, "Jump");
    // Halfway through the 0.2 s fade, Jump stands at 1.1 and counts half against the diary's own
    // 0, hence 0.55.
    EXPECT_NEAR(diary->level, 0.55, 1e-3);

    animator.Play("Land");
    RunFor(3);
    EXPECT_THAT(diary->Take(), ElementsAre("enter Jump", "off", "exit Jump", "enter Land", "landed", "exit Land"));
    EXPECT_EQ(animator.Behaviours<Reporter>().size(), 2u);
}

TEST_F(Animators, AStateInterruptedWithinALongFrameStillExitsOnce) {
    Animator& animator = Run(Jumper(0.2f)
                                 .State("Hurt", Ramp(5, 6, 0.3f).Cue(0.3f, "Note", "ouch"))
                                 .Behaviour("stage.Reporter")
                                 .OnTrigger("hit")
                                 .Then("Idle"));
    for (float frame : {1 / 60.f, 0.25f, 5.f}) {
        animator.SetTrigger("jump");
        animator.Update(0.1f);
        animator.SetTrigger("hit");
        for (float time = 0; time < 5; time += frame) animator.Update(frame);
        // A trigger fades where Play cuts, so Hurt is entered before Jump exits. The fade of 0.2 s
        // ends ahead of the cue at 0.3 s, and Jump is then at most 0.3 s in, short of "top".
        EXPECT_THAT(diary->Take(), ElementsAre("enter Jump", "off", "enter Hurt", "exit Jump", "ouch", "exit Hurt"))
            << frame;
    }
}

TEST_F(Animators, AStateThatIsReplacedBeforeItBeginsLeavesNoTrace) {
    Animator& animator = Run(Jumper(0));
    Step();
    animator.CrossFade("Jump", 0.2f);
    animator.CrossFade("Land", 0.2f);
    EXPECT_EQ(animator.CurrentState().name, "Idle");
    EXPECT_EQ(animator.NextState().name, "Land");
    RunFor(1);
    EXPECT_THAT(diary->Take(), ElementsAre("enter Land", "landed", "exit Land"));
}

TEST_F(Animators, ALoopFiresItsEventsEveryPassAndPosesAtOnce) {
    Animator& animator = Run(Graph("Walker").State("Walk", Ramp(0, 8).Cue(0.25f, "Note", "step").Loop()).Tag("moving"));
    animator.Update(3.5f);
    EXPECT_EQ(diary->Take().size(), 4u);
    // The cues fell at 0.25, 1.25, 2.25 and 3.25 s. The normalized time counts whole passes and
    // does not wrap to 0.5.
    EXPECT_FLOAT_EQ(animator.CurrentState().normalizedTime, 3.5f);
    EXPECT_EQ(animator.CurrentState().tag, "moving");
    EXPECT_EQ(animator.CurrentState().clip->name(), "Walk");

    animator.Play("Walk", 0, 0.75f);
    animator.Update(0);
    EXPECT_FLOAT_EQ(diary->level, 6);
    EXPECT_TRUE(diary->notes.empty());
}

TEST_F(Animators, ALoopLeftAsAPassEndsSendsNothingOfTheNextPass) {
    const Clip steps = Clip::Still(0.5f).Cue(0, "Note", "step").Loop();
    Animator& animator = Run(Graph("Stepper").State("Walk", steps).Then("Stand").State("Stand").State("March", steps));
    // The pass ends at 0.5 s, the very instant at which the next one would send its cue. Frames of
    // 0.25 s land on that instant, and the frame of 1 s leaps over it.
    for (float frame : {1 / 60.f, 0.25f, 1.f}) {
        animator.Play("Walk", 0, 0);
        for (float time = 0; time < 2; time += frame) animator.Update(frame);
        EXPECT_THAT(diary->Take(), ElementsAre("step")) << frame;
        EXPECT_EQ(animator.CurrentState().name, "Stand");
    }
    animator.Play("March");
    animator.Update(1.25f);
    EXPECT_EQ(diary->Take().size(), 3u) << "a pass that goes on sends its cue";
}

TEST_F(Animators, DisablingFreezesAndDeactivatingResets) {
    Animator& animator = Run(Graph("Hand").State("Rest").State("Wave", Ramp(0, 10, 10)).While("wave"));
    animator.SetBool("wave", true);
    RunFor(1);
    animator.SetEnabled(false);
    RunFor(1);
    animator.SetEnabled(true);
    RunFor(1);
    EXPECT_NEAR(diary->level, 2, 1e-3);

    animator.object().SetActive(false);
    // The value can still be read while the object is inactive, yet activation begins at Rest with
    // it cleared: a single step would otherwise reach Wave, as it does below, where the value is
    // set during inactivity and counts.
    EXPECT_TRUE(animator.GetBool("wave"));
    animator.object().SetActive(true);
    Step();
    EXPECT_EQ(animator.CurrentState().name, "Rest");

    animator.object().SetActive(false);
    animator.SetBool("wave", true);
    animator.object().SetActive(true);
    Step();
    EXPECT_EQ(animator.CurrentState().name, "Wave");
}

TEST_F(Animators, BlendsLayersAndOverridesMixTheirClips) {
    const auto level = [](float value) { return Clip().Set("level", value); };
    const Graph graph = Graph("Flyer")
                            .State("Fly")
                            .Blend("lean", "", {{{-1, 0}, level(-4)}, {{0, 0}, level(0)}, {{1, 0}, level(8)}})
                            .Layer("Face", 0)
                            .State("Smile", level(100));
    graph.AddOverridesTo(bundle, "Grumpy", {{"Smile", level(-100)}});
    Animator& animator = Run(graph);
    // Between two clips the value mixes by distance: 0.25 of the way from 0 to 8 is 2. Past the
    // outermost clip its value holds, so -3 gives -4.
    for (auto [lean, expected] : {std::pair{-3.f, -4}, {-0.5f, -2}, {0.25f, 2}}) {
        animator.SetFloat("lean", lean);
        Step();
        EXPECT_FLOAT_EQ(diary->level, expected);
    }
    animator.SetLayerWeight(1, 0.5f);
    Step();
    // The base layer still gives 2 from a lean of 0.25: 0.5 * 2 + 0.5 * 100 = 51. Overrides keep
    // the lean and the weight, so -100 then gives 1 - 50 = -49.
    EXPECT_FLOAT_EQ(diary->level, 51);
    animator.SetOverrides(loaded->Load<AnimatorOverrideSet>("Grumpy"));
    Step();
    EXPECT_FLOAT_EQ(diary->level, -49);
}

TEST_F(Animators, ClipsReachChildrenAndClonesAnimateTheirOwn) {
    actor.Add("Hat").Inactive();
    Run(Graph("Hatter").State("Tip", Clip::Wiggle(1, 20, "Hat").Keys("active", {{0, false}, {0.2f, true}})));
    RunFor(0.25f);
    const Ref<SceneObject> hat = diary->object().FindChild("Hat");
    EXPECT_TRUE(hat->activeSelf());
    EXPECT_NEAR(hat->transform().localEulerAngles().z, 20, 0.01);

    SceneObject& clone = Clone(diary->object());
    // The clone plays from the start of the clip, where its hat is off until 0.2 s; the first
    // object is already past that.
    Step();
    EXPECT_FALSE(clone.FindChild("Hat")->activeSelf());
    EXPECT_TRUE(hat->activeSelf());
}

TEST_F(Animators, APartThatTheGameReplacesIsAnimatedInItsPlace) {
    actor.Add("Hat");
    Run(Graph("Hatter").State("Tip", Clip::Wiggle(1, 20, "Hat").Loop()));
    RunFor(0.25f);
    DestroyNow(*diary->object().FindChild("Hat"));
    // The new child is found by its name without a restart. One more second is a whole loop, so
    // the angle peaks again.
    SceneObject& hat = diary->object().AddChild("Hat");
    RunFor(1);
    EXPECT_NEAR(hat.transform().localEulerAngles().z, 20, 0.01);
}

TEST_F(Animators, ABehavioursFieldsMayNameTheBundlesAssetsAndEachAnimatorHasItsOwnCopy) {
    Use<TypeRegistry>().Add<Announcer>();
    bundle.AddData("Cheerful", "AnimatorOverrideSet");
    Animator& animator = Run(Graph("Greeter").State("Rest").State("Greet").Behaviour(
        "stage.Announcer", {{"word", "hello"}, {"mood", "@Cheerful"}}));
    const Ref<Animator> twin = Clone(animator);
    twin->Behaviours<Announcer>().at(0)->word = "bye";
    animator.Play("Greet");
    Step();
    EXPECT_THAT(diary->Take(), ElementsAre("hello Cheerful"));
}

TEST_F(Animators, SurviveBrokenGraphsDestructionAndUnloading) {
    log.ExpectError("Nowhere");
    log.ExpectError("wingspan");
    Animator& animator = Run(Graph("Broken")
                                 .State("Ping", Clip::Still(0.001f).Set("wingspan", 1))
                                 .Then("Pong")
                                 .Then("Nowhere")
                                 .State("Pong", Clip::Still(0.001f))
                                 .Then("Ping")
                                 .State("Die", Clip::Still().Cue(0, "Vanish").Cue(0, "Note", "too late")));
    // Two states of 0.001 s that lead to each other would change 10^12 times in this frame, so the
    // update cannot walk through them singly.
    animator.Update(1e9f);
    const Ref<Animator> survivor = Clone(animator);
    // The first cue destroys the object, so the second, due at the same instant, must not be sent.
    // The `animator` reference is invalid after this step, while `diary` reads as empty.
    animator.Play("Die");
    Step();
    EXPECT_FALSE(diary);

    loaded->Unload(true);
    Step();
    survivor->Play("Ping");
    EXPECT_EQ(survivor->CurrentState().name, "");
}

TEST_F(Animators, AParentConstraintBlendsTheSourcesThatRemain) {
    scene.Add("Left").At(-4, 0);
    scene.Add("Right").At(4, 8);
    actor.With("ParentConstraint",
               {{"sources", Json::Array({{{"transform", "Left"}}, {{"transform", "Right"}, {"weight", 3}}})}});
    Open();
    Step();
    // Left has the default weight 1 and Right has 3: x = (-4 + 12) / 4 = 2, y = 24 / 4 = 6. Once
    // Right is gone, Left counts fully.
    EXPECT_EQ(diary->transform().position(), (Vec3{2, 6, 0}));
    DestroyNow(Find("Right"));
    Step();
    EXPECT_EQ(diary->transform().position(), (Vec3{-4, 0, 0}));
}

}  // namespace
}  // namespace stage

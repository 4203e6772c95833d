/*
 * Runs small flow graphs, written as JSON in the tests, and checks where they end and what they
 * leave on the blackboard. The fixture turns JSON into a loaded graph and gives it to an owner on
 * a new object; a test then steps time and reads the owner's slots, running state or dump. The
 * tasks at the top are named in the JSON as "flowtest." and their type. Expected errors are
 * announced to the log before the call that causes them. The static members of the tasks outlive a
 * single test.
 */
#include <gmock/gmock.h>

#include "platform/core/TypeRegistry.h"
#include "platform/flow/BuiltInTasks.h"
#include "platform/flow/FlowGraphOwner.h"
#include "platform/flow/GraphEvents.h"
#include "platform/flow/Register.h"
#include "platform/scene/SceneObject.h"
#include "testing/fixture/TestEngine.h"

namespace flowtest {

using namespace engine;

// Rises by one whenever a CountFrames routine resumes from a wait. It is one counter for the whole
// process and nothing sets it back, so compare two readings.
int stepsAfterWaits = 0;

/// Counts down its frames in a routine, and tells its slot when it is done.
class CountFrames final : public ActionTask {
public:
    // These names are the keys that a graph's JSON uses, so the member `count` is set by "frames".
    static void Describe(Type<CountFrames>& type) {
        type.Field("frames", &CountFrames::count).Field("done", &CountFrames::done);
    }

    GraphValue<int> count;
    GraphValue<bool> done;

private:
    void OnExecute() override { StartRoutine(Count()); }
    Routine Count() {
        // The count is read once, before the first wait, so a later change of its slot does not
        // alter the loop. With 3 it waits for three frames; with zero or less it goes straight to
        // the write.
        for (int left = Read(count); left > 0; --left) {
            co_await NextFrame();
            ++stepsAfterWaits;
        }
        // The slot is written before the action ends, so that the value is there for whatever node
        // the graph goes on to.
        Write(done, true);
        EndAction(true);
    }
};

/// Writes a text into its slot at once.
class Put final : public ActionTask {
public:
    static void Describe(Type<Put>& type) { type.Field("into", &Put::into).Field("text", &Put::text); }

    GraphValue<std::string> into;
    std::string text;

private:
    void OnExecute() override {
        Write(into, text);
        EndAction(true);
    }
};

/// Writes a number where the graph declared a text: a mistake of the graph's author.
class PutNumber final : public ActionTask {
public:
    static void Describe(Type<PutNumber>& type) { type.Field("into", &PutNumber::into); }

    GraphValue<int> into;

private:
    // No EndAction follows: with `into` bound to a text slot the write is expected to fail, and
    // the graph to stop because of it.
    void OnExecute() override { Write(into, 7); }
};

/// Raises the very event that it listens for, from inside its own check.
class Echo final : public ConditionTask {
public:
    static void Describe(Type<Echo>&) {}
    static inline int enabled = 0, disabled = 0;

private:
    bool OnCheck() override {
        // The handler from OnEnable sets `heard`. If it has been called by the time Raise returns,
        // the check that raised the event already answers true.
        GraphEvents::Raise("echo");
        return heard;
    }
    void OnEnable() override {
        ++enabled;
        GraphEvents::Heard().Add(this, [this](const std::string& name) { heard = heard || name == "echo"; });
    }
    void OnDisable() override {
        ++disabled;
        // The handler holds a bare `this`, so it is taken off here; left in place, a later event
        // could call into a task that is gone.
        GraphEvents::Heard().RemoveAll(*this);
    }

    bool heard = false;
};

/// Never holds by itself; a test hands it results from outside, as an event would.
class Told final : public ConditionTask {
public:
    static void Describe(Type<Told>&) {}
    // The instance that was enabled last, through which a test reaches the task inside a running
    // graph to call Give.
    static inline Ref<Told> waiting;

    void Give(bool result) { YieldResult(result); }

private:
    bool OnCheck() override { return false; }
    void OnEnable() override { waiting = this; }
};

void Register(TypeRegistry& types) {
    RegisterFlow(types);
    types.Add<CountFrames, Put, PutNumber, Echo, Told>();
}

struct FlowGraphs : testing::Test {
    FlowGraph& Graph(const char* name, const Json& json) {
        FlowGraph& graph = MakeAsset<FlowGraph>();
        // The name is set first, so that mistakes found while loading can be reported under it, as
        // the expected errors for "Bad" and "Taken" need.
        graph.SetName(name);
        ReadJson(graph, json);
        graph.FinishLoading();
        return graph;
    }

    FlowGraphOwner& Run(FlowGraph& graph, const char* agent = "Agent") {
        // The graph is set in the callback of AddComponent, not on the returned component, and the
        // owner then runs without a call to StartGraph.
        return SceneObject::Create(agent).AddComponent<FlowGraphOwner>(
            [&](FlowGraphOwner& owner) { owner.graph = graph; });
    }

    rig::TestEngine test{Register};
};

Json Action(const char* id, Json task, const char* next = "") {
    return {{"id", id}, {"kind", "action"}, {"task", std::move(task)}, {"next", next}};
}

TEST_F(FlowGraphs, RunsAMultiFrameActionAndGoesOnWhenItEnds) {
    FlowGraph& graph = Graph(
        "Boot",
        {{"blackboard", {{"done", {{"kind", "bool"}}}, {"step", {{"kind", "text"}}}}},
         {"nodes",
          Json::Array(
              {Action("count", {{"type", "flowtest.CountFrames"}, {"frames", 3}, {"done", {{"slot", "done"}}}}, "tell"),
               Action("tell", {{"type", "flowtest.Put"}, {"into", {{"slot", "step"}}}, {"text", "told"}})})}});
    FlowGraphOwner& owner = Run(graph);
    int finished = 0;
    owner.onFinished.Add(owner, [&] { ++finished; });
    // Of the three waits two steps can use up at most two, so the action is still under way when
    // the slot and the dump are checked.
    test.Step();
    test.Step();
    EXPECT_FALSE(owner.blackboard().Get<bool>("done"));
    EXPECT_THAT(owner.Dump(), testing::HasSubstr("Boot: node \"count\" (action flowtest.CountFrames"));
    test.RunFor(0.1f);
    EXPECT_TRUE(owner.blackboard().Get<bool>("done"));
    EXPECT_EQ(owner.blackboard().Get<std::string>("step"), "told");
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(owner.IsRunning());
    EXPECT_THAT(owner.Dump(), testing::HasSubstr("step: \"told\""));
}

TEST_F(FlowGraphs, AGraphDestroyedMidActionRunsNoMoreOfIt) {
    FlowGraph& graph =
        Graph("Long", {{"nodes", Json::Array({Action("count", {{"type", "flowtest.CountFrames"}, {"frames", 100}})})}});
    FlowGraphOwner& owner = Run(graph);
    test.RunFor(0.1f);
    const int before = stepsAfterWaits;
    EXPECT_GT(before, 0);
    DestroyNow(owner.object());
    // A routine that outlived its owner would resume in this time and raise the counter above
    // `before`.
    test.RunFor(0.5f);
    EXPECT_EQ(stepsAfterWaits, before);
}

TEST_F(FlowGraphs, ReactsToAGlobalEventRaisedInsideItsOwnCondition) {
    FlowGraph& waiter = Graph(
        "Waiter",
        {{"blackboard", {{"step", {{"kind", "text"}}}}},
         {"nodes",
          Json::Array({{{"id", "wait"}, {"kind", "wait"}, {"task", {{"type", "flowtest.Echo"}}}, {"next", "done"}},
                       Action("done", {{"type", "flowtest.Put"}, {"into", {{"slot", "step"}}}, {"text", "heard"}})})}});
    FlowGraphOwner& owner = Run(waiter);
    test.Step();
    EXPECT_EQ(owner.blackboard().Get<std::string>("step"), "heard");
    // One enable matched by one disable shows that raising the event within the check neither
    // entered the node again nor left it listening.
    EXPECT_EQ(Echo::enabled, 1);
    EXPECT_EQ(Echo::disabled, 1);
}

TEST_F(FlowGraphs, OneGraphWaitsForAnEventThatAnotherRaises) {
    FlowGraph& listener =
        Graph("Listener", {{"nodes", Json::Array({{{"id", "wait"},
                                                   {"kind", "wait"},
                                                   {"task", {{"type", "GraphEventReceived"}, {"event", "go"}}}}})}});
    FlowGraph& caller =
        Graph("Caller", {{"nodes", Json::Array({Action("wait", {{"type", "WaitSeconds"}, {"seconds", 0.5f}}, "shout"),
                                                Action("shout", {{"type", "RaiseGraphEvent"}, {"event", "go"}})})}});
    FlowGraphOwner& waiting = Run(listener, "Listener");
    Run(caller, "Caller");
    // At 0.3 seconds the caller is still in its wait of 0.5, so nothing has been raised. After 0.4
    // more, 0.7 in all, the event has come and the listener, with no node to follow, has ended.
    test.RunFor(0.3f);
    EXPECT_TRUE(waiting.IsRunning());
    test.RunFor(0.4f);
    EXPECT_FALSE(waiting.IsRunning());
}

TEST_F(FlowGraphs, ASubGraphRunsOnTheSameBlackboardAndBranchesFollowConditions) {
    test.log.AllowError("names no graph");  // As it loads, before the test hands it its sub-graph.
    FlowGraph& inner = Graph(
        "Inner",
        {{"blackboard", {{"flag", {{"kind", "bool"}, {"value", true}}}}},
         {"nodes",
          Json::Array({Action("put", {{"type", "flowtest.Put"}, {"into", {{"slot", "step"}}}, {"text", "inner"}})})}});
    FlowGraph& outer = Graph(
        "Outer",
        {{"blackboard", {{"step", {{"kind", "text"}}}}},
         {"nodes",
          Json::Array({{{"id", "sub"}, {"kind", "graph"}, {"next", "ask"}},
                       {{"id", "ask"},
                        {"kind", "branch"},
                        {"task", {{"type", "IsTrue"}, {"value", {{"slot", "flag"}}}}},
                        {"next", "yes"},
                        {"failure", "no"}},
                       Action("yes", {{"type", "flowtest.Put"}, {"into", {{"slot", "step"}}}, {"text", "yes"}}),
                       Action("no", {{"type", "flowtest.Put"}, {"into", {{"slot", "step"}}}, {"text", "no"}})})}});
    // Node 0 is "sub", the first in the JSON above, so this index must follow any change of their
    // order.
    outer.nodes.at(0).graph = inner;
    FlowGraphOwner& owner = Run(outer);
    // Each graph needs a slot of the other's: the inner one writes "step", which only the outer
    // declares, and the outer one tests "flag", which only the inner declares. The text goes from
    // "inner" to "yes"; were "flag" false, it would end as "no".
    test.Step();
    EXPECT_EQ(owner.blackboard().Get<std::string>("step"), "yes");
}

TEST_F(FlowGraphs, NamesTheGraphAndTheNodeOfEveryMistake) {
    // Both errors come from one load: the unknown task of "a" does not keep the link of "b" from
    // being checked.
    test.log.ExpectError("The flow graph \"Bad\", node \"a\": no task type \"flowtest.Nothing\"");
    test.log.ExpectError("The flow graph \"Bad\", node \"b\": it leads to no node \"c\"");
    Graph("Bad", {{"nodes", Json::Array({Action("a", {{"type", "flowtest.Nothing"}}, "b"),
                                         Action("b", {{"type", "WaitSeconds"}}, "c")})}});

    // Names from content may be of any length, and a message quotes only their beginning.
    const std::string longName(100'000, 'g'), longId(100'000, 'n');
    test.log.ExpectError("The flow graph \"" + std::string(100, 'g') + "…\", node \"" + std::string(100, 'n') +
                         "…\": it leads to no node \"c\"");
    Graph(longName.c_str(), {{"nodes", Json::Array({Action(longId.c_str(), {{"type", "WaitSeconds"}}, "c")})}});
    const std::string longKind(100'000, 'k'), longLink(100'000, 'l');
    test.log.ExpectError("node \"odd\": no node kind \"" + std::string(100, 'k') + "…\"");
    test.log.ExpectError("node \"odd\": it leads to no node \"" + std::string(100, 'l') + "…\"");
    Graph("Odd", {{"nodes", Json::Array({{{"id", "odd"}, {"kind", longKind}, {"next", longLink}}})}});
    // Two quotes of 100 characters, their ellipses and the fixed words stay below 400 bytes, while
    // one uncut name would exceed that by far.
    for (const std::string& error : test.log.errors()) EXPECT_LT(error.size(), 400u) << error.substr(0, 400);

    test.log.ExpectError("the flow graph \"Typed\", node \"put\": the slot \"step\" holds another kind of value");
    FlowGraph& typed = Graph(
        "Typed",
        {{"blackboard", {{"step", {{"kind", "text"}}}}},
         {"nodes", Json::Array({Action("put", {{"type", "flowtest.PutNumber"}, {"into", {{"slot", "step"}}}})})}});
    FlowGraphOwner& owner = Run(typed);
    test.Step();
    // PutNumber never ends its action itself, so it is the failed write that stops the owner.
    EXPECT_FALSE(owner.IsRunning());
}

TEST_F(FlowGraphs, AnInvertedNodeTurnsItsAnswerRound) {
    FlowGraph& graph = Graph(
        "Invert",
        {{"blackboard", {{"step", {{"kind", "text"}}}}},
         {"nodes",
          Json::Array({{{"id", "ask"},
                        {"kind", "branch"},
                        {"invert", true},
                        {"task", {{"type", "IsTrue"}, {"value", false}}},
                        {"next", "yes"},
                        {"failure", "no"}},
                       Action("yes", {{"type", "flowtest.Put"}, {"into", {{"slot", "step"}}}, {"text", "yes"}}),
                       Action("no", {{"type", "flowtest.Put"}, {"into", {{"slot", "step"}}}, {"text", "no"}})})}});
    FlowGraphOwner& owner = Run(graph);
    // IsTrue gets a plain false and so does not hold; "invert" turns that into true, and the
    // branch takes "next". Without it the slot would read "no".
    test.Step();
    EXPECT_EQ(owner.blackboard().Get<std::string>("step"), "yes");
}

TEST_F(FlowGraphs, AYieldedResultMovesAWaitingNodeAtOnceAndIsForgottenWithItsFrame) {
    FlowGraph& graph = Graph(
        "Told",
        {{"blackboard", {{"step", {{"kind", "text"}}}}},
         {"nodes",
          Json::Array({{{"id", "wait"}, {"kind", "wait"}, {"task", {{"type", "flowtest.Told"}}}, {"next", "done"}},
                       Action("done", {{"type", "flowtest.Put"}, {"into", {{"slot", "step"}}}, {"text", "told"}})})}});
    FlowGraphOwner& owner = Run(graph);
    test.Step();
    // The task sets `waiting` when its node enables it, so the step above must come first. The
    // assertion ends the test here rather than let the calls below go through an empty reference.
    ASSERT_TRUE(Told::waiting);

    owner.SetEnabled(false);  // A paused graph does not look, and the result is gone by the time it looks again.
    Told::waiting->Give(true);
    // This step lets the frame of the yield pass while the owner is still disabled. Without it,
    // the result would still belong to the current frame when the owner is enabled.
    test.Step();
    owner.SetEnabled(true);
    test.Step(2);
    EXPECT_EQ(owner.blackboard().Get<std::string>("step"), "");

    Told::waiting->Give(true);
    EXPECT_EQ(owner.blackboard().Get<std::string>("step"), "told") << "in the frame of the yield";
}

}  // namespace flowtest

namespace flowtest {

TEST_F(FlowGraphs, ListsOfObjectsAndVectorsKeepTheirKindAndShowInTheDump) {
    test.log.ExpectError("The flow graph \"Taken\", slot \"taken\": an object list slot starts empty");
    Graph("Taken", {{"blackboard", {{"taken", {{"kind", "objects"}, {"value", Json::Array({"x"})}}}}}});

    FlowGraph& graph = Graph(
        "Lists",
        {{"blackboard",
          {{"at", {{"kind", "vector3"}, {"value", Json::Array({1, 2.5f, -3})}}}, {"found", {{"kind", "objects"}}}}},
         {"nodes", Json::Array({Action("count", {{"type", "flowtest.CountFrames"}, {"frames", 100}})})}});
    FlowGraphOwner& owner = Run(graph);
    Blackboard& board = owner.blackboard();
    EXPECT_EQ(board.Get<Vec3>("at"), (Vec3{1, 2.5f, -3}));
    // An empty reference is a valid item: the list keeps its length of two, and the dump shows the
    // second item as "none".
    board.Set("found", ObjectList{Ref<Object>(owner.object()), nullptr});
    EXPECT_EQ(board.Get<ObjectList>("found").at(0).Get(), &owner.object());
    // A slot keeps its kind: a vector into an object list and a single object into a vector are
    // both refused. The dumps below show that the refused values changed nothing.
    EXPECT_THROW(board.Set("found", Vec3{}), GraphError);
    EXPECT_THROW(board.Set("at", Ref<Object>(owner.object())), GraphError);
    EXPECT_THAT(owner.Dump(), testing::HasSubstr("at: (1, 2.5, -3)"));
    EXPECT_THAT(owner.Dump(), testing::HasSubstr("found: [Agent, none]"));
}

TEST_F(FlowGraphs, TheDumpQuotesOnlyTheBeginningOfLongValues) {
    std::vector<std::string> names;
    // Each text is one letter repeated 1000 times, chosen by its index: item 0 is all 'a', item 1
    // all 'b'.
    for (int i = 0; i < 1000; ++i) names.emplace_back(1000, static_cast<char>('a' + i % 26));
    FlowGraph& graph =
        Graph("Long", {{"blackboard",
                        {{"said", {{"kind", "text"}, {"value", std::string(100'000, 'w')}}},
                         {"names", {{"kind", "texts"}, {"value", Json(names)}}}}},
                       {"nodes", Json::Array({Action("count", {{"type", "flowtest.CountFrames"}, {"frames", 100}})})}});
    const std::string dump = Run(graph).Dump();
    EXPECT_THAT(dump, testing::HasSubstr("said: \"" + std::string(100, 'w') + "…\"\n"));
    EXPECT_THAT(dump, testing::HasSubstr("names: [" + std::string(100, 'a') + "…, " + std::string(100, 'b') + "…, "));
    // Of the 1000 names 995 are left out, so five are shown, each cut to 100 characters.
    EXPECT_THAT(dump, testing::HasSubstr(" and 995 more]\n"));
    EXPECT_LT(dump.size(), 2000u) << dump.substr(0, 2000);
}

TEST_F(FlowGraphs, AListItemIsTakenByItsIndexAndAnIndexOutsideTheListGoesTheFailureWay) {
    const auto take = [&](int index) {
        Json pick = Action(
            "pick",
            {{"type", "GetListItem"}, {"list", {{"slot", "items"}}}, {"index", index}, {"saveAs", {{"slot", "item"}}}});
        pick.Set("failure", "missed");
        pick.Set("next", "found");
        FlowGraph& graph = Graph(
            "Pick",
            {{"blackboard",
              {{"items", {{"kind", "objects"}}}, {"item", {{"kind", "object"}}}, {"way", {{"kind", "text"}}}}},
             {"nodes",
              Json::Array(
                  {pick, Action("found", {{"type", "flowtest.Put"}, {"into", {{"slot", "way"}}}, {"text", "found"}}),
                   Action("missed", {{"type", "flowtest.Put"}, {"into", {{"slot", "way"}}}, {"text", "missed"}})})}});
        FlowGraphOwner& owner = Run(graph);
        SceneObject& first = SceneObject::Create("First");
        SceneObject& second = SceneObject::Create("Second");
        // The list is filled from outside, and before the step in which "pick" reads it.
        owner.blackboard().Set("items", ObjectList{Ref<Object>(first), Ref<Object>(second)});
        test.Step();
        const Ref<Object> item = owner.blackboard().Get<Ref<Object>>("item");
        const Ref<SceneObject> object = item.As<SceneObject>();
        return owner.blackboard().Get<std::string>("way") + ":" + (object ? object->name() : "none");
    };
    EXPECT_EQ(take(1), "found:Second");
    EXPECT_EQ(take(0), "found:First");
    // With two items the valid indexes are 0 and 1. Index 2 is the first one past the end and -1
    // lies before the start; both leave "item" empty.
    EXPECT_EQ(take(2), "missed:none");
    EXPECT_EQ(take(-1), "missed:none");
}

}  // namespace flowtest

namespace flowtest {

// The scene fills the slots that a graph's file cannot: objects of the scene, and its own numbers and texts, which
// take the kinds that the graph gives them. A value of another kind than the graph's slot is named as a mistake.
TEST_F(FlowGraphs, TheSceneFillsTheSlotsOfItsGraphWithItsObjectsAndValues) {
    FlowGraph& graph = Graph(
        "Scene", {{"blackboard",
                   {{"target", {{"kind", "object"}}},
                    {"speed", {{"kind", "float"}, {"value", 1}}},
                    {"word", {{"kind", "text"}, {"value", "graph"}}}}},
                  {"nodes", Json::Array({Action("count", {{"type", "flowtest.CountFrames"}, {"frames", 100}})})}});
    // Agent and Wrong load inactive, so that the graph can be given to them before they start. The
    // test takes objects from `loaded` by position: Agent is 1, Wrong 2 and Holder 3.
    const std::vector<Ref<SceneObject>> loaded = test.Load(Json::Parse(R"({"objects": [
        {"name": "Target", "components": [{"type": "FlowGraphOwner"}]},
        {"name": "Agent", "active": false, "components": [{"type": "FlowGraphOwner", "blackboard":
            {"target": {"ref": "Target:FlowGraphOwner"}, "speed": 3, "word": "scene", "extra": 2, "others": {"ref": "Target"}}}]},
        {"name": "Wrong", "active": false, "components": [{"type": "FlowGraphOwner", "blackboard": {"word": 4}}]},
        {"name": "Holder", "children": [{"name": "Part"}],
         "components": [{"type": "FlowGraphOwner", "blackboard": {"target": {"ref": "Part"}}}]}]})"));
    SceneObject& agent = *loaded.at(1);
    FlowGraphOwner& owner = *agent.GetComponent<FlowGraphOwner>();
    owner.graph = graph;
    agent.SetActive(true);
    const Blackboard& board = owner.blackboard();
    EXPECT_EQ(board.Get<Ref<FlowGraphOwner>>("target").Get(), test.Find("Target").GetComponent<FlowGraphOwner>().Get());
    // The scene writes a whole 3, but the graph's slot is a float and keeps that kind; "extra" has
    // no slot in the graph, so its 2 arrives as an int.
    EXPECT_EQ(board.Get<float>("speed"), 3);
    EXPECT_EQ(board.Get<std::string>("word"), "scene");
    EXPECT_EQ(board.Get<int>("extra"), 2) << "a slot that only the scene names";
    EXPECT_EQ(board.Get<Ref<SceneObject>>("others").Get(), &test.Find("Target"));

    owner.blackboard().Set("word", std::string("changed"));
    owner.StartGraph();
    EXPECT_EQ(owner.blackboard().Get<std::string>("word"), "scene") << "each start begins from the scene's values";

    // A copy's graph names the copy's own part.
    SceneObject& holder = *loaded.at(3);
    // The graph is set before the cloning so that the copy has it too.
    holder.GetComponent<FlowGraphOwner>()->graph = graph;
    SceneObject& copy = Clone(holder);
    copy.GetComponent<FlowGraphOwner>()->StartGraph();
    EXPECT_EQ(copy.GetComponent<FlowGraphOwner>()->blackboard().Get<Ref<SceneObject>>("target").Get(),
              &copy.transform().Child(0).object());

    test.log.ExpectError("the flow graph \"Scene\" on Wrong: the scene's value of the slot \"word\" is not text");
    SceneObject& wrong = *loaded.at(2);
    wrong.GetComponent<FlowGraphOwner>()->graph = graph;
    // Activation starts the graph, so the error has to be expected before this line. The scene's
    // "word" is the number 4 and the slot is text, so the owner does not run.
    wrong.SetActive(true);
    EXPECT_FALSE(wrong.GetComponent<FlowGraphOwner>()->IsRunning());
}

}  // namespace flowtest

/*
 * Runs the kit's graph tasks inside real flow graphs and checks what they leave in slots,
 * variables and components. A test puts asset files on a shelf, builds a graph that names them,
 * gives it to an owner on some agent, fills the owner's blackboard and then steps the engine.
 * Slots are filled between Run and Step, because the first node acts only in the step. The later
 * tests post finger input to drive drags and drops.
 */
#include <gmock/gmock.h>

#include "frameworks/selfievariables/Register.h"
#include "frameworks/variables/values/Types.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Register.h"
#include "platform/core/Random.h"
#include "platform/core/Screen.h"
#include "platform/flow/FlowGraphOwner.h"
#include "platform/flow/Register.h"
#include "platform/input/Input.h"
#include "platform/render/Register.h"
#include "platform/scene/SceneReader.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Locate.h"
#include "platform/ui/Register.h"
#include "testing/fixture/TestEngine.h"
#include "tools/content/Flow.h"
#include "tools/content/Widgets.h"

namespace Variables {
namespace {

using engine::Json;

const std::string kKit = "Com.Quillstep.ARSelfieApp.";

// A task as a graph file holds it: the full type name with the task's own fields beside it.
// Without fields it is the type alone.
Json Task(const std::string& name, Json fields = Json::Object()) {
    Json task = {{"type", kKit + name}};
    return task.Merge(fields);
}
// A field given this way is tied to the blackboard entry of that name, where a plain value would
// be a constant.
Json Slot(const char* name) { return {{"slot", name}}; }

/// Assets read from their files in the order given, each naming those before it as a bundle's would.
class Assets final : public engine::ContentSource {
public:
    // Reads one asset from its file and keeps it under the name. Whatever the file refers to must
    // have been put before it, since the shelf itself answers the look-ups. Putting a name twice
    // destroys the earlier asset.
    Assets& Put(const std::string& name, const Json& file) {
        engine::Owned<engine::Asset> asset = engine::CreateAssetFor(file);
        asset->SetName(name);
        // Taken before the move below, which leaves the owner pointer empty. The asset itself
        // stays where it is, so the reference holds.
        engine::Asset& read = *asset;
        made[name] = std::move(asset);
        // The shelf is passed as the content source, so each "@Name" in the file comes back
        // through FindAsset.
        engine::ReadAsset(read, file, {name + ".asset", this});
        return *this;
    }
    template <class T>
    T& Get(const std::string& name) {
        // Fails loudly: an unknown name throws from at, and an asset of another type throws from
        // the cast to a reference.
        return dynamic_cast<T&>(*made.at(name));
    }

    engine::Ref<engine::Asset> FindAsset(std::string_view name, const engine::RefKind& kind) override {
        const auto found = made.find(std::string(name));
        // A missing name and an asset of the wrong kind get the same answer, none, and the reader
        // reports it.
        if (found == made.end() || !kind.accepts(*found->second)) return nullptr;
        return engine::Ref<engine::Asset>(*found->second);
    }
    std::optional<engine::SceneFile> FindScene(std::string_view) override { return std::nullopt; }

private:
    std::map<std::string, engine::Owned<engine::Asset>> made;
};

/// Graphs that run the selfie copy's tasks on the kit's assets, read from their files as a bundle would read them.
struct GraphTasks : testing::Test {
    // Declared before the shelf, so that the shelf's assets are destroyed while the engine still
    // exists.
    rig::TestEngine test{
        {engine::RegisterRender, engine::RegisterUi, engine::RegisterAudio, engine::RegisterFlow, RegisterSelfieCopy}};
    Assets shelf;

    /// A graph of these slots and nodes, each node going on to the next unless it names another.
    engine::FlowGraph& Graph(const std::string& name, Json slots, std::vector<Json> nodes) {
        Json list = Json::Array();
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            // Only a node without a "next" of its own is linked to its follower. The last one
            // stays unlinked, which is where the graph ends.
            if (!nodes[i].Has("next") && i + 1 < nodes.size()) nodes[i].Set("next", nodes[i + 1].At("id"));
            list.Add(nodes[i]);
        }
        shelf.Put(name, {{"type", "FlowGraph"}, {"blackboard", std::move(slots)}, {"nodes", list}});
        return shelf.Get<engine::FlowGraph>(name);
    }
    engine::FlowGraph& Graph(const std::string& name, const content::Flow& flow) {
        // The flow supplies the slots and nodes; only the asset's type has to be added.
        shelf.Put(name, Json{{"type", "FlowGraph"}}.Merge(flow.ToJson()));
        return shelf.Get<engine::FlowGraph>(name);
    }
    // The object given here is the agent, which tasks such as IsWithinScreen and SetPositionOnDrag
    // measure or move.
    engine::FlowGraphOwner& Run(engine::FlowGraph& graph, engine::SceneObject& agent) {
        return agent.AddComponent<engine::FlowGraphOwner>([&](engine::FlowGraphOwner& owner) { owner.graph = graph; });
    }
    // For tasks that do not look at their agent. Each call makes a new object, so several runs of
    // one graph do not share an owner.
    engine::FlowGraphOwner& Run(engine::FlowGraph& graph) { return Run(graph, engine::SceneObject::Create("Agent")); }
};

// Leave `next` out to let Graph link the node to the one after it in the list.
Json Action(const char* id, Json task, const char* next = nullptr) {
    Json node = {{"id", id}, {"kind", "action"}, {"task", std::move(task)}};
    if (next) node.Set("next", next);
    return node;
}
Json Int(int value) { return {{"kind", "int"}, {"value", value}}; }

// Clamping 4 to the reversed range 5 to 3 gives 5, because the low bound is tested first; 6 passes
// that test and is cut to 3. Keeping in range wraps: past 9 comes 0, and below 0 comes 9. A step
// that would leave the range is not taken at all: 8 + 4 stays 8 with a maximum of 10, but reaches
// 12 when the maximum is 12. The rows at the ends of int check that a step there does not
// overflow.
TEST_F(GraphTasks, NumberTasksClampWrapAndStepWithinTheirRanges) {
    const struct {
        const char* task;
        const char* slot;
        int min, max, diff, start, result;
    } cases[] = {
        {"ClampIntToRange", "integer", 5, 3, 0, 4, 5},  // A reversed range: low first.
        {"ClampIntToRange", "integer", 5, 3, 0, 6, 3},
        {"ClampIntToRange", "integer", 0, 9, 0, 7, 7},
        {"KeepIntInRange", "target", 0, 9, 0, 10, 0},
        {"KeepIntInRange", "target", 0, 9, 0, -1, 9},
        {"KeepIntInRange", "target", 0, 9, 0, 9, 9},
        {"IncrementInterval", "index", 0, 10, 4, 8, 8},
        {"IncrementInterval", "index", 0, 12, 4, 8, 12},
        {"IncrementInterval", "index", 0, 2147483647, 1, 2147483647, 2147483647},
        {"DecrementInterval", "index", 0, 8, 4, 4, 0},
        {"DecrementInterval", "index", 1, 8, 4, 4, 4},
        {"DecrementInterval", "index", -2147483647 - 1, 0, 1, -2147483647 - 1, -2147483647 - 1},
    };
    int row = 0;
    for (const auto& c : cases) {
        // A name for each row, since reusing one would destroy a graph that an earlier owner still
        // refers to.
        const std::string name = "Numbers" + std::to_string(row++);
        engine::FlowGraph& graph =
            Graph(name, {{"value", Int(c.start)}},
                  {Action("step",
                          Task(c.task, {{c.slot, Slot("value")}, {"min", c.min}, {"max", c.max}, {"diff", c.diff}}))});
        engine::FlowGraphOwner& owner = Run(graph);
        // One step is enough to start the graph, run its single action and end it.
        test.Step();
        EXPECT_EQ(owner.blackboard().Get<int>("value"), c.result) << c.task << " from " << c.start;
        EXPECT_FALSE(owner.IsRunning());
    }
}

// With a range of 0 to 8 and steps of 4, index 0 has no room on the left (0 - 4 is below 0) and
// index 8 none on the right (8 + 4 is above 8). Index 4 can go both ways.
TEST_F(GraphTasks, IntervalButtonsAreClickableExactlyWhereAStepWouldMoveTheIndex) {
    const struct {
        int index;
        bool left, right;
    } cases[] = {{0, false, true}, {4, true, true}, {8, true, false}};
    engine::FlowGraph& graph =
        Graph("Buttons", {{"index", Int(0)}, {"left", {{"kind", "object"}}}, {"right", {{"kind", "object"}}}},
              {Action("set", Task("SetInteractableFromInterval", {{"leftButton", Slot("left")},
                                                                  {"rightButton", Slot("right")},
                                                                  {"min", 0},
                                                                  {"max", 8},
                                                                  {"index", Slot("index")},
                                                                  {"diff", 4}}))});
    for (const auto& c : cases) {
        auto& left = engine::SceneObject::Create("Left").AddComponent<engine::Button>();
        auto& right = engine::SceneObject::Create("Right").AddComponent<engine::Button>();
        // The three cases share one graph, but each run has a new owner whose slots are set here
        // before the step.
        engine::FlowGraphOwner& owner = Run(graph);
        owner.blackboard().Set("index", c.index);
        owner.blackboard().Set("left", engine::Ref<engine::Button>(left));
        owner.blackboard().Set("right", engine::Ref<engine::Button>(right));
        test.Step();
        EXPECT_EQ(left.interactable(), c.left) << "index " << c.index;
        EXPECT_EQ(right.interactable(), c.right) << "index " << c.index;
    }
}

TEST_F(GraphTasks, AWatchedVariableSucceedsOncePerWriteInTheFrameOfTheWrite) {
    auto& first = engine::SceneObject::Create("First");
    auto& second = engine::SceneObject::Create("Second");
    shelf.Put("Chosen", {{"type", kKit + "GameObjectVariable"}});
    // The counting action leads back to the watch, so the count is the number of times the check
    // has succeeded. The maximum of 100 keeps the interval from stopping it early.
    engine::FlowGraph& graph = Graph(
        "Watch", content::Flow("Watch")
                     .Slot("count", "int", 0)
                     .Slot("current", "object")
                     .Slot("previous", "object")
                     .Wait("watch", kKit + "CheckGameObjectVariable",
                           {{"variable", "@Chosen"}, {"current", Slot("current")}, {"previous", Slot("previous")}})
                     .Action("count", kKit + "IncrementInterval", {{"index", Slot("count")}, {"diff", 1}, {"max", 100}})
                     .Then("watch"));
    engine::FlowGraphOwner& owner = Run(graph);
    auto& chosen = shelf.Get<GameObjectVariable>("Chosen");
    const auto count = [&] { return owner.blackboard().Get<int>("count"); };
    // Frames without a write: the graph waits at the check, which must not succeed just by being
    // polled.
    test.Step(3);
    EXPECT_EQ(count(), 0) << "its own check never holds";

    // No step comes between this write and the checks, so the graph must have moved on inside
    // SetValue, through the change event.
    chosen.SetValue(first);
    EXPECT_EQ(count(), 1) << "seen in the frame of the write, before the graph's next update";
    EXPECT_EQ(owner.blackboard().Get<engine::Ref<engine::SceneObject>>("current").Get(), &first);
    // The variable held nothing before its first write, so there is no previous object to report.
    EXPECT_FALSE(owner.blackboard().Get<engine::Ref<engine::SceneObject>>("previous"));
    test.Step(3);
    EXPECT_EQ(count(), 1) << "nothing between writes";

    chosen.SetValue(first);  // The value it already holds.
    // Two writes in one frame. Both count only if the graph is already back at the watch after the
    // first, which takes the count from 1 to 3.
    chosen.SetValue(second);
    EXPECT_EQ(count(), 3);
    EXPECT_EQ(owner.blackboard().Get<engine::Ref<engine::SceneObject>>("previous").Get(), &first);
    // A write already handled at once must not be counted again by the next regular update.
    test.Step();
    EXPECT_EQ(count(), 3);
}

TEST_F(GraphTasks, AnAgentIsWithinTheScreenUpToItsEdgesWhateverItsDepth) {
    // One world unit to a pixel, so that the right edge lies at a whole number.
    auto& camera = engine::SceneObject::Create("Camera").AddComponent<engine::Camera>([](engine::Camera& camera) {
        camera.orthographic = true;
        // An orthographic size is half the visible height, so a screen of H pixels shows H world
        // units. With the camera at the origin, the right edge is at half the width.
        camera.orthographicSize = static_cast<float>(engine::Screen::Height()) / 2;
    });
    const float edge = static_cast<float>(engine::Screen::Width()) / 2;
    shelf.Put("Seen", {{"type", kKit + "BoolVariable"}});
    // Asked the other way round: "off the screen?"
    engine::FlowGraph& graph =
        Graph("OnScreen",
              content::Flow("OnScreen")
                  .Slot("camera", "object")
                  .Branch("off", kKit + "IsWithinScreen", {{"targetCamera", Slot("camera")}}, "on")
                  .Inverted()
                  .Action("hidden", kKit + "SetBoolVariableWithAction", {{"variable", "@Seen"}, {"target", false}})
                  .Then("")
                  .Action("on", kKit + "SetBoolVariableWithAction", {{"variable", "@Seen"}, {"target", true}}));
    // The first point is exactly on the right edge and counts as seen; half a unit further does
    // not. The third is on the left edge at a negative depth, which must make no difference.
    const struct {
        engine::Vec3 at;
        bool seen;
    } cases[] = {{{edge, 0, 5}, true}, {{edge + 0.5f, 0, 5}, false}, {{-edge, -edge / 2, -5}, true}};
    for (const auto& c : cases) {
        engine::SceneObject& agent = engine::SceneObject::Create("Agent");
        agent.transform().SetPosition(c.at);
        engine::FlowGraphOwner& owner = Run(graph, agent);
        owner.blackboard().Set("camera", engine::Ref<engine::Camera>(camera));
        // Starts as the opposite of the expected answer, so a graph that writes nothing fails the
        // check.
        shelf.Get<BoolVariable>("Seen").SetValue(!c.seen);
        test.Step();
        EXPECT_EQ(shelf.Get<BoolVariable>("Seen").Value(), c.seen) << c.at.x;
    }
}

TEST_F(GraphTasks, ListTasksAppendWithoutEmptyingAndAStringArrayIsCopiedElementByElement) {
    // These come first because the array below refers to them by name.
    for (const char* state : {"Red", "Green", "Blue"}) shelf.Put(state, {{"type", kKit + "GameState"}});
    shelf.Put("States", {{"type", kKit + "GameStateArrayVariable"},
                         {"m_currentValue", Json::Array({"@Red", "@Green", "@Blue"})}});
    // Starts with one element, so the copy has to lengthen the array as well as replace what it
    // held.
    shelf.Put("Names", {{"type", kKit + "StringArrayVariable"}, {"m_currentValue", Json::Array({"old"})}});
    engine::FlowGraph& graph = Graph(
        "Lists",
        {{"states", {{"kind", "objects"}}}, {"names", {{"kind", "texts"}, {"value", Json::Array({"a", "b", "c"})}}}},
        {Action("first", Task("GetGameStatesFromVariable", {{"variable", "@States"}, {"gameStates", Slot("states")}})),
         Action("again", Task("GetGameStatesFromVariable", {{"variable", "@States"}, {"gameStates", Slot("states")}})),
         Action("names",
                Task("SetStringArrayVariableWithAction", {{"variable", "@Names"}, {"target", Slot("names")}}))});
    auto& names = shelf.Get<StringArrayVariable>("Names");
    int writes = 0;
    // Counts change events, to show how many writes the copy makes.
    names.OnValueChanged().Add(names, [&](StringArrayVariable&) { ++writes; });
    engine::FlowGraphOwner& owner = Run(graph);
    // All three actions end at once, so the whole chain runs in a single step.
    test.Step();

    std::vector<std::string> listed;
    for (const auto& state : owner.blackboard().Get<engine::ObjectList>("states"))
        listed.push_back(state.As<GameState>()->name());
    // The same three names twice: the second task adds to what the first left in the slot.
    EXPECT_THAT(listed, testing::ElementsAre("Red", "Green", "Blue", "Red", "Green", "Blue"));
    EXPECT_THAT(names.m_currentValue, testing::ElementsAre("a", "b", "c"));
    EXPECT_EQ(writes, 4) << "the length, then each element";
}

// The graph waits for the drag to begin, notes the pressed object, then stays on the node that
// follows the finger.
TEST_F(GraphTasks, ADragBegunOnTheAgentIsHeardAndThenMovesItUnderTheFingerWhileTheGraphStaysOnTheNode) {
    content::Scene scene;
    content::Node& canvas = scene.Add(content::ui::Canvas());
    canvas.Add(content::ui::Panel("Piece", 100, 100)).With("Button");  // A button, so that the press lands on it.
    engine::FlowGraph& graph =
        Graph("Drag", content::Flow("Drag")
                          .Slot("parent", "object")
                          .Slot("pointer", "object")
                          .Slot("pressed", "object")
                          .Wait("begin", kKit + "CheckOnBeginDrag", {{"eventData", Slot("pointer")}})
                          .Action("who", kKit + "GetLastPressFromEvent",
                                  {{"eventData", Slot("pointer")}, {"gameObject", Slot("pressed")}})
                          .Action("follow", kKit + "SetPositionOnDrag", {{"parent", Slot("parent")}}));
    test.Load(scene.ToJson());
    // The agent is the piece itself, because the drag tasks hear the pointer events of the object
    // that their graph runs on.
    engine::FlowGraphOwner& owner = Run(graph, test.Find("Canvas/Piece"));
    owner.blackboard().Set("parent", test.Find("Canvas").GetComponent<engine::RectTransform>());
    // Brings the graph to its first wait before the finger goes down, or the start of the drag
    // would be missed.
    test.Step();

    const engine::Vec2 from = engine::Locate::TouchPoint(test.Find("Canvas/Piece")).value();
    const engine::Vec2 to = from + engine::Vec2{300, -150};
    // Each event gets a frame of its own, so that the moves are handled as separate drag events
    // and not as one.
    const auto finger = [&](engine::InputEvent::Kind kind, engine::Vec2 at) {
        engine::Input::Post({.kind = kind, .id = 0, .x = at.x, .y = at.y});
        test.Step();
    };
    finger(engine::InputEvent::Kind::FingerDown, from);
    // Five moves of (60, -30) each. Early ones begin the drag and bring the graph to the follow
    // node, and later ones are left for that node to act on.
    for (int step = 1; step <= 5; ++step) {
        finger(engine::InputEvent::Kind::FingerMove, engine::Lerp(from, to, static_cast<float>(step) / 5));
    }
    finger(engine::InputEvent::Kind::FingerUp, to);
    // Extra frames after the finger is lifted, so that a node ending late would be noticed below.
    test.Step(5);

    // The task sets the piece's position to the finger's point, so its centre should end within a
    // pixel of the last touch.
    const engine::Rect where = engine::Locate::ScreenRect(test.Find("Canvas/Piece")).value();
    EXPECT_NEAR(where.center().x, to.x, 1);
    EXPECT_NEAR(where.center().y, to.y, 1);
    EXPECT_TRUE(owner.IsRunning()) << "the node never ends by itself";
    EXPECT_EQ(owner.blackboard().Get<engine::Ref<engine::SceneObject>>("pressed").Get(), &test.Find("Canvas/Piece"));
}

// One graph waits on the bin for the drop and another on the piece for the end of the drag. Each
// then sets a variable of its own and ends.
TEST_F(GraphTasks, ADropAndADragsEndReachTheTasksThatWaitForThemAndPassOnOnceTheGraphsHaveEnded) {
    content::Scene scene;
    content::Node& canvas = scene.Add(content::ui::Canvas());
    canvas.Add(content::ui::Panel("Piece", 100, 100).At(-300, 0));
    canvas.Add(content::ui::Panel("Bin", 200, 200).At(300, 0));
    test.Load(scene.ToJson());
    shelf.Put("Dropped", {{"type", kKit + "BoolVariable"}});
    shelf.Put("Ended", {{"type", kKit + "BoolVariable"}});
    // The return type is written out because a lambda with a deduced type would return the graph
    // by value, not the one on the shelf.
    const auto heard = [&](const char* name, const std::string& task, const char* variable) -> engine::FlowGraph& {
        return Graph(name, content::Flow(name)
                               .Slot("pointer", "object")
                               .Wait("wait", kKit + task, {{"eventData", Slot("pointer")}})
                               .Action("tell", kKit + "SetBoolVariableWithAction",
                                       {{"variable", std::string("@") + variable}, {"target", true}}));
    };
    engine::FlowGraphOwner& bin = Run(heard("OnDrop", "CheckOnDrop", "Dropped"), test.Find("Canvas/Bin"));
    engine::FlowGraphOwner& piece = Run(heard("OnEndDrag", "CheckOnEndDrag", "Ended"), test.Find("Canvas/Piece"));
    // Behind them, the canvas takes the drags and drops that no graph waits for.
    auto& behind = test.Find("Canvas").AddComponent<engine::EventTrigger>();
    int behindDrops = 0;
    // The listener does nothing, but it makes the canvas a taker of drags, which matters for the
    // second one, when the piece's graph has ended.
    behind.onBeginDrag.Add(behind, [](const engine::PointerEvent&) {});
    behind.onDrop.Add(behind, [&](const engine::PointerEvent&) { ++behindDrops; });
    // Both graphs have to be at their waits before the first press.
    test.Step();

    // Presses on the piece, moves to the bin in four frames and lets go there. No task moves the
    // piece, so the same gesture can be made again.
    const auto dragPieceToBin = [&] {
        const engine::Vec2 from = engine::Locate::TouchPoint(test.Find("Canvas/Piece")).value();
        const engine::Vec2 to = engine::Locate::TouchPoint(test.Find("Canvas/Bin")).value();
        engine::Input::Post({.kind = engine::InputEvent::Kind::FingerDown, .id = 0, .x = from.x, .y = from.y});
        test.Step();
        for (int step = 1; step <= 4; ++step) {
            const engine::Vec2 at = engine::Lerp(from, to, static_cast<float>(step) / 4);
            engine::Input::Post({.kind = engine::InputEvent::Kind::FingerMove, .id = 0, .x = at.x, .y = at.y});
            test.Step();
        }
        engine::Input::Post({.kind = engine::InputEvent::Kind::FingerUp, .id = 0, .x = to.x, .y = to.y});
        test.Step();
    };
    dragPieceToBin();
    EXPECT_TRUE(shelf.Get<BoolVariable>("Dropped").Value());
    EXPECT_TRUE(shelf.Get<BoolVariable>("Ended").Value());
    EXPECT_FALSE(bin.IsRunning());
    EXPECT_FALSE(piece.IsRunning());
    // The canvas lies behind the bin and would have counted the drop if the bin's graph had not
    // taken it.
    EXPECT_EQ(behindDrops, 0) << "the bin's graph took the drop";

    // The same gesture with both graphs over: only the canvas is left to take the drop, so its
    // count goes from 0 to 1.
    dragPieceToBin();
    EXPECT_EQ(behindDrops, 1) << "with its graph ended, the bin lets the drop pass to the canvas";
}

TEST_F(GraphTasks, AnAssetThatNoFileHoldsIsNamedWithTheGraphAndTheNode) {
    // Announced before the graph is built, since the error comes while the file is read. The graph
    // is never run.
    test.log.ExpectError("The flow graph \"Lost\", node \"set\"");
    Graph("Lost", {}, {Action("set", Task("SetBoolVariableWithAction", {{"variable", "@Nowhere"}, {"target", true}}))});
    // The message must name the missing asset as well as the graph and the node.
    EXPECT_TRUE(test.log.Has("Nowhere"));
    EXPECT_FALSE(test.log.Has("plain record")) << "it says what the file lacks";
}

TEST_F(GraphTasks, ARandomClipIsDrawnFromTheSharedGeneratorAndAnEmptyListPlaysNothing) {
    std::vector<engine::Ref<engine::AudioClip>> clips;
    for (const char* name : {"do", "re", "mi"}) clips.push_back(engine::AudioClip::Create(name, 4800, 1, 48000));
    engine::FlowGraph& graph = Graph(
        "Sound", content::Flow("Sound")
                     .Slot("source", "object")
                     .Slot("clips", "objects")
                     .Action("play", kKit + "PlayRandomClipUsingSource",
                             {{"audioSource", Slot("source")}, {"audioClips", Slot("clips")}, {"volume", 0.25f}}));
    // Each call plays through a new player and a new owner, so the silent run cannot inherit a
    // clip from the first. The player is returned by reference for the checks.
    const auto play = [&](const engine::ObjectList& list) -> engine::AudioSource& {
        auto& source = engine::SceneObject::Create("Speaker").AddComponent<engine::AudioSource>();
        engine::FlowGraphOwner& owner = Run(graph);
        owner.blackboard().Set("source", engine::Ref<engine::AudioSource>(source));
        owner.blackboard().Set("clips", list);
        test.Step();
        return source;
    };
    const engine::ObjectList list(clips.begin(), clips.end());
    // Seeding, drawing and seeding again tells the test which clip the task will get. This holds
    // only if the task makes the same single draw and nothing else draws in between. The upper
    // bound is left out of the range, so 0 to 3 gives an index of 0, 1 or 2.
    engine::Random::Seed(7);
    const engine::Ref<engine::AudioClip> expected = clips.at(static_cast<std::size_t>(engine::Random::Range(0, 3)));
    engine::Random::Seed(7);
    engine::AudioSource& source = play(list);
    EXPECT_EQ(source.clip(), expected);
    EXPECT_EQ(source.volume, 0.25f);
    EXPECT_TRUE(source.IsPlaying());

    engine::AudioSource& silent = play({});
    // The new player still has no clip, which shows that the task did not touch it.
    EXPECT_FALSE(silent.clip());
    EXPECT_FALSE(silent.IsPlaying());
}

}  // namespace
}  // namespace Variables

/*
 * Loads small scenes whose components share one state variable asset, writes states into it, and
 * checks which objects end up shown, usable or moved. A write calls the variable's listeners
 * before SetValue returns, so managers and followers are checked without stepping a frame; the
 * timed setter and the movers need frames to run. Scene and test reach the same assets through the
 * shelf, which makes each one once and keeps it, so a write from either side is seen by both. In
 * every test the variable starts at "Play".
 */
#include <gmock/gmock.h>

#include "frameworks/variables/states/StateFollowers.h"
#include "frameworks/variables/states/StateManager.h"
#include "frameworks/variables/states/StateSetters.h"
#include "frameworks/variables/tests/Shelf.h"
#include "platform/ui/Button.h"

namespace Variables {
namespace {

using engine::Json;

/// Three screens, "Title", "Play" and "Again" (a second state named "Title"), and the variable that holds the state.
struct GameStates : KitTest {
    // Each copy has its own classes, so each gets its own set of assets, with the copy's prefix as
    // part of the asset's name. They are made when first asked for, so a test pays only for the
    // copy it loads.
    GameStates() {
        for (const char* copy : {"Com.Quillstep.Varnel.", "Com.Quillstep.ARSelfieApp."}) {
            const std::string prefix = copy;
            shelf.Put(prefix + "Title", {{"type", prefix + "GameState"}})
                .Put(prefix + "Play", {{"type", prefix + "GameState"}})
                .Put(prefix + "Screen",
                     {{"type", prefix + "GameStateVariable"}, {"m_currentValue", "@" + prefix + "Play"}});
        }
    }

    /// A state manager of one copy over the screens "Title" and "Play", plus "Both", which either state shows.
    void LoadManager(const std::string& copy) {
        // Keys and values are two lists paired by position: Title-Title, Play-Play, Title-Both,
        // Play-Both. The third pair repeats a state on purpose.
        const std::string at = "@" + copy;
        Load(Json::Array(
            {Json{{"name", "Title"}}, Json{{"name", "Play"}}, Json{{"name", "Both"}},
             Json{{"name", "Flow"},
                  {"components",
                   Json::Array({Json{{"type", copy + "StateManager"},
                                     {"m_currentState", {{"m_variable", at + "Screen"}}},
                                     {"m_keys", Json::Array({at + "Title", at + "Play", at + "Title", at + "Play"})},
                                     {"m_values", Json::Array({"Title", "Play", "Both", "Both"})}}})}}}));
    }

    // In the order Title, Play, Both. It reads each object's own flag, which is what a manager
    // sets.
    std::vector<bool> Shown() {
        std::vector<bool> shown;
        for (const char* screen : {"Title", "Play", "Both"}) shown.push_back(Root(screen).activeSelf());
        return shown;
    }

    GameStateVariable& Screen(const std::string& copy) { return shelf.Get<GameStateVariable>(copy + "Screen"); }
    GameState& State(const std::string& name) { return shelf.Get<GameState>(name); }
};

TEST_F(GameStates, AManagerShowsTheCurrentStatesObjectAsItIsEnabledAndAtEveryWrite) {
    const std::string copy = "Com.Quillstep.Varnel.";
    // Announced before the load, because the repeated state is reported while the table is being
    // read.
    test.log.ExpectError("maps state");
    LoadManager(copy);
    // "Play" is current, so "Title" goes off. The table stops at the second "Title" key, so "Both"
    // is in no pair the manager walks, and it stays on through all the writes below.
    EXPECT_EQ(Shown(), (std::vector{false, true, true})) << "a state listed twice ends the table there";

    Screen(copy).SetValue(State(copy + "Title"));
    EXPECT_EQ(Shown(), (std::vector{true, false, true}));
    // Null matches no pair, so the walk switches off each object it reaches.
    Screen(copy).SetValue(nullptr);
    EXPECT_EQ(Shown(), (std::vector{false, false, true}));
}

TEST_F(GameStates, TheLastEntryOfAnObjectDecidesIt) {
    const std::string copy = "Com.Quillstep.Varnel.";
    // The walk sets each pair's object in turn, on if its state is current and off if not. With
    // "Play", "Both" is switched off by the first pair and on again by the last; with "Title" it
    // is switched on first and then off.
    Load(Json::Parse(R"([{"name": "Title"}, {"name": "Play"}, {"name": "Both"},
        {"name": "Flow", "components": [{"type": "Com.Quillstep.Varnel.StateManager",
            "m_currentState": {"m_variable": "@Com.Quillstep.Varnel.Screen"},
            "m_keys": ["@Com.Quillstep.Varnel.Title", null, "@Com.Quillstep.Varnel.Play"],
            "m_values": ["Both", "Title", "Both"]}]}])"));
    EXPECT_TRUE(Root("Both").activeSelf());
    Screen(copy).SetValue(State(copy + "Title"));
    EXPECT_FALSE(Root("Both").activeSelf());
    // Had the null pair been kept, the walk would have switched this object off, as null is not
    // the current state.
    EXPECT_TRUE(Root("Title").activeSelf()) << "a pair without a state is left out";
}

TEST_F(GameStates, TheSelfieCopyMatchesByNameAndReportsAStateThatShowsNothing) {
    const std::string copy = "Com.Quillstep.ARSelfieApp.";
    shelf.Put("Title", {{"type", copy + "GameState"}}).Put("Lost", {{"type", copy + "GameState"}});
    test.log.AllowError("maps state");
    LoadManager(copy);
    // The shelf still finds this asset under "Title", but its name is now that of the state in the
    // manager's table. It is a different object with an equal name, so a match by identity would
    // fail here.
    State("Title").SetName(copy + "Title");
    Screen(copy).SetValue(State("Title"));
    EXPECT_EQ(Shown(), (std::vector{true, false, true})) << "another asset of the same name";

    Screen(copy).SetValue(State("Lost"));
    // "Both" stays on although neither of its states is current, so this copy's walk does not
    // reach the repeated pairs either.
    EXPECT_EQ(Shown(), (std::vector{false, false, true}));
    EXPECT_TRUE(test.log.Has("Failed to find state: Lost (Com.Quillstep.ARSelfieApp.GameState)"));
    Screen(copy).SetValue(nullptr);
    // With no state there is no name or type to add, so the message ends after its colon.
    EXPECT_EQ(test.log.entries.back().text, "Failed to find state: ");
}

TEST_F(GameStates, AWriteFromAnObjectThatTheWalkShowsRunsItsOwnWalkFirst) {
    // "Title" starts the game as it is shown. The inner walk hides it again and shows "Play"; the outer one then goes
    // on with "Title", and hides "Play". Listeners after the manager hear the inner write first.
    const std::string copy = "Com.Quillstep.Varnel.";
    // "Title" is inactive in the file, so its setter does not run during the load but first when
    // the manager shows it.
    Load(Json::Parse(R"([
        {"name": "Title", "active": false, "components": [{"type": "Com.Quillstep.Varnel.SetGameStateOnEnable",
            "m_currentState": {"m_variable": "@Com.Quillstep.Varnel.Screen"},
            "m_targetState": {"m_mode": 0, "m_constantValue": "@Com.Quillstep.Varnel.Play"}}]},
        {"name": "Play"},
        {"name": "Flow", "components": [{"type": "Com.Quillstep.Varnel.StateManager",
            "m_currentState": {"m_variable": "@Com.Quillstep.Varnel.Screen"},
            "m_keys": ["@Com.Quillstep.Varnel.Title", "@Com.Quillstep.Varnel.Play"], "m_values": ["Title", "Play"]}]}])"));
    std::vector<std::string> written;
    // Added after the load, so it comes behind the manager's own listener. It hears a write only
    // when the manager's walk for that write is over, by which time the nested write has already
    // been announced.
    Screen(copy).OnValueChanged().Add(engine::Callback<engine::Ref<GameState>, engine::Ref<GameState>>::Unowned(
        [&](const engine::Ref<GameState>& now, const auto&) { written.push_back(now->name()); }));
    Screen(copy).SetValue(State(copy + "Title"));
    EXPECT_THAT(written, testing::ElementsAre(copy + "Play", copy + "Title"));
    // The inner write came later and stays in the variable, although the last notice heard was the
    // one for "Title". The outer walk still compares with "Title", so it hides "Play" and both
    // screens end up off.
    EXPECT_EQ(Screen(copy).Value(), &State(copy + "Play"));
    EXPECT_FALSE(Root("Title").activeSelf());
    EXPECT_FALSE(Root("Play").activeSelf());
}

TEST_F(GameStates, ATableGivesTheObjectOfAStateByIdentity) {
    const std::string copy = "Com.Quillstep.Varnel.";
    Load(Json::Parse(R"([{"name": "Hat"}, {"name": "Accessories", "components": [
        {"type": "Com.Quillstep.Varnel.GameStateToGameObject",
         "m_keys": ["@Com.Quillstep.Varnel.Title", null], "m_values": ["Hat", null]}]}])"));
    const auto& table = test.Find<GameStateToGameObject>("Accessories");
    // Starts out filled, so that the failed lookup below has to clear it and not merely leave it
    // alone.
    engine::Ref<engine::SceneObject> found = Root("Hat");
    EXPECT_FALSE(table.GetGameObjectForState(State(copy + "Play"), found));
    EXPECT_FALSE(found);
    EXPECT_TRUE(table.GetGameObjectForState(State(copy + "Title"), found));
    EXPECT_EQ(found, &Root("Hat"));
    // True means that the pair exists, not that it has an object: here key and value are both
    // null. A caller has to check the reference as well.
    EXPECT_TRUE(table.GetGameObjectForState(nullptr, found)) << "its load keeps a pair without a state";
    EXPECT_FALSE(found);
}

TEST_F(GameStates, FollowersKeepTheirTargetOnWhileTheStateIsTheirs) {
    const std::string copy = "Com.Quillstep.Varnel.";
    // One target is an object and the other, "Go:Button", is a component on an object; both rules
    // follow the same variable and wait for the same state.
    Load(Json::Parse(R"([{"name": "Badge"}, {"name": "Go", "components": [{"type": "Button"}]},
        {"name": "Rules", "components": [
            {"type": "Com.Quillstep.Varnel.SetActiveIfGameState", "m_target": {"m_constantValue": "Badge"},
             "m_currentState": {"m_variable": "@Com.Quillstep.Varnel.Screen"},
             "m_targetState": {"m_constantValue": "@Com.Quillstep.Varnel.Title"}},
            {"type": "Com.Quillstep.Varnel.SetInteractableIfGameState", "m_target": "Go:Button",
             "m_currentState": {"m_variable": "@Com.Quillstep.Varnel.Screen"},
             "m_targetState": {"m_constantValue": "@Com.Quillstep.Varnel.Title"}}]}])"));
    const auto& go = test.Find<engine::Button>("Go");
    EXPECT_FALSE(Root("Badge").activeSelf()) << "applied as it was enabled";
    EXPECT_FALSE(go.interactable());
    // One write reaches both followers, and the results are read with no frame in between.
    Screen(copy).SetValue(State(copy + "Title"));
    EXPECT_TRUE(Root("Badge").activeSelf());
    EXPECT_TRUE(go.interactable());
}

TEST_F(GameStates, ATimedSetterWritesOnceItsTimeIsReachedAndInEveryFrameAfter) {
    const std::string copy = "Com.Quillstep.Varnel.";
    Load(Json::Parse(R"([{"name": "Timer", "components": [{"type": "Com.Quillstep.Varnel.SetStateAfterSeconds",
        "m_currentState": {"m_variable": "@Com.Quillstep.Varnel.Screen"},
        "m_targetState": {"m_constantValue": "@Com.Quillstep.Varnel.Title"}, "m_duration": {"m_constantValue": 2}}]}])"));
    int writes = 0;
    Screen(copy).OnValueChanged().Add(
        engine::Callback<engine::Ref<GameState>, engine::Ref<GameState>>::Unowned([&] { ++writes; }));
    // Just short of the 2 seconds set in the scene; the next run takes the total to 2.1.
    test.RunFor(1.9f);
    EXPECT_EQ(writes, 0);
    test.RunFor(0.2f);
    // How many frames fall past the 2 seconds depends on how the frame times add up, so the count
    // is taken as it comes and only compared with later ones.
    const int firstWrites = writes;
    EXPECT_GT(firstWrites, 0);
    test.Step(3);
    // The state is "Title" from the first write on, so this also shows that writing an equal value
    // still calls the listeners.
    EXPECT_EQ(writes, firstWrites + 3);

    test.Find<SetStateAfterSeconds>("Timer").SetEnabled(false);
    test.Find<SetStateAfterSeconds>("Timer").SetEnabled(true);
    // Three frames are far less than 2 seconds. Without a restart each of them would have written
    // again.
    test.Step(3);
    EXPECT_EQ(writes, firstWrites + 3) << "enabling again restarts the count";
}

TEST_F(GameStates, AMoverIsHalfwayAtHalfItsTimeAndThenWritesTheState) {
    const std::string copy = "Com.Quillstep.Varnel.";
    Load(Json::Parse(R"([{"name": "Goal", "position": [10, 0, 0]},
        {"name": "Car", "components": [{"type": "Com.Quillstep.Varnel.LerpToTargetAndSetState", "m_transform": ".",
            "m_target": {"m_constantValue": "Goal"}, "m_duration": {"m_constantValue": 1},
            "m_currentState": {"m_variable": "@Com.Quillstep.Varnel.Screen"},
            "m_targetState": {"m_constantValue": "@Com.Quillstep.Varnel.Title"}}]}])"));
    test.RunFor(0.5f);
    // The car covers 10 units in one second, about 0.17 a frame, so the tolerance leaves room for
    // one frame more or less.
    EXPECT_NEAR(test.Find("Car").transform().position().x, 5, 0.2f);
    EXPECT_EQ(Screen(copy).Value(), &State(copy + "Play"));
    test.RunFor(0.6f);
    // Compared exactly: past its time the car stands on the goal itself, neither short of it nor
    // beyond.
    EXPECT_EQ(test.Find("Car").transform().position().x, 10);
    EXPECT_EQ(Screen(copy).Value(), &State(copy + "Title"));
}

TEST_F(GameStates, AMoverWithoutAPositiveTimeWritesTheStateAtOnceAndStaysAtItsStartWhenTheTimeIsNegative) {
    const std::string copy = "Com.Quillstep.Varnel.";
    // Zero time puts the car on the goal at x 10; a negative time leaves it at x 0. Both write the
    // state.
    const struct {
        const char* duration;
        float x;
    } cases[] = {{"0", 10}, {"-1", 0}};
    for (const auto& [duration, x] : cases) {
        // The case before left "Title" behind. Without this the check after one frame would pass
        // even if nothing were written.
        Screen(copy).SetValue(State(copy + "Play"));
        // The time is part of the name ("Car0", "Car-1"), so Root finds this round's car and not
        // the earlier one.
        const std::string car = std::string("Car") + duration;
        Load(Json::Parse(R"([{"name": "Goal", "position": [10, 0, 0]},
            {"name": ")" +
                         car + R"(", "components": [{"type": "Com.Quillstep.Varnel.LerpToTargetAndSetState",
                "m_transform": ".", "m_target": {"m_constantValue": "Goal"}, "m_duration": {"m_constantValue": )" +
                         duration + R"(}, "m_currentState": {"m_variable": "@Com.Quillstep.Varnel.Screen"},
                "m_targetState": {"m_constantValue": "@Com.Quillstep.Varnel.Title"}}]}])"));
        test.Step(1);
        EXPECT_EQ(Screen(copy).Value(), &State(copy + "Title")) << "duration " << duration;
        // More frames after the write, so the position is checked once it has had time to change.
        test.Step(5);
        EXPECT_EQ(Root(car).transform().position().x, x) << "duration " << duration;
    }
}

}  // namespace
}  // namespace Variables

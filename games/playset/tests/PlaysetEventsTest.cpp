/*
 * Runs the playset's event components in a test engine and checks when their events play, in what
 * order and with what effect on the scene. The timing tests bind listeners that push the engine's
 * clock into one shared list, then advance frames and compare the entries. The audio, animation
 * and placement tests call the components directly and read back the clip, the animator state or
 * the position. Listeners must be bound before the frames they should note are run. Where a choice
 * is random, as many draws as there are choices must give that many distinct results, which shows
 * that nothing repeats within a pass.
 */
#include <gmock/gmock.h>

#include <set>

#include "games/playset/Register.h"
#include "games/playset/events/AnimationEvents.h"
#include "games/playset/events/FerritEvent.h"
#include "games/playset/events/RandomizePositionFerritEvent.h"
#include "games/playset/events/TimedEvents.h"
#include "games/playset/events/UniqueAudioEvents.h"
#include "games/playset/movement/LevelObjectSorter.h"
#include "games/playset/objects/FerritObject.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorGraph.h"
#include "platform/animation/Register.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Register.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Register.h"
#include "platform/render/Register.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Asset.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "testing/fixture/TestEngine.h"

namespace Playset {
namespace {

using testing::ElementsAre;

// Holds the engine and the list of play times that the listeners write to. GoogleTest builds a new
// fixture for each test, so neither the scene nor the times carry over from one test to the next.
struct PlaysetEvents : testing::Test {
    /// A timed list of one event of `length` seconds, which notes the time of each play.
    TimedFerritEvent& Timed(float seconds, float length, bool once, bool onStart) {
        auto& timed = engine::SceneObject::Create("Timer").AddComponent<TimedFerritEvent>([&](TimedFerritEvent& made) {
            // Equal bounds leave no room for a random wait, so the tests can state play times in
            // seconds.
            made.m_minTimeSeconds = made.m_maxTimeSeconds = seconds;
            made.m_occurOnce = once;
            made.m_playEventsOnStart = onStart;
            made.m_event = {FerritEvent{.m_eventLength = length}};
        });
        // The listener goes on the event held by the component, which exists once the setup above
        // has filled the list. No frame has run yet at this point, so a play made on start is
        // noted as well.
        timed.m_event.at(0).m_events.Add(timed, [this] { plays.push_back(engine::Time::Now()); });
        return timed;
    }

    rig::TestEngine test{
        {engine::RegisterRender, engine::RegisterPhysics, engine::RegisterAudio, engine::RegisterAnimation, Register}};
    // Absolute engine times in seconds, oldest first. Tests that care about a delay subtract a
    // start time or the entry before.
    std::vector<float> plays;
};

TEST_F(PlaysetEvents, ATappedListPlaysEachEventAfterThePausesBeforeItAndBlocksTapsUntilItsLastPauseEnds) {
    engine::SceneObject::Create("Services").AddComponent<LevelObjectSorter>();
    engine::SceneObject& bell = engine::SceneObject::Create("Bell");
    bell.AddComponent<engine::SpriteRenderer>();
    bell.AddComponent<engine::BoxCollider2D>();
    auto& prop = bell.AddComponent<FerritObject>();
    // The lengths are the pauses after the events: the first plays at 0 s, the second after 1 s,
    // and the third at 1 s too, because the second's pause is 0. The last pause of 2 s then holds
    // taps back until 3 s.
    auto& onTap = bell.AddComponent<PerformOrvantEventOnTap>([](PerformOrvantEventOnTap& made) {
        made.m_events = {FerritEvent{.m_eventLength = 1}, FerritEvent{.m_eventLength = 0},
                         FerritEvent{.m_eventLength = 2}};
    });
    // Taken by reference so that the listeners land on the component's events and not on copies.
    for (FerritEvent& event : onTap.m_events)
        event.m_events.Add(onTap, [this] { plays.push_back(engine::Time::Now()); });
    const float start = engine::Time::Now();
    onTap.Tap();
    // Checked before any frame runs: the tap itself must shut out further taps, not the first
    // update after it.
    EXPECT_FALSE(prop.CanTap);
    // The tap flag ends the run, so the clock read further down is the moment taps came back. The
    // limit of 5 leaves room above the expected 3 s.
    test.RunUntil([&] { return prop.CanTap; }, 5);
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_NEAR(plays[0] - start, 0, 0.001f);
    EXPECT_NEAR(plays[1] - start, 1, 0.05f);
    EXPECT_NEAR(plays[2] - start, 1, 0.05f);
    EXPECT_NEAR(engine::Time::Now() - start, 3, 0.1f) << "taps come back once the last pause has ended";

    // Starts at a value that is neither a valid position here nor the failure result, so the -1
    // below proves that the failed search wrote to it.
    int index = 7;
    EXPECT_FALSE(FerritEvent::FunctionFoundInOrvantEvent(onTap.m_events[0].m_events, "Ring", &index));
    EXPECT_EQ(index, -1);
}

TEST_F(PlaysetEvents, ATimedListPlaysOnceItsTimeIsPassedAndCountsAgainOnlyAfterItsPauses) {
    Timed(2, 1, false, false);
    // Plays fall shortly after 2, 5 and 8 s, and a fourth would come near 11 s. Stopping at 8.5 s
    // therefore catches exactly three.
    test.RunFor(8.5f);
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_NEAR(plays[0], 2.03f, 0.02f) << "on the first frame past 2 s";
    EXPECT_NEAR(plays[1] - plays[0], 3, 0.05f) << "the 1 s pause, then 2 s more";
    EXPECT_NEAR(plays[2] - plays[1], 3, 0.05f);
}

// A play on start does not use up the single occurrence: with it the list plays twice, once at the
// start and once after 0.5 s, and without it just once.
TEST_F(PlaysetEvents, ATimedListThatOccursOnceIgnoresItsPlayBeforeTheFirstFrame) {
    const struct {
        bool onStart;
        std::size_t plays;
    } cases[] = {{false, 1}, {true, 2}};
    for (const auto [onStart, count] : cases) {
        // Both cases write to the same list, so the times of the case before must go first.
        plays.clear();
        TimedFerritEvent& timed = Timed(0.5f, 0, true, onStart);
        // Ten times the wait of 0.5 s, so a list that wrongly repeated would show up as extra
        // plays.
        test.RunFor(5);
        EXPECT_EQ(plays.size(), count) << "played on start: " << onStart;
        // Removes the timer with its listener before the next case creates another one under the
        // same name.
        engine::DestroyNow(timed.object());
    }
}

TEST_F(PlaysetEvents, IdlenessPlaysItsEventBetweenTwentyAndThirtySecondsInAndAgainAfterAnotherSpell) {
    auto& idle = engine::SceneObject::Create("Idle").AddComponent<InactivityEvents>();
    idle.m_eventsToPlay.m_events.Add(idle, [this] { plays.push_back(engine::Time::Now()); });
    // Stops just short of the shortest spell of 20 s, which gives the lower bound for the first
    // play. The upper bound is checked once both plays are in.
    test.RunFor(19.9f);
    EXPECT_THAT(plays, testing::IsEmpty());
    // Two spells of the longest length end at 60 s, and 19.9 s plus 45 s reaches 64.9 s, so both
    // plays fit whatever lengths are drawn.
    test.RunUntil([&] { return plays.size() == 2; }, 45);
    EXPECT_LE(plays[0], 30.05f);
    // The second spell is measured from the first play and must again last at least 20 s, less a
    // small allowance for frame steps.
    EXPECT_GE(plays[1] - plays[0], 19.95f);
}

TEST_F(PlaysetEvents, ClipsPlayInOrderFromAnIndexInRangeAndWrap) {
    const auto one = engine::AudioClip::Create("one", 48000, 1, 48000),
               two = engine::AudioClip::Create("two", 48000, 1, 48000),
               three = engine::AudioClip::Create("three", 48000, 1, 48000);
    engine::SceneObject& speaker = engine::SceneObject::Create("Speaker");
    // Keeps the source from starting by itself, so what is heard comes from the calls below.
    speaker.AddComponent<engine::AudioSource>([](engine::AudioSource& made) { made.playOnAwake = false; });
    auto& audio = speaker.AddComponent<UniqueAudioEvents>(
        [&](UniqueAudioEvents& made) { made.m_clipsToPlay = {{one, false}, {two, true}, {three, false}}; });
    auto& source = *speaker.GetComponent<engine::AudioSource>();
    std::vector<std::string> heard;
    // Notes the clip after a call and marks a looping one with a tilde, which shows that the loop
    // flag follows the entry: it is set for two and cleared again for the next clip.
    const auto note = [&] { heard.push_back(source.clip()->name() + (source.loop ? "~" : "")); };

    audio.PlayNextAudio(), note();
    audio.OverrideAndPlayNextAudio(7), note();  // Out of range: the current entry plays.
    // An override also moves the place in the list: after entry 0 is forced, the next calls give
    // two, three and then one again by wrapping.
    audio.OverrideAndPlayNextAudio(0), note();
    audio.PlayNextAudio(), note();
    audio.PlayNextAudio(), note();
    audio.PlayNextAudio(), note();
    EXPECT_THAT(heard, ElementsAre("one", "two~", "one", "two~", "three", "one"));
    EXPECT_TRUE(source.IsPlaying());

    std::set<std::string> shuffled;
    // Three draws from three clips fill the set only if no clip comes twice, so a plain
    // independent draw would fail here sooner or later.
    for (int draw = 0; draw < 3; ++draw) audio.PlayRandomAudio(), shuffled.insert(source.clip()->name());
    EXPECT_EQ(shuffled.size(), 3u) << "each clip once a pass";
}

TEST_F(PlaysetEvents, WithoutClipsNothingPlays) {
    engine::SceneObject& speaker = engine::SceneObject::Create("Speaker");
    auto& source = speaker.AddComponent<engine::AudioSource>();
    auto& audio = speaker.AddComponent<UniqueAudioEvents>();
    audio.PlayNextAudio();
    // With an empty list even index 0 is out of range, and the call must leave the source silent
    // and the current index at 0.
    audio.OverrideAndPlayNextAudio(0);
    audio.PlayRandomAudio();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(audio.CurrentIndex(), 0);
}

TEST_F(PlaysetEvents, AnAnimatorTogglesBetweenTwoStatesAndCyclesFromTheSecondOfItsList) {
    auto& graph = engine::MakeAsset<engine::AnimatorGraph>();
    graph.layers.push_back({.name = "Base"});
    // The graph has a state for each name the component is given below, so a request is never lost
    // for want of a state.
    for (const char* name : {"Idle", "Wave", "A", "B", "C"}) graph.layers[0].states.push_back({.name = name});
    engine::SceneObject& puppet = engine::SceneObject::Create("Puppet");
    auto& animator = puppet.AddComponent<engine::Animator>();
    animator.SetGraph(graph);
    auto& events = puppet.AddComponent<AnimationEvents>([](AnimationEvents& made) {
        made.m_idleAnimation = "Idle";
        made.m_toggledAnimation = "Wave";
        made.m_cycleAnimation = true;
        made.m_animationList = {{.m_animationName = "A"}, {.m_animationName = "B"}, {.m_animationName = "C"}};
    });
    // Runs a frame before reading, so the request just made has reached the animator and two
    // requests never share a frame.
    const auto state = [&] {
        test.Step();
        return animator.CurrentState().name;
    };

    std::vector<std::string> played;
    events.ToggleLoopingAnimation(), played.push_back(state());
    events.ToggleLoopingAnimation(), played.push_back(state());
    EXPECT_THAT(played, ElementsAre("Wave", "Idle")) << "an empty return state is the idle one";
    played.clear();
    // The index moves on before it plays, so the first call gives B rather than A. The fourth call
    // shows the wrap past C and A back to B.
    for (int call = 0; call < 4; ++call) events.CycleAnimations(), played.push_back(state());
    EXPECT_THAT(played, ElementsAre("B", "C", "A", "B"));
}

TEST_F(PlaysetEvents, ARandomPlaceIsDrawnFromTheListAndKeepsItsPinInTheDrawOrder) {
    engine::SceneObject::Create("Services").AddComponent<LevelObjectSorter>();
    const std::vector<engine::Vec3> places = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    engine::SceneObject& lamp = engine::SceneObject::Create("Lamp");
    lamp.AddComponent<engine::SpriteRenderer>();
    lamp.AddComponent<engine::BoxCollider2D>();
    lamp.AddComponent<FerritObject>();
    auto& mover = lamp.AddComponent<RandomizePositionFerritEvent>([&](RandomizePositionFerritEvent& made) {
        made.positions = places;
        made.m_randomizeOnStart = true;
        made.m_removeFromRenderSpriteAfterPositionChange = true;
    });
    // Two frames are needed: the move happens at the start, and the pin follows one frame later.
    test.Step(2);
    auto& sorter = *LevelObjectSorter::Instance();
    EXPECT_THAT(places, testing::Contains(lamp.transform().position())) << "moved before the first frame";
    EXPECT_TRUE(sorter.IsPinned(*lamp.GetComponent<FerritObject>())) << "pinned a frame later";

    // The places differ in x, so x alone tells them apart. The draw made on start counts as the
    // first of the pass, and the two calls below must give the remaining two.
    std::set<float> visited{lamp.transform().position().x};
    mover.Invoke(lamp.transform());
    visited.insert(lamp.transform().position().x);
    engine::Event<> bound;  // As a scene binds it, with the transform to move.
    // The binding finds the method by its name and passes the transform as a stored value, so this
    // covers the path a scene takes as well as the direct call above.
    bound.bindings.push_back({mover, "Invoke", engine::Value(lamp.transform())});
    bound.Raise();
    visited.insert(lamp.transform().position().x);
    EXPECT_EQ(visited.size(), 3u) << "each place once a pass";
    EXPECT_TRUE(sorter.IsPinned(*lamp.GetComponent<FerritObject>()));

    test.log.ExpectError("No list defined for RandomizePositionFerritEvent");
    test.log.ExpectError("No ferritObject on Post in the RandomizePositionFerritEvent component!");
    // This object has neither places nor a FerritObject, while pinning is asked for. Both errors
    // are expected, and the object must stay where it was.
    auto& empty = engine::SceneObject::Create("Post").AddComponent<RandomizePositionFerritEvent>(
        [](RandomizePositionFerritEvent& made) { made.m_removeFromRenderSpriteAfterPositionChange = true; });
    empty.Invoke(empty.transform());
    EXPECT_EQ(empty.transform().position(), engine::Vec3{});
}

}  // namespace
}  // namespace Playset

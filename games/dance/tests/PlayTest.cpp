/*
 * Plays the sample through its scenes with taps, drags and swipes, then reads the outcome from the
 * track, the audio sources, the animators and the log. A test either launches with no mark stored
 * and gets the tour, or stores the mark first and starts without it. Play begins on stage 4, hence
 * names such as Music4. Many waits are matched to the curtains' glide or to the one-second beat,
 * so a change to either can break them.
 */
#include <gmock/gmock.h>

#include "games/dance/Register.h"
#include "games/dance/characters/CharacterController.h"
#include "games/dance/stages/StageController.h"
#include "games/dance/tour/OnBoardingController.h"
#include "games/dance/track/DanceController.h"
#include "games/dance/track/DanceTrackView.h"
#include "platform/animation/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/storage/StoredSettings.h"
#include "testing/checks/Visitor.h"

namespace Tressol::Nivra {
namespace {

using testing::Each;
using testing::ElementsAre;

struct Dance : testing::Test, rig::Rig {
    Dance() : Rig(Nivra::Register) {}

    void Enter() {
        Tap("Start");
        RunUntilScene("Main");
        // Longer than the 0.4 seconds the curtains take to open, so that a swipe is accepted
        // afterwards.
        RunFor(0.6f);
    }
    void BeginAfterTheTour() {
        // Must be the key that StageController looks for, and must be stored before the main scene
        // starts.
        engine::StoredSettings::SetInt("Onboarding", 1);
        Launch("dance");
        Enter();
    }
    void SwipeStage(float pixels) {
        Swipe(ScreenPoint(0.5f, 0.7f), {pixels, 0});
        // Covers closing and opening, 0.4 seconds each. A negative distance leads to the next
        // stage.
        RunFor(1);
    }
    void AwaitStep(int step) {
        RunUntil([&] { return tour().CurrentStep == step; }, 5);
    }
    Managers::OnBoardingController& tour() { return Find<Managers::OnBoardingController>(); }
    std::vector<int> track() { return Find<DanceTracks::DanceTrackView>().currenttrack->dances; }
    engine::AudioSource& source(const char* name) { return Find<engine::AudioSource>(name); }
    bool AllDance(int dance) {
        return std::ranges::all_of(std::array{"Nivra", "Ruffo", "Quibb"}, [&](const char* name) {
            return Find<engine::Animator>(name).CurrentState().name == "Dance" + std::to_string(dance);
        });
    }
};

TEST_F(Dance, GivesTheTourOnlyOnce) {
    Launch("dance");
    Screenshot("launch");
    Enter();
    EXPECT_TRUE(source("Source3").mute);
    Tap("Skip");
    RunFor(7.3f);
    // The reminder is not due after 7.3 idle seconds, and has come exactly once after ten more.
    EXPECT_EQ(log.Count("Playing prompt..."), 0);
    RunFor(10);
    EXPECT_EQ(log.Count("Playing prompt..."), 1);
    Screenshot("tour");
    Tap("Dance1");
    AwaitStep(2);
    Drag("Dance2", "Track/0");
    AwaitStep(3);
    Tap("Dice");
    EXPECT_THAT(track(), Each(testing::AnyOf(1, 2, 3, 4)));
    AwaitStep(4);
    Drag("Track/0", "Track/1");
    AwaitStep(5);
    Tap("PlayTrack");
    // Step 6 waits for a finished loop, which needs no touch, so the tour passes through it by
    // itself.
    AwaitStep(7);
    SwipeStage(-300);
    EXPECT_FALSE(IsShown("Bubble"));
    EXPECT_TRUE(IsShown("Stage5/Sign"));
    EXPECT_FALSE(source("Source3").mute);
    Screenshot("reef");

    // The mark outlives the relaunch, but the dances on the track do not.
    Relaunch();
    Enter();
    EXPECT_FALSE(IsShown("Bubble"));
    EXPECT_TRUE(IsShown("Stage4/Sign"));
    EXPECT_THAT(track(), Each(0));
}

TEST_F(Dance, EditsTheTrackByDragsAndTaps) {
    BeginAfterTheTour();
    const struct {
        rig::Target from, to;
        // Each row starts from the track the row before it left. A button dropped on a slot fills
        // it, and a slot dropped on another swaps the two, even if the dragged one is empty.
        // Dropped off the track, a button changes nothing but a slot is cleared.
        std::vector<int> after;
    } drags[] = {{"Dance1", "Track/0", {1, 0, 0, 0, 0, 0}},
                 {"Dance3", "Track/1", {1, 3, 0, 0, 0, 0}},
                 {"Track/0", "Track/1", {3, 1, 0, 0, 0, 0}},
                 {"Track/1", "Track/4", {3, 0, 0, 0, 1, 0}},
                 {"Track/5", "Track/4", {3, 0, 0, 0, 0, 1}},
                 {"Dance2", ScreenPoint(0.5f, 0.8f), {3, 0, 0, 0, 0, 1}},
                 {"Track/0", ScreenPoint(0.5f, 0.8f), {0, 0, 0, 0, 0, 1}}};
    for (const auto& [from, to, after] : drags) {
        Drag(from, to);
        EXPECT_EQ(track(), after) << from.name;
    }
    // Passing over slot 2 and coming back must leave the 1 in slot 5.
    DragThrough({"Track/5", "Track/2", "Track/5"});
    Tap("Dance4");
    Tap("Track/1");
    Tap("Track/2");
    Screenshot("editing");
    Tap("Dance4");
    Tap("Track/1");
    EXPECT_THAT(track(), ElementsAre(0, 0, 4, 0, 0, 1));

    // As in content whose button does not name its dance when it is pressed.
    Press("Dance1");
    Find<DanceTracks::DanceController>().currentAnimation = -1;
    MoveTo("Track/2", 0.2f);
    EXPECT_FALSE(IsShown("DragPicture"));
    Release();
    // Slot 2 keeps its 4: with no dance named, a release over it writes nothing.
    EXPECT_THAT(track(), ElementsAre(0, 0, 4, 0, 0, 1));
}

TEST_F(Dance, DancesEachSlotOnItsBeatAndRestartsTheMusicAfterFivePasses) {
    BeginAfterTheTour();
    const int dances[] = {2, 4, 1, 0, 3, 3};
    // Slot 3 is left out because it is to stay empty.
    for (int slot : {0, 1, 2, 4, 5}) Drag("Dance" + std::to_string(dances[slot]), "Track/" + std::to_string(slot));
    Tap("PlayTrack");
    for (const int dance : dances) {
        // Looks 0.1 seconds after the start of each beat and 0.1 before its end, so a change that
        // comes early or late is caught.
        RunFor(0.1f);
        EXPECT_TRUE(AllDance(dance)) << dance;
        RunFor(0.8f);
        EXPECT_TRUE(AllDance(dance)) << dance;
        if (dance == 2) Screenshot("dancing");
        RunFor(0.1f);
    }
    // Puts the music out of step with the passes, so that its restart can be told from its normal
    // run.
    source("Music4").SetTime(3);
    // This makes 29.5 seconds of dancing, half a second short of five passes of six beats. One
    // second later the music is 0.5 seconds past its restart.
    RunFor(23.5f);
    EXPECT_NEAR(source("Music4").time(), 2.5f, 0.1f);
    RunFor(1);
    EXPECT_NEAR(source("Music4").time(), 0.5f, 0.1f);

    SwipeStage(-300);
    EXPECT_FALSE(source("Music4").IsPlaying());
    EXPECT_THAT(track(), Each(0));
    SwipeStage(-300);
    EXPECT_TRUE(IsShown("Stage0/Sign"));
    // Back from stage 0 to 5 and then to 4, whose track has kept its dances.
    SwipeStage(300);
    SwipeStage(300);
    EXPECT_THAT(track(), testing::ElementsAreArray(dances));
    Tap("Stage4/Nivra/Body");
    EXPECT_TRUE(Find<engine::Animator>("Nivra").GetBool("Wave"));
    RunFor(3.1f);
    EXPECT_FALSE(Find<engine::Animator>("Nivra").GetBool("Wave"));
}

TEST_F(Dance, DragsWhatWasRecordedLiveAndNothingThatHelpCleared) {
    BeginAfterTheTour();
    Tap("PlayTrack");
    // 2.4 seconds reach into the third beat, so slots 0 to 2 record a 7. The drag then swaps slot
    // 0 with the empty slot 5.
    Hold("Record7", 2.4f);
    Tap("StopTrack");
    Drag("Track/0", "Track/5");
    EXPECT_THAT(track(), ElementsAre(0, 7, 7, 0, 0, 7));

    Tap("Pause");
    Tap("Help");
    EXPECT_EQ(Find<engine::Image>("Track/1").sprite->name(), "dance0");
    Tap("Skip");
    Tap("Dance1");
    AwaitStep(2);
    // Slot 1 held a 7 before Help; dragging it now must not bring that back.
    Drag("Track/1", "Track/2");
    EXPECT_THAT(track(), Each(0));
}

TEST_F(Dance, HelpDuringTheTourForgetsTheOldStep) {
    Launch("dance");
    Enter();
    Tap("Skip");
    Tap("Pause");
    Tap("Help");
    Tap("Dance1");
    // Help went back to step 0, so the tap that would have completed step 1 must not move the tour
    // on.
    RunFor(2);
    EXPECT_EQ(tour().CurrentStep, 0);

    Tap("Skip");
    Tap("Dance2");
    Tap("Pause");  // While the praise is still spoken.
    Tap("Help");
    // Long enough for the advance that was waiting on the praise to show itself, if Help had not
    // dropped it.
    RunFor(2);
    EXPECT_EQ(tour().CurrentStep, 0);
}

TEST_F(Dance, PausesMutesAndGoesHome) {
    BeginAfterTheTour();
    Tap("PlayTrack");
    Tap("Pause");
    RunFor(3);
    Screenshot("paused");
    // A swipe while paused must not change the stage: Music4 stays paused and plays on after
    // Resume.
    SwipeStage(-300);
    EXPECT_EQ(Find<Characters::CharacterController>().sequenceCount, 0);
    EXPECT_TRUE(source("Music4").IsPaused());
    Tap("Resume");
    RunFor(1);
    EXPECT_EQ(Find<Characters::CharacterController>().sequenceCount, 1);
    EXPECT_TRUE(source("Music4").IsPlaying());

    Tap("Pause");
    Tap("Mute");
    Tap("Home");
    RunUntilScene("Launch");
    // The mute holds across the change of scene. The greeting stays silent on a return from the
    // game and plays again only after a relaunch.
    EXPECT_EQ(engine::Audio::Volume(), 0);
    EXPECT_FALSE(source("Greeting").IsPlaying());
    Enter();
    Relaunch();
    EXPECT_TRUE(source("Greeting").IsPlaying());
}

TEST_F(Dance, SlidesToAStageWhenABindingAsks) {
    BeginAfterTheTour();
    // From stage 4 to 1 the direction is -3, so the new stage comes from the left while the old
    // one leaves to the right. A tenth of a second catches both on their way.
    Find("Game").Send("AnimateToStage", 1);
    RunFor(0.1f);
    EXPECT_GT(Find("Stage4").transform().position().x, 0);
    EXPECT_LT(Find("Stage1").transform().position().x, 0);
    RunFor(1);
    EXPECT_TRUE(IsShown("Stage1/Nivra/Body"));
    EXPECT_FALSE(Find("Stage4/Nivra").activeSelf());
}

TEST_F(Dance, ForgetsARecordButtonThatIsHiddenWhileHeld) {
    BeginAfterTheTour();
    Tap("PlayTrack");
    Press("Record5", 1);
    Tap("StopTrack");
    // The button is already hidden when the finger lifts. The hold must still end, or the next run
    // would fill more slots with 5.
    Release(1);
    Tap("PlayTrack");
    RunFor(3);
    EXPECT_THAT(track(), ElementsAre(5, 0, 0, 0, 0, 0));
}

TEST_F(Dance, RetriesAFailedLoadAfterAPause) {
    log.ExpectError("SceneLoader Error: Scene Main, Bundle nivra_main.");
    Launch("dance");
    server.Break("nivra_main", rig::Fault::NotFound);
    Tap("Start");
    RunUntil([&] { return log.Has("retrying"); });
    // Still a single retry after 0.9 seconds, so attempts are spaced out and do not follow at
    // once.
    RunFor(0.9f);
    EXPECT_EQ(log.Count("retrying"), 1);
    EXPECT_TRUE(IsShown("Bar"));
    server.Heal();
    RunUntilScene("Main");
}

TEST(DanceSample, BearsAnyTouchesAndLeavesNothingBehind) {
    checks::Visitor(std::vector<orvant::RegisterGame>{Register}, checks::SeedOr(1)).VisitInEveryWay("dance", 90);
}

}  // namespace
}  // namespace Tressol::Nivra

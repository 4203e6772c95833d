/*
 * Plays the game through exits, pauses, a failed download and random touches, and checks that
 * whatever comes next still works. The tests built on the fixture begin on the home screen of a
 * running game, so one that exits must launch again itself. Some checks read the log, which this
 * game switches off when it runs; such a test turns it on first.
 */
#include "frameworks/stagekit/app/MainBase.h"
#include "frameworks/stagekit/screens/ScreenManager.h"
#include "games/detective/mystery/MysteryManager.h"
#include "games/detective/search/ScreenClues.h"
#include "games/detective/sound/NivraSoundManager.h"
#include "games/detective/tests/Sleuth.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/Button.h"
#include "testing/checks/Monkey.h"
#include "testing/checks/Visitor.h"
#include "tools/content/Game.h"
#include "tools/content/Media.h"
#include "tools/content/Sound.h"

namespace NivraOstrell {
namespace {

using StageKit::MainBase;
using StageKit::ScreenManager;

struct Interruption : Sleuth {
    Interruption() {
        Launch("detective");
        GoHome();
    }
};

TEST_F(Interruption, AfterAnExitWhilePausedAndMutedTheGameRunsAgain) {
    StartMystery(1);
    Tap("Pause");
    Tap("audio");
    Screenshot("pause");
    EXPECT_EQ(engine::StoredSettings::GetInt("NivraOstrell_mute"), 1);
    EXPECT_EQ(engine::Audio::Volume(), 0);
    EXPECT_FALSE(engine::Log::IsEnabled());

    Exit();
    EXPECT_TRUE(engine::Log::IsEnabled());
    // A different game in the same process shows whether the mute leaked: its music must play at
    // volume 1 although the volume was 0 before the exit.
    content::Game another("another");
    another.bundle().Add("tune", content::Music());
    another.MainScene().Add(content::MusicSource("Music", "tune"));
    Launch(another);
    EXPECT_TRUE(Find<engine::AudioSource>().IsPlaying());
    EXPECT_EQ(engine::Audio::Volume(), 1);
    Exit();

    Launch("detective");
    GoHome();
    // The new launch has silenced the log again, and the counts below need its lines.
    engine::Log::SetEnabled(true);
    EXPECT_EQ(engine::Audio::Volume(), 0) << "the switch was saved";
    StartMystery(1);
    EXPECT_EQ(log.Count("ASSET BUNDLE - load complete"), 1) << "one subscription";
    EXPECT_TRUE(log.Has("opening screen: ScreenClues"));
    EXPECT_FALSE(log.Has("opening screen: ScreenTutorial"));
    Pick("special-item1");
    EXPECT_EQ(Find<ScreenClues>().itemsCollected(), 1);
}

TEST_F(Interruption, APauseHoldsTheEndOfTheSearchAndIsIgnoredDuringAWipe) {
    StartMystery(1);
    // These three finds complete the first stage, so the pause falls between the last find and the
    // end of the search. The step must then stay at `Search` for six seconds, and turning the
    // phone must not move the view.
    PickAll("special-item", 3);
    Tap("Pause");
    const engine::Quat held = camera().rotation();
    Turn(40);
    RunFor(6);
    EXPECT_EQ(camera().rotation(), held);
    EXPECT_EQ(Find<MysteryWorld>().step(), MysteryWorld::Step::Search);
    Tap("Resume");

    WaitForScreen(SCREEN::NARRATION);
    RunUntilShown("Pause");
    Find<engine::Button>("Pause").Click();
    // This proves that the click came during the wipe; without it, the two checks below could pass
    // for another reason.
    ASSERT_TRUE(ScreenManager::IsInTransition());
    EXPECT_FALSE(MainBase::PAUSED());
    EXPECT_EQ(engine::Time::Scale(), 1);

    Tap("Pause");
    Tap("Quit");
    WaitForScreen(SCREEN::HOME);
    StartMystery(2);
    EXPECT_EQ(engine::Scenes::Active().name(), "world_palace_courtyard");
}

TEST_F(Interruption, AFailedDownloadLeadsBackToAHomeScreenThatWorks) {
    // The broken bundle belongs to the second stage, so the first one can be played and the
    // failure comes at the change of stage.
    server.Break("nivra_park", rig::Fault::NotFound);
    engine::Log::SetEnabled(true);
    log.AllowError("nivra_park");
    StartMystery(1);
    PickAll("special-item", 3);
    WaitForScreen(SCREEN::HOME);
    EXPECT_TRUE(log.Has("Error while loading nivra_park: "));
    EXPECT_TRUE(log.Has("ASSET BUNDLE - UNLOADING: nivra_market"));
    StartMystery(1);
    EXPECT_EQ(Mystery().stageIndex(), 0);
}

TEST_F(Interruption, TheOpeningLinesAreHeardEvenIfStartCutsALineOff) {
    Tap("Next");
    // The line is cut off between the page turn and the start. A second later the first opening
    // line must still be showing.
    NivraSoundManager::Interrupt("Nivra_Choose_A_Mystery");
    Tap("Start");
    RunFor(1);
    EXPECT_EQ(TextOf("ScreenOuttro/Words"), "Prince Oskel has lost his crown!");
}

// A monkey alone seldom gets past the tutorial, so it is set loose further on.
TEST_F(Interruption, RandomTouchesAndAnExitDeepInAMysteryLeaveNothingBehind) {
    StartMystery(0);
    Exit();
    // The baseline follows one complete visit, so what a first visit sets up once does not count
    // as a difference.
    const checks::Footprint clean = checks::TakeFootprint(*this);
    for (const int frames : {2, 100, 250, 600}) {
        Launch("detective");
        GoHome();
        StartMystery(1);
        PickAll("special-item", 3);
        // The run of 2 frames begins right after the last find of the first stage; the longer ones
        // first find the second stage's things too.
        if (frames > 2) {
            WaitForSearch();
            PickAll("special-item", 2);
        }
        checks::Monkey monkey(*this, frames);
        monkey.Play(frames);
        Exit();
        // The fingers are lifted after the exit, so the game also has to end with touches still
        // down.
        monkey.LiftFingers();
        EXPECT_EQ(checks::Differences(clean, checks::TakeFootprint(*this)), "") << frames << " frames";
    }
}

TEST(Sample, SurvivesEveryKindOfVisit) {
    checks::Visitor({Register}, checks::SeedOr(1)).VisitInEveryWay("detective", 45);
}

}  // namespace

}  // namespace NivraOstrell

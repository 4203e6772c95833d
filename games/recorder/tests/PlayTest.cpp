/*
 * Plays the recorder from end to end, from launch through rehearsal and recording to a saved or
 * shared movie, and then along the ways it can go wrong. The rig advances the game and taps its
 * buttons, while the fixture's phone supplies sound, cameras and permissions. The tests look at
 * what a player would meet, such as scenes, voice lines, pixels and sound, and at what stays
 * behind: temporary files, the microphone, the gallery. Time passes only through the rig's calls,
 * so the length of each run decides which moment a check sees.
 */
#include <thread>

#include "games/recorder/flow/PlayerData.h"
#include "games/recorder/result/ResultController.h"
#include "games/recorder/tests/Studio.h"
#include "platform/audio/AudioTap.h"
#include "platform/devices/Microphone.h"
#include "testing/checks/Visitor.h"
#include "testing/fixture/FullDisk.h"

namespace SigilIDCreator {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Runs the game for the given time and returns the loudest sample heard meanwhile, or 0 for none.
// The tap has to exist before the run, and the call moves the game on, so callers must count its
// seconds in their timing.
float PeakOver(rig::Rig& rig, float seconds) {
    AudioTap tap;
    rig.RunFor(seconds);
    float peak = 0;
    for (const float sample : tap.Take()) peak = std::max(peak, std::abs(sample));
    return peak;
}

TEST_F(Studio, AFirstVisitGoesByClapsFromTheIntroToAMovieInTheGallery) {
    rig.Launch("recorder");
    rig.RunFor(1);
    rig.Screenshot("recorder-1-intro");
    EXPECT_EQ(Scenes::Active().name(), "Intro");
    rig.RunUntilScene("Landing");
    rig.RunFor(0.7f);
    EXPECT_EQ(Speaking(), Vo::kWelcome);
    rig.Screenshot("recorder-2-landing");
    rig.Tap("Play");
    rig.RunUntilShown("CloseAlert");
    EXPECT_THAT(phone.permissionsAsked, ElementsAre(Permission::Camera, Permission::Microphone));
    rig.Screenshot("recorder-3-alert");
    rig.Tap("CloseAlert");
    rig.RunUntilShown("CloseTips", 2.1f);
    rig.RunFor(1.8f);
    rig.Screenshot("recorder-4-tips");
    rig.Tap("CloseTips");
    // A first visit offers no skip button here; the second visit at the end of this test does.
    EXPECT_FALSE(rig.IsShown("Skip"));

    rig.Tap("Rehearse");
    EXPECT_EQ(Speaking(), Vo::kClapToRehearse);
    rig.Screenshot("recorder-5-prompt");
    Clap(2);
    ASSERT_TRUE(rig.IsShown("RehearsalSequence/Countdown"));
    rig.Screenshot("recorder-6-countdown");
    rig.RunUntilShown("RehearsalTimeline/Cheer");
    EXPECT_TRUE(rig.Find<AudioSource>("Guide").IsPlaying());
    rig.Screenshot("recorder-7-rehearsal");

    rig.Tap("Skip");
    rig.Screenshot("recorder-8-ready");
    Clap(2);
    EXPECT_FALSE(rig.IsShown("RecordSequence/Countdown")) << "claps count only after the record button";
    rig.Tap("RecordButton");
    EXPECT_EQ(Speaking(), Vo::kClapToRecord);
    Clap(2);
    rig.RunUntil([&] { return IsRecording(); }, 4);
    EXPECT_FALSE(rig.IsShown("Home"));
    rig.RunFor(2);
    rig.Screenshot("recorder-9-recording");
    // Taken from the live screen while it is being filmed, to compare with the same spot in the
    // movie later.
    const Color32 ear = rig.PixelAt(rig.PositionOf("Ears/Pair") + Vec2{85, 0});
    // Half a second at 0.7, two seconds into the recording, serves as a marker that can be found
    // again in the movie's sound.
    phone.MakeSound(std::vector(kRate / 2, 0.7f));

    // Nothing here stops the recording: it has to end by itself and lead to the result.
    rig.RunUntilScene("Result");
    rig.RunFor(0.5f);
    auto& player = rig.Find<VideoPlayer>("Result");
    EXPECT_EQ(player.time(), 3);
    rig.Screenshot("recorder-10-result");
    rig.Tap("Watch");
    rig.RunFor(0.6f);
    // This listens from about 0.6 to 1.6 seconds into the movie, where there is only music. The
    // next second, up to about 2.6, takes in the marker from 2 to 2.5. The upper limit of 0.5
    // would catch a marker that comes too early.
    const float music = PeakOver(rig, 1);
    EXPECT_THAT(music, testing::AllOf(testing::Gt(0.02f), testing::Lt(0.5f)));
    EXPECT_GT(PeakOver(rig, 1), 0.6f) << "what the microphone heard two seconds in";
    // The movie is drawn at 720 / 1280 = 0.5625 of its size, so the offset of (85, 165) shrinks to
    // about (48, 93). The margin of 25 below allows for colours that change a little through
    // encoding and scaling.
    const Color32 filmedEar = rig.PixelAt(rig.PositionOf("Movie") + Vec2{85, 165} * (720.f / 1280));
    EXPECT_NEAR(filmedEar.r, ear.r, 25);
    EXPECT_NEAR(filmedEar.g, ear.g, 25);
    rig.RunUntilShown("Watch");
    EXPECT_EQ(player.time(), 1);

    rig.Tap("Save");
    EXPECT_TRUE(rig.IsShown("Saved"));
    EXPECT_EQ(Speaking(), Vo::kSaved);
    // Read before another take is begun, because by then the temporary movie must be gone. The
    // gallery's copy is compared with these bytes.
    const Bytes played = Files::ReadBytes(PlayerData::VideoPath());
    rig.Tap("Again");
    rig.RunUntilShown("RecordButton");
    EXPECT_EQ(state(), RecordState::Ready);
    EXPECT_THAT(TemporaryFiles(), IsEmpty());

    const std::vector<std::string> gallery = Files::FilesIn(rig.galleryFolder());
    ASSERT_THAT(gallery, SizeIs(1));
    EXPECT_TRUE(Files::ReadBytes(gallery[0]) == played);
    const VideoFile movie = VideoFile::Open(gallery[0]);
    EXPECT_EQ(movie.width, 720);
    EXPECT_NEAR(movie.length, 4.5, 0.2);
    EXPECT_THAT(movie.soundTracks, SizeIs(1));

    // With both permissions there is no wait, and the second visit has the skip button and the reminder.
    rig.Tap("Home");
    rig.Tap("Play");
    rig.RunUntilScene("Record", 1.5f);
    rig.RunUntilShown("Skip", 0.1f);
    rig.RunUntil([] { return Speaking() == Vo::kTipReminder; }, 5.1f);
}

TEST_F(Studio, WithTheMicrophoneAloneTheMusicIsTurnedDownAndLeftOutAndTheMovieCanBeShared) {
    OpenRecordScreen(false);
    // Set before the countdown, so that the recording starts in this mode.
    rig.Find<ScreenRecorderController>().micOnly = true;
    CountDownToRecording();
    EXPECT_FLOAT_EQ(rig.Find<AudioSource>("Record").volume, 0.2f);
    rig.RunUntil([&] { return IsRecording(); });
    rig.RunFor(1.5f);
    rig.Find<ScreenRecorderController>().StopRecording();
    rig.RunUntilScene("Result");
    // With sharing on, the save button hands the file over and writes nothing to the gallery, and
    // the button stays.
    rig.Find<ResultController>().turnOnShare = true;
    rig.Tap("Watch");
    // The phone was given no sound to hear, so any music that got into the movie would show up
    // here.
    EXPECT_LT(PeakOver(rig, 1), 0.001f);
    rig.Tap("Save");
    EXPECT_THAT(phone.sharedFiles, ElementsAre(PlayerData::VideoPath()));
    EXPECT_TRUE(rig.IsShown("Save"));
    EXPECT_THAT(Files::FilesIn(rig.galleryFolder()), IsEmpty());
}

TEST_F(Studio, AnExitAtAnyStageOfARecordingLeavesNothingBehind) {
    rig.Pixels();  // Starts the graphics driver's threads.
    // The baseline must be a cleaned-up engine, or leftovers of the start itself would count as
    // differences later.
    Engine::CleanUpAfterGame();
    rig.Step();
    const checks::Footprint clean = checks::TakeFootprint(rig);
    const auto leftBehind = [&] { return checks::Differences(clean, checks::TakeFootprint(rig)); };

    // While it runs, while its file is finished, before the result screen, and on it.
    for (const int framesAfterStop : {-1, 0, 10, 45}) {
        OpenRecordScreen(false);
        CountDownToRecording();
        rig.RunFor(0.5f);
        // Without a running recording and its file, finding nothing left behind would prove
        // nothing.
        ASSERT_TRUE(IsRecording());
        ASSERT_THAT(TemporaryFiles(), SizeIs(1));
        if (framesAfterStop >= 0) rig.Find<ScreenRecorderController>().StopRecording();
        rig.Step(std::max(framesAfterStop, 0));
        rig.Exit();
        rig.Step(2);
        // A thread that has been joined stays listed for a moment, which a busy machine stretches: a thread that is
        // left behind is still listed after five seconds.
        for (int look = 0; look < 500 && !leftBehind().empty(); ++look) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_EQ(leftBehind(), "") << framesAfterStop;
    }
}

TEST_F(Studio, LeavingTheScreenDuringARecordingClosesTheMicrophoneAndDeletesTheFile) {
    OpenRecordScreen(false);
    CountDownToRecording();
    rig.RunUntil([&] { return IsRecording(); });
    // Called directly, because the home button is hidden while recording.
    rig.Find<ScreenRecorderController>().GoHome();
    rig.RunUntilShown("Play");
    rig.Step(2);
    EXPECT_TRUE(Microphone::Heard().IsEmpty());
    EXPECT_FALSE(Microphone::IsRecording());
    EXPECT_THAT(TemporaryFiles(), IsEmpty());
}

TEST_F(Studio, WithoutAMicrophoneTheScreenIsReadyAgain) {
    // Taken away before the screen opens. The failure shows only when a recording is tried, and it
    // must return the screen to Ready without leaving a file.
    phone.hasMicrophone = false;
    OpenRecordScreen(false);
    CountDownToRecording();
    rig.RunUntilShown("RecordButton", 1);
    EXPECT_EQ(state(), RecordState::Ready);
    EXPECT_TRUE(rig.log.Has("no microphone"));
    EXPECT_THAT(TemporaryFiles(), IsEmpty());
    rig.Tap("Home");
    rig.RunUntilScene("Landing");
}

TEST_F(Studio, OnAFullDiskTheScreenIsReadyAgain) {
    OpenRecordScreen(false);
    CountDownToRecording();
    rig.log.ExpectError("Cannot record");
    {
        // The disk is full only inside this block, which starts after the countdown and lasts
        // until the record button is back.
        const rig::FullDisk full;
        rig.RunFor(0.5f);
        rig.Find<ScreenRecorderController>().StopRecording();
        rig.RunUntilShown("RecordButton", 1);
    }
    EXPECT_EQ(state(), RecordState::Ready);
    EXPECT_THAT(TemporaryFiles(), IsEmpty());
}

TEST_F(Studio, WithoutACameraThePreviewStaysEmptyAndTheRecordingGoesOn) {
    phone.cameras.clear();
    phone.refused = {Permission::Camera};
    OpenRecordScreen(false);
    EXPECT_TRUE(rig.log.Has("We encountered an error getting the camera"));
    EXPECT_FALSE(rig.Find<RawImage>("Preview").texture);
    CountDownToRecording();
    rig.RunUntilShown("Watch");
}

TEST_F(Studio, TheRehearsalPromptsInOrderAndWaitsBehindThePanels) {
    OpenRecordScreen(false);
    rig.Tap("Rehearse");
    rig.Tap("Tips");
    // Longer than the countdown, which must still stand at 3 because the tips panel holds it.
    rig.RunFor(4);
    EXPECT_EQ(rig.TextOf("RehearsalSequence/Seconds"), "3");
    EXPECT_FALSE(rig.IsShown("RehearsalTimeline"));
    rig.Tap("CloseTips");
    rig.RunUntilShown("RehearsalTimeline/Wiggle");

    auto& timeline = rig.Find<TimelinePlayer>("RehearsalTimeline");
    for (const bool pauses : {true, false}) {
        rig.Tap("Settings");
        rig.Step();
        EXPECT_EQ(timeline.IsPaused(), pauses) << "only the first opening pauses";
        rig.Tap("CloseSettings");
        EXPECT_TRUE(timeline.IsPlaying());
    }

    std::vector<int> prompts;
    while (prompts.size() < 8) {
        rig.RunUntilShown("Continue");
        prompts.push_back(Speaking());
        // Waiting for the prompt to go keeps one showing from being counted twice.
        rig.RunUntilHidden("Continue");
    }
    // First comes kMusicVolumeTip, then kContinueA, B and C twice in turn. The eighth prompt is B,
    // although the turn would have come to A.
    EXPECT_THAT(prompts, ElementsAre(22, 18, 19, 20, 18, 19, 20, 19));

    rig.Drag("Music/Handle", rig.PositionOf("Music") - Vec2{200, 0});
    EXPECT_FLOAT_EQ(rig.Find<AudioSource>("Record").volume, 0.1f);
    // Leaving and opening again shows that the volume was stored and not just set on the source.
    rig.Exit();
    OpenRecordScreen(false);
    EXPECT_FLOAT_EQ(rig.Find<AudioSource>("Record").volume, 0.1f);
}

// The checks over every sample never clap, so they need the clapper off to get as far as a recording.
TEST(Recorder, BearsAnyTouchesWithTheClapperOff) {
    checks::Visitor visitor({Register}, checks::SeedOr(1));
    // This test has no Studio fixture, so it stores the text that Prefs::IsClapperOn reads as off
    // itself, before the visit begins.
    StoredSettings::SetString(Prefs::kClapperToggle, "false");
    visitor.VisitInEveryWay("recorder", 45);
}

}  // namespace
}  // namespace SigilIDCreator

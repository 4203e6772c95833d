/*
 * Tests how clips are loaded ahead and how the song plays across its segments, including missing,
 * damaged and late ones. Clips come from a simulated server that can fail or be held back, so a
 * test decides how many have arrived when the song starts. The preloader keeps a queue and a list
 * of loaded clips, and the player takes its segments from there. Segments last 4 seconds, so the
 * expected times are multiples of that. Errors that a test provokes are announced to the log
 * before they can occur.
 */
#include <gmock/gmock.h>

#include "frameworks/musicvideo/preload/VideoPreloader.h"
#include "frameworks/musicvideo/sample/Footage.h"
#include "frameworks/musicvideo/tests/SongRig.h"
#include "platform/core/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"

namespace MusicVideo {

using namespace engine;

using testing::ElementsAre;

namespace {

constexpr std::string_view kReference = "Video_Flip_Framework_3_2";

/// A clip that loads, but holds no picture that can be decoded.
BundleFile Damaged(const std::string& name) {
    BundleFile file = Sample::Footage(0, name);
    // Points just past the tag, at the first byte of the picture data. In an MP4 box the tag
    // follows a size of four bytes, so that size lies at -8 to -5 from here.
    const auto pictures = std::ranges::search(file.bytes, std::string_view("mdat")).end();
    // Puts together the big-endian size from its three lower bytes, which is enough for boxes
    // under 16 MiB. The bytes 0, 1, 2 give 258, of which 250 are data.
    const int boxSize = pictures[-7] << 16 | pictures[-6] << 8 | pictures[-5];  // With its header of 8 bytes.
    // Wipes only the contents of this box. The boxes around it keep their sizes and tables, so the
    // file still opens and the failure comes later, in decoding.
    std::fill_n(pictures, boxSize - 8, 0);
    return file;
}

TEST(Preloader, SkipsAClipThatFailsAndTakesMoreNames) {
    SongRig rig;
    content::Game song = SongRig::Song(kReference);
    song.AddBundle("encore.dlc").AddFile(Sample::Footage(0, "encore"));
    rig.server.Break("segment2.dlc", rig::Fault::NotFound);
    // Lets one clip through and holds the rest, which freezes the queue in a known state: segment1
    // loaded, segment2 in progress, segment3 waiting.
    rig.LaunchWithClips(rig.Serve(song), 1);
    VideoPreloader& preloader = VideoPreloader::Instance();
    EXPECT_EQ(preloader.currentlyLoading(), "segment2");
    // One name is already loaded and the other already queued, so neither may be added again and
    // the queue stays as it was.
    VideoPreloader::Add(std::vector<std::string>{"segment1", "segment3"});
    EXPECT_THAT(preloader.GetQueue(), ElementsAre("segment2", "segment3"));
    EXPECT_EQ(rig.log.Count("FOUND MATCHING Video"), 1);
    EXPECT_EQ(rig.log.Count("is already loaded or in the queue"), 2);

    rig.HoldDownloads(false);
    rig.RunUntil([&] { return preloader.GetStandingBy(); });
    EXPECT_TRUE(rig.log.Has("<color=red>Error while loading segment2.dlc : "));
    EXPECT_FALSE(rig.log.Has("Nothing to preload!"));
    // Added after the queue has run dry, so this also shows that the preloader starts up again for
    // new names.
    VideoPreloader::Add("encore");
    rig.RunFor(0.5f);
    EXPECT_THAT(preloader.GetLoaded(), ElementsAre("segment1", "segment3", "encore"));
    EXPECT_EQ(preloader.GetVideoList().size(), 3u);
}

TEST(Preloader, WaitingForAllClipsEndsOnceMostAreIn) {
    SongRig rig;
    content::Game song = SongRig::Song("Mossfolk_PLRN", 5);
    // The amount 0 asks for all clips, yet the scene moves on before the last has come: 2 of 5 are
    // not enough, 3 of 5 are.
    song.MainScene().Child("Preload").Set("Mossfolk_PLRN.PreloadController", {{"amount", 0}});
    rig.LaunchWithClips(rig.Serve(song), 2);
    rig.RunFor(2);
    EXPECT_TRUE(Scenes::Find("Preload"));
    rig.HoldDownloads(false);
    rig.RunUntil([] { return VideoPreloader::Instance().GetVideos().size() == 3; });
    // Stops at exactly three clips, so a fourth one cannot be what lets the scene go on.
    rig.HoldDownloads(true);
    rig.RunUntilScene("Landing", 1);
}

TEST(Preloader, GetsThroughAVeryLongListOfClipsThatDoNotExist) {
    SongRig rig;
    content::Game song = SongRig::Song(kReference, 1);
    // The bundle can be fetched but holds a clip of another name, so each attempt fails after its
    // download and not because of it.
    song.AddBundle("empty.dlc").AddFile(Sample::Footage(0, "other"));
    song.MainScene()
        .Child("Preloader")
        .Set("Video_Flip_Framework_3_2.VideoPreloader", {{"preloadList", std::vector<std::string>(10'000, "empty")}});
    rig.Launch(song);
    rig.RunUntilScene("Landing");
    EXPECT_EQ(rig.log.Count("Error while loading empty"), 10'000);
    EXPECT_EQ(rig.log.Count("Nothing to preload!"), 1);
}

TEST(Preloader, ASecondOneLeavesTheFirstAndItsClipsAlone) {
    SongRig rig;
    rig.Launch("musicvideo");
    rig.RunUntilScene("Landing");
    // Keeps a reference to the first preloader, so the check below can tell it from a new one that
    // took its place.
    const Ref<VideoPreloader> first = VideoPreloader::Instance();
    // Loading this scene again brings a second preloader with it, which has to give way. The clips
    // are already there, so the landing page follows within a second.
    Scenes::Load("Preload");
    rig.RunUntilScene("Preload");
    rig.RunUntilScene("Landing", 1);
    EXPECT_THAT(FindComponents<VideoPreloader>(), ElementsAre(first));
    EXPECT_THAT(first->GetLoaded(), ElementsAre("segment1", "segment2", "segment3"));
}

TEST(Playback, AnIndicatorThatTheSceneShowsStaysUntilTheFirstSegmentIsReady) {
    SongRig rig;
    content::Game song = SongRig::Song(kReference);
    song.bundle().AddScene("Main").Child("Player").Set("Video_Flip_Framework_3_2.VideoPlayerController",
                                                       {{"bufferGO", "Spinner"}});
    song.bundle().AddScene("Main").Add("Spinner");
    // The preload scene waits for no clip at all.
    song.MainScene().Child("Preload").Set("Video_Flip_Framework_3_2.PreloadController", {{"amount", -1}});
    // No clip at all has arrived, so the main scene opens with nothing to play and must keep
    // showing the indicator.
    rig.LaunchWithClips(rig.Serve(song), 0);
    rig.OpenMainScene();
    rig.RunFor(1);
    EXPECT_TRUE(rig.IsShown("Spinner"));
    EXPECT_FALSE(rig.IsShown("Pause"));
    rig.HoldDownloads(false);
    rig.RunUntilShown("Pause");
    EXPECT_FALSE(rig.IsShown("Spinner"));
}

TEST(Playback, UsesClipsThatAreThereAlreadyOrArriveTogether) {
    SongRig rig;
    rig.LaunchWithClips(rig.Serve(SongRig::Song(kReference, 5)), 3);
    rig.StartSong();
    // One decoder is open for each clip that was there at the start.
    EXPECT_EQ(rig.OpenDecoders(), 3);

    // The controller sees the last two in one frame.
    rig.player().SetEnabled(false);
    // While the controller is disabled it cannot notice clips one at a time. Enabled again after
    // the queue is done, it meets both at once.
    rig.HoldDownloads(false);
    rig.RunUntil([] { return VideoPreloader::Instance().GetStandingBy(); });
    rig.player().SetEnabled(true);
    // Also ends when buffering appears, so that a stall fails the checks below at once: five
    // segments of 4 s must have brought the song to 20.
    rig.RunUntil([&] { return rig.player().HasEnded() || SceneObject::Find("Buffering"); });
    EXPECT_FLOAT_EQ(rig.player().SongTime(), 20);
    EXPECT_TRUE(rig.player().HasEnded());
}

TEST(Playback, EndsTheSongWhereASegmentIsLost) {
    const struct {
        std::string missing, damaged;
        float endsAt;
    } cases[] = {{"segment3.dlc", "", 8}, {".dlc", "", 0}, {"", "segment2", 4}, {"", "segment1", 0}};
    for (const auto& [missing, damaged, endsAt] : cases) {
        SCOPED_TRACE(missing + damaged);
        SongRig rig;
        content::Game song = SongRig::Song(kReference);
        if (!missing.empty()) rig.server.Break(missing, rig::Fault::NotFound);
        if (!damaged.empty()) {
            song.AddBundle(damaged + ".dlc").AddFile(Damaged(damaged));
            rig.log.ExpectError("cannot play the video " + damaged);
        }
        rig.log.ExpectError("The song ends early");
        rig.Launch(song);
        rig.OpenMainScene();
        rig.RunUntilShown("EndMenu");
        // When no segment ever began there is no active player, and the time counts as 0.
        EXPECT_FLOAT_EQ(rig.player().GetActiveVideoPlayer() ? rig.player().SongTime() : 0, endsAt);
        EXPECT_FALSE(rig.IsShown("Buffering"));
        EXPECT_EQ(rig.PlayingTracks(), 0);
        rig.RunFor(0.5f);
        // The end menu has to work even after a song that never played.
        rig.Tap("Home");
        rig.RunUntilScene("Landing");
    }
}

TEST(Playback, EndsTheSongWhenTheDecoderGivesUpInMidSegment) {
    SongRig rig;
    rig.Launch("musicvideo");
    rig.StartSong();
    rig.RunUntilSegment(1);
    rig.log.ExpectError("segment 2 of 3 cannot be played");
    VideoPlayer& player = *rig.player().GetActiveVideoPlayer();
    // Imitates a decoder that gives up: playback stops first, then the failure is raised by hand.
    // The message counts segments from 1, so index 1 is reported as 2 of 3.
    player.Stop();
    player.onFailed.Raise(player);
    rig.RunUntilShown("EndMenu", 1);
    EXPECT_EQ(rig.PlayingTracks(), 0);
}

TEST(Playback, StopsBufferingWhenTheAwaitedClipFails) {
    SongRig rig;
    rig.server.Break("segment2.dlc", rig::Fault::Cut);
    rig.LaunchWithClips(rig.Serve(SongRig::Song(kReference, 2)), 1);
    rig.StartSong();
    // The second clip is still held back, so the player is known to be waiting for it when the
    // download fails.
    rig.RunUntilShown("Buffering");
    rig.log.ExpectError("The song ends early");
    rig.HoldDownloads(false);
    rig.RunUntilShown("EndMenu", 2);
    EXPECT_FALSE(rig.IsShown("Buffering"));
}

TEST(Playback, SongTimeRunsEvenlyAndOnlyLaterVersionsWaitBetweenSegments) {
    std::map<std::string, int> stillFrames;
    for (const char* sample : {"musicvideo", "musicvideo-crooked", "musicvideo-jig", "musicvideo-1"}) {
        SongRig rig;
        rig.Launch(sample);
        rig.StartSong();
        while (!rig.player().HasEnded()) {
            const float before = rig.player().SongTime();
            rig.Step();
            // The allowed change per frame runs from -0.001 to 0.021, so the time may stand still
            // or catch up a little, but not jump or run backwards.
            ASSERT_NEAR(rig.player().SongTime() - before, 0.01f, 0.011f) << sample << " at " << before;
            // Counts frames in which the song time did not move, which is how a wait between
            // segments shows.
            stillFrames[sample] += rig.player().SongTime() == before;
        }
    }
    EXPECT_GT(stillFrames["musicvideo"], stillFrames["musicvideo-1"]);
    // The jig has just as many still frames as version 1, so it does not add a wait of its own.
    EXPECT_EQ(stillFrames["musicvideo-jig"], stillFrames["musicvideo-1"]);
}

TEST(Playback, WaitsForItsPlayRequestWithoutAutoPlayAndIgnoresAPauseUntilThen) {
    SongRig rig;
    content::Game song = SongRig::Song(kReference);
    song.bundle().AddScene("Main").Child("Player").Set("Video_Flip_Framework_3_2.VideoPlayerController",
                                                       {{"autoPlay", false}});
    rig.Launch(song);
    rig.OpenMainScene();
    // Shows the button by hand, since the scene has not brought it up before playback; the tap
    // must then have no effect.
    rig.Find("Pause").SetActive(true);
    rig.Tap("Pause");
    rig.RunFor(1);
    EXPECT_FALSE(rig.player().GetActiveVideoPlayer());
    EXPECT_FALSE(rig.IsShown("PauseMenu"));

    rig.player().StartFirstVideo();
    rig.RunUntilSegment(0);
    rig.Tap("Pause");
    EXPECT_TRUE(rig.player().IsPaused());
}

TEST(Playback, APauseBetweenSegmentsHoldsTheNextOne) {
    SongRig rig;
    rig.Launch("musicvideo");
    rig.StartSong();
    rig.RunUntil([&] { return rig.player().SongTime() >= 8; });
    // At 8 s the second segment is over and the third has yet to take its place. The finished
    // player is kept to show that the pause prevents the change.
    const Ref<VideoPlayer> ended = rig.player().GetActiveVideoPlayer();
    // Clicks the button directly instead of touching the screen, to act at this very moment
    // between two segments.
    rig.Find<Button>("Pause").Click();
    rig.RunFor(2);
    EXPECT_EQ(rig.player().GetActiveVideoPlayer(), ended);
    EXPECT_EQ(rig.PlayingTracks(), 0);
    // The sound stays on the boundary too, so after resuming, one second of play ends near 9 s.
    EXPECT_FLOAT_EQ(rig.player().GetAudioSource()->time(), 8);

    rig.Tap("Resume");
    rig.RunFor(1);
    EXPECT_NEAR(rig.player().SongTime(), 9, 0.05f);
    EXPECT_EQ(rig.PlayingTracks(), 3);
    rig.ExpectTracksInStep(0.04f);
}

TEST(Playback, ATapInTheFrameThatMakesASegmentKeepsItInStep) {
    SongRig rig;
    rig.LaunchWithClips(rig.Serve(SongRig::Song("Pipkins_Theme_Song")), 1);
    rig.StartSong();
    rig.HoldDownloads(false);
    // Stops in the frame in which the second segment's decoder appears, so the change of angle
    // falls before that segment has started.
    rig.RunUntil([&] { return rig.OpenDecoders() > 1; });
    rig.Find<Button>("Angle").Click();
    rig.RunUntilSegment(1);
    // The new segment must come up at the angle chosen while it was being made.
    EXPECT_EQ(rig.SeenAngle(), 1);
}

TEST(Playback, Version1DelaysItsTracksOffAndroidButNotIntoAPause) {
    SongRig rig;
    rig.Launch("musicvideo-lantern");
    rig.RunUntilScene("Landing");
    EngineSettings settings = Application::Settings();
    settings.platform = RuntimePlatform::iOS;
    // Applied after the landing page but before the song starts, so that the song runs with the
    // delay used off Android.
    Application::Configure(settings);

    rig.StartSong();
    EXPECT_EQ(rig.PlayingTracks(), 0);
    // Pauses within the delay. The second that follows is longer than the delay, which must not
    // start the tracks of a paused song.
    rig.PressSpace();
    rig.RunFor(1);
    EXPECT_EQ(rig.PlayingTracks(), 0);
    EXPECT_EQ(rig.log.Count("AT: "), 2);
    EXPECT_TRUE(rig.log.Has("<color=green>segment1</color> is playing."));

    rig.Tap("Restart");
    rig.RunUntilSegment(0);
    // The delay applies afresh after a restart: silent when the segment begins, all three tracks
    // playing 0.3 s later.
    EXPECT_EQ(rig.PlayingTracks(), 0);
    rig.RunFor(0.3f);
    EXPECT_EQ(rig.PlayingTracks(), 3);
}

TEST(Playback, TheJigFollowsItsLinksAndSplatsNearItsEnd) {
    SongRig rig;
    rig.Launch(SongRig::Song("Tobbin_Vole_Jelly_Bean_Jig", 15));
    rig.StartSong();
    // Adds up the three truth values, giving the number of hands that point at links at the
    // moment.
    const auto hands = [&] { return rig.IsShown("Link1Hand") + rig.IsShown("Link2Hand") + rig.IsShown("Link3Hand"); };
    rig.RunFor(3);
    EXPECT_EQ(hands(), 1);
    rig.Tap("Link3");
    EXPECT_EQ(hands(), 0);
    rig.RunUntilSegment(1);
    // The link chosen above takes effect with the next segment; the third link leads to angle 2,
    // counted from 0.
    EXPECT_EQ(rig.SeenAngle(), 2);
    // Steps on from the last angle to the first, and the pressed look has to move from the third
    // link to the first along with it.
    rig.Tap("Angle");
    EXPECT_EQ(rig.Find<Image>("Link1").sprite->name(), "Link1Down");
    EXPECT_EQ(rig.Find<Image>("Link3").sprite->name(), "Link3Up");

    rig.RunUntil([] { return static_cast<bool>(SceneObject::Find("SplatBurst(Clone)")); }, 60);
    // Fifteen segments of 4 s make 60 s, so the splat comes 3.5 s before the end.
    EXPECT_NEAR(rig.player().GetAudioSource()->time(), 56.5f, 0.02f);
    rig.RunFor(0.8f);
    EXPECT_EQ(rig.Find<CanvasGroup>("Splat").alpha, 1);
}

}  // namespace

}  // namespace MusicVideo

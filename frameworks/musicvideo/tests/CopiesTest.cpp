/*
 * Plays a sample song in each copy and compares what is seen, heard and logged with a hand-written
 * row of `kCopies`. `EveryCopy` runs two tests per row, each on its own rig: one goes from launch
 * through a replay to a second launch, the other holds back the later clips to force buffering.
 * Steps within a test build on each other, because angle, track and song time carry over from one
 * to the next. Two plain tests cover which components the copies register and how an unknown name
 * is reported.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "frameworks/musicvideo/Register.h"
#include "frameworks/musicvideo/tests/SongRig.h"
#include "platform/core/Application.h"
#include "platform/core/Strings.h"

namespace MusicVideo {

using namespace engine;

namespace {

/// What each copy is known to do, written down apart from the table that makes it so.
struct Expected {
    std::string sample;
    std::string_view copy;
    // The song starts on track 0, so 2 means that the flip and the tap together moved it on by
    // two.
    int trackAfterFlip;    ///< After one flip and one tap on the track button.
    // 2 matches the angle that the two flips chose, while 0 is the angle at which a song starts.
    int lateSegmentAngle;  ///< Of a segment that arrives after two flips.
    bool endSound;
    bool setsFrameRate;
    bool logsProgress;
    std::string_view mainButtons = "013";  ///< The places in `hideList` that are hidden while it buffers.
};

// Rows are filled by position, so a new field belongs at the end or in every row. A row that
// leaves out the last value gets "013".
const Expected kCopies[] = {
    {"musicvideo", "Video_Flip_Framework_3_2", 1, 2, true, true, false, "0134"},
    {"musicvideo-301", "Video_Flip_Framework_3_0_1", 1, 2, true, true, false},
    {"musicvideo-300", "Video_Flip_Framework_3_0_0", 1, 0, true, true, false},
    {"musicvideo-pipkins", "Pipkins_Theme_Song", 1, 0, true, true, false},
    {"musicvideo-numbers", "NXB_Numbers", 1, 0, true, true, false},
    {"musicvideo-jig", "Tobbin_Vole_Jelly_Bean_Jig", 1, 1, true, false, true},
    {"musicvideo-tumble", "Nivra_Tumble_Along", 1, 0, true, true, false},
    {"musicvideo-larkfall", "Mossfolk_Larkfall", 2, 1, false, true, false},
    {"musicvideo-plrn", "Mossfolk_PLRN", 2, 2, false, true, false, "0135"},
    {"musicvideo-bloom", "KWF_Always_In_Bloom", 2, 1, false, true, false},
    {"musicvideo-crooked", "K7_Crooked_To_The_Bone", 1, 1, false, true, false},
    {"musicvideo-hoops", "RVJ_Twirly_Hoops", 1, 1, false, true, false},
    {"musicvideo-1", "Video_Flip_Framework", 1, 0, false, false, true},
    {"musicvideo-mossfolk", "Video_Flip_Mossfolk_2", 1, 0, false, false, true},
    {"musicvideo-lantern", "Video_Flip_Lantern_Parade", 1, 0, false, false, true},
    {"musicvideo-kite", "Video_Flip_Copper_Kite", 2, 0, false, false, true},
    {"musicvideo-pebble", "Video_Flip_Pebble_Road", 2, 0, false, false, true},
    {"musicvideo-fenwold", "Video_Flip_Fenwold", 2, 0, false, false, true},
};

class EveryCopy : public testing::TestWithParam<Expected> {
protected:
    void Screenshot(const std::string& screen) { rig.Screenshot(GetParam().sample + "-" + screen); }

    // The half second lets the flip take effect before a test reads the angle or taps again.
    void FlipAndSettle() {
        rig.Tap(rig.ScreenPoint(0.75f, 0.7f));
        rig.RunFor(0.5f);
    }

    SongRig rig{{.width = 640, .height = 360}};
};

TEST_P(EveryCopy, PlaysFromLaunchToRestartAndSkipsTheRulesNextTime) {
    rig.Launch(GetParam().sample);
    // Checked both ways: a copy that sets no frame rate must also leave none behind.
    EXPECT_EQ(Application::TargetFrameRate() > 0, GetParam().setsFrameRate);
    rig.RunUntilScene("Landing");
    rig.RunFor(1.5f);
    Screenshot("landing");
    // The copy's name is looked for with spaces in place of underscores, as in "NXB Numbers".
    EXPECT_EQ(rig.DescribeScreen().find(Strings::Replace(std::string(GetParam().copy), "_", " ")), std::string::npos)
        << "the title screen shows a developer's label";
    EXPECT_EQ(rig.OpenDecoders(), 0);
    rig.Tap("Play");
    rig.RunUntilShown("Rules");
    Screenshot("rules");
    rig.Tap("Start");

    rig.RunUntilShown("Pause");
    rig.RunFor(0.5f);
    EXPECT_EQ(rig.player().copy().name, GetParam().copy);
    EXPECT_EQ(rig.SeenAngle(), 0);
    EXPECT_EQ(rig.HeardTrack(), 0);
    FlipAndSettle();
    EXPECT_EQ(rig.SeenAngle(), 1);
    rig.Tap("Track");
    EXPECT_EQ(rig.HeardTrack(), GetParam().trackAfterFlip);

    rig.RunUntilSegment(1);
    rig.RunFor(0.5f);
    Screenshot("song");
    EXPECT_EQ(rig.SeenAngle(), 1);
    EXPECT_EQ(rig.OpenDecoders(), 2);
    rig.Tap("Pause");
    const float pausedAt = rig.player().SongTime();
    // The second segment starts at 4 seconds and half a second has run since, with the rest left
    // for frames and the tap.
    EXPECT_NEAR(pausedAt, 4.6f, 0.1f);
    rig.RunFor(1);
    Screenshot("pause");
    // Compared exactly: a paused song must not creep on by even one frame.
    EXPECT_EQ(rig.player().SongTime(), pausedAt);
    EXPECT_EQ(rig.PlayingTracks(), 0);
    // Tracks that stand still must agree far more closely than the 0.04 seconds allowed while they
    // play.
    rig.ExpectTracksInStep(0.001f);
    rig.Tap("Resume");
    rig.RunFor(1);
    EXPECT_NEAR(rig.player().SongTime(), pausedAt + 1, 0.05f);
    EXPECT_EQ(rig.HeardTrack(), GetParam().trackAfterFlip);
    rig.ExpectTracksInStep(0.04f);

    rig.RunUntilShown("EndMenu");
    EXPECT_FLOAT_EQ(rig.player().SongTime(), 12);
    EXPECT_FALSE(rig.IsShown("Pause"));
    rig.RunFor(1);
    Screenshot("end");
    // A copy without an end sound may have no such object at all, so a missing one counts as
    // silent.
    const Ref<SceneObject> fanfare = SceneObject::Find("Fanfare");
    EXPECT_EQ(fanfare && fanfare->RequireComponent<AudioSource>().IsPlaying(), GetParam().endSound);

    // On a replay all the segments are made in one frame, and each must still get its own picture.
    rig.Tap("Again");
    rig.RunUntilShown("Pause");
    FlipAndSettle();
    // Shows that the song began again instead of going on from its end at 12 seconds.
    EXPECT_LT(rig.player().SongTime(), 1);
    EXPECT_EQ(rig.SeenAngle(), 1);

    rig.Exit();
    EXPECT_EQ(rig.OpenDecoders(), 0);
    // The first run stored the how-to-play mark, so `Redirect` must now lead to the song without a
    // tap on "Start".
    rig.Launch(GetParam().sample);
    rig.Tap("Play");
    rig.RunUntilScene("Main", 1);
}

TEST_P(EveryCopy, BuffersForALateSegmentAndAlignsItInItsOwnWay) {
    // Only the first clip is there, so the song has to stop at 4 seconds, where the second segment
    // would begin.
    rig.LaunchWithClips(rig.Serve(GetParam().sample), 1);
    rig.StartSong();
    FlipAndSettle();
    FlipAndSettle();

    rig.RunUntilShown("Buffering");
    rig.RunFor(1);
    std::string hidden;
    // The names stand in the order of `hideList`, and each one's index is its digit. "0134" thus
    // means that Pause, Angle, Video and Track are hidden, while Extras and Sparkle stay.
    for (char place = '0'; const char* name : {"Pause", "Angle", "Extras", "Video", "Track", "Sparkle"}) {
        if (!rig.Find(name).IsActive()) hidden += place;
        ++place;
    }
    EXPECT_EQ(hidden, GetParam().mainButtons);
    // Clip names count from 1 but `RunUntilSegment` counts from 0: this is the segment that has
    // just played, not the late one.
    EXPECT_EQ(rig.log.Has("<color=green>segment1</color> is playing."), GetParam().logsProgress);
    EXPECT_EQ(rig.PlayingTracks(), 0);
    EXPECT_FLOAT_EQ(rig.player().SongTime(), 4);

    rig.HoldDownloads(false);
    rig.RunUntilSegment(1);
    rig.RunFor(0.5f);
    EXPECT_FALSE(rig.IsShown("Buffering"));
    EXPECT_TRUE(rig.IsShown("Pause"));
    EXPECT_EQ(rig.SeenAngle(), GetParam().lateSegmentAngle);
    // All three tracks run together and one is heard, so they have to restart in step after the
    // wait.
    EXPECT_EQ(rig.PlayingTracks(), 3);
    rig.ExpectTracksInStep(0.04f);
}

// GoogleTest allows only letters, digits and underscores in these names, which rules out the
// hyphens in `sample`.
INSTANTIATE_TEST_SUITE_P(MusicVideo, EveryCopy, testing::ValuesIn(kCopies),
                         [](const auto& row) { return std::string(row.param.copy); });

TEST(Copies, OfferOnlyTheirOwnComponents) {
    TypeRegistry types;
    Register(types);
    const std::pair<const char*, int> copiesThatHave[] = {
        {"ToggleUV", 18},         {"Fader", 13},       {"XReplacement", 5}, {"ReverseTween", 5},
        {"ReverseSkelva", 8},     {"AudioTracks", 12}, {"ImageChange", 11}, {"SwitchLinkButton", 7},
        {"VideoSwitchEffect", 3}, {"Pagination", 3},   {"TouchEffect", 2},  {"QuestionController", 1},
    };
    // Types are registered per copy, for example as "NXB_Numbers.Fader". The 18 for `ToggleUV` is
    // every row of `kCopies`; giving a component to another copy means raising its count here.
    for (const auto& [name, expected] : copiesThatHave) {
        const auto hasIt = [&](const Copy& copy) {
            return types.Find(fmt::format("{}.{}", copy.name, name)) != nullptr;
        };
        EXPECT_EQ(std::ranges::count_if(Copies(), hasIt), expected) << name;
    }
}

// The copy's name comes from the content, at any length: the fault quotes its beginning.
TEST(Copies, AnUnknownNameIsQuotedByItsBeginning) {
    try {
        CopyNamed(std::string(900'000, 'c'));
        ADD_FAILURE() << "an unknown copy was found";
    } catch (const std::out_of_range& error) {
        // The limit is far below the length of the name, so a message that quoted all of it would
        // fail.
        EXPECT_LT(std::string_view(error.what()).size(), 200u);
        EXPECT_NE(std::string_view(error.what()).find("no music video is named ccc"), std::string_view::npos);
    }
}

}  // namespace

}  // namespace MusicVideo

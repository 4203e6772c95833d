#include "games/selfie/tests/SelfieRig.h"
#include "platform/audio/AudioSource.h"

namespace Selfie {
namespace {

using Microgame = SelfieRig;

// Leaving through the exit button keeps the score reached so far; a lower score later leaves the best as it was; each
// game has an interface of its own.
TEST_F(Microgame, KeepsTheBestScoreAndStartsEachGameAfresh) {
    OpenSelfieMode();
    rig.Tap("WearMicrogame");
    rig.RunUntilShown("PlayMicrogame");
    EXPECT_EQ(rig.TextOf("BestScore"), "0");
    EXPECT_FALSE(rig.IsShown("LastScorePanel"));

    rig.Tap("PlayMicrogame");
    EXPECT_FALSE(rig.IsShown("Shutter")) << "the selfie's buttons make way";
    rig.RunUntilShown("Timer");
    OpenMouth(2);
    rig.RunFor(1);  // A mouth held shut scores nothing.
    EXPECT_EQ(rig.TextOf("LiveScore"), "2");
    rig.Tap("ExitMicrogame");
    rig.RunUntilShown("LastScorePanel");
    EXPECT_EQ(rig.TextOf("LastScore"), "2");
    EXPECT_EQ(rig.TextOf("BestScore"), "2");
    EXPECT_TRUE(rig.IsShown("Shutter"));

    rig.Tap("PlayMicrogame");
    rig.RunUntilShown("Timer");
    EXPECT_EQ(rig.TextOf("LiveScore"), "0") << "a fresh interface";
    OpenMouth(1);
    rig.Tap("ExitMicrogame");
    rig.RunUntilShown("PlayMicrogame");
    EXPECT_EQ(rig.TextOf("LastScore"), "1");
    EXPECT_EQ(rig.TextOf("BestScore"), "2");
}

// Both beats of the song, tapped as their markers reach their buttons, are perfect: 20, kept as the best.
TEST_F(Microgame, BothBeatsOnTimeScoreTwenty) {
    OpenSelfieMode();
    rig.Tap("SongWearMicrogame");
    rig.RunUntilShown("SongPlayMicrogame");
    rig.Tap("SongPlayMicrogame");
    rig.RunUntilShown("Song1");
    rig.Screenshot("selfie-song-choice");
    rig.Tap("Song1");
    const engine::AudioSource& music = *rig.Find("SongMusic").GetComponent<engine::AudioSource>();
    constexpr int kRate = 22'050, kLead = 600;  // The tone's samples a second; a tap lands a frame or two on.
    for (const auto& [column, beat] : {std::pair{"0", int(1.2f * kRate)}, std::pair{"3", int(2.0f * kRate)}}) {
        rig.RunUntil([&] { return music.IsPlaying() && music.timeSamples() >= beat - kLead; }, 10);
        rig.Tap(column);
    }
    EXPECT_EQ(rig.TextOf("SongLiveScore"), "20");
    rig.Screenshot("selfie-song");
    rig.RunUntilShown("SongLastScorePanel", 20);
    EXPECT_EQ(rig.TextOf("SongLastScore"), "20");
    EXPECT_EQ(rig.TextOf("SongBestScore"), "20");
}

// Leaving before a song was chosen has no song to stop, and the start screen comes back.
TEST_F(Microgame, LeavingBeforeTheSongIsChosenIsSafe) {
    OpenSelfieMode();
    rig.Tap("SongWearMicrogame");
    rig.RunUntilShown("SongPlayMicrogame");
    rig.Tap("SongPlayMicrogame");
    rig.RunUntilShown("Song1");
    rig.Tap("ExitSongGame");
    rig.RunUntilShown("SongPlayMicrogame");
    EXPECT_EQ(rig.TextOf("SongLastScore"), "0");
}

}  // namespace
}  // namespace Selfie

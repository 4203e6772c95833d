/*
 * Runs a real AudioManager inside a test engine and checks the loudness it leaves behind as
 * simulated time passes. Tests start a fade, advance the clock with RunFor or Step, and then read
 * either the shared master volume or the volumes of the manager's own AudioSources. Timed fades
 * move in frame-sized steps, so mid-fade values are compared with a tolerance.
 */
#include <gmock/gmock.h>

#include "games/ride/Register.h"
#include "games/ride/audio/AudioManager.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/Register.h"
#include "testing/fixture/TestEngine.h"

namespace QBTrundleLine {
namespace {

using namespace engine;

class Mute : public testing::Test, public rig::TestEngine {
protected:
    Mute() : TestEngine({RegisterAudio, Register}) {}

    // Member initialisers run after the base classes are constructed, so the engine and its
    // registered types exist before this object is created.
    AudioManager& audio = SceneObject::Create("Audio Manager").AddComponent<AudioManager>();
};

TEST_F(Mute, FadesTheMasterVolumeOutAndIn) {
    audio.ToggleMute(true, 0.5f);
    RunFor(0.25f);
    // Half of the 0.5 s has gone, so 1 has fallen to 0.5. The fade moves by 2 a second, which
    // makes the 0.04 tolerance worth 0.02 s.
    EXPECT_NEAR(Audio::Volume(), 0.5f, 0.04f);
    RunFor(0.3f);
    EXPECT_EQ(Audio::Volume(), 0);

    audio.ToggleMute(false, 0.5f);
    EXPECT_EQ(Audio::Volume(), 0);
    RunFor(0.6f);
    // The fade-in may end slightly above 1, by less than one step, while the fade-out ends at
    // exactly 0.
    EXPECT_GE(Audio::Volume(), 1);
    EXPECT_LT(Audio::Volume(), 1.04f);
}

TEST_F(Mute, ANewToggleEndsTheFadeThatStillRuns) {
    // Unmuting starts from 0 even though nothing was muted before, so 0.25 s of a 0.5 s fade gives
    // 0.5.
    audio.ToggleMute(false, 0.5f);
    RunFor(0.25f);
    ASSERT_NEAR(Audio::Volume(), 0.5f, 0.04f);
    audio.ToggleMute(true, 0.5f);  // from 0.5, down by 1 a second
    RunFor(0.25f);
    EXPECT_NEAR(Audio::Volume(), 0.25f, 0.04f) << "no fade-in left to push it up again";
    RunFor(0.3f);
    EXPECT_EQ(Audio::Volume(), 0);

    audio.ToggleMute(true, 0.5f);
    Step(3);
    audio.ToggleMute(false, 0.5f);
    RunFor(0.6f);
    // Kept as read, since the end value may lie just over 1. If the interrupted mute were still
    // running, the next second would pull it down.
    const float unmuted = Audio::Volume();
    EXPECT_GE(unmuted, 1);
    RunFor(1);
    EXPECT_EQ(Audio::Volume(), unmuted);
}

TEST_F(Mute, LeavesTheMasterVolumeWholeForTheNextGame) {
    audio.ToggleMute(true, 0.5f);
    RunFor(0.6f);
    ASSERT_EQ(Audio::Volume(), 0);
    // The master volume is static and outlives the scene, so teardown has to put it back to 1.
    CleanUp();
    EXPECT_EQ(Audio::Volume(), 1);

    AudioManager& next = SceneObject::Create("Audio Manager").AddComponent<AudioManager>();
    next.ToggleMute(true, 0.5f);
    RunFor(0.2f);
    CleanUp();  // mid-fade
    RunFor(1);
    EXPECT_EQ(Audio::Volume(), 1);
}

TEST_F(Mute, MissingNamesWarnForMusicAndVoiceOnlyAndAStoppedMusicStaysSilent) {
    audio.music = {Sound{.name = "meadow", .volume = 0.4f}};
    audio.PlaySFX("Beep");
    audio.PlayMusic("nowhere");
    audio.PlayVO("nobody", AudioManager::kNoOverride);
    EXPECT_TRUE(log.Has("Music Sound: nowhere not found!"));
    EXPECT_TRUE(log.Has("VO Sound: nobody not found!"));
    EXPECT_FALSE(log.Has("Beep"));

    const std::vector<Ref<AudioSource>> players = audio.object().GetComponents<AudioSource>();
    // The tests rely on the order of these components: 0 and 1 play music in turn, and 3 plays the
    // voice.
    ASSERT_EQ(players.size(), 4u);
    audio.PlayMusic("meadow");
    EXPECT_EQ(players[0]->volume, 0.4f);
    audio.StopMusic(1);
    RunFor(0.5f);
    // The fade-out starts from 1, not from the entry's 0.4: half of one second leaves 0.5, where a
    // start at 0.4 would leave 0.2.
    EXPECT_NEAR(players[0]->volume, 0.5f, 0.05f) << "fading";
    RunFor(0.6f);
    EXPECT_EQ(players[0]->volume, 0);
    EXPECT_EQ(players[1]->volume, 0);
    audio.PlayMusic("meadow");
    EXPECT_EQ(players[0]->volume, 0.4f) << "the entry sets it again";
}

TEST_F(Mute, AFadeToMusicOfAnUnknownNameWarnsAndLeavesThePlayingMusicAlone) {
    // 48000 * 30 samples at 48000 a second last 30 s, far longer than the test, so the clip cannot
    // run out by itself.
    const Ref<AudioClip> meadow = AudioClip::Create("meadow", 48000 * 30, 1, 48000);
    audio.music = {Sound{.name = "meadow", .clip = meadow, .loop = true}};
    const Ref<AudioSource> player = audio.object().GetComponents<AudioSource>()[1];  // the first fade's player
    audio.PlayMusicWithFade("meadow", 0.2f);
    RunFor(0.5f);
    ASSERT_TRUE(player->IsPlaying());
    const float volume = player->volume;

    audio.PlayMusicWithFade("nowhere", 0.2f);
    EXPECT_TRUE(log.Has("Music Sound: nowhere not found!"));
    RunFor(0.5f);
    EXPECT_TRUE(player->IsPlaying()) << "a miss does nothing more";
    EXPECT_EQ(player->volume, volume);
    EXPECT_EQ(player->clip(), meadow);
}

TEST_F(Mute, CrossFadesAlternateThePlayersAndFadesOfNoTimeGoTheWholeWayAtOnce) {
    audio.music = {Sound{.name = "meadow"}, Sound{.name = "race"}};
    audio.voices = {Sound{.name = "hello"}};
    const std::vector<Ref<AudioSource>> players = audio.object().GetComponents<AudioSource>();
    ASSERT_EQ(players.size(), 4u);
    const Ref<AudioSource>& first = players[0];
    const Ref<AudioSource>& second = players[1];
    const Ref<AudioSource>& voice = players[3];

    // A timed fade stops short of its last step, so it ends within a frame's share of the way.
    audio.PlayMusicWithCrossFade("meadow", 0.5f);
    RunFor(0.6f);
    EXPECT_NEAR(first->volume, 1, 0.05f);
    EXPECT_NEAR(second->volume, 0, 0.05f);
    audio.PlayMusicWithCrossFade("race", 0.5f);
    RunFor(0.6f);
    EXPECT_NEAR(first->volume, 0, 0.05f) << "the players take turns";
    EXPECT_NEAR(second->volume, 1, 0.05f);

    // With no duration the volumes must land exactly on 1 and 0, hence the exact comparisons below
    // instead of the 0.05 allowed above.
    audio.PlayMusicWithCrossFade("meadow", 0);
    audio.PlayMusicWithFade("meadow", 0);
    audio.PlayVO("hello", AudioManager::kNoOverride);
    audio.StopVO(0);
    RunFor(0.1f);
    EXPECT_EQ(first->volume, 1);
    EXPECT_EQ(second->volume, 0);
    EXPECT_EQ(voice->volume, 0);
    EXPECT_FALSE(voice->IsPlaying());
}

}  // namespace
}  // namespace QBTrundleLine

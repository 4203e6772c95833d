/*
 * Checks that ToggleMute fades the engine's one master volume over the given seconds, down from
 * where it stands or up from zero. A new call has to end the fade still running, and CleanUp has
 * to leave the volume at 1, since the static Audio class carries it from one game to the next.
 */
#include <gmock/gmock.h>

#include "games/portals/Register.h"
#include "games/portals/audio/AudioManager.h"
#include "platform/audio/Audio.h"
#include "platform/audio/Register.h"
#include "testing/fixture/TestEngine.h"

namespace Portals {
namespace {

using namespace engine;

class Mute : public testing::Test, public rig::TestEngine {
protected:
    Mute() : TestEngine({RegisterAudio, Register}) {}

    AudioManager& audio = SceneObject::Create("AudioManager").AddComponent<AudioManager>();
};

TEST_F(Mute, FadesTheMasterVolumeOutFromWhereItStandsAndInFromSilence) {
    Audio::SetVolume(0.8f);
    audio.ToggleMute(true, 1);
    RunFor(0.5f);
    // From 0.8 to silence in one second is 0.8 a second, so half a second leaves 0.4.
    EXPECT_NEAR(Audio::Volume(), 0.4f, 0.03f);
    RunFor(0.6f);
    EXPECT_EQ(Audio::Volume(), 0);

    Audio::SetVolume(1);
    audio.ToggleMute(false, 1);
    EXPECT_EQ(Audio::Volume(), 0) << "an unmute starts from silence even at full volume";
    RunFor(1.1f);
    EXPECT_GE(Audio::Volume(), 1);
    // The rise may end slightly above 1, hence a range.
    EXPECT_LT(Audio::Volume(), 1.03f);
}

TEST_F(Mute, ANewMuteOrUnmuteEndsTheFadeThatStillRuns) {
    audio.ToggleMute(false, 1);
    RunFor(0.5f);
    ASSERT_NEAR(Audio::Volume(), 0.5f, 0.03f);
    audio.ToggleMute(true, 1);  // from 0.5, down by 0.5 a second
    RunFor(0.5f);
    // An unmute still running would have added 0.5 in this time.
    EXPECT_NEAR(Audio::Volume(), 0.25f, 0.03f) << "no unmute left to push it up again";
    RunFor(0.6f);
    EXPECT_EQ(Audio::Volume(), 0);
    RunFor(1);
    EXPECT_EQ(Audio::Volume(), 0) << "muted stays muted";

    audio.ToggleMute(true, 1);
    Step(3);
    audio.ToggleMute(false, 1);
    RunFor(1.1f);
    const float unmuted = Audio::Volume();
    EXPECT_GE(unmuted, 1);
    RunFor(1);
    // Compared with the value read a second earlier, as that may exceed 1.
    EXPECT_EQ(Audio::Volume(), unmuted) << "no mute left to pull it down";
}

TEST_F(Mute, TheNextGameStartsWithTheMasterVolumeWhole) {
    audio.ToggleMute(true, 1);
    RunFor(1.1f);
    ASSERT_EQ(Audio::Volume(), 0);
    CleanUp();
    EXPECT_EQ(Audio::Volume(), 1);

    AudioManager& next = SceneObject::Create("AudioManager").AddComponent<AudioManager>();
    next.ToggleMute(true, 1);
    RunFor(0.3f);
    CleanUp();  // in the middle of the fade
    // A fade that outlived CleanUp would lower the volume during this second.
    RunFor(1);
    EXPECT_EQ(Audio::Volume(), 1);
}

}  // namespace
}  // namespace Portals

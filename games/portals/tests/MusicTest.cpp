/*
 * Plays a looping clip through AudioManager's faded music change on a bare test engine, then asks
 * for a name outside the music list and checks that the old player fades to a stop with its clip
 * unchanged.
 */
#include <gmock/gmock.h>

#include "games/portals/Register.h"
#include "games/portals/audio/AudioManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/Register.h"
#include "testing/fixture/TestEngine.h"

namespace Portals {
namespace {

using namespace engine;

class Music : public testing::Test, public rig::TestEngine {
protected:
    Music() : TestEngine({RegisterAudio, Register}) {
        meadow = AudioClip::Create("meadow", 48000 * 30, 1, 48000);
        audio.music = {Sound{.name = "meadow", .clip = meadow, .loop = true}};
    }

    // Initialised after the TestEngine base and before the constructor body, which fills its music
    // list.
    AudioManager& audio = SceneObject::Create("AudioManager").AddComponent<AudioManager>();
    Ref<AudioClip> meadow;
};

TEST_F(Music, AFadeToMusicOfAnUnknownNameFadesTheOldMusicOutAndStopsIt) {
    const Ref<AudioSource> player = audio.object().GetComponents<AudioSource>()[1];  // the first fade's player
    audio.PlayMusicWithFade("meadow", 0.2f);
    RunFor(0.5f);
    ASSERT_TRUE(player->IsPlaying());
    ASSERT_EQ(player->clip(), meadow);

    audio.PlayMusicWithFade("marsh", 0.2f);
    EXPECT_TRUE(log.Has("Music Sound: marsh not found!"));
    RunFor(0.1f);
    // Halfway through the 0.2-second fade; the bound is loose enough for whole frames.
    EXPECT_LT(player->volume, 0.7f) << "the old music fades out";
    RunFor(0.4f);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(player->clip(), meadow) << "nothing new comes in";
}

}  // namespace
}  // namespace Portals

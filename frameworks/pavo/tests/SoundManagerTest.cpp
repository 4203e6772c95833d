/*
 * Plays one-second clips of constant level and judges the sound manager by what is heard: a tap
 * collects the mixed output, and Level() steps the engine and returns the newest sample. The
 * manager is a single shared instance, so a test that changes the profile frees it first, and the
 * next Create builds new channels. Expected levels are products of the listed volume, the volume
 * given at play and the volumes set later, as each profile combines them.
 */
#include "frameworks/pavo/sound/SoundManager.h"

#include <gmock/gmock.h>

#include "frameworks/pavo/Profile.h"
#include "frameworks/pavo/tests/TestProfiles.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioTap.h"
#include "platform/audio/Register.h"
#include "testing/fixture/TestEngine.h"

namespace Pavo {
namespace {

using engine::AudioSource;

struct Sounds : testing::Test, rig::TestEngine {
    Sounds() : TestEngine({engine::RegisterAudio}) {}

    /// One second of full level, listed at half volume.
    static DataSound Entry(std::string name, int channel, bool isBg = true) {
        constexpr int kRate = 48000;
        const auto clip = engine::AudioClip::Create(name, kRate, 1, kRate);
        // Samples that are all 1 make the output equal to the product of the applied volumes, at
        // any playing position.
        clip->SetData(std::vector(kRate, 1.f), 0);
        return {.audioClip = clip, .volume = 0.5f, .channel = channel, .isBg = isBg, .name = name};
    }

    /// Of the mixed output, a moment from now.
    float Level() {
        Step(3);
        return tap.Take().back();
    }

    engine::AudioTap tap;
};

TEST_F(Sounds, ThereIsOneManagerWithALimitedNumberOfChannels) {
    SoundManager& first = SoundManager::Create(0);
    // A second Create returns the existing manager and ignores the new count: channel 2 is still
    // null after Create(3).
    EXPECT_EQ(&SoundManager::Create(3), &first);
    EXPECT_TRUE(first.GetMusicChannel(1) && !first.GetMusicChannel(2));
    log.ExpectError("Sound file with invalid channel: 0");
    first.PlaySound(Entry("theme", 0));
    first.Free();

    // Set between Free and Create, since a living manager keeps its channels. Nine are asked for
    // here and three are granted.
    UseProfile(test::Plinkett());
    const SoundManager& second = SoundManager::Create(9);
    EXPECT_TRUE(second.GetMusicChannel(3) && !second.GetMusicChannel(4));
}

TEST_F(Sounds, MusicGoesOnUntilOtherMusicOrItsOwnStop) {
    SoundManager& manager = SoundManager::Create(2);
    const AudioSource& channel = *manager.GetMusicChannel(2);
    DataSound theme = Entry("theme", 2);
    DataSound march = Entry("march", 2);
    manager.PlaySound(theme);
    RunFor(1.5f);
    manager.PlaySound(theme, 0.1f);
    manager.StopSound(march);
    manager.StopMusic(1);
    manager.StopMusic(3);
    // 1.5 s into a looping one-second clip is 0.5 s. A restart by the second PlaySound would show
    // as a time near 0.
    EXPECT_NEAR(channel.time(), 0.5f, 0.03f);
    EXPECT_EQ(channel.volume, 0.5f);

    manager.PlaySound(march);
    EXPECT_EQ(channel.time(), 0);
    manager.PauseMusic();
    EXPECT_EQ(Level(), 0);
    manager.UnPauseMusic(2);
    EXPECT_GT(Level(), 0);

    engine::DestroyNow(Find("SoundManager"));
    // The engine object is gone, but the manager must still accept these calls. Getting through
    // them is the check.
    manager.PlayBgWithIntro(march, theme);
    manager.SetMuteMusic(true);
    manager.SetMuteEffects(true);
}

TEST_F(Sounds, VolumesFollowTheGame) {
    const struct {
        Profile profile;
        float music, effect;
        bool dropsClip;
    } cases[] = {
        {test::QEL(), 0.125f, 0.25f, true},
        {test::TrvHidden(), 0.25f, 0.1f, false},
        {test::Zipwick(), 0.125f, 0.25f, false},
        {test::Kz9Tower(), 0.0625f, 0.25f, true},
    };
    for (const auto& [profile, music, effect, dropsClip] : cases) {
        SCOPED_TRACE(profile.name);
        UseProfile(profile);
        SoundManager& manager = SoundManager::Create();
        DataSound theme = Entry("theme", 1);
        manager.PlaySound(theme, 0.5f);
        manager.SetMusicVolumeFactor(0.5f);
        // Repeated to show whether the factor piles up: 0.5 listed, 0.5 at play and one factor of
        // 0.5 give 0.125, and one more halving gives 0.0625.
        manager.SetMusicVolumeFactor(0.5f);
        EXPECT_NEAR(Level(), music, 1e-4);
        manager.StopSound(theme);
        // StopSound may empty the caller's own entry, so the theme is a named variable, made anew
        // for each profile.
        EXPECT_EQ(!theme.audioClip, dropsClip);

        manager.SetEffectsVolume(0.2f);
        manager.PlaySound(Entry("pop", 0, false), 0.5f);
        EXPECT_NEAR(Level(), effect, 1e-4);
        manager.SetMuteEffects(true);
        EXPECT_EQ(Level(), 0);
        manager.Free();
    }
}

TEST_F(Sounds, IntroFollowsItsChannelsMuteAndGivesWayToTheLoop) {
    SoundManager& manager = SoundManager::Create(2);
    DataSound intro = Entry("intro", 1);
    intro.volume = 0.25f;
    manager.SetMuteMusic(true, 2);
    manager.PlayBgWithIntro(intro, Entry("loop", 2));
    RunFor(0.3f);
    manager.SetMuteMusic(false, 1);
    // Unmuting the intro's own channel 1 changes nothing, because the intro obeys channel 2, where
    // its loop will play.
    EXPECT_EQ(Level(), 0);

    manager.SetMuteMusic(false);
    RunFor(0.75f);
    manager.Update(0);
    // The one-second intro still sounds at 1.15 s, and the loop's 0.5 has replaced it by 1.25 s.
    EXPECT_NEAR(Level(), 0.25f, 1e-4) << "at 1.15 s";
    Step(3);
    EXPECT_NEAR(Level(), 0.5f, 1e-4) << "at 1.25 s";

    const auto sources = [&] { return Find("SoundManager").GetComponents<AudioSource>().size(); };
    EXPECT_EQ(sources(), 4u);
    manager.Update(0);
    Step();
    EXPECT_EQ(sources(), 3u);
}

}  // namespace
}  // namespace Pavo

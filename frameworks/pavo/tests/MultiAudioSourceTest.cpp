/*
 * Plays two registered sounds through one pool and inspects the `AudioSource` components on the
 * pool's object. The fixture builds the sound table and gives both sounds a clip before it creates
 * the pool. The tests then drive the pool directly, and go through the sound manager for pauses,
 * volumes and presets. What they check is mainly when a play adds a source, when it takes an idle
 * one, and when idle ones are removed.
 */
#include "frameworks/pavo/sound/MultiAudioSource.h"

#include <gmock/gmock.h>

#include "frameworks/pavo/Profile.h"
#include "frameworks/pavo/app/AppResources.h"
#include "frameworks/pavo/app/AppSounds.h"
#include "frameworks/pavo/sound/SoundManager.h"
#include "frameworks/pavo/tests/TestProfiles.h"
#include "platform/audio/Register.h"
#include "testing/fixture/TestEngine.h"

namespace Pavo {
namespace {

/// Two sounds of half a second each, handles 0 and 1.
struct Pool : testing::Test, rig::TestEngine {
    Pool() : TestEngine({engine::RegisterAudio}) {
        AppResources::resources().AddText("audio", engine::Json::Parse(R"({
            "sounds": [{"l": "a", "v": 0.8, "b": false, "c": 0, "p": "", "vo": false, "ab": ""},
                       {"l": "b", "v": 0.5, "b": false, "c": 0, "p": "", "vo": false, "ab": ""}]})"));
        AppSounds::StartSound();
        AppSounds::BuildSoundTable();
        // 24000 samples at 48000 a second make the half second that the waits in the tests are
        // measured against.
        for (auto id : {"a", "b"})
            AppSounds::GetSoundData(id)->audioClip = engine::AudioClip::Create(id, 24000, 1, 48000);
        // The mute is set before there is a source, so the tests can see that sources made later
        // take it over.
        AppSounds::SetMuteFx(true);
        pool = engine::SceneObject::Create("Fountain").AddComponent<MultiAudioSource>([](MultiAudioSource& fresh) {
            fresh.data = {.minDistance = 1, .maxDistance = 12, .doppler = 0.5f};
        });
    }

    // Looks the sources up afresh on each call, so removed ones drop out. The tests index the
    // result in the order in which the sources were added.
    auto Sources() { return pool->object().GetComponents<engine::AudioSource>(); }
    int Playing() {
        return static_cast<int>(
            std::ranges::count_if(Sources(), [](const auto& source) { return source->IsPlaying(); }));
    }

    engine::Ref<MultiAudioSource> pool;
};

TEST_F(Pool, OverlapsAOneShotButNeverDoublesALoopAndIgnoresUnknownSounds) {
    // Sound 0 is played twice, by handle and by name, and needs two sources. The second looped
    // play of sound 1 adds none, nor do handle 7 and the unknown name, which leaves 3.
    pool->PlaySound(0);
    pool->PlaySound("a");
    pool->PlaySound(1, true);
    pool->PlaySound(1, true);
    pool->PlaySound(7);
    // Handle 7 is passed over without an error, but an unknown name logs one, so it is announced
    // just before that call.
    log.ExpectError("Sound not registered [unknown]");
    pool->PlaySound("unknown");
    ASSERT_EQ(Sources().size(), 3u);
    EXPECT_EQ(Playing(), 3);

    pool->StopSound(0);
    EXPECT_FALSE(pool->IsPlaying(0)) << "the handle names the latest play";
    EXPECT_EQ(Playing(), 2) << "the overlapped play sounds on under a key of its own";
    EXPECT_TRUE(pool->IsPlaying("b") && !pool->IsPlaying(5));
    for (const auto& source : Sources()) {
        EXPECT_TRUE(source->mute) << "the effects mute reaches every source";
        EXPECT_EQ(source->spatialBlend, 1);
        EXPECT_EQ(source->maxDistance, 12);
        EXPECT_EQ(source->dopplerLevel, 0.5f);
    }
}

TEST_F(Pool, RestartsAStoppedSoundAsItLastPlayedAndReusesTheFreshestIdleSource) {
    // The sound's own 0.8 times 0.5 gives 0.4. The next play asks for no loop and full volume, yet
    // the stopped source resumes with its loop and its 0.4.
    pool->PlaySound(0, true, 0.5f);
    pool->StopSound(0);
    pool->PlaySound(0, false, 1);
    ASSERT_EQ(Sources().size(), 1u);
    EXPECT_TRUE(pool->IsPlaying(0));
    EXPECT_TRUE(Sources()[0]->loop);
    EXPECT_FLOAT_EQ(Sources()[0]->volume, 0.4f);

    pool->StopSound(0);
    pool->PlaySound(1);
    ASSERT_EQ(Sources().size(), 1u) << "a sound without a source takes the idle one";
    EXPECT_TRUE(pool->IsPlaying(1) && !pool->IsPlaying(0));
    EXPECT_FALSE(Sources()[0]->loop);
    EXPECT_FLOAT_EQ(Sources()[0]->volume, 0.5f);

    // Sound 1 took over the only source, so sound 0 needs a new one. The effects volume then
    // replaces its 0.8 with 0.5; a factor would have given 0.4.
    pool->PlaySound(0);
    AppSounds::soundManager()->SetEffectsVolume(0.5f);
    for (const auto& source : Sources()) EXPECT_EQ(source->volume, 0.5f) << "in place of each sound's own volume";
}

TEST_F(Pool, LosesSourcesIdleForMoreThanFourSecondsEvenWhilePaused) {
    pool->PlaySound(0);
    pool->PlaySound(1, true);
    // The pause leaves even the looped sound idle, so both sources age from here: they outlast 3.8
    // seconds but not 5.
    AppSounds::soundManager()->PauseEffects();
    RunFor(3.8f);
    EXPECT_EQ(Sources().size(), 2u);
    RunFor(1.2f);
    EXPECT_EQ(Sources().size(), 0u);
    AppSounds::soundManager()->UnPauseEffects();
    EXPECT_FALSE(pool->IsPlaying(0) || pool->IsPlaying(1));

    engine::DestroyNow(pool->object());
    AppSounds::soundManager()->SetMuteEffects(false);  // reaches no pool that has gone
}

TEST_F(Pool, PlaysItsPresetsEachWithItsOwnRolloff) {
    // Both presets are still playing when the two later plays come, so those get sources of their
    // own. The second preset names no reach and gets 0 under this profile.
    pool->preplaySounds = {{.config = {.maxDistance = 20}, .sound = "a", .loop = true}, {.sound = "b"}};
    AppSounds::soundManager()->InitMultiAudioSources();
    pool->PlaySound(0);
    pool->PlaySound(1);

    std::vector<float> reaches;
    for (const auto& source : Sources()) reaches.push_back(source->maxDistance);
    EXPECT_THAT(reaches, testing::ElementsAre(20, 0, 12, 12)) << "the pool's own roll-off comes back afterwards";
    EXPECT_TRUE(pool->IsPlaying(0) && Sources()[0]->loop);
}

// The kart racer's pools: a pause holds their clean-up, the effects factor scales them, a preset without a reach of
// its own takes the pool's, and a sound that is not registered is stopped and asked about without a word.
TEST_F(Pool, InTheKartRacerKeepsPausedSoundsScalesByTheEffectsFactorAndLooksUpQuietly) {
    UseProfile(test::Zipwick());
    pool->preplaySounds = {{.sound = "a"}, {.config = {.maxDistance = 20}, .sound = "b"}};
    AppSounds::soundManager()->InitMultiAudioSources();
    ASSERT_EQ(Sources().size(), 2u);
    EXPECT_EQ(Sources()[0]->maxDistance, 12) << "a preset without a reach of its own takes the pool's";
    EXPECT_EQ(Sources()[1]->maxDistance, 20);

    // With everything stopped, the two plays reuse the idle sources, so sound 0 stays at index 0
    // and sound 1 at index 1.
    pool->StopAllSounds();
    pool->PlaySound(0, true);
    pool->PlaySound(1);
    AppSounds::soundManager()->SetEffectsVolumeFactor(0.5f);
    EXPECT_FLOAT_EQ(Sources()[0]->volume, 0.4f) << "the sound's own volume times the factor";
    // The given volume takes the place of the sound's own 0.5 and is still scaled: 0.6 * 0.5 =
    // 0.3. The pitch is used as given.
    pool->SetSoundProperties("b", 0.6f, 1.33f);
    EXPECT_FLOAT_EQ(Sources()[1]->volume, 0.3f);
    EXPECT_FLOAT_EQ(Sources()[1]->pitch, 1.33f);

    AppSounds::soundManager()->PauseEffects();
    // This is longer than both the idle limit and the half-second clip. Sound 1 still plays
    // afterwards because its position stood still during the pause.
    RunFor(6);
    EXPECT_EQ(Sources().size(), 2u) << "a paused pool loses nothing";
    AppSounds::soundManager()->UnPauseEffects();
    EXPECT_TRUE(pool->IsPlaying(0) && pool->IsPlaying(1));
    pool->StopSound("unknown");  // no error is logged
    EXPECT_FALSE(pool->IsPlaying("unknown"));
}

}  // namespace
}  // namespace Pavo

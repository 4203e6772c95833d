/*
 * Checks the sound button's stored choice, the sound tied to a looping particle effect, and the
 * choice of a hero's sounds. The button tests step the engine once so that the button starts, then
 * read the volume and the stored value. The particle test counts starts of playback frame by
 * frame, while the hero test needs no stepping, as it asks the data directly.
 */
#include <gtest/gtest.h>

#include "games/lanedefence/Register.h"
#include "games/lanedefence/audio/GameAudio.h"
#include "games/lanedefence/heroes/CharacterData.h"
#include "games/lanedefence/progress/StoredProgress.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Register.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/particles/Register.h"
#include "platform/scene/Asset.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/StoredSettings.h"
#include "testing/fixture/TestEngine.h"

namespace Wobbletons {
namespace {

struct Sound : testing::Test, rig::TestEngine {
    Sound() : TestEngine({engine::RegisterAudio, engine::RegisterParticles, Register}) {}

    // The default of -1 keeps a choice that was never stored apart from 0 for muted and 1 for on.
    static int Stored() { return engine::StoredSettings::GetInt(StoredProgress::Key("Audio"), -1); }
};

TEST_F(Sound, StartsOnWhenNothingIsStoredAndTogglesBackToWhereItWas) {
    UIAudioButton& button = engine::SceneObject::Create("Sound").AddComponent<UIAudioButton>();
    Step();
    EXPECT_FALSE(button.isAudioMuted());
    // Starting with nothing stored also writes the default, so 1 is found here and not -1.
    EXPECT_EQ(Stored(), 1);
    button.Toggle();
    EXPECT_EQ(engine::Audio::Volume(), 0);
    EXPECT_EQ(Stored(), 0);
    button.Toggle();
    EXPECT_EQ(engine::Audio::Volume(), 1);
    EXPECT_EQ(Stored(), 1);
}

TEST_F(Sound, StartsMutedWhereTheChoiceWasStored) {
    // Stored before the button exists, so that the choice is there when the button starts.
    engine::StoredSettings::SetInt(StoredProgress::Key("Audio"), 0);
    UIAudioButton& button = engine::SceneObject::Create("Sound").AddComponent<UIAudioButton>();
    Step();
    EXPECT_TRUE(button.isAudioMuted());
    EXPECT_EQ(engine::Audio::Volume(), 0);
}

// A looping effect sounds once at the start of every run of its duration, and not at all once stopped.
TEST_F(Sound, SoundsALoopingParticleEffectOnceAtTheStartOfEachRun) {
    engine::SceneObject& effect = engine::SceneObject::Create("Sparkles");
    engine::ParticleSystem& particles = effect.AddComponent<engine::ParticleSystem>();
    particles.duration = 0.5f;
    particles.loop = true;
    engine::AudioSource& source = effect.AddComponent<engine::AudioSource>();
    AudioClipVariation& takes = engine::MakeAsset<AudioClipVariation>();
    takes._audioClips = {engine::AudioClip::Create("chime", 4800, 1, 48000)};  // a tenth of a second
    ParticleAudioPlayer& player = effect.AddComponent<ParticleAudioPlayer>();
    player._audioSource = source;
    player._audioCipVariation = takes;
    // Counts changes from silent to playing, with one look a frame. The chime lasts 0.1 s of each
    // 0.5 s run, so there is silence between two runs and each start shows as a change.
    const auto soundsFor = [&](float seconds) {
        int sounded = 0;
        bool wasPlaying = source.IsPlaying();
        for (float elapsed = 0; elapsed < seconds; elapsed += 1.f / 60) {
            Step();
            if (source.IsPlaying() && !wasPlaying) ++sounded;
            wasPlaying = source.IsPlaying();
        }
        return sounded;
    };
    // 1.9 s stops short of the fifth run at 2 s, and the fourth chime is over by 1.6 s, so the
    // next count starts from silence.
    EXPECT_EQ(soundsFor(1.9f), 4);  // at 0, 0.5, 1 and 1.5 s
    particles.Stop();
    // Long enough for at least two more runs, had the effect gone on.
    EXPECT_EQ(soundsFor(1.1f), 0);
}

// Each of a hero's sounds is one of its own list; a hero without one sounds nothing for it.
TEST_F(Sound, PicksEachOfAHerosSoundsFromItsOwnListAndNoneFromAnEmptyOne) {
    CharacterData& silent = engine::MakeAsset<CharacterData>();
    CharacterData& loud = engine::MakeAsset<CharacterData>();
    const auto clip = [](const char* name) { return engine::AudioClip::Create(name, 480, 1, 48000); };
    const engine::Ref<engine::AudioClip> intro = clip("intro"), attack = clip("attack"), special = clip("special"),
                                         hurt = clip("hurt"), win = clip("win");
    // One clip in each list makes the pick certain, so the test can name the clip it expects. The
    // win sound comes from a variation asset instead of a list held by the hero.
    loud._audioIntroVariety = {intro};
    loud._audioAttackVariety = {attack};
    loud._audioSpecialAttackVariety = {special};
    loud._audioDeathVariety = {hurt};
    AudioClipVariation& wins = engine::MakeAsset<AudioClipVariation>();
    wins._audioClips = {win};
    loud._audioWin = wins;
    const struct {
        const char* sound;
        engine::Ref<engine::AudioClip> (CharacterData::*pick)() const;
        engine::Ref<engine::AudioClip> expected;
    } cases[] = {{"intro", &CharacterData::audioIntro, intro},
                 {"attack", &CharacterData::audioAttack, attack},
                 {"special", &CharacterData::audioSpecialAttack, special},
                 {"death", &CharacterData::audioDeath, hurt},
                 {"win", &CharacterData::audioWin, win}};
    for (const auto& [sound, pick, expected] : cases) {
        // Each getter is asked of both heroes: the silent one has empty lists and no variation,
        // and must answer with null.
        EXPECT_EQ((loud.*pick)(), expected) << sound;
        EXPECT_FALSE((silent.*pick)()) << sound;
    }
}

}  // namespace
}  // namespace Wobbletons

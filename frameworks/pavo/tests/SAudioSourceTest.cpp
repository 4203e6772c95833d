/*
 * Plays sounds through one emitter and inspects the `AudioSource` components that it adds to its
 * object. The fixture selects a profile, builds the sound table with its spatial settings, and
 * only then creates the emitter. The tests follow a source from its first play through reuse when
 * idle to its removal, and check which volume and roll-off it gets on the way.
 */
#include "frameworks/pavo/sound/SAudioSource.h"

#include <gmock/gmock.h>

#include "frameworks/pavo/app/AppResources.h"
#include "frameworks/pavo/app/AppSounds.h"
#include "frameworks/pavo/sound/SoundManager.h"
#include "frameworks/pavo/tests/TestProfiles.h"
#include "platform/audio/Register.h"
#include "testing/fixture/TestEngine.h"

namespace Pavo {
namespace {

struct Emitter : testing::Test, rig::TestEngine {
    /// Two sounds of half a second each. The second leaves its flags out.
    Emitter() : TestEngine({engine::RegisterAudio}) {
        UseProfile(test::QEL());  // Its sound table has spatial settings.
        AppResources::resources().AddText("audio", engine::Json::Parse(R"({
            "sounds": [{"l": "a", "v": 0.8, "b": false, "c": 0, "p": "", "vo": false, "ab": ""},
                       {"l": "b", "v": 0.5, "c": 0, "p": "", "ab": ""}],
            "spatial": {"minDistance": 1, "minDistanceVol": 1, "midDistance": 3, "midDistanceVol": 0.5,
                        "maxDistance": 10, "maxDistanceVol": 0, "doppler": 0}})"));
        AppSounds::StartSound();
        AppSounds::BuildSoundTable();
        for (auto id : {"a", "b"})
            AppSounds::GetSoundData(id)->audioClip = engine::AudioClip::Create(id, 24000, 1, 48000);
        AppSounds::SetMuteFx(true);
        emitter = engine::SceneObject::Create("Cart").AddComponent<SAudioSource>();
    }

    auto Sources() { return emitter->object().GetComponents<engine::AudioSource>(); }

    engine::Ref<SAudioSource> emitter;
};

TEST_F(Emitter, ASoundWithoutFlagsIsAnEffect) {
    const auto sound = AppSounds::GetSoundData("b");
    EXPECT_FALSE(sound->isBg || sound->isVo);
}

TEST_F(Emitter, OverlapsASoundUnlessItLoops) {
    // The second play overlaps the first in a source of its own. The looped play finds "a" already
    // sounding and adds nothing, and neither does the unknown name.
    emitter->PlaySound("a");
    emitter->PlaySound("a");
    emitter->PlaySound("a", true);
    emitter->PlaySound("unknown");
    ASSERT_EQ(Sources().size(), 2u);

    // The stop reaches the latest play, source 1, and leaves source 0 sounding. The factor then
    // scales only the playing one: 0.8 * 0.5 = 0.4.
    emitter->StopSound("a");
    AppSounds::soundManager()->SetEffectsVolumeFactor(0.5f);
    EXPECT_TRUE(Sources()[0]->IsPlaying() && Sources()[0]->mute);
    EXPECT_EQ(Sources()[0]->volume, 0.4f);
    EXPECT_EQ(Sources()[1]->volume, 0.8f) << "an idle source keeps its volume";
}

TEST_F(Emitter, IdleSourcePlaysAgainAsItWas) {
    emitter->PlaySound("a");
    // The half-second clip has ended by now, but its source is still there to be reused. If the
    // new volume and the factor both applied, it would play at 0.8 * 0.5 * 0.5 = 0.2.
    RunFor(0.6f);
    emitter->SetVolumeFactor(0.5f);
    emitter->PlaySound("a", true, 0.5f);
    ASSERT_EQ(Sources().size(), 1u);
    EXPECT_TRUE(emitter->IsPlaying("a"));
    EXPECT_EQ(Sources()[0]->volume, 0.8f) << "neither the new volume nor the factor";
    EXPECT_FALSE(Sources()[0]->loop);
    RunFor(0.6f);
    EXPECT_FALSE(emitter->IsPlaying("a"));

    emitter->StopAllSounds();
    emitter->PlaySound("b");
    ASSERT_EQ(Sources().size(), 1u);
    EXPECT_TRUE(emitter->IsPlaying("b") && !emitter->IsPlaying("a") && !Sources()[0]->loop);
}

TEST_F(Emitter, DropsSourcesThatIdleWhileItIsNotPaused) {
    emitter->PlaySound("a");
    AppSounds::soundManager()->PauseEffects();
    // Paused time neither ages the source nor uses up the clip. Afterwards the sound lasts 0.5
    // seconds more, so the source has been idle for about 3.7 seconds at the first count and 4.7
    // at the second.
    RunFor(6);
    AppSounds::soundManager()->UnPauseEffects();
    EXPECT_TRUE(emitter->IsPlaying("a"));
    RunFor(4.2f);
    EXPECT_EQ(Sources().size(), 1u);
    RunFor(1);
    EXPECT_EQ(Sources().size(), 0u);
}

TEST_F(Emitter, OpeningSoundsPassTheirRolloffOn) {
    // The first preset gets the table's reach of 10. The third names none either, but takes over
    // the 20 of the one before it. The play after the presets is back at 10.
    emitter->preplaySounds = {{.sound = "a"}, {.config = {.maxDistance = 20}, .sound = "b"}, {.sound = "a"}};
    AppSounds::soundManager()->InitSAudioSources();
    emitter->PlaySound("b");

    std::vector<float> reaches;
    for (const auto& source : Sources()) reaches.push_back(source->maxDistance);
    EXPECT_THAT(reaches, testing::ElementsAre(10, 20, 20, 10));
    // Key 1 is the middle distance. From distance 1 to 3 the volume falls from 1 to 0.5, a slope
    // of -0.5 / 2 = -0.25.
    EXPECT_FLOAT_EQ(Sources()[0]->customRolloff.keys.at(1).inTangent, std::tan(-0.25f));
}

}  // namespace
}  // namespace Pavo

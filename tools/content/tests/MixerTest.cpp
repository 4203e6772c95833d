/*
 * Packs a mixer into a game's bundle, serves the written site over loopback and loads the mixer
 * back through the engine. The loaded groups, effect and values are compared with what the builder
 * was given. Then a constant signal is played through it to show that a state changes what is
 * heard.
 */
#include <gmock/gmock.h>

#include "platform/assets/BundleLoad.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioTap.h"
#include "platform/audio/Register.h"
#include "platform/scene/SceneObject.h"
#include "testing/fixture/TestEngine.h"
#include "testing/server/LoopbackServer.h"
#include "tools/content/Game.h"
#include "tools/content/Mixer.h"

namespace content {
namespace {
using engine::AudioEffectKind;
using engine::AudioMixer;

TEST(Mixer, PacksGroupsEffectsValuesAndStatesThatTheEnginePlays) {
    rig::TestEngine test({engine::RegisterAudio});
    Game game("deck");
    Mixer("Deck")
        .Group("Loops")
        .Volume("LoopsVolume")
        .Effect("Lowpass", {{"resonance", 2}})
        .Follows("cutoff", "Cutoff", 20'000)
        .Group("Bass", "Loops")
        .State("Quiet", {{"LoopsVolume", -20}, {"Cutoff", 400}})
        .AddTo(game.bundle());
    EXPECT_THROW(Mixer("Odd").Effect("Flanger"), std::invalid_argument);
    game.Write(test.folder / "site");
    rig::LoopbackServer server;
    server.ServeFolder("/", test.folder / "site");
    const auto load = engine::BundleLoad::FromUrl(server.Url("/Android/deck"));
    test.RunUntil([&] { return load->IsDone(); });

    const engine::Ref<AudioMixer> mixer = load->bundle()->Load<AudioMixer>("Deck");
    ASSERT_TRUE(mixer);
    // The cutoff starts at the 20000 given to Follows, not at the 400 of the Quiet state, which
    // has not been entered yet.
    EXPECT_THAT(mixer->values, testing::ElementsAre(testing::Pair("Cutoff", 20'000), testing::Pair("LoopsVolume", 0),
                                                    testing::Pair("Volume", 0)));
    // The builder names two groups, and Loops is found at index 1, behind the one at index 0.
    ASSERT_EQ(mixer->groups.size(), 3);
    const AudioMixer::Effect& filter = mixer->groups[1].effects.at(0);
    EXPECT_EQ(filter.kind, AudioEffectKind::Lowpass);
    EXPECT_EQ(filter.settings.at("resonance"), 2);
    EXPECT_EQ(filter.follows.at("cutoff"), "Cutoff");

    // One second of mono at 48000 samples a second, each sample 0.5.
    const engine::Ref<engine::AudioClip> level = engine::AudioClip::Create("level", 48'000, 1, 48'000);
    level->SetData(std::vector<float>(48'000, 0.5f), 0);
    engine::AudioSource& source = engine::SceneObject::Create("Bass").AddComponent<engine::AudioSource>();
    source.SetClip(level);
    source.output = mixer->FindGroups("Bass").at(0);
    source.Play();
    ASSERT_TRUE(mixer->TransitionTo("Quiet", 0));
    engine::AudioTap tap;
    test.Step(2);
    // Minus 20 dB is a factor of 0.1, so 0.5 becomes 0.05. Bass has no volume value of its own:
    // the drop comes from its parent, Loops.
    EXPECT_NEAR(tap.Take().back(), 0.05f, 1e-3f) << "-20 dB, and a direct current passes the filter";
}

}  // namespace
}  // namespace content

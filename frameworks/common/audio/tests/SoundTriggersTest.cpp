// The scene components that play through a game's sound service, under the rules that each game hands them.
#include <gtest/gtest.h>

#include "frameworks/common/audio/SoundTriggers.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/Register.h"
#include "platform/scene/SceneObject.h"
#include "testing/fixture/TestEngine.h"

namespace Common {
namespace {

using namespace engine;

/// A game's own manager.
class GameAudio final : public AudioManager {
public:
    static void Describe(engine::Type<GameAudio>& type) { type.Base<AudioManager>(); }
};

AudioManager* MadeIfMissing() { return &AudioManager::InstanceOf<GameAudio>(); }

/// A game that plays on the manager already there, a playback when it is first enabled.
constexpr SoundTriggerRules kOnTheKeptManager{};
/// A game that makes a manager if there is none, and whose playback plays as its object starts.
constexpr SoundTriggerRules kOnAManagerMadeIfMissing{.manager = &MadeIfMissing, .playsAtStart = true};

template <const SoundTriggerRules& kRules>
class Playback final : public AudioPlayback {
public:
    static void Describe(engine::Type<Playback>& type) { type.template Base<AudioPlayback>(); }
    Playback() : AudioPlayback(kRules) {}
};

template <const SoundTriggerRules& kRules>
class Bridge final : public AudioManagerBridgeController {
public:
    static void Describe(engine::Type<Bridge>& type) { type.template Base<AudioManagerBridgeController>(); }
    Bridge() : AudioManagerBridgeController(kRules) {}
};

/// An object whose playback plays the tune as music.
template <class Component>
SceneObject& PlayTune() {
    SceneObject& object = SceneObject::Create("Playback");
    object.AddComponent<Component>([](AudioPlayback& playback) {
        playback.type = AudioPlayback::Type::Music;
        playback.audioName = "tune";
    });
    return object;
}

class SoundTriggers : public testing::Test, public rig::TestEngine {
protected:
    SoundTriggers() : TestEngine({RegisterAudio}) {}

    /// The scene's manager, holding one tune.
    static AudioManager& Manager() {
        AudioManager& audio = SceneObject::Create("AudioManager").AddComponent<GameAudio>();
        audio.music = {Sound{.name = "tune", .clip = AudioClip::Create("tune", 48000 * 30, 1, 48000), .loop = true}};
        return audio;
    }
};

TEST_F(SoundTriggers, APlaybackPlaysOnceAtTheMomentThatItsGameChose) {
    AudioManager& audio = Manager();
    const struct {
        SceneObject& (*add)();
        bool playsAtOnce;
    } cases[] = {{&PlayTune<Playback<kOnTheKeptManager>>, true},
                 {&PlayTune<Playback<kOnAManagerMadeIfMissing>>, false}};
    for (auto [add, playsAtOnce] : cases) {
        audio.StopMusic(0);
        SceneObject& object = add();
        EXPECT_EQ(audio.musicSource->IsPlaying(), playsAtOnce) << "as it is enabled";
        Step();
        EXPECT_TRUE(audio.musicSource->IsPlaying()) << "by its first frame";

        audio.StopMusic(0);
        object.SetActive(false);
        object.SetActive(true);
        Step();
        EXPECT_FALSE(audio.musicSource->IsPlaying()) << "enabled again, it stays silent";
    }
}

TEST_F(SoundTriggers, WithNoManagerOnlyAGameThatMakesOnePlaysOnASilentOne) {
    const auto spawned = [] { return SceneObject::Find("Spawned Manager : AudioManager"); };
    SceneObject& buttons = SceneObject::Create("Buttons");
    buttons.AddComponent<Bridge<kOnTheKeptManager>>().PlaySFX("click");
    PlayTune<Playback<kOnTheKeptManager>>();
    Step();
    EXPECT_FALSE(spawned()) << "nothing plays, and no manager is made";

    buttons.AddComponent<Bridge<kOnAManagerMadeIfMissing>>().PlaySFX("click");
    ASSERT_TRUE(spawned());
    EXPECT_TRUE(spawned()->GetComponent<GameAudio>()) << "the game's own kind";
    EXPECT_TRUE(log.Has("Sound: click not found!")) << "its lists are empty";
}

}  // namespace
}  // namespace Common

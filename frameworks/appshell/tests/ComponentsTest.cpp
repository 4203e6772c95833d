/*
 * Drives the shell's scene components one at a time in a bare test engine: the voice recorder, the
 * buttons, the sound and music players and the exit panel. A test builds the objects a component
 * refers to, hands them over while the component is being added, then clicks, plays or lets
 * simulated time pass. What it checks is the state of those other objects, such as a source's
 * mixer group, a panel's activity or the time scale. The players that must exist once are also
 * created twice, to see which one survives.
 */
#include <gmock/gmock.h>

#include "frameworks/appshell/Register.h"
#include "frameworks/appshell/audio/UiAudio.h"
#include "frameworks/appshell/ui/ShellButtons.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Time.h"
#include "platform/devices/Microphone.h"
#include "platform/devices/simulated/SimulatedDevices.h"
#include "platform/scene/SceneObject.h"
#include "testing/fixture/TestEngine.h"

namespace Quillstep {
namespace {

using namespace engine;

struct ShellComponents : testing::Test {
    // Adds a component to a holder object of its own. The app name is set before the caller's
    // setup runs, so a test can override it, as the one for PlayUISFX does with Ferrit. References
    // belong in the callback, where they are in place before the call returns the component.
    template <class T>
    T& Make(FunctionRef<void(T&)> setUp = [](T&) {}) {
        return SceneObject::Create("Holder").AddComponent<T>([&](T& made) {
            made.app = "ARSelfieApp";
            setUp(made);
        });
    }

    rig::TestEngine test{Register};
};

// The order of the groups matters: the recorder steps through them in this order, parent included.
AudioMixer& ThreeGroups() {
    AudioMixer& mixer = MakeAsset<AudioMixer>();
    mixer.groups = {{.name = "Master"}, {.name = "Robot", .parent = "Master"}, {.name = "Echo", .parent = "Master"}};
    return mixer;
}

TEST_F(ShellComponents, TheVoiceRecorderGoesRoundItsGroupsBothWays) {
    AudioMixer& mixer = ThreeGroups();
    AudioSource& player = SceneObject::Create("Player").AddComponent<AudioSource>();
    AudioMixerManager& recorder = Make<AudioMixerManager>([&](AudioMixerManager& made) {
        made.m_audioMixer = mixer;
        made.m_audioSource = player;
    });
    EXPECT_EQ(player.output.name, "Master");
    // The first step goes back from Master and wraps to Echo, the last group. The next goes
    // forward from Echo and wraps to Master, and the rest make a full round.
    const struct {
        bool forward;
        const char* group;
    } steps[] = {{false, "Echo"}, {true, "Master"}, {true, "Robot"}, {true, "Echo"}, {true, "Master"}};
    for (const auto& [forward, group] : steps) {
        recorder.ChangeAudioGroup(forward);
        EXPECT_EQ(player.output.name, group);
    }
}

TEST_F(ShellComponents, TheVoiceRecorderStopsByItselfAfterTenSeconds) {
    AudioSource& player = SceneObject::Create("Player").AddComponent<AudioSource>();
    AudioMixerManager& recorder =
        Make<AudioMixerManager>([&](AudioMixerManager& made) { made.m_audioSource = player; });
    recorder.ToggleRecording();
    EXPECT_TRUE(recorder.IsRecording());
    test.RunFor(9.5f);
    EXPECT_TRUE(Microphone::IsRecording());
    // 9.5 seconds and one more make 10.5, which is past the limit without a second call to
    // ToggleRecording.
    test.RunFor(1);
    EXPECT_FALSE(recorder.IsRecording());
    EXPECT_FALSE(Microphone::IsRecording());
    ASSERT_TRUE(player.clip());
    EXPECT_EQ(player.clip()->name(), "Microphone");
}

TEST_F(ShellComponents, WithoutAMicrophoneTheRecorderStaysIdle) {
    // The simulated device has to be gone before the recorder is asked to record.
    Use<SimulatedDevices>().hasMicrophone = false;
    AudioMixerManager& recorder = Make<AudioMixerManager>();
    recorder.ToggleRecording();
    EXPECT_FALSE(recorder.IsRecording());
    EXPECT_TRUE(test.log.Has("No microphone to record with"));
}

TEST_F(ShellComponents, ADoubleTapCountsOnlyInsideItsWindow) {
    int fired = 0;
    DoubleTapButton& button = Make<DoubleTapButton>();
    button.OnDoubleTap.Add(button, [&] { ++fired; });
    test.Step();
    // Waits are counted from the tap before. The tap after 0.5 s completes a pair and fires. The
    // one after 0.1 s does not, since the pair is used up and it starts a new one. 1.5 s later is
    // too late, so that tap starts afresh, and the one 0.2 s after it fires for the second time.
    const struct {
        float waitBefore;
        int firedAfter;
    } taps[] = {{0, 0}, {0.5f, 1}, {0.1f, 1}, {1.5f, 1}, {0.2f, 2}};
    for (const auto& [wait, expected] : taps) {
        test.RunFor(wait);
        button.ClickButton();
        EXPECT_EQ(fired, expected) << "after " << wait;
    }
}

TEST_F(ShellComponents, AButtonWaitsForTheVoiceLineToEnd) {
    AudioSource& voice = SceneObject::Create("Voice").AddComponent<AudioSource>();
    voice.SetClip(AudioClip::Create("line", 22050, 1, 44100));  // Half a second.
    Button& button = SceneObject::Create("Next").AddComponent<Button>();
    Make<DisableButtonDuringVO>([&](DisableButtonDuringVO& made) {
        made.m_audioSource = voice;
        made.m_button = button;
    });
    voice.Play();
    // The button is not blocked by Play itself; the component needs a step to notice that the
    // voice is playing.
    test.Step();
    EXPECT_FALSE(button.interactable());
    // 0.6 s outlasts the clip of 22050 samples at 44100 a second.
    test.RunFor(0.6f);
    EXPECT_TRUE(button.interactable());
}

TEST_F(ShellComponents, OneInterfaceSoundPlayerServesAndACopyGoes) {
    SceneObject& first = SceneObject::Create("Sounds");
    AudioSource& player = first.AddComponent<AudioSource>();
    first.AddComponent<UIPersistantSFX>([](UIPersistantSFX& made) { made.app = "Ferrit"; });
    SceneObject& copy = SceneObject::Create("MoreSounds");
    test.log.ExpectError("Detected multiple instance of Com.Quillstep.Ferrit.UIPersistantSFX");
    copy.AddComponent<UIPersistantSFX>([](UIPersistantSFX& made) { made.app = "Ferrit"; });
    // A Ref to a destroyed object tests false, so this shows that the copy's whole object went,
    // not just its component.
    EXPECT_FALSE(Ref<SceneObject>(copy));

    const Ref<AudioClip> pop = AudioClip::Create("pop", 4410, 1, 44100);
    PlayUISFX& button = Make<PlayUISFX>([&](PlayUISFX& made) {
        made.app = "Ferrit";
        made.defaultClip = pop;
    });
    button.PlayDefault();
    // The button has no source of its own here: its clip must turn up on the source beside the
    // surviving player.
    EXPECT_EQ(player.clip().Get(), pop.Get());
    EXPECT_TRUE(player.IsPlaying());
}

TEST_F(ShellComponents, MenuMusicPlaysOnUntilGameplayStopsIt) {
    // Returns the address of the component just added. For a second one made while the first
    // lives, that component is already on its way out, so the test takes its object merely to see
    // that it is gone.
    const auto music = [] {
        return &SceneObject::Create("Music").AddComponent<UIMusicPersistance>(
            [](UIMusicPersistance& made) { made.app = "Dronkle"; });
    };
    UIMusicPersistance* first = music();
    SceneObject& later = music()->object();
    EXPECT_FALSE(Ref<SceneObject>(later));
    EXPECT_EQ(UIMusicPersistance::Instance().Get(), first);
    first->StopMusic();
    // The instance is given up as soon as the music stops, before a step has passed, which leaves
    // room for the next player to take its place.
    EXPECT_FALSE(UIMusicPersistance::Instance());
    test.Step();
    UIMusicPersistance* next = music();
    EXPECT_EQ(UIMusicPersistance::Instance().Get(), next);
}

TEST_F(ShellComponents, TheExitPanelStopsGameTimeWhileItIsUp) {
    SceneObject& panel = SceneObject::Create("Confirm");
    panel.SetActive(false);
    PlaysetExitButton& exit = Make<PlaysetExitButton>([&](PlaysetExitButton& made) {
        made.m_confirmPanel = panel;
        made.m_pauseGameWhenConfirmPanelUp = true;
    });
    // Starting from 0.5 tells two behaviours apart: closing the panel sets the scale to 1 and does
    // not bring back the earlier value.
    Time::SetScale(0.5f);
    exit.ClickButton();
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_EQ(Time::Scale(), 0);
    exit.ClickButton();
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace Quillstep

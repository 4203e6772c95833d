/*
 * Plays a quarter-second clip through the music, voice and effects controllers and checks volumes,
 * queues, delays, fades and callbacks over simulated frames. The fixture is itself the test
 * engine, so tests call Step and RunFor directly. Callbacks append to one shared string, and
 * comparing it checks both which ones ran and in what order. Tests that need music under way call
 * StartMusic, which steps once after queueing.
 */
#include <gmock/gmock.h>

#include "frameworks/qzv/sound/SoundManager.h"
#include "platform/audio/Audio.h"
#include "platform/core/Time.h"
#include "testing/fixture/TestEngine.h"

namespace QZV {
namespace {

struct Sound : testing::Test, rig::TestEngine {
    // The members below are initialised before this body runs, so the controllers are fetched
    // before the manager is added.
    Sound() { engine::SceneObject::Create("Manager").AddComponent<SoundManager>(); }

    engine::Callback<> Note(std::string text) {
        return engine::Callback<>::Unowned([this, text] { notes += text; });
    }
    // Loops, so that it doesn't end by itself during a test. Its volume of 0.8 is a factor in the
    // volumes expected below.
    std::shared_ptr<SoundClip> StartMusic() {
        auto started = music.Enqueue(clip, nullptr, 0.8f, 1, 0, true);
        Step();
        return started;
    }

    engine::Ref<engine::AudioClip> clip = engine::AudioClip::Create("quarter second", 12000, 1, 48000);
    MusicController& music = SoundManager::Music();
    VoiceController& voice = SoundManager::Voice();
    SFXController& effects = SoundManager::SFX();
    std::string notes;
};

TEST_F(Sound, VolumesMultiplyAndMuteGivesThemBack) {
    const auto playing = StartMusic();
    const auto waiting = music.Enqueue(clip);
    music.SetMasterVolume(0.5f);
    SoundManager::SetMasterVolume(0.5f);
    // 0.8 * 0.5 * 0.5 for the playing clip, and 1 * 0.5 * 0.5 for the waiting one.
    EXPECT_FLOAT_EQ(playing->audioSource()->volume, 0.2f);
    EXPECT_FLOAT_EQ(waiting->audioSource()->volume, 0.25f);

    SoundManager::SetMute(true);
    // Muting again must not store the muted volume, 0, as the one to give back.
    SoundManager::SetMute(true);
    EXPECT_EQ(playing->audioSource()->volume, 0);
    SoundManager::SetMute(false);
    EXPECT_FLOAT_EQ(playing->audioSource()->volume, 0.2f);
    EXPECT_EQ(engine::Audio::Volume(), 0.5f);
}

TEST_F(Sound, MuteEndsWithTheGame) {
    StartMusic();
    SoundManager::SetMute(true);
    EXPECT_EQ(engine::Audio::Volume(), 0);
    CleanUp();
    EXPECT_EQ(engine::Audio::Volume(), 1);
    EXPECT_FALSE(SoundManager::Mute());
}

TEST_F(Sound, AnEffectWaitsForItsDelayInGameTimeEvenWithASecondManager) {
    log.ExpectError("Only one instance");
    engine::SceneObject::Create("Second").AddComponent<SoundManager>();

    EXPECT_TRUE(effects.Play(clip)->audioSource()->IsPlaying());
    const auto delayed = effects.Play(clip, nullptr, 1, 1, false, 0.09f);
    delayed->OnComplete(Note("end"));
    engine::Time::SetScale(0);
    // Half a second of frames, enough to start the effect if its delay ran in real time.
    // Afterwards five frames of 1/60 s make 0.083 s, short of 0.09, and the sixth passes it.
    Step(30);
    engine::Time::SetScale(1);
    Step(5);
    EXPECT_FALSE(delayed->audioSource()->IsPlaying());
    EXPECT_TRUE(effects.IsPlaying(*clip));
    Step();
    EXPECT_TRUE(delayed->audioSource()->IsPlaying());
    RunFor(0.4f);
    EXPECT_EQ(notes, "end");
    EXPECT_TRUE(effects.currentClips().empty());
    EXPECT_FALSE(SoundManager::Instance()->GetComponent<engine::AudioSource>());
}

TEST_F(Sound, ALoopHoldsTheQueueUntilItIsLetGo) {
    const auto loop = StartMusic();
    const auto next = music.Enqueue(clip, nullptr, 1, 1, 2);
    RunFor(1);
    EXPECT_EQ(music.current(), loop);
    // The round under way still plays out, which takes 0.25 s at most.
    loop->StopLooping();
    RunUntil([&] { return loop->IsDisposed(); }, 0.3f);
    EXPECT_TRUE(next->audioSource()->IsPlaying()) << "in the same frame, whatever its delay";
}

TEST_F(Sound, VoiceLinesAnnounceTheirSubtitlesAndOneEnd) {
    voice.SetSubtitleHook(engine::Callback<std::string>::Unowned([this](const std::string& text) { notes += text; }));
    voice.OnVOEnd.Add(Note("."));
    voice.Enqueue(clip)->OnComplete(Note("a"));
    voice.Enqueue(clip, "B")->OnComplete(Note("b"));
    RunFor(1);
    // The first line has no subtitle and adds only its end, a. Then B comes as the second starts,
    // b as it ends, and one full stop when the queue is empty.
    EXPECT_EQ(notes, "aBb.");

    notes.clear();
    // Stopping an idle queue must not affect the lines queued after it.
    voice.StopAll();
    for (const char* text : {"C", "D", "E"}) voice.Enqueue(clip, text)->OnComplete(Note("never"));
    Step();
    // Ends C, and D starts in the next step. StopAll then drops D and E, so no subtitle appears
    // for E. Stopped lines skip their own completion, but the end of the voice-over is announced
    // once. IsPlaying stays true until a later frame carries out the stop.
    voice.Stop();
    Step();
    voice.StopAll();
    EXPECT_TRUE(voice.IsPlaying());
    RunFor(1);
    EXPECT_EQ(notes, "CD.");
}

TEST_F(Sound, ALoopWhoseSourceIsDestroyedCountsAsEnded) {
    engine::SceneObject& radio = engine::SceneObject::Create("Radio");
    music.Enqueue(clip, radio, 1, 1, 0, true);
    Step();
    // A loop has no end of its own, so the queue would stay blocked if the loss of the source went
    // unnoticed.
    engine::DestroyNow(radio);
    Step();
    EXPECT_FALSE(music.IsPlaying());
}

TEST_F(Sound, AFadeMovesByItsStartingValueInTheGivenTime) {
    const struct {
        // The speed is the starting value over the 2 seconds given, whatever the distance: from
        // 0.25 it is 0.125 a second, and the 0.75 up to 1 takes 6 s. From 0 that speed would be
        // nothing, and 0.5 a second is expected instead.
        float from, to, afterOneSecond, seconds;
    } cases[] = {{1, 0, 0.5f, 2}, {0.5f, 1, 0.75f, 2}, {0.25f, 1, 0.375f, 6}, {0, 1, 0.5f, 2}};
    const auto playing = StartMusic();
    for (auto [from, to, afterOneSecond, seconds] : cases) {
        notes.clear();
        playing->SetVolume(from);
        playing->SetPitch(from);
        music.FadeVolume(to, 2, Note("v"));
        music.ShiftPitch(to, 2, Note("p"));
        Step(59);  // The call itself was the first step.
        EXPECT_NEAR(playing->audioSource()->volume, afterOneSecond * 0.8f, 1e-4) << from;
        EXPECT_NEAR(playing->pitch(), afterOneSecond, 1e-4) << from;
        // Stops 0.05 s short of the end; the next run goes 0.05 s past it, so the callbacks are
        // caught between the two.
        RunFor(seconds - 1.05f);
        EXPECT_EQ(notes, "");
        RunFor(0.1f);
        EXPECT_EQ(notes, "vp");
        EXPECT_EQ(playing->volume(), to);
    }
}

TEST_F(Sound, AFadeAlwaysCallsBack) {
    music.FadeVolume(0, 1, Note("idle "));
    EXPECT_TRUE(log.Has("Can't fade music volume, nothing is playing."));
    StartMusic();
    music.FadeVolume(1, 1, Note("there "));
    music.FadeVolume(0.5f, 0, Note("sudden "));
    music.FadeVolume(0, 9, Note("stopped"));
    // With nothing playing, with the target already reached and with a duration of 0, the callback
    // comes at once, without a step. The long fade calls back only once the music under it has
    // been stopped.
    EXPECT_EQ(notes, "idle there sudden ");
    music.Stop();
    Step();
    EXPECT_EQ(notes, "idle there sudden stopped");
}

}  // namespace
}  // namespace QZV

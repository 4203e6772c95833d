/*
 * Tests playback from clip and source to the mixed samples that a tap records. The Playback tests
 * step an engine by hand and compare exact sample counts and levels. The Speaker tests run SDL's
 * dummy driver or a bare Mixer with real threads, so they poll with generous time limits instead
 * of counting steps. HeldSound stands in for slow decoding there, to show which thread waits for
 * it and which must not.
 */
#include "platform/audio/Audio.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <atomic>
#include <condition_variable>
#include <future>
#include <thread>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioTap.h"
#include "platform/audio/mixing/Mixer.h"
#include "platform/audio/mixing/Speaker.h"
#include "platform/core/Time.h"
#include "testing/fixture/TestEngine.h"

namespace engine {
namespace {
using testing::Each;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pair;

constexpr int kRate = 48'000;
// The samples that one Step plays at the output rate: 800.
constexpr int kFrame = kRate / 60;

Ref<AudioClip> Level(float value, int samples, int rate = kRate) {
    const Ref<AudioClip> clip = AudioClip::Create("level", samples, 1, rate);
    clip->SetData(std::vector<float>(samples, value), 0);
    return clip;
}

// The component belongs to its new scene object, so the reference holds only until that object is
// destroyed.
AudioSource& SourceOf(Ref<AudioClip> clip) {
    AudioSource& source = SceneObject::Create("Source").AddComponent<AudioSource>();
    source.SetClip(clip);
    return source;
}

/// The left channel, as (value, how many samples in a row).
std::vector<std::pair<float, int>> Runs(const std::vector<float>& stereo) {
    std::vector<std::pair<float, int>> runs;
    for (std::size_t i = 0; i < stereo.size(); i += 2) {
        // A new run starts at zero and the line below counts its first sample. Values are compared
        // exactly, so even a slight change of level splits a run.
        if (runs.empty() || runs.back().first != stereo[i]) runs.emplace_back(stereo[i], 0);
        ++runs.back().second;
    }
    return runs;
}

struct Playback : testing::Test, rig::TestEngine {
    /// The left and right level, once a change has settled.
    std::array<float, 2> Heard() {
        AudioTap tap;
        // Listening moves playback on by two frames, 1600 samples, which tests that check
        // positions must allow for. Only the last left and right samples are returned.
        Step(2);
        const std::vector<float> samples = tap.Take();
        return {samples.end()[-2], samples.back()};
    }
};

TEST_F(Playback, ClipsScheduledBackToBackJoinOnTheSample) {
    AudioSource& intro = SourceOf(Level(0.25f, 4410, 44'100));
    AudioSource& loop = SourceOf(Level(0.5f, 333));
    loop.loop = true;
    AudioTap tap;

    // 1001 is no multiple of 800, so the start falls inside the second step, and a start rounded
    // to a step would show.
    const double start = Audio::Clock() + 1001.0 / kRate;
    intro.PlayScheduled(start);
    loop.PlayScheduled(start + 0.1);
    loop.SetScheduledEnd(start + 0.15);
    EXPECT_TRUE(loop.IsPlaying());
    Step(12);

    // 4410 samples at 44.1 kHz last 0.1 s, so 4800 at the output. The loop gets 0.05 s, or 2400,
    // going round its 333 samples about seven times. With the silence at both ends that makes 12 *
    // 800 = 9600.
    EXPECT_THAT(Runs(tap.Take()), ElementsAre(Pair(0, 1001), Pair(0.25f, 4800), Pair(0.5f, 2400), Pair(0, 1399)));
    EXPECT_FALSE(intro.IsPlaying() || loop.IsPlaying());
}

TEST_F(Playback, RunsAlikeWhetherOrNotAnyoneListens) {
    const auto positions = [&](bool listens, float pitch) {
        AudioSource& source = SourceOf(Level(0.5f, 1234, 22'050));
        source.loop = true;
        source.pitch = pitch;
        source.Play();
        std::optional<AudioTap> tap;
        if (listens) tap.emplace();
        std::vector<int> seen;
        // The position is noted before each step, so seen[0] is the start and seen[2] comes after
        // two steps.
        for (int i = 0; i < 20; ++i, Step()) seen.push_back(source.timeSamples());
        source.Stop();
        return seen;
    };
    for (float pitch : {1.0f, 0.37f, 2.5f}) EXPECT_EQ(positions(true, pitch), positions(false, pitch)) << pitch;
    // A step is 22050 / 60 = 367.5 clip samples, or 735 at pitch 2. Two steps give 1470, which
    // wraps round the 1234 samples to 236.
    EXPECT_EQ(positions(false, 2)[2], 1470 % 1234);
    // A pitch of zero, below zero or not a number holds the sound at its start.
    for (float pitch : {0.0f, -1.0f, NAN}) EXPECT_THAT(positions(true, pitch), Each(0));
}

TEST_F(Playback, PausesSeeksAndReturnsToTheStart) {
    AudioSource& source = SourceOf(Level(0.5f, kRate));
    source.mute = true;
    // Neither a game time scale of zero nor the mute above stops the position: 15 steps are 0.25
    // s, from 0.25 to 0.5.
    Time::SetScale(0);
    source.SetTime(0.25f);
    source.Play();
    Step(15);
    EXPECT_EQ(source.time(), 0.5f);

    source.Pause();
    Step(10);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.time(), 0.5f);

    // A seek while paused is kept, and the step after it plays nothing. From 0.75, 14 steps reach
    // about 0.98 and the 15th reaches the end, where the source stops and goes back to zero.
    source.SetTime(0.75f);
    Step();
    source.Play();
    Step(14);
    EXPECT_TRUE(source.IsPlaying());
    Step();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.time(), 0);

    source.Play();
    Step(3);
    // Play on a source that is already playing starts it over.
    source.Play();
    EXPECT_EQ(source.time(), 0);
    source.Stop();
    // A seek to the very end of a stopped source stays there and does not wrap to zero.
    source.SetTime(source.clip()->length());
    Step();
    EXPECT_EQ(source.time() / source.clip()->length(), 1);
}

TEST_F(Playback, OneShotsOverlapAndEndWithTheirSourceOrClip) {
    AudioSource& source = SourceOf(nullptr);
    // This tap hears one source alone, so the 0.125 level that the other source plays must not
    // show in its runs.
    AudioTap tap(source);
    SourceOf(Level(0.125f, kRate)).Play();
    source.PlayOneShot(Level(0.5f, 1000));
    source.PlayOneShot(Level(0.5f, 500), 0.5f);
    source.PlayOneShot(nullptr);
    EXPECT_TRUE(source.IsPlaying());
    Step(2);
    // Both shots sound for 500 samples, 0.5 + 0.5 * 0.5 = 0.75, then the first goes on alone for
    // 500. The other 600 of the two steps are silent.
    EXPECT_THAT(Runs(tap.Take()), ElementsAre(Pair(0.75f, 500), Pair(0.5f, 500), Pair(0, 600)));
    EXPECT_FALSE(source.IsPlaying());

    const Ref<AudioClip> unloaded = Level(0.5f, kRate);
    source.PlayOneShot(unloaded);
    source.PlayOneShot(Level(0.25f, kRate));
    DestroyNow(unloaded);
    // Destroying a clip ends just its own shot: 0.25 is left, plus 0.125 from the other source.
    // Once the source goes too, only 0.125 remains.
    EXPECT_EQ(Heard()[0], 0.375f);
    DestroyNow(source.object());
    EXPECT_EQ(Heard()[0], 0.125f);
}

TEST_F(Playback, ListenerPauseHoldsAllButExemptSources) {
    AudioSource& music = SourceOf(Level(0.5f, kRate));
    AudioSource& click = SourceOf(Level(0.25f, kRate));
    click.ignoreListenerPause = true;
    music.Play();
    click.Play();
    Step();
    const double clock = Audio::Clock();

    Audio::SetPaused(true);
    Audio::SetVolume(2);
    // Only the exempt click is heard, 0.25 * 2. The paused music stays at the one frame it had
    // played, and the clock stands still with it.
    EXPECT_EQ(Heard()[0], 0.5f);
    EXPECT_EQ(music.timeSamples(), kFrame);
    EXPECT_EQ(Audio::Clock(), clock);
    Audio::SetPaused(false);
    EXPECT_EQ(Heard()[0], 1) << "1.5, clipped";
}

TEST_F(Playback, PlacesASoundByTheListener) {
    SceneObject::Create("Ears").AddComponent<AudioListener>().transform().SetPosition({0, 0, -10});
    AudioSource& source = SourceOf(Level(1, 10 * kRate));
    source.spatialBlend = 1;
    source.minDistance = 2;
    source.maxDistance = 10;
    source.customRolloff = Curve::Linear(0, 1, 10, 0.5f);
    source.Play();

    using enum AudioRolloff;
    // The listener is at z = -10, so the distances are 1, 8, 60, 6 and 4. Logarithmic is full
    // within minDistance, then 2 / 8 = 0.25. Linear is zero beyond maxDistance, and (10 - 6) / (10
    // - 2) = 0.5 at 6, where a sound to the right leaves the left ear a fifth of that. The custom
    // curve gives 1 - 4 * 0.05 = 0.8.
    const struct {
        AudioRolloff rolloff;
        Vec3 place;
        float left, right;
    } cases[] = {{Logarithmic, {0, 0, -9}, 1, 1},
                 {Logarithmic, {0, 0, -2}, 0.25f, 0.25f},
                 {Linear, {0, 0, 50}, 0, 0},
                 {Linear, {6, 0, -10}, 0.1f, 0.5f},
                 {Custom, {0, 4, -10}, 0.8f, 0.8f}};
    for (auto [rolloff, place, left, right] : cases) {
        source.rolloff = rolloff;
        source.transform().SetPosition(place);
        EXPECT_THAT(Heard(), ElementsAre(FloatNear(left, 1e-4f), FloatNear(right, 1e-4f)));
    }
}

TEST_F(Playback, MixerGroupsScaleTheirSourcesUntilTheCleanUp) {
    const Owned<AudioMixer> mixer = MakeOwned<AudioMixer>();
    mixer->groups = {{"Master", "", 0, "Volume"}, {"Music", "Master", -20}, {"Voice", "Master"}, {"Bass", "Music"}};
    mixer->values = {{"Volume", 0}};
    AudioSource& source = SourceOf(Level(1, kRate));
    // The search yields the group and then its child, so index 1 is Bass. Its level passes through
    // Music, whose -20 dB is a factor of 0.1, and then Master.
    source.output = mixer->FindGroups("Music").at(1);
    source.Play();
    EXPECT_EQ(source.output.name, "Bass");
    EXPECT_NEAR(Heard()[0], 0.1f, 1e-6f);
    log.ExpectError("has no value \"Unknown\"");
    EXPECT_FALSE(mixer->SetValue("Unknown", 0));
    EXPECT_TRUE(mixer->SetValue("Volume", -80));
    // -80 dB counts as full silence. As a plain factor it would still leave 0.00001 here.
    EXPECT_EQ(Heard()[0], 0);

    // Volume and pause are changed so that the checks below can tell that the clean-up resets
    // them, along with the mixer's value and the sounds.
    Audio::SetVolume(0);
    Audio::SetPaused(true);
    EXPECT_EQ(Engine::TakeCensus()["sounds"], 1);
    Engine::CleanUpAfterGame();
    Step();
    EXPECT_EQ(Engine::TakeCensus()["sounds"], 0);
    EXPECT_EQ(mixer->GetValue("Volume"), 0);
    EXPECT_EQ(Audio::Volume(), 1);
    EXPECT_FALSE(Audio::IsPaused());
}

TEST_F(Playback, ClipDataGoesRoundTheEnd) {
    const Ref<AudioClip> ring = AudioClip::Create("ring", 3, 2, kRate);
    // Offsets count frames, not floats. The first pair lands in frame 2 and the second wraps to
    // frame 0, so reading four frames from frame 1 gives frames 1, 2, 0 and 1.
    ring->SetData(std::array<float, 4>{1, 2, 3, 4}, 2);
    std::array<float, 8> data;
    ring->GetData(data, 1);
    EXPECT_THAT(data, ElementsAre(0, 0, 1, 2, 3, 4, 0, 0));
    EXPECT_THROW(AudioClip::Create("bad", -1, 1, kRate), std::invalid_argument);
}

TEST(Speaker, DrivesTheClockAndStartsOneFramesSoundsTogether) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Engine engine({.usesRealDevices = true, .hasVirtualClock = false});
    AudioSource& first = SourceOf(Level(0.25f, 4800));
    AudioSource& second = SourceOf(Level(0.25f, 4800));
    AudioTap tap;
    first.Play();
    // Real time passes but no engine step does, so both sounds still belong to one frame and must
    // start on the same sample.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    second.Play();

    // Frames of no length: only the device can move the sounds on.
    for (int waited = 0; first.IsPlaying() && waited < 20'000; ++waited) {
        engine.Step(0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Full overlap gives 0.25 + 0.25 for all 4800 samples. Any offset between the two would
    // shorten that run.
    EXPECT_THAT(Runs(tap.Take()), testing::Contains(Pair(0.5f, 4800)));
}

TEST(Speaker, LeavesTheHostAppsSoundAsItFoundIt) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    for (const bool hostPlays : {false, true}) {
        SDL_AudioDeviceID host = 0;
        if (hostPlays) {
            ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0);
            SDL_AudioSpec format{.freq = 22'050, .format = AUDIO_S16SYS, .channels = 1, .samples = 512};
            host = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
            ASSERT_NE(host, 0u);
            SDL_PauseAudioDevice(host, 0);
        }
        // Asked about 0, SDL returns the flags of all subsystems that are running, so the
        // comparison below catches any that the engine leaves on or turns off.
        const Uint32 hosts = SDL_WasInit(0);
        {
            Engine engine({.usesRealDevices = true, .hasVirtualClock = false});
            SourceOf(Level(0.25f, 4800)).Play();  // Opens the sound card.
            engine.Step(0);
            EXPECT_TRUE(SDL_WasInit(SDL_INIT_AUDIO));
            Engine::CleanUpAfterGame();
            engine.Step(0);
            EXPECT_EQ(SDL_WasInit(0), hosts) << "host plays: " << hostPlays;
        }
        if (hostPlays) {
            // The host's own device must have played on while the engine opened and closed its
            // own. The host's start is then undone, so that the last check should find nothing
            // running.
            EXPECT_EQ(SDL_GetAudioDeviceStatus(host), SDL_AUDIO_PLAYING);
            SDL_CloseAudioDevice(host);
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
        // The sound system starts the event system too. Nothing else in these tests starts either, so a start by any
        // speaker that was not undone shows here.
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO | SDL_INIT_EVENTS), 0u) << "host plays: " << hostPlays;
    }
}

/// A level that is decoded as it plays, and whose decoding holds until it is let go, as on a slow disk.
class HeldSound final : public Sound {
public:
    HeldSound() : Sound({.sampleRate = kRate, .channels = 1, .frames = 10 * kRate}) {}

    std::unique_ptr<SoundReader> OpenReader() const override { return std::make_unique<Reader>(*this); }
    bool IsDecodedAsItPlays() const override { return true; }
    /// Readers that have been opened and not yet destroyed.
    int readers() const { return openReaders; }
    bool isRead() const { return hasBeenRead; }

    void LetGo() {
        {
            const std::scoped_lock lock(mutex);
            // Changed under the lock, or a reader that has just seen it held but does not wait yet
            // would miss the wake-up and sleep on. It is not set again, so later reads pass
            // straight through.
            isHeld = false;
        }
        letGo.notify_all();
    }

private:
    struct Reader final : SoundReader {
        explicit Reader(const HeldSound& sound) : sound(sound) { ++sound.openReaders; }
        ~Reader() override { --sound.openReaders; }
        void Read(std::int64_t, std::span<float> samples) override {
            // Set before the wait, so a test can tell that a read has begun while it is still
            // held.
            sound.hasBeenRead = true;
            std::unique_lock lock(sound.mutex);
            sound.letGo.wait(lock, [&] { return !sound.isHeld; });
            std::ranges::fill(samples, 0.5f);
        }
        const HeldSound& sound;
    };

    // Mutable, as OpenReader is const and its readers see the sound through a const reference, yet
    // they lock, wait and count. The atomics are changed by decoding threads while the test reads
    // them.
    mutable std::mutex mutex;
    mutable std::condition_variable letGo;
    bool isHeld = true;
    mutable std::atomic<int> openReaders = 0;
    mutable std::atomic<bool> hasBeenRead = false;
};

TEST(Speaker, NeverWaitsForASoundToDecode) {
    using namespace std::chrono_literals;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Mixer mixer;
    const auto sound = std::make_shared<HeldSound>();
    const auto voice = std::make_shared<Voice>(sound, "held");
    mixer.Add(voice);
    const auto tap = std::make_shared<MixerTap>();
    mixer.Add(tap);
    mixer.Exchange();
    Speaker speaker(mixer);
    ASSERT_TRUE(speaker.IsConnected());
    // Had the card's thread waited for the decoding, the main thread's exchanges would wait for it in turn, until this
    // lets the sound go, long after the clock would have got there.
    std::atomic<bool> wasLetGoLate = false;
    const std::jthread letGoLate([&](const std::stop_token& stop) {
        const auto giveUp = std::chrono::steady_clock::now() + 30s;
        while (!stop.stop_requested() && std::chrono::steady_clock::now() < giveUp) std::this_thread::sleep_for(10ms);
        // The thread also ends when the test does, as a jthread asks for a stop and joins when
        // destroyed. Only running into the 30 s limit counts as late.
        wasLetGoLate = !stop.stop_requested();
        sound->LetGo();
    });
    speaker.SetPaused(false);

    while (mixer.clock() < kRate / 2 && !wasLetGoLate) {
        mixer.Exchange();
        std::this_thread::sleep_for(5ms);
    }
    EXPECT_FALSE(wasLetGoLate) << "the clock moved on only once the sound was decoded";
    EXPECT_GE(mixer.clock(), kRate / 2);
    EXPECT_EQ(std::ranges::count(tap->samples, 0.0f), std::ssize(tap->samples)) << "what is not decoded yet is silent";

    sound->LetGo();
    // Drops the silence recorded so far, so that the loop looks only at what comes after the sound
    // was let go.
    tap->samples.clear();
    for (auto waited = 0ms; std::ranges::count(tap->samples, 0.5f) == 0 && waited < 30s; waited += 5ms) {
        mixer.Exchange();
        std::this_thread::sleep_for(5ms);
    }
    EXPECT_GT(std::ranges::count(tap->samples, 0.5f), 0) << "it is heard once decoded";
}

TEST(Speaker, HandsTheMixToATapOnItsOwnThreadUntilTheTapGoes) {
    using namespace std::chrono_literals;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Engine engine({.usesRealDevices = true, .hasVirtualClock = false});
    SourceOf(Level(0.25f, kRate)).Play();  // Opens the sound card.
    std::atomic<std::int64_t> frames = 0;
    std::atomic<bool> onCardThread = false;
    const std::thread::id mainThread = std::this_thread::get_id();
    auto meter = std::make_unique<AudioThreadTap>([&](std::span<const float> mix, int channels) {
        // The callback runs on another thread than the one that reads these, hence the atomics.
        // The mix is interleaved, so its size is divided by the channels to count frames.
        onCardThread = std::this_thread::get_id() != mainThread;
        frames += std::ssize(mix) / channels;
    });
    for (auto waited = 0ms; frames < kRate / 10 && waited < 30s; waited += 1ms) {
        engine.Step(0);
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_GE(frames, kRate / 10);
    EXPECT_TRUE(onCardThread);

    meter.reset();
    // Read only after the tap is destroyed. The card keeps running through the sleep, so a
    // callback that outlived its tap would raise the count.
    const std::int64_t heard = frames;
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(frames, heard) << "not called once its tap is destroyed";
}

TEST(Speaker, NeverWaitsForASoundThatGoesWhileItDecodes) {
    using namespace std::chrono_literals;
    Mixer mixer;
    const auto sound = std::make_shared<HeldSound>();
    auto voice = std::make_shared<Voice>(sound, "held");
    mixer.Add(voice);
    mixer.Exchange();
    std::vector<float> buffer(2 * 1024);
    mixer.Render(buffer);  // As the card does: the decoding ahead of it starts, and holds.

    // Whatever waits for the decoding of a voice that goes, the card's next buffer must not.
    voice.reset();
    std::thread dropping([&] { mixer.Exchange(); });
    // Gives the other thread time to reach the voice's removal, so that the render overlaps with
    // it.
    std::this_thread::sleep_for(100ms);
    auto rendered = std::async(std::launch::async, [&] { mixer.Render(buffer); });
    // A render that waited would wait until the sound is let go, after this.
    const bool hasWaited = rendered.wait_for(20s) == std::future_status::timeout;
    // Comes before the join, as the exchange may itself be waiting for the decoding.
    sound->LetGo();
    dropping.join();
    EXPECT_FALSE(hasWaited);
}

TEST(Mixer, LetsGoOfASoundWhileItDecodesWithoutWaitingThoughTheCleanUpJoinsItsDecoding) {
    using namespace std::chrono_literals;
    Mixer mixer;
    std::vector<float> buffer(2 * 1024);
    for (const bool cleansUp : {false, true}) {
        SCOPED_TRACE(cleansUp);
        const auto sound = std::make_shared<HeldSound>();
        auto voice = std::make_shared<Voice>(sound, "held");
        mixer.Add(voice);
        mixer.Exchange();
        mixer.Render(buffer);  // The decoding ahead of the card starts, and holds.
        while (!sound->isRead()) std::this_thread::sleep_for(1ms);

        // Watches the voice without keeping it alive, so it expires once the mixer and the
        // decoding have dropped theirs.
        const std::weak_ptr<Voice> watched = voice;
        voice.reset();
        auto dropping = std::async(std::launch::async, [&] { cleansUp ? mixer.DropVoices() : (void)mixer.Exchange(); });
        // The clean-up waits until the sound is let go, after this; a plain exchange may be slow, but not that slow.
        EXPECT_EQ(dropping.wait_for(cleansUp ? 500ms : 20s) == std::future_status::timeout, cleansUp)
            << "only the clean-up waits";
        sound->LetGo();
        dropping.wait();
        // Checked straight after the clean-up returns, with no polling, since it must have joined
        // the decoding by then. A plain exchange gets the loop below instead.
        if (cleansUp) EXPECT_EQ(sound->readers(), 0) << "the clean-up leaves no decoding behind";
        // Once its step is over, the decoding ends by itself, and a later exchange sees the voice go.
        for (auto waited = 0ms; !watched.expired() && waited < 30s; waited += 5ms) {
            std::this_thread::sleep_for(5ms);
            mixer.Exchange();
        }
        EXPECT_TRUE(watched.expired());
        EXPECT_EQ(sound->readers(), 0);
    }
}

}  // namespace
}  // namespace engine

/*
 * Plays synthetic clips on an engine stepped one frame at a time and compares the samples that
 * come out with values worked out by hand. The Mixing fixture holds a mixer, whose one group
 * Master takes its volume from the value "Volume", and a tap that collects the interleaved stereo
 * output. Play starts a looping source, AddEffect extends the group, and Hear drops what the tap
 * already holds before it steps, so index 0 is the first sample of the new frames. Positions are
 * counted in samples, 800 to a frame. The census test builds its own engine, because it must count
 * before any mixer exists.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioTap.h"
#include "platform/core/Owned.h"
#include "platform/scene/SceneObject.h"
#include "testing/fixture/TestEngine.h"

namespace engine {
namespace {
using testing::Each;
using testing::FloatNear;

constexpr int kRate = 48'000;
// 48'000 / 60 = 800 samples, with no remainder, so frames convert to sample positions exactly.
constexpr int kFrame = kRate / 60;
/// A ramp's samples are exact in a float, so a sample tells the position it was played from.
constexpr float kStep = 1.0f / 65'536;

Ref<AudioClip> ClipOf(std::string name, const std::vector<float>& samples) {
    const Ref<AudioClip> clip = AudioClip::Create(std::move(name), static_cast<int>(samples.size()), 1, kRate);
    clip->SetData(samples, 0);
    return clip;
}

/// One second, which holds whole cycles of any tone of whole hertz, so it loops cleanly.
Ref<AudioClip> Tone(float hertz, float amplitude = 0.5f) {
    std::vector<float> samples(kRate);
    for (int i = 0; i < kRate; ++i)
        samples[i] = amplitude * std::sin(2 * std::numbers::pi_v<float> * hertz * i / kRate);
    return ClipOf("tone", samples);
}

/// Sample i holds (i + 1) steps: never 0, so a start can be told from silence.
Ref<AudioClip> Ramp(int samples = kRate) {
    std::vector<float> values(samples);
    // The last of 48'000 samples is 48'000 / 65'536, about 0.73, so a default ramp stays below
    // full scale.
    for (int i = 0; i < samples; ++i) values[i] = static_cast<float>(i + 1) * kStep;
    return ClipOf("ramp", values);
}

std::vector<float> Left(const std::vector<float>& stereo, std::size_t from = 0) {
    std::vector<float> left;
    // Stereo samples alternate left and right, so frame `from` begins at index 2 * from.
    for (std::size_t i = 2 * from; i < stereo.size(); i += 2) left.push_back(stereo[i]);
    return left;
}

float Peak(const std::vector<float>& samples) {
    float peak = 0;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

struct Mixing : testing::Test, rig::TestEngine {
    Mixing() {
        mixer->SetName("Deck");
        mixer->groups = {{.name = "Master", .volumeValue = "Volume"}};
        // Volumes are in decibels: 0 leaves the sound as it is.
        mixer->values = {{"Volume", 0}};
    }

    AudioSource& Play(Ref<AudioClip> clip, bool throughMixer = true) {
        AudioSource& source = SceneObject::Create("Source").AddComponent<AudioSource>();
        source.SetClip(clip);
        source.loop = true;
        // Without an output the source goes straight to the listener, past the group's volume and
        // effects.
        if (throughMixer) source.output = mixer->FindGroups("Master").at(0);
        source.Play();
        return source;
    }

    void AddEffect(AudioEffectKind kind, std::map<std::string, float, std::less<>> settings,
                   std::map<std::string, std::string, std::less<>> follows = {}) {
        mixer->groups[0].effects.push_back({kind, std::move(settings), std::move(follows)});
    }

    /// The left channel of the next frames.
    std::vector<float> Hear(int frames) {
        tap.Take();
        Step(frames);
        return Left(tap.Take());
    }

    // Members are destroyed before base classes, so the mixer and the tap go while the engine
    // still exists.
    Owned<AudioMixer> mixer = MakeOwned<AudioMixer>();
    AudioTap tap;
};

TEST_F(Mixing, AStateChangeFadesExactlyOverItsTime) {
    mixer->states = {{"Quiet", {{"Volume", -80}}}, {"Loud", {{"Volume", 0}}}};
    Play(ClipOf("level", std::vector<float>(kRate, 0.5f)));
    Step(2);
    tap.Take();

    // 4'800 samples, or six frames.
    constexpr int kFade = kRate / 10;
    ASSERT_TRUE(mixer->TransitionTo("Quiet", 0.1f));
    Step();
    // One frame is a sixth of the fade, so the value stands at -80 * 800 / 4'800, about -13.3 dB.
    EXPECT_FLOAT_EQ(*mixer->GetValue("Volume"), -80.0f * kFrame / kFade);
    Step(7);
    const std::vector<float> heard = Left(tap.Take());
    for (int frame : {0, 1200, 2400, 3600, 4799}) {
        // The fade is linear in decibels, and -80 dB is a factor of 10^-4. At frame 2'400,
        // half-way, the level is 0.5 * 10^-2 = 0.005.
        const float expected = 0.5f * std::pow(10.0f, -4.0f * frame / kFade);
        EXPECT_THAT(heard.at(frame), FloatNear(expected, expected * 1e-4f)) << "frame " << frame;
    }
    EXPECT_GT(heard.at(kFade - 1), 0);
    // At -80 dB the group is fully silent: exactly 0, not the 0.00005 that the formula gives.
    EXPECT_THAT(std::vector(heard.begin() + kFade, heard.end()), Each(0)) << "silent from the fade's last sample on";

    // Half-way back, another state starts from where the first left the value.
    mixer->TransitionTo("Loud", 0.1f);
    // Three of the fade's six frames bring the value to -40 dB, from where the next fade needs
    // 0.05 s, or 2'400 samples, to reach silence.
    Step(3);
    mixer->TransitionTo("Quiet", 0.05f);
    const std::vector<float> back = Hear(6);
    EXPECT_THAT(back.front(), FloatNear(0.5f * std::pow(10.0f, -4.0f * 0.5f), 1e-6f));
    EXPECT_EQ(back.at(kRate / 20), 0);
}

TEST_F(Mixing, TheSpectrumOfAToneIsHighestInItsBand) {
    Play(Tone(1000), false);
    std::array<float, 128> bands;
    // The first call only starts the keeping of the output, so it reads zeros and a frame must
    // pass before the next one.
    Audio::GetSpectrum(bands, 0);
    EXPECT_THAT(bands, Each(0)) << "the output is kept from the first call on";

    Step();
    Audio::GetSpectrum(bands, 0);
    const auto loudest = std::ranges::max_element(bands) - bands.begin();
    // 24'000 Hz over 128 bands gives 187.5 Hz each, and 1000 / 187.5 = 5.33 falls in band 5.
    EXPECT_EQ(loudest, 5) << "bands are 187.5 Hz wide";
    EXPECT_THAT(bands[5], FloatNear(0.5f, 0.15f));
    EXPECT_LT(bands[20], 0.01f);

    std::vector<float> wrong(100);
    EXPECT_THROW(Audio::GetSpectrum(wrong, 0), std::invalid_argument);
    // Channels count from 0, so 2 is past the right one.
    EXPECT_THROW(Audio::GetSpectrum(bands, 2), std::invalid_argument);
}

TEST_F(Mixing, AWrittenPositionIsHeardAtTheNextSampleAndSilenceKeepsMoving) {
    AudioSource& source = Play(Ramp());
    source.volume = 0;
    Step(3);
    EXPECT_EQ(source.timeSamples(), 3 * kFrame) << "a silent source keeps moving";
    source.volume = 1;
    // One frame at the new volume passes before the exact comparison; Hear drops its samples.
    Step();

    source.SetTimeSamples(30'000);
    EXPECT_EQ(source.timeSamples(), 30'000);
    const std::vector<float> heard = Hear(1);
    // Sample 30'000 of the ramp holds 30'001 steps. The frame's last sample is 30'799, which holds
    // 30'800.
    EXPECT_EQ(heard.front(), 30'001 * kStep);
    EXPECT_EQ(heard.back(), (30'000 + kFrame) * kStep);
    EXPECT_EQ(source.timeSamples(), 30'000 + kFrame);
}

TEST_F(Mixing, AScheduledStartLandsOnItsSampleAndAPausedOneWaitsForItsResume) {
    const struct {
        int startIn, resumeIn, heardFrom;
    } cases[] = {{1001, 0, 1001}, {4800, 2400, 4800}, {2400, 4800, 4800}};
    for (auto [startIn, resumeIn, heardFrom] : cases) {
        AudioSource& source = Play(Ramp(), false);
        tap.Take();
        // No frame has passed since Play, so nothing of that immediate start is in the tap.
        source.PlayScheduled(Audio::Clock() + static_cast<double>(startIn) / kRate);
        if (resumeIn > 0) {
            source.Pause();
            Step(resumeIn / kFrame);
            EXPECT_TRUE(source.IsPaused());
            EXPECT_EQ(source.timeSamples(), 0);
            source.Play();
        }
        EXPECT_TRUE(source.IsPlaying());
        // Each case runs ten frames in all, paused ones included, so indexes in `heard` count from
        // the moment of scheduling.
        Step(10 - resumeIn / kFrame);
        const std::vector<float> heard = Left(tap.Take());
        const auto first = std::ranges::find_if(heard, [](float sample) { return sample != 0; }) - heard.begin();
        EXPECT_EQ(first, heardFrom) << "start in " << startIn << ", resume in " << resumeIn;
        // In the last case the start falls due at 2'400 during the pause, yet the ramp begins at
        // its first sample on resuming at 4'800. If nothing was heard, `first` is the size and
        // at() throws, which fails the test.
        EXPECT_EQ(heard.at(first), kStep) << "from its first sample";
        // Otherwise this looping ramp would sound in the next case too.
        DestroyNow(source.object());
    }
}

TEST_F(Mixing, FiltersLetThroughTheirSideOfTheCutoff) {
    const struct {
        AudioEffectKind kind;
        float cutoff, hertz;
        bool passes;
    } cases[] = {{AudioEffectKind::Lowpass, 500, 100, true},
                 {AudioEffectKind::Lowpass, 500, 5000, false},
                 {AudioEffectKind::Highpass, 2000, 100, false},
                 {AudioEffectKind::Highpass, 2000, 5000, true}};
    for (auto [kind, cutoff, hertz, passes] : cases) {
        const Owned<AudioMixer> filtered = MakeOwned<AudioMixer>();
        // A new mixer already has one group, which is found as Master below.
        filtered->groups[0].effects = {{kind, {{"cutoff", cutoff}}}};
        AudioSource& source = Play(Tone(hertz), false);
        source.output = filtered->FindGroups("Master").at(0);
        // The filter's first three frames are not measured, since Hear drops them.
        Step(3);
        const float peak = Peak(Hear(2));
        if (passes) {
            // The tone peaks at 0.5: passing means losing less than a tenth, and being stopped
            // means keeping less than a fiftieth.
            EXPECT_GT(peak, 0.45f) << hertz << " Hz through " << NameOf(kind) << " at " << cutoff;
        } else {
            EXPECT_LT(peak, 0.01f) << hertz << " Hz through " << NameOf(kind) << " at " << cutoff;
        }
        DestroyNow(source.object());
    }
}

TEST_F(Mixing, AFilterSweepsWithItsValueAndLetsGoCleanly) {
    mixer->values["Cutoff"] = 20'000;
    // The effect has no cutoff of its own; it reads the mixer's value, so SetValue moves it while
    // the sound plays.
    AddEffect(AudioEffectKind::Lowpass, {}, {{"cutoff", "Cutoff"}});
    AudioSource& source = Play(Tone(5000));
    Step(2);
    EXPECT_GT(Peak(Hear(1)), 0.45f);
    mixer->SetValue("Cutoff", 500);
    Step();
    EXPECT_LT(Peak(Hear(1)), 0.01f);

    source.output = {};
    Step();
    const std::vector<float> heard = Hear(1);
    std::vector<float> expected;
    for (std::size_t i = 0; i < heard.size(); ++i) {
        // The position is already past the frame just heard, so the frame began kFrame earlier.
        // Seven frames have played: 5'600 - 800 = 4'800 is the clip sample at i = 0.
        const int at = (source.timeSamples() - kFrame + static_cast<int>(i)) % kRate;
        // The terms stand in the same order as in Tone, so the floats round alike and can be
        // compared exactly.
        expected.push_back(0.5f * std::sin(2 * std::numbers::pi_v<float> * 5000 * at / kRate));
    }
    EXPECT_EQ(heard, expected) << "straight to the listener, exactly as it came";
}

TEST_F(Mixing, AnEchoRepeatsTheSoundFainterEachTimeUntilItHasEnded) {
    AddEffect(AudioEffectKind::Echo, {{"delay", 0.1f}, {"feedback", 0.5f}, {"wet", 1}});
    std::vector<float> click(kRate);
    std::fill_n(click.begin(), 100, 0.5f);
    AudioSource& source = Play(ClipOf("click", click));
    // The clip lasts one second; looping would add a new click among the repeats.
    source.loop = false;
    const std::vector<float> heard = Hear(24);
    const struct {
        int at;
        float level;
    } repeats[] = {{0, 0.5f}, {4800, 0.5f}, {9600, 0.25f}, {14'400, 0.125f}};
    for (auto [at, level] : repeats) {
        EXPECT_THAT(std::vector(heard.begin() + at, heard.begin() + at + 100), Each(level)) << "at " << at;
        EXPECT_THAT(std::vector(heard.begin() + at + 100, heard.begin() + at + 4800), Each(0)) << "after " << at;
    }

    // The fourteenth repeat, 1.4 s in, has a level of 0.5^14, about 0.00006, which is below the
    // 0.0001 of -80 dB.
    Step(4 * 60);
    EXPECT_THAT(Hear(60), Each(0)) << "once every repeat is below -80 dB, nothing at all is left";
}

TEST_F(Mixing, AScratchPlaysWhatWasHeardBackwardsAndForwardsAtItsSpeed) {
    mixer->values["Speed"] = 1;
    AddEffect(AudioEffectKind::Scratch, {}, {{"speed", "Speed"}});
    AudioSource& source = Play(Ramp());
    // Ten frames give the scratch 8'000 samples of past sound to go back into.
    Step(10);
    const auto steps = [](const std::vector<float>& heard) {
        std::vector<float> differences;
        // Past the few milliseconds in which a change of speed is eased in.
        for (std::size_t i = 300; i < heard.size(); ++i) differences.push_back((heard[i] - heard[i - 1]) / kStep);
        return differences;
    };
    EXPECT_THAT(steps(Hear(1)), Each(1.0f)) << "live";

    const struct {
        float speed, step;
    } speeds[] = {{-1, -1}, {0, 0}, {0.5f, 0.5f}, {-2, -2}};
    for (auto [speed, step] : speeds) {
        mixer->SetValue("Speed", speed);
        EXPECT_THAT(steps(Hear(1)), Each(FloatNear(step, 1e-3f))) << "at speed " << speed;
    }

    mixer->SetValue("Speed", 1);
    Step();
    const std::vector<float> heard = Hear(1);
    EXPECT_THAT(steps(heard), Each(1.0f));
    // The source moved on during the scratch. At position p the last sample played is p - 1, which
    // holds p steps.
    EXPECT_EQ(heard.back(), static_cast<float>(source.timeSamples()) * kStep) << "let go, it is live again";
}

TEST_F(Mixing, ATapOnTheAudioThreadHearsEveryBufferUntilItGoes) {
    // Atomic, because the tap's callback writes them on the audio thread while the test reads them
    // here.
    std::atomic<std::int64_t> frames = 0;
    std::atomic<float> loudest = 0;
    Play(ClipOf("level", std::vector<float>(kRate, 0.25f)));
    {
        AudioThreadTap meter([&](std::span<const float> mix, int channels) {
            frames += std::ssize(mix) / channels;
            loudest = std::max(loudest.load(), Peak({mix.begin(), mix.end()}));
        });
        Step(3);
        EXPECT_EQ(frames, 3 * kFrame);
        EXPECT_EQ(loudest, 0.25f);
    }
    Step(3);
    EXPECT_EQ(frames, 3 * kFrame) << "not called once destroyed";

    log.ExpectError("the mixed output to a listener: too loud");
    int calls = 0;
    AudioThreadTap failing([&](std::span<const float>, int) {
        ++calls;
        throw std::runtime_error("too loud");
    });
    Step(3);
    // A callback that throws is reported once and not called again, though three frames pass.
    EXPECT_EQ(calls, 1);
}

TEST_F(Mixing, RefusesBadValuesNamingThemAndTheCleanUpRestoresAll) {
    mixer->states = {{"Muffled", {{"Volume", -20}, {"Cutoff", 300}, {"Nothing", 1}}}};
    mixer->values["Cutoff"] = 20'000;
    // "cutof" is a misspelt setting and "Q" is no value of this mixer; each is logged, and the
    // effect still follows "Cutoff".
    AddEffect(AudioEffectKind::Lowpass, {{"cutof", 3}}, {{"cutoff", "Cutoff"}, {"resonance", "Q"}});
    log.ExpectError("The Lowpass effect of the group Master of the mixer Deck has no setting \"cutof\"");
    log.ExpectError("The group Master of the mixer Deck follows \"Q\", which it lacks");
    Play(ClipOf("level", std::vector<float>(kRate, 0.5f)));
    Step(2);

    log.ExpectError("The mixer Deck cannot set \"Volume\" to nan");
    log.ExpectError("The mixer Deck has no value \"Volumes\"");
    log.ExpectError("The mixer Deck has no state \"Loud\"");
    log.ExpectError("The mixer Deck cannot move to \"Muffled\" in nan seconds");
    log.ExpectError("The state \"Muffled\" of the mixer Deck sets \"Nothing\" to 1, which it cannot");
    EXPECT_FALSE(mixer->SetValue("Volume", NAN));
    EXPECT_FALSE(mixer->SetValue("Volumes", 0));
    EXPECT_FALSE(mixer->TransitionTo("Loud", 1));
    EXPECT_FALSE(mixer->TransitionTo("Muffled", NAN));
    EXPECT_EQ(mixer->GetValue("Volume"), 0);
    // One unusable value does not stop a transition: it is logged, and the others still fade.
    EXPECT_TRUE(mixer->TransitionTo("Muffled", 1));
    // Half of the one-second fade, so the clean-up comes while the values are still moving.
    Step(30);
    std::array<float, 64> bands;
    Audio::GetSpectrum(bands, 1);

    CleanUp();
    EXPECT_EQ(mixer->GetValue("Volume"), 0);
    EXPECT_EQ(mixer->GetValue("Cutoff"), 20'000);
    Play(ClipOf("level", std::vector<float>(kRate, 0.5f)));
    Step(2);
    EXPECT_THAT(Hear(1), Each(FloatNear(0.5f, 1e-3f))) << "heard as authored again";
    // The clean-up ended the keeping, so this counts as a first call again and reads zeros.
    Audio::GetSpectrum(bands, 1);
    EXPECT_THAT(bands, Each(0)) << "the output is no longer kept";
    EXPECT_EQ(Engine::TakeCensus()["sounds"], 1);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(MixerCensus, CountsTheGroupsAndTapsThatAreHeldUntilTheyAreLetGo) {
    rig::TestEngine engine;
    // Taken before the mixer and the taps exist, as the baseline for the last comparison.
    const Census before = Engine::TakeCensus();
    {
        Owned<AudioMixer> mixer = MakeOwned<AudioMixer>();
        mixer->SetName("Deck");
        mixer->groups = {{.name = "Master"}};
        AudioSource& source = SceneObject::Create("Source").AddComponent<AudioSource>();
        source.SetClip(ClipOf("level", std::vector<float>(kRate, 0.5f)));
        source.output = mixer->FindGroups("Master").at(0);
        source.Play();
        AudioTap tap;
        AudioThreadTap meter([](std::span<const float>, int) {});
        engine.Step(2);

        Census held = Engine::TakeCensus();
        EXPECT_EQ(held["mixer group sets"], 1);
        EXPECT_EQ(held["audio taps"], 1);
        EXPECT_EQ(held["audio thread taps"], 1);
        source.Stop();
    }
    // The block's end destroyed the taps and the mixer; the source's object is not owned by the
    // block and goes here.
    engine.CleanUp();
    engine.Step(2);
    EXPECT_EQ(Engine::TakeCensus(), before);
}

}  // namespace
}  // namespace engine

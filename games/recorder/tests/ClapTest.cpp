/*
 * Exercises clap detection from raw samples up to the screens that react to it. Sample blocks are
 * fed straight to the Clapper to pin down level, spacing and grouping, and a ramp played into the
 * fake microphone shows that its listener hands over every sample once and in order. The remaining
 * tests store settings or work the settings panel, then check what the next claps do. Stored
 * values are set before the code that reads them runs, so keep that order when adding cases.
 */
#include "games/recorder/tests/Studio.h"
#include "platform/devices/Microphone.h"

#include <limits>

namespace SigilIDCreator {
namespace {

using namespace engine;

TEST_F(Studio, ClapsAreCountedToTheSample) {
    OpenRecordScreen(true);
    auto& clapper = rig.Find<Clapper>();
    std::vector<int> groups;
    clapper.OnClapGroup.Add(clapper, [&](int claps) { groups.push_back(claps); });

    // A sample counts from 0.1 up, whatever its sign, and 0.0999 yields no group at all. The next
    // clap needs a distance of 9600 samples from the last one counted: after 7, position 9606 is
    // 9599 away and ignored, while 9607 counts. In the last case 0, 9600 and 19200 count, which
    // makes 3.
    const struct {
        std::vector<int> positions;
        float level;
        std::vector<int> groups;
    } cases[] = {
        {{0}, 0.1f, {1}},          {{0}, -0.1f, {1}},   {{0, 9600}, 0.0999f, {}},
        {{7, 8, 9, 9606}, 1, {1}}, {{7, 9607}, 1, {2}}, {{0, 9599, 9600, 19199, 19200}, 1, {3}},
    };
    for (const auto& [positions, level, expected] : cases) {
        std::vector<float> block(kRate / 2);
        for (const int position : positions) block[position] = level;
        clapper.AnalyzeAudio(block, kRate);
        rig.RunFor(0.45f);
        EXPECT_THAT(groups, testing::IsEmpty()) << "a group stays open for half a second";
        rig.RunFor(0.6f);
        // The exchange empties the list, so that the next case sees only its own groups.
        EXPECT_EQ(std::exchange(groups, {}), expected) << testing::PrintToString(positions);
    }
}

TEST_F(Studio, NoSampleIsLostWhereTheMicrophoneLoopWraps) {
    OpenRecordScreen(true);
    rig.Find<Clapper>().SetEnabled(false);
    auto& listener = rig.Find<ClapperMicrophoneListener>();
    std::vector<float> ramp(kRate * 5 / 2);
    // Values run from 1/1024 to 1000/1024 and then start again. None is zero, so the silence
    // around the ramp can be erased below without losing any of it.
    for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i % 1000 + 1) / 1024;
    phone.MakeSound(ramp);

    std::vector<float> heard;
    for (int read = 0; read < 25; ++read) {
        rig.Step(7);
        std::ranges::copy(listener.GetNewClipData(), std::back_inserter(heard));
    }
    std::erase(heard, 0.f);
    ASSERT_EQ(heard.size(), ramp.size());
    // Neighbouring samples differ by about 0.00098, nearly ten times the tolerance, so a shift by
    // a single sample would fail.
    EXPECT_TRUE(std::ranges::equal(heard, ramp, [](float a, float b) { return std::abs(a - b) < 1e-4f; }));
}

TEST_F(Studio, OnlyTwoClapsAboveTheStoredThresholdStartTheRehearsal) {
    StoredSettings::SetFloat(Prefs::kClapperVolume, 0.5f);
    OpenRecordScreen(true);
    rig.Tap("Rehearse");
    // Two claps just under the threshold of 0.5, then one and three well above it: loudness and
    // number must both be right.
    for (const auto& [times, loudness] : {std::pair{2, 0.49f}, {1, 0.9f}, {3, 0.9f}}) {
        Clap(times, loudness);
        ASSERT_FALSE(rig.IsShown("RehearsalSequence")) << times << " at " << loudness;
    }
    Clap(2, 0.51f);
    EXPECT_TRUE(rig.IsShown("RehearsalSequence"));
}

// The slider writes a loudness, which runs from 0 to 1. Any other stored threshold is kept aside, and the detector
// keeps its own, so that the settings, once open, write over nothing.
TEST_F(Studio, AStoredThresholdThatIsNoLoudnessIsKeptAside) {
    constexpr float kOwn = 0.1f, kInfinity = std::numeric_limits<float>::infinity();
    const struct {
        float stored;
        bool isTheGames;
    } cases[] = {{0, true},
                 {0.02f, true},
                 {0.41f, true},
                 {0.8f, true},
                 {1, true},
                 {-0.01f, false},
                 {1.01f, false},
                 {1e9f, false},
                 {kInfinity, false},
                 {-kInfinity, false},
                 {std::numeric_limits<float>::quiet_NaN(), false}};
    auto& clapper = SceneObject::Create("Clapper").AddComponent<Clapper>();
    clapper.SetEnabled(false);  // It has no microphone to listen to.
    for (const auto& [stored, isTheGames] : cases) {
        // Reset for each case, or a threshold accepted in the case before could pass for the
        // detector's own.
        clapper.clapVolumeThreshold = kOwn;
        StoredSettings::SetFloat(Prefs::kClapperVolume, stored);
        clapper.UseStoredThreshold();
        EXPECT_EQ(clapper.clapVolumeThreshold, isTheGames ? stored : kOwn) << stored;
        EXPECT_EQ(StoredSettings::Has("ClapperVolume.damaged"), !isTheGames) << stored;
        StoredSettings::Delete("ClapperVolume.damaged");
    }
    EXPECT_TRUE(rig.log.Has("a loudness of 1.01 is beyond 0 to 1"));

    // The type matters as well as the value: 1 stored as a float was accepted above.
    StoredSettings::SetInt(Prefs::kClapperVolume, 1);
    clapper.UseStoredThreshold();
    EXPECT_EQ(clapper.clapVolumeThreshold, kOwn);
    EXPECT_EQ(StoredSettings::GetInt("ClapperVolume.damaged"), 1) << "a whole number is none that the slider wrote";
}

TEST_F(Studio, TheSettingsTryTheClapperAndTurnItOff) {
    OpenRecordScreen(true);
    rig.Tap("Rehearse");
    rig.Tap("Settings");
    EXPECT_EQ(Speaking(), Vo::kClapperOn);
    Clap(2);
    EXPECT_TRUE(rig.IsShown("ClapHeard"));
    // While the settings are open, a double clap only lights the indicator, though the rehearsal
    // prompt was already waiting for one.
    EXPECT_FALSE(rig.IsShown("RehearsalSequence"));
    rig.Screenshot("recorder-11-settings");
    rig.RunUntilShown("TryClapping", 2);

    rig.Tap("Threshold");
    EXPECT_NEAR(StoredSettings::GetFloat(Prefs::kClapperVolume), 0.41f, 0.01f);
    // 0.3 lies below the threshold of about 0.41 that the tap has just stored.
    Clap(2, 0.3f);
    EXPECT_FALSE(rig.IsShown("ClapHeard"));

    rig.Tap("Switch");
    rig.RunUntilHidden("ClapControls", 0.3f);
    EXPECT_EQ(Speaking(), Vo::kClapperOff);
    EXPECT_EQ(StoredSettings::GetString(Prefs::kClapperToggle), "false");
    EXPECT_FALSE(rig.TryRunUntil([] { return Speaking() == Vo::kIfTooLoud; }, 8));
    rig.Tap("CloseSettings");
    EXPECT_FALSE(rig.IsShown("ClapPrompt"));
    // With the clapper off there is no prompt to wait for, and the button starts the sequence
    // directly.
    rig.Tap("Rehearse");
    EXPECT_TRUE(rig.IsShown("RehearsalSequence"));
}

}  // namespace
}  // namespace SigilIDCreator

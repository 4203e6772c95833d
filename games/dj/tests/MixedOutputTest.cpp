// The music as the speaker gets it: loops, bars and song changes measured in samples of the mixed output.
#include <gmock/gmock.h>

#include <optional>

#include "games/dj/effects/EffectControl.h"
#include "games/dj/effects/Looper.h"
#include "games/dj/music/AudioOut.h"
#include "games/dj/music/LoopManager.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioTap.h"
#include "platform/scene/SceneObject.h"
#include "testing/fixture/TestEngine.h"

namespace Dj {
namespace {

constexpr int kRate = 48'000;
// 800 samples, so `Step(60)` mixes one second and a bar of 96,000 samples takes 120 frames.
constexpr int kFrame = kRate / 60;
constexpr int kBeat = kRate / 2;  // 120 beats a minute
constexpr int kBar = 4 * kBeat;
constexpr int kLead = kRate / 4;  // every start is scheduled a quarter of a second ahead
constexpr int kEase = 256;        // a volume change glides over this many samples, so that it does not click

/// Sample i of a ramp of `length` samples: every position has its own value, so the output tells where a loop is.
float Ramp(int i, int length, float height) { return height * static_cast<float>(i % length) / length; }

// The ramp begins at 0, so a search for the first sound finds such a loop one sample after its
// start at the earliest.
engine::Ref<engine::AudioClip> RampClip(std::string name, int length, float height) {
    const engine::Ref<engine::AudioClip> clip = engine::AudioClip::Create(std::move(name), length, 1, kRate);
    std::vector<float> data(length);
    for (int i = 0; i < length; ++i) data[i] = Ramp(i, length, height);
    clip->SetData(data, 0);
    return clip;
}

// A constant tells which loops are mixed. The tests use 0.25, 0.125 and 0.0625, which a float
// holds exactly, so that sums can be compared for equality.
engine::Ref<engine::AudioClip> Level(std::string name, int length, float value) {
    const engine::Ref<engine::AudioClip> clip = engine::AudioClip::Create(std::move(name), length, 1, kRate);
    clip->SetData(std::vector<float>(length, value), 0);
    return clip;
}

struct MixedOutput : testing::Test, rig::TestEngine {
    MixedOutput() : manager(engine::SceneObject::Create("Loops").AddComponent<LoopManager>()) {}

    // The click track is silent, eight bars of zeros, so whatever is heard comes from the loops.
    SongData Song(std::string name, std::vector<AudioLoop> loops) {
        return {std::move(name), 120, Level("click", 8 * kBar, 0), std::move(loops)};
    }

    /// The left channel of what was mixed since the tap began.
    std::vector<float> Left() {
        // Taking empties the tap, so the samples are gathered in `left`, where an index is the
        // position since the tap began. A test that takes from the tap itself loses those samples
        // here.
        std::vector<float> stereo = tap.Take();
        // The output interleaves its two channels, with the left one at the even positions.
        for (std::size_t i = 0; i < stereo.size() / 2; ++i) left.push_back(stereo[2 * i]);
        return left;
    }
    // Gives nothing when the output is silent from `from` to the end, which the tests of silence
    // rely on.
    static std::optional<int> FirstSound(const std::vector<float>& samples, int from = 0) {
        for (int i = from; i < static_cast<int>(samples.size()); ++i)
            if (samples[i] != 0) return i;
        return std::nullopt;
    }

    engine::AudioTap tap;
    std::vector<float> left;
    LoopManager& manager;
};

// The song starts at sample 12,000 and its second bar at 108,000. The tap comes after 90 frames,
// at 72,000, so the drums must wait until 108,000 and be heard before 108,800.
TEST_F(MixedOutput, DrumsTappedInAreHeardFromTheNextBarInPhaseWithTheSong) {
    manager.Setup(Song("one", {{"drums", RampClip("drums", kBar, 0.5f), AudioLoopType::DRUMS}}));
    const int songStart = kLead;  // the tap began on the frame of the set-up
    Step(60 + 30);                // half a bar into the song
    manager.PlayLoopInSet(0);
    Step(3 * 60);

    const std::vector<float> heard = Left();
    const int barStart = songStart + kBar;
    const std::optional<int> onset = FirstSound(heard);
    ASSERT_TRUE(onset);
    EXPECT_GE(*onset, barStart);
    EXPECT_LT(*onset, barStart + kFrame) << "audible within the first frame after the bar start";
    // Skips the 256 samples of the glide, then wants an exact match. The ramp is counted from the
    // start of the song, not of the loop, so a loop that came in late and began from its own first
    // sample would fail.
    for (int i = *onset + kEase; i < static_cast<int>(heard.size()); ++i)
        ASSERT_EQ(heard[i], Ramp(i - songStart, kBar, 0.5f)) << "sample " << i;
}

// Taps two drum loops and a bass before the bar at sample 108,000. The second drum loop takes the
// place of the first in the queue, so the mix is 0.125 + 0.0625, without the 0.25 of the first.
TEST_F(MixedOutput, ASecondLoopOfTheTypeReplacesTheQueuedOneAndATapOnTheAudibleOneSilencesItAtOnce) {
    manager.Setup(Song("one", {{"drums1", Level("a", kBar, 0.25f), AudioLoopType::DRUMS},
                               {"drums2", Level("b", kBar, 0.125f), AudioLoopType::DRUMS},
                               {"bass", Level("c", kBar, 0.0625f), AudioLoopType::BASS}}));
    std::vector<std::pair<AudioLoopType, int>> started, stopped;
    manager.SetLoopHandlers([&](AudioLoopType type, int index) { started.emplace_back(type, index); },
                            [&](AudioLoopType type, int index) { stopped.emplace_back(type, index); }, {});
    Step(30);
    manager.PlayLoopInSet(0);
    manager.PlayLoopInSet(1);
    manager.PlayLoopInSet(2);
    Step(2 * 60);  // past the first bar start
    EXPECT_EQ(Left().back(), 0.125f + 0.0625f);
    EXPECT_EQ(manager.GetActiveLoopTypesList(), (std::vector{AudioLoopType::DRUMS, AudioLoopType::BASS}));

    // A tap on the loop that already sounds stops it: two frames later the bass alone is left, far
    // from the next bar start.
    manager.PlayLoopInSet(1);
    Step(2);
    EXPECT_EQ(Left().back(), 0.0625f) << "silenced within the frame, not at the bar";
    // The first drum loop is absent from the list, since it was replaced while queued and did not
    // begin.
    EXPECT_EQ(started,
              (std::vector<std::pair<AudioLoopType, int>>{{AudioLoopType::DRUMS, 1}, {AudioLoopType::BASS, 2}}));
    EXPECT_EQ(stopped, (std::vector<std::pair<AudioLoopType, int>>{{AudioLoopType::DRUMS, 1}}));

    manager.SetMode(LoopManager::ControlMode::Effects);
    manager.PlayLoopInSet(0);
    EXPECT_FALSE(manager.LoopSets().front().next) << "loop taps do nothing in effects mode";
}

// Holds and releases the music while it has no click track, then supplies the clip. The hold must
// not come back with the late clip, yet a later pause must still work.
TEST_F(MixedOutput, MusicWhoseClickTrackArrivesAfterPlayBeganIsHeardAndHeldOnlyWhileTheGameHoldsIt) {
    SongData song = Song("one", {{"drums", Level("a", kBar, 0.25f), AudioLoopType::DRUMS}});
    const engine::Ref<engine::AudioClip> click = song.clickTrack;
    song.clickTrack = {};  // not there yet: the music waits for it
    manager.PauseLoops();  // the intro
    manager.Setup(song);
    manager.ResumeLoops();  // play began
    manager.PlayLoopInSet(0);
    Step(30);
    EXPECT_FALSE(FirstSound(Left())) << "nothing plays without its clock";
    manager.ClickTrack().SetClip(click);
    // Three seconds are more than the quarter-second lead and a whole bar together, so the loop
    // has had time to come in.
    Step(3 * 60);
    EXPECT_EQ(Left().back(), 0.25f) << "play had begun, so the music starts unheld";

    manager.PauseLoops();
    Step(2);
    // Marked two frames after the pause, so that the fade to silence lies before the mark and must
    // not count as sound.
    const std::size_t paused = Left().size();
    Step(30);
    EXPECT_FALSE(FirstSound(Left(), static_cast<int>(paused))) << "the pause menu still holds it";
}

// The loop is set up as locked. An item opens it when both the name and the kind fit: a `Venue`
// item of the same name leaves it locked, and a tap on a locked loop queues nothing.
TEST_F(MixedOutput, ALockedLoopTakesNoTapsUntilALoopOrSampleItemOfItsNameOpensIt) {
    const auto song = Song("one", {{"drums", Level("a", kBar, 0.25f), AudioLoopType::DRUMS, false, false}});
    const struct {
        std::vector<UnlockItem> items;
        bool locked;
    } cases[] = {
        {{}, true},
        {{{UnlockType::Venue, "drums"}}, true},
        {{{UnlockType::Sample, "drums"}}, false},
        {{{UnlockType::Loop, "drums"}}, false},
    };
    for (const auto& c : cases) {
        // The song is set up afresh for each case, with that case's items.
        manager.Setup(song, c.items);
        manager.PlayLoopInSet(0);
        EXPECT_EQ(manager.Loops()[0].locked, c.locked);
        EXPECT_EQ(manager.LoopSets()[0].next.has_value(), !c.locked);
    }
}

// Follows the bar grid through two holds. The first lasts 20 frames, longer than the lead of
// 12,000 samples, so the song begins on the resume at 16,000. The second adds 17 frames, 13,600
// samples, by which the later bar starts move.
TEST_F(MixedOutput, ASongChangeJoinsOnTheBarToTheSampleAfterPausesAndPlay) {
    manager.PauseLoops();  // the intro holds the music
    manager.Setup(Song("one", {{"drums", Level("a", kBar, 0.25f), AudioLoopType::DRUMS}}));
    Step(20);
    manager.ResumeLoops();
    const int songStart = 20 * kFrame;  // a start that fell due while the music was held begins on the resume
    manager.PlayLoopInSet(0);
    Step(2 * 60 + 50);
    manager.PauseLoops();
    Step(17);
    manager.ResumeLoops();
    const int paused = 17 * kFrame;

    const double changeTime = manager.GetDSPTimeForSongChange();
    const SongData two = Song("two", {{"drums", RampClip("ramp", kBar, 0.5f), AudioLoopType::DRUMS}});
    // Two refusals frame the accepted change: a song named like the one that plays, and a further
    // song while a change is pending.
    EXPECT_FALSE(manager.ScheduleNewSong(Song("one", {}), changeTime)) << "the song that plays";
    bool changed = false;
    ASSERT_TRUE(manager.ScheduleNewSong(two, changeTime, [&](const SongData&) { changed = true; }));
    EXPECT_FALSE(manager.ScheduleNewSong(Song("three", {}), changeTime)) << "a change is pending";
    Step(3 * 60);
    ASSERT_TRUE(changed);
    EXPECT_EQ(manager.Song().name, "two");
    // The old song was 136,000 samples in when the change was asked for, so it ends at its bar
    // start at 192,000. The 180 frames since then reach 88,000 samples into the new song, just
    // before the bar on which this loop is expected.
    manager.PlayLoopInSet(0);
    Step(3 * 60);

    const std::vector<float> heard = Left();
    int change = 0;  // where the old drums fall silent for the last time
    // Keeps the last fall from 0.25 to silence, because the pause can cut the drums off as well.
    for (int i = 1; i < static_cast<int>(heard.size()); ++i)
        if (heard[i - 1] == 0.25f && heard[i] == 0) change = i;
    // Song start and pause are taken off first; what remains must be a whole number of bars.
    EXPECT_EQ((change - songStart - paused) % kBar, 0) << "the old song ends on a bar start of its own";
    EXPECT_GT(change, songStart + paused + kBar);
    const std::optional<int> onset = FirstSound(heard, change);
    ASSERT_TRUE(onset);
    EXPECT_GE(*onset, change + kBar);
    EXPECT_LT(*onset, change + kBar + kFrame);
    // The phase is counted from `change`, so the new song must have begun on the very sample on
    // which the old one ended.
    for (int i = *onset + kEase; i < static_cast<int>(heard.size()); ++i)
        ASSERT_EQ(heard[i], Ramp(i - change, kBar, 0.5f)) << "the new song began on sample " << change;
}

// The looper repeats a slice for 40 frames and is then released. Afterwards the drums must stand
// where they would have been without it, counted from the start of the song.
TEST_F(MixedOutput, TheLooperRepeatsItsSliceAndLetsGoInTimeWithTheClickTrack) {
    manager.Setup(Song("one", {{"drums", RampClip("drums", kBar, 0.5f), AudioLoopType::DRUMS}}));
    const int songStart = kLead;
    manager.PlayLoopInSet(0);
    Step(2 * 60);
    Looper looper;
    looper.Start(manager);
    const int held = Left().size();
    for (int frame = 0; frame < 40; ++frame) {
        // The last argument picks the slice: 3 stands for an eighth of a beat, 24,000 / 8 = 3,000
        // samples.
        looper.Update(manager, 3);  // an eighth of a beat
        Step();
    }
    looper.End(manager);
    Step(2);
    const int released = Left().size();
    Step(30);

    const std::vector<float> heard = Left();
    const int slice = Looper::SliceLength(manager.SamplesPerBeat(), 3);
    EXPECT_EQ(slice, kBeat / 8);
    int repeats = 0;
    // The ramp rises within a slice, so a sample lower than the one before it marks a jump back.
    // The last two frames before `released` are left out, as they were mixed after the looper
    // ended.
    for (int i = held + 1; i < released - 2 * kFrame; ++i) repeats += heard[i] < heard[i - 1];
    // 32,000 samples hold ten slices of 3,000; half of that, five, is enough to pass.
    EXPECT_GE(repeats, 40 * kFrame / slice / 2) << "the slice came round again and again";
    for (int i = released; i < static_cast<int>(heard.size()); ++i)
        ASSERT_EQ(heard[i], Ramp(i - songStart, kBar, 0.5f)) << "back in phase at sample " << i;
}

}  // namespace
}  // namespace Dj

namespace Dj {
namespace {

// Each buffer value equals its position, so the picks show where they were taken: at k * 2048 / 11
// rounded down for k from 1 to 10, which gives 186 first and 1,861 last. The level is their mean,
// 10,235 / 10.
TEST(AudioOutPicks, SpreadsItsPicksEvenlyAndTakesNeitherEnd) {
    std::vector<float> buffer(2048);
    for (std::size_t i = 0; i < buffer.size(); ++i) buffer[i] = static_cast<float>(i);
    std::array<float, 10> picked{};
    const float level = AudioOut::Pick(buffer, picked);
    EXPECT_THAT(picked, testing::ElementsAre(186, 372, 558, 744, 930, 1117, 1303, 1489, 1675, 1861));
    EXPECT_FLOAT_EQ(level, 10'235 / 10.0f);
    // With no picks there is nothing to average, and the level is 0.
    EXPECT_EQ(AudioOut::Pick(buffer, {}), 0);
}

TEST_F(MixedOutput, TheOutputLevelFollowsTheMix) {
    AudioOut& out = engine::SceneObject::Create("Out").AddComponent<AudioOut>();
    manager.Setup(Song("one", {{"drums", Level("a", kBar, 0.25f), AudioLoopType::DRUMS},
                               {"bass", Level("b", kBar, -0.125f), AudioLoopType::BASS}}));
    manager.PlayLoopInSet(0);
    manager.PlayLoopInSet(1);
    // 120 frames are 96,000 samples, short of the second bar at 108,000. Both loops are expected
    // already, because taps made before the song starts take effect from its first bar.
    Step(2 * 60);
    EXPECT_EQ(out.OverallLevel(), 0.125f) << "signed values: the bass takes away from the drums";
    // Both loops are constant, so all ten picks show 0.25 - 0.125, wherever they fall in the
    // buffer.
    EXPECT_THAT(out.Samples(), testing::AllOf(testing::SizeIs(10), testing::Each(0.125f)));
}

}  // namespace
}  // namespace Dj

namespace Dj {
namespace {

// The tone changes sign from one sample to the next, so a low-pass with a low cutoff removes
// nearly all of it, and the peak tells whether the filter is in the path.
TEST_F(MixedOutput, AMixerEffectFiltersEveryLoopWhileOnAndLetsGoWhenOff) {
    // A tone at the highest frequency there is: +0.25, -0.25, ...
    const engine::Ref<engine::AudioClip> buzz = engine::AudioClip::Create("buzz", kBar, 1, kRate);
    std::vector<float> data(kBar);
    for (int i = 0; i < kBar; ++i) data[i] = i % 2 ? -0.25f : 0.25f;
    buzz->SetData(data, 0);
    manager.Setup(Song("one", {{"lead", buzz, AudioLoopType::LEAD}}));
    manager.PlayLoopInSet(0);

    const engine::Owned<engine::AudioMixer> sweep = engine::MakeOwned<engine::AudioMixer>();
    sweep->values["Cutoff"] = 20'000;
    // Ties the filter's cutoff to the mixer value `Cutoff`, which is the name that the effect
    // control is given to move.
    sweep->groups[0].effects = {{engine::AudioEffectKind::Lowpass, {}, {{"cutoff", "Cutoff"}}}};
    EffectControl& effect = engine::SceneObject::Create("Sweep").AddComponent<EffectControl>();
    effect.m_effectMixer = *sweep;
    effect.m_paramXName = "Cutoff";
    effect.m_effectMinX = 200;
    effect.m_effectMaxX = 20'000;
    effect.Initialize(manager);
    // Throws away what was mixed so far and measures the next two frames over both channels, so a
    // peak reflects the state at the time of the call.
    const auto peak = [&] {
        tap.Take();
        Step(2);
        float loudest = 0;
        for (float value : tap.Take()) loudest = std::max(loudest, std::abs(value));
        return loudest;
    };
    Step(2 * 60);
    EXPECT_EQ(peak(), 0.25f);

    effect.ToggleEffectMode(true);
    EXPECT_EQ(manager.Mode(), LoopManager::ControlMode::Effects);
    // -3 is held at the left edge, which stands for the minimum of 200, instead of being carried
    // on below it.
    effect.MoveEffect(-3, 0.5f);  // the finger past the panel's left edge: the lowest cutoff
    EXPECT_EQ(sweep->GetValue("Cutoff"), 200);
    EXPECT_TRUE(effect.EffectIsInUse() && manager.effectInUse);
    EXPECT_LT(peak(), 0.01f);

    effect.ToggleEffectMode(false);
    EXPECT_FALSE(manager.effectInUse);
    EXPECT_EQ(manager.Mode(), LoopManager::ControlMode::Loops);
    // Gives the change two frames to settle before the peak is measured, so that no filtered
    // remainder is in the way.
    Step(2);
    EXPECT_EQ(peak(), 0.25f) << "straight to the listener again";
}

}  // namespace
}  // namespace Dj

// A recorded session replays to the same sound, and only real song changes are recorded; the developer's microphone
// check plays back what it heard.
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>

#include <fmt/format.h>

#include "frameworks/appshell/saves/SessionFiles.h"
#include "games/dj/Register.h"
#include "games/dj/music/LoopManager.h"
#include "games/dj/session/RecordingTest.h"
#include "games/dj/session/SessionRecorder.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioTap.h"
#include "platform/core/Time.h"
#include "platform/core/Type.h"
#include "platform/devices/Microphone.h"
#include "platform/devices/Permissions.h"
#include "platform/devices/simulated/SimulatedDevices.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Files.h"
#include "testing/fixture/HeapGrowth.h"
#include "testing/fixture/TestEngine.h"

namespace Dj {
namespace {

constexpr int kRate = 48'000;
constexpr int kHalfBeat = kRate / 4;
constexpr int kLead = kRate / 4;

engine::Ref<engine::AudioClip> Level(int length, float value) {
    const engine::Ref<engine::AudioClip> clip = engine::AudioClip::Create("level", length, 1, kRate);
    clip->SetData(std::vector<float>(length, value), 0);
    return clip;
}

struct Sessions : testing::Test, rig::TestEngine {
    Sessions() : rig::TestEngine({Register}) {}

    SongData Song(std::string name, std::vector<AudioLoop> loops) {
        return {std::move(name), 120, Level(8 * 4 * kRate, 0), std::move(loops)};
    }
    LoopManager& NewManager() { return engine::SceneObject::Create("Loops").AddComponent<LoopManager>(); }
    static std::vector<float> Left(engine::AudioTap& tap) {
        const std::vector<float> stereo = tap.Take();
        std::vector<float> left;
        for (std::size_t i = 0; i < stereo.size(); i += 2) left.push_back(stereo[i]);
        return left;
    }

    const SongData one = Song("one", {{"drums", Level(2 * kRate, 0.25f), AudioLoopType::DRUMS},
                                      {"bass", Level(2 * kRate, 0.125f), AudioLoopType::BASS},
                                      {"horn", Level(10'000, 0.03125f), AudioLoopType::HIT, true}});
    const SongData two = Song("two", {{"drums", Level(2 * kRate, 0.0625f), AudioLoopType::DRUMS}});
    const SongData three = Song("three", {{"drums", Level(2 * kRate, 0.5f), AudioLoopType::DRUMS}});
};

TEST_F(Sessions, RecordingsIgnoreSmallDriftAndKeepRealChanges) {
    LoopManager& manager = NewManager();
    manager.Setup(one);
    SessionRecorder recorder;
    recorder.StartRecording(manager, "L", "12/20/2026", "14:05");
    for (int i = 0; i < 5; ++i) recorder.UpdateRecording(manager);
    EXPECT_EQ(recorder.Session().m_samples.size(), 1u) << "nothing changed after the start";

    const struct {
        float volume;
        std::size_t samples;
    } steps[] = {{0.0005f, 1}, {0.002f, 2}, {0.0025f, 2}};
    for (auto [volume, samples] : steps) {
        manager.ApplyRecordingSample({volume, 0, 0});
        recorder.UpdateRecording(manager);
        EXPECT_EQ(recorder.Session().m_samples.size(), samples) << volume;
    }
}

TEST_F(Sessions, AReplayPlaysTheSameSamplesAtTheSameBars) {
    std::vector<float> live;
    SessionRecorder::SessionData saved;
    {
        engine::AudioTap tap;
        LoopManager& manager = NewManager();
        SessionRecorder recorder;
        manager.Setup(one);
        manager.SetLoopHandlers(
            {}, {}, [&](AudioLoopType, int index) { recorder.RecordOneshotPlay(manager.SampleTime(), index); });
        recorder.StartRecording(manager, "L", "12/20/2026", "14:05");
        for (int frame = 1; frame <= 600; ++frame) {
            Step();
            if (frame == 30) manager.PlayLoopInSet(0);
            if (frame == 150) manager.PlayLoopInSet(1), manager.PlayLoopInSet(2);
            if (frame == 200) {
                EXPECT_FALSE(ChooseSong(manager, recorder, one)) << "the song that plays";
                EXPECT_TRUE(ChooseSong(manager, recorder, two));
                EXPECT_FALSE(ChooseSong(manager, recorder, three)) << "a change is pending";
            }
            if (frame == 400) manager.PlayLoopInSet(0);
            recorder.UpdateRecording(manager);
        }
        EXPECT_EQ(manager.Song().name, "two");
        EXPECT_EQ(recorder.SongIndex(), 1);
        ASSERT_EQ(recorder.Session().m_songChangeRequests.size(), 1u);
        EXPECT_EQ(recorder.Session().m_songChangeRequests[0].m_songName, "two");
        EXPECT_EQ(recorder.Session().m_playOneshots.size(), 1u);
        const engine::Json stored = engine::ToJson(recorder.SessionForSaving(manager.SessionTime()));
        saved = engine::FromJson<SessionRecorder::SessionData>(stored);
        live = Left(tap);
        engine::Destroy(manager.object());
        Step();
    }
    EXPECT_EQ(saved.m_levelName, "L");
    EXPECT_NEAR(saved.m_endTimeSeconds, 10, 1e-3) << "the seconds played";

    engine::AudioTap tap;
    LoopManager& manager = NewManager();
    SessionRecorder player;
    player.StartPlayback(saved, {one, two, three});
    manager.Setup(one);
    for (int frame = 1; frame <= 600; ++frame) {
        player.UpdatePlayback(manager);
        Step();
    }
    EXPECT_EQ(manager.Song().name, "two");
    const std::vector<float> replayed = Left(tap);
    ASSERT_GE(replayed.size(), live.size() - kRate);
    int sounding = 0;
    for (std::size_t at = kLead + kHalfBeat / 2; at < live.size() - kRate; at += kHalfBeat) {
        EXPECT_EQ(replayed[at], live[at]) << "half-beat " << (at - kLead) / kHalfBeat;
        sounding += live[at] != 0;
    }
    EXPECT_GE(sounding, 10) << "both songs were heard";
}

TEST_F(Sessions, AJamHoldingMoreThanTheRecorderWritesIsSetAsideAsOneThatDoesNotParse) {
    using Files = Quillstep::SessionFiles<SessionRecorder::SessionData>;
    constexpr float kDay = SessionRecorder::SessionData::kLongestSeconds;
    // The recorder keeps up to 18,000 one-shots and song changes, and a sample for each beside the first, however
    // fast they came: ten fingers drum 300 taps in ten seconds.
    const struct {
        float seconds;
        std::size_t samples, oneshots, changes;
        const char* beyond;  ///< Empty for a jam that is read.
    } cases[] = {
        {0, 1, 0, 0, ""},
        {10, 301, 300, 300, ""},
        {kDay, 18'001, 18'000, 18'000, ""},
        {0, 18'002, 0, 0, "m_samples holds more than the 18001 entries that a jam keeps"},
        {kDay, 1, 18'001, 0, "m_playOneshots holds more than the 18000 entries that a jam keeps"},
        {1, 1, 0, 18'001, "m_songChangeRequests holds more than the 18000 entries"},
        {2 * kDay, 1, 0, 0, "it lasts 172800 seconds, and no jam lasts more than 86400"},
        {-1, 1, 0, 0, "it lasts -1 seconds"},
    };
    log.ExpectError("Failed to parse JSON: ");
    int number = 0;
    for (const auto& [seconds, samples, oneshots, changes, beyond] : cases) {
        SessionRecorder::SessionData jam{
            .m_levelName = "L", .m_recordDate = "d", .m_recordTime = std::to_string(++number)};
        jam.m_endTimeSeconds = seconds;
        jam.m_samples.resize(samples);
        jam.m_playOneshots.resize(oneshots);
        jam.m_songChangeRequests.resize(changes);
        ASSERT_TRUE(Files::SaveSession(jam));
        const std::string path = Files::GetPathToSessionFile(jam);
        const std::optional<SessionRecorder::SessionData> read = Files::LoadSession(path);
        SCOPED_TRACE(fmt::format("{} s, {} samples, {} one-shots, {} changes", seconds, samples, oneshots, changes));
        if (std::string_view(beyond).empty()) {
            ASSERT_TRUE(read);
            EXPECT_EQ(read->m_playOneshots.size(), oneshots);
            continue;
        }
        EXPECT_FALSE(read);
        EXPECT_TRUE(log.Has(fmt::format("Failed to parse JSON: {}", beyond)));
        EXPECT_TRUE(log.Has(fmt::format("({})", path))) << "the error names the file";
        EXPECT_FALSE(engine::Files::Exists(path)) << "the gallery shows it no more";
        EXPECT_TRUE(engine::Files::Exists(
            engine::Files::Join(Files::GetPathToSessionFolder() + "_damaged", engine::Files::NameOf(path)) +
            ".damaged"));
    }
}

// A child who drums on past the most that a jam keeps loses only what came after it: the jam still reads back,
// where one entry more would have had the whole of it set aside.
TEST_F(Sessions, ARecordingStopsAtTheMostThatAJamKeepsAndIsReadBack) {
    using Files = Quillstep::SessionFiles<SessionRecorder::SessionData>;
    const auto most = static_cast<std::size_t>(SessionRecorder::SessionData::kMostTaps);
    LoopManager& manager = NewManager();
    manager.Setup(one);
    SessionRecorder recorder;
    recorder.StartRecording(manager, "L", "d", "t");
    for (std::size_t tap = 0; tap < most + 5; ++tap) recorder.RecordOneshotPlay(static_cast<int>(tap) * kHalfBeat, 2);
    manager.ApplyRecordingSample({0.5f, 0, 0});
    recorder.UpdateRecording(manager);
    recorder.RecordSongChangeRequest(0, two);
    EXPECT_EQ(recorder.Session().m_playOneshots.size(), most);
    EXPECT_EQ(recorder.Session().m_samples.size(), 1u) << "nothing is recorded past the most";
    EXPECT_TRUE(recorder.Session().m_songChangeRequests.empty());
    EXPECT_EQ(recorder.SongIndex(), 1) << "the song still changes";

    SessionRecorder::SessionData jam = recorder.Session();
    jam.m_endTimeSeconds = 2 * 60 * 60;
    ASSERT_TRUE(Files::SaveSession(jam));
    const std::optional<SessionRecorder::SessionData> read = Files::LoadSession(Files::GetPathToSessionFile(jam));
    ASSERT_TRUE(read) << "a two-hour jam of the most taps is read back";
    EXPECT_EQ(read->m_playOneshots.size(), most);
}

// The largest jam that the bound lets through, with a volume for each of eight loops in every sample, takes about
// 23 MB at once to read, the scan that refuses a list past the bound included. Reading costs time in proportion to
// what it takes, so a bound that lets through many more entries fails here by its memory, on any machine.
TEST_F(Sessions, TheLargestJamThatIsReadCostsLittle) {
    constexpr std::size_t kMostBytesToReadIt = std::size_t{48} << 20;
    using Files = Quillstep::SessionFiles<SessionRecorder::SessionData>;
    const auto taps = static_cast<std::size_t>(SessionRecorder::SessionData::kMostTaps);
    SessionRecorder::SessionData jam{.m_levelName = "L", .m_recordDate = "d", .m_recordTime = "t"};
    jam.m_endTimeSeconds = SessionRecorder::SessionData::kLongestSeconds;
    for (std::size_t tap = 0; tap <= taps; ++tap) {
        const int at = static_cast<int>(tap) * kHalfBeat;
        jam.m_samples.push_back({0, at, {{0.25f, 0.5f, 0.75f, 1, 0.125f, 0.375f, 0.625f, 0.875f}}});
        if (tap == taps) break;
        jam.m_playOneshots.push_back({0, at, 3});
        jam.m_songChangeRequests.push_back({static_cast<int>(tap), at, "Sunrise"});
    }
    ASSERT_TRUE(Files::SaveSession(jam));
    std::optional<SessionRecorder::SessionData> read;
    const std::size_t heap =
        rig::HeapGrowthDuring([&] { read = Files::LoadSession(Files::GetPathToSessionFile(jam)); });
    ASSERT_TRUE(read);
    EXPECT_EQ(read->m_samples.size(), taps + 1);
    EXPECT_LT(heap, kMostBytesToReadIt) << "a jam of " << taps << " taps";
}

// The largest jam that the recorder writes: the most taps, each a sample of as many loops as a song is allowed at the
// longest volumes, a one-shot and a change to a song of the longest name, all at the latest sample time. Its file
// stays within the bound on a jam's file, and is read.
TEST_F(Sessions, TheLargestJamThatTheRecorderWritesIsWithinTheBoundOnItsFile) {
    using Files = Quillstep::SessionFiles<SessionRecorder::SessionData>;
    using Jam = SessionRecorder::SessionData;
    constexpr int kLatest = std::numeric_limits<int>::max();
    constexpr float kLongestVolume = 1.17549435e-38f;  // 13 characters in its shortest form
    const std::vector<float> volumes(Jam::kLoopsAllowed, kLongestVolume);
    const std::string title(Jam::kSongNameBytes, 'S');
    const int lastLoop = static_cast<int>(Jam::kLoopsAllowed) - 1;
    Jam jam{.m_levelName = "Level", .m_recordDate = "12/31/2026", .m_recordTime = "23:59"};
    jam.m_endTimeSeconds = Jam::kLongestSeconds;
    for (std::size_t tap = 0; tap <= Jam::kMostTaps; ++tap) {
        const int song = static_cast<int>(tap);
        jam.m_samples.push_back({song, kLatest, {volumes}});
        if (tap == Jam::kMostTaps) break;
        jam.m_playOneshots.push_back({song, kLatest, lastLoop});
        jam.m_songChangeRequests.push_back({song, kLatest, title});
    }
    ASSERT_TRUE(Files::SaveSession(jam));
    const std::string path = Files::GetPathToSessionFile(jam);
    EXPECT_LE(engine::Files::SizeOf(path), static_cast<std::int64_t>(Jam::kMostBytes));
    const std::optional<Jam> read = Files::LoadSession(path);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->m_songChangeRequests.size(), Jam::kMostTaps);
}

// A file larger than any jam is refused unread, in the words and to the place of the other jams that cannot be used,
// however few entries it holds: here one sample with a volume for far more loops than any song has, which would
// parse, and take seconds to.
TEST_F(Sessions, AFileLargerThanAnyJamIsSetAsideBeforeItIsParsed) {
    using Files = Quillstep::SessionFiles<SessionRecorder::SessionData>;
    constexpr std::size_t kMost = SessionRecorder::SessionData::kMostBytes;
    const SessionRecorder::SessionData named{.m_levelName = "L", .m_recordDate = "d", .m_recordTime = "big"};
    const std::string path = Files::GetPathToSessionFile(named);
    std::string volumes = "0.5";
    for (std::size_t i = 0; i < kMost / 4; ++i) volumes += ",0.5";
    Files::CreateSessionFolder();
    engine::Files::WriteText(path, R"({"m_levelName":"L","m_recordDate":"d","m_recordTime":"big","m_endTimeSeconds":1,)"
                                   R"("m_samples":[{"m_songIndex":0,"m_sampleTime":0,"m_loopVolumes":{"m_volumes":[)" +
                                       volumes + R"(]}}],"m_playOneshots":[],"m_songChangeRequests":[]})");
    const std::int64_t bytes = engine::Files::SizeOf(path);
    ASSERT_GT(bytes, static_cast<std::int64_t>(kMost));

    log.ExpectError("Failed to parse JSON: ");
    std::optional<SessionRecorder::SessionData> read;
    const std::size_t heap = rig::HeapGrowthDuring([&] { read = Files::LoadSession(path); });
    EXPECT_FALSE(read);
    EXPECT_LT(heap, static_cast<std::size_t>(bytes)) << "the file is not even read";
    EXPECT_TRUE(log.Has(fmt::format(
        "Failed to parse JSON: it is {} bytes long, more than the {} of the largest jam ({})", bytes, kMost, path)));
    EXPECT_FALSE(engine::Files::Exists(path)) << "the gallery shows it no more";
    EXPECT_TRUE(engine::Files::Exists(
        engine::Files::Join(Files::GetPathToSessionFolder() + "_damaged", engine::Files::NameOf(path)) + ".damaged"));
}

// A file within the bound on a jam's size, whose list holds far more entries than the recorder keeps, is refused as
// soon as the list passes the bound, and set aside as the other jams that cannot be used: parsed whole, such a file
// of short entries took seconds, and six times its size.
TEST_F(Sessions, AJamOfMoreEntriesThanTheRecorderKeepsIsRefusedBeforeItIsParsed) {
    using Files = Quillstep::SessionFiles<SessionRecorder::SessionData>;
    constexpr std::size_t kMostBytes = SessionRecorder::SessionData::kMostBytes;
    const struct {
        const char* list;
        const char* entry;
        std::size_t most;
    } cases[] = {
        {"m_samples", R"({"m_songIndex":0,"m_sampleTime":0,"m_loopVolumes":{"m_volumes":[]}})",
         SessionRecorder::SessionData::kMostTaps + 1},
        {"m_playOneshots", R"({"m_songIndex":0,"m_sampleTime":0,"m_index":0})",
         SessionRecorder::SessionData::kMostTaps},
        {"m_songChangeRequests", R"({"m_songIndex":0,"m_sampleTime":0,"m_songName":"S"})",
         SessionRecorder::SessionData::kMostTaps},
    };
    log.AllowError("Failed to parse JSON: ");
    int number = 0;
    for (const auto& [list, entry, most] : cases) {
        const SessionRecorder::SessionData named{
            .m_levelName = "L", .m_recordDate = "d", .m_recordTime = std::to_string(++number)};
        const std::string path = Files::GetPathToSessionFile(named);
        std::string text = fmt::format(R"({{"m_levelName":"L","m_recordDate":"d","m_recordTime":"{}",)"
                                       R"("m_endTimeSeconds":1,"{}":[{})",
                                       number, list, entry);
        while (text.size() + std::strlen(entry) + 100 < kMostBytes) (text += ',') += entry;
        text += "]}";
        Files::CreateSessionFolder();
        engine::Files::WriteText(path, text);

        std::optional<SessionRecorder::SessionData> read;
        const std::size_t heap = rig::HeapGrowthDuring([&] { read = Files::LoadSession(path); });
        EXPECT_FALSE(read) << list;
        EXPECT_LT(heap, 3 * text.size()) << list << ": no more than the text it reads, and no tree parsed from it";
        EXPECT_TRUE(log.Has(fmt::format("Failed to parse JSON: {} holds more than the {} entries that a jam keeps ({})",
                                        list, most, path)))
            << list;
        EXPECT_FALSE(engine::Files::Exists(path)) << list << ": the gallery shows it no more";
    }
}

// The clock runs a hundred times faster, in frames of ten seconds: a day and an hour of play in under a hundred
// frames. The jam saved then is saved as a day long, and is read back.
TEST_F(Sessions, AJamSavedAfterADayIsSavedAsADayLong) {
    using Files = Quillstep::SessionFiles<SessionRecorder::SessionData>;
    constexpr float kDay = SessionRecorder::SessionData::kLongestSeconds;
    constexpr float kFrameSeconds = 10;
    LoopManager& manager = NewManager();
    manager.Setup(one);
    SessionRecorder recorder;
    recorder.StartRecording(manager, "L", "d", "day");
    engine::Time::SetMaxStep(kFrameSeconds);
    engine::Time::SetFixedStep(kFrameSeconds);
    engine::Time::SetScale(100);
    for (int frame = 0; frame < 100 && manager.SessionTime() < kDay + 60 * 60; ++frame) running().Step(kFrameSeconds);
    engine::Time::RestoreSettings();
    ASSERT_GT(manager.SessionTime(), kDay);
    ASSERT_TRUE(recorder.Save(manager.SessionTime()));
    const std::optional<SessionRecorder::SessionData> read =
        Files::LoadSession(Files::GetPathToSessionFile(recorder.Session()));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->m_endTimeSeconds, kDay);
}

TEST_F(Sessions, TheMicrophoneCheckPlaysBackOnceWhatItHeard) {
    engine::Permissions::Request({engine::Permission::Microphone});
    Step();
    engine::SceneObject& bench = engine::SceneObject::Create("RecordingTest");
    bench.AddComponent<engine::AudioSource>().playOnAwake = false;
    RecordingTest& check = bench.AddComponent<RecordingTest>();

    check.Record();
    RunFor(0.2f);
    engine::Use<engine::SimulatedDevices>().Clap(0.9f);
    RunFor(0.3f);
    check.StopRecord();
    const engine::Ref<engine::AudioClip> take = check.take();
    ASSERT_TRUE(take);
    EXPECT_EQ(take->frequency(), RecordingTest::kFrequency);
    EXPECT_EQ(take->channels(), 1);
    EXPECT_NEAR(take->samples(), RecordingTest::kFrequency / 2, RecordingTest::kFrequency / 25) << "half a second";
    std::vector<float> heard(static_cast<std::size_t>(take->samples()));
    take->GetData(heard, 0);
    EXPECT_NEAR(*std::ranges::max_element(heard), 0.9f, 0.05f) << "the clap, taken down to the take's rate";

    // Played back once: the clap sounds about a fifth of a second in, and nothing after the take's end.
    engine::AudioTap tap;
    check.Playback();
    RunFor(1.2f);
    const std::vector<float> played = Left(tap);
    const auto loudest = std::ranges::max_element(played);
    ASSERT_NE(loudest, played.end());
    EXPECT_GT(*loudest, 0.5f);
    const double at = static_cast<double>(loudest - played.begin()) / engine::Audio::OutputSampleRate();
    EXPECT_NEAR(at, 0.2, 0.05);
    const auto after = played.begin() + static_cast<std::ptrdiff_t>(0.6 * engine::Audio::OutputSampleRate());
    EXPECT_TRUE(std::all_of(after, played.end(), [](float sample) { return sample == 0; })) << "played only once";

    // A check left while it records lets the microphone go.
    check.Record();
    RunFor(0.1f);
    ASSERT_TRUE(engine::Microphone::IsRecording());
    engine::Destroy(bench);
    Step();
    EXPECT_FALSE(engine::Microphone::IsRecording());
}

}  // namespace
}  // namespace Dj

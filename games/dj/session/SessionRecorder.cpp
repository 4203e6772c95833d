/*
 * Builds a jam as three lists, volume samples, one-shots and song changes, whose entries carry a
 * song number and a sample time, and later walks those lists to drive the loop manager again.
 * Recording compares, appends and stops at fixed bounds; `Beyond` checks a record against the same
 * bounds. Playback is polled: a call to `UpdatePlayback` acts on what has fallen due, with one
 * cursor per list. Both modes share `session` and the song number, which moves on when a change is
 * accepted in recording, but when the scheduled change happens in playback.
 */
#include "games/dj/session/SessionRecorder.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "frameworks/appshell/app/AppProfile.h"
#include "frameworks/appshell/saves/SessionFiles.h"
#include "games/dj/music/LoopManager.h"
#include "platform/core/Application.h"
#include "platform/storage/StoredRecords.h"

namespace Dj {
namespace {

using Sessions = Quillstep::SessionFiles<SessionRecorder::SessionData>;

constexpr float kVolumeTolerance = 0.001f;
/// One-shots in the jam that the checks plant: one more than any jam holds.
constexpr std::size_t kOversizedOneshots = SessionRecorder::SessionData::kMostTaps + 1;

// Lists of different lengths are unequal whatever they hold, so a changed number of loops counts
// as a change; two empty lists are equal.
bool SameVolumes(const std::vector<float>& a, const std::vector<float>& b) {
    return std::ranges::equal(a, b, [](float x, float y) { return std::fabs(x - y) <= kVolumeTolerance; });
}

}  // namespace

void SessionRecorder::LoopVolumes::Describe(engine::Type<LoopVolumes>& type) {
    type.Field("m_volumes", &LoopVolumes::m_volumes);
}

void SessionRecorder::SessionSample::Describe(engine::Type<SessionSample>& type) {
    type.Field("m_songIndex", &SessionSample::m_songIndex)
        .Field("m_sampleTime", &SessionSample::m_sampleTime)
        .Field("m_loopVolumes", &SessionSample::m_loopVolumes);
}

void SessionRecorder::PlayOneshot::Describe(engine::Type<PlayOneshot>& type) {
    type.Field("m_songIndex", &PlayOneshot::m_songIndex)
        .Field("m_sampleTime", &PlayOneshot::m_sampleTime)
        .Field("m_index", &PlayOneshot::m_index);
}

void SessionRecorder::SongChangeRequest::Describe(engine::Type<SongChangeRequest>& type) {
    type.Field("m_songIndex", &SongChangeRequest::m_songIndex)
        .Field("m_sampleTime", &SongChangeRequest::m_sampleTime)
        .Field("m_songName", &SongChangeRequest::m_songName);
}

// The names of the three lists are spelled out again in `kLists` and in `Beyond`, so a list
// renamed here has to be renamed there too.
void SessionRecorder::SessionData::Describe(engine::Type<SessionData>& type) {
    type.Field("m_levelName", &SessionData::m_levelName)
        .Field("m_recordDate", &SessionData::m_recordDate)
        .Field("m_recordTime", &SessionData::m_recordTime)
        .Field("m_endTimeSeconds", &SessionData::m_endTimeSeconds)
        .Field("m_samples", &SessionData::m_samples)
        .Field("m_playOneshots", &SessionData::m_playOneshots)
        .Field("m_songChangeRequests", &SessionData::m_songChangeRequests);
}

// Gives the first breach found, as a phrase for a message, and an empty string for a record within
// the bounds.
std::string SessionRecorder::SessionData::Beyond() const {
    // Written as a negated range so that NaN is refused too, as comparisons with it are false.
    // Exactly 86,400 seconds still passes.
    if (!(m_endTimeSeconds >= 0 && m_endTimeSeconds <= kLongestSeconds))
        return fmt::format("it lasts {} seconds, and no jam lasts more than {}", m_endTimeSeconds, kLongestSeconds);
    const struct {
        const char* list;
        std::size_t entries;
        std::size_t most;
    } lists[] = {
        {"m_samples", m_samples.size(), kMostTaps + 1},  // The first is taken at the start.
        {"m_playOneshots", m_playOneshots.size(), kMostTaps},
        {"m_songChangeRequests", m_songChangeRequests.size(), kMostTaps},
    };
    for (const auto& [list, entries, most] : lists) {
        // 18,001 samples pass and 18,002 do not; 18,000 one-shots or song changes pass and 18,001
        // do not.
        if (entries > most)
            return fmt::format("{} holds {} entries, more than the {} that a jam keeps", list, entries, most);
    }
    return {};
}

void SessionRecorder::DeclareStoredRecords() {
    const std::string folder = fmt::format("{}/{}/", Quillstep::AppProfile::Dronkle().gameId, Sessions::SESSION_FOLDER);
    engine::StoredRecords::Declare(
        {.name = folder, .isPrefix = true, .writeOversizedAt = [](const std::string& name) {
             SessionData jam;
             // The entries are plain defaults, because their number alone puts the jam out of
             // bounds.
             jam.m_playOneshots.resize(kOversizedOneshots);
             // Written straight to disk: a recorder stops at 18,000 one-shots and could not
             // produce this jam.
             engine::Files::WriteText(engine::Files::Join(engine::Application::Settings().dataFolder.string(), name),
                                      Quillstep::SaveStore::ToText(jam));
         }});
}

void SessionRecorder::StartRecording(const LoopManager& manager, std::string levelName, std::string date,
                                     std::string time) {
    mode = RecordMode::Recording;
    // Emptied before the update below, so that there is no earlier sample to compare with and the
    // starting volumes are stored whatever they are.
    session = SessionData{};
    session.m_levelName = std::move(levelName);
    session.m_recordDate = std::move(date);
    session.m_recordTime = std::move(time);
    UpdateRecording(manager);
}

// One full list stops all three. The samples may reach 18,001, the starting one and 18,000 more,
// hence `>` for them and `>=` for the others.
bool SessionRecorder::IsFull() const {
    constexpr std::size_t kMostTaps = SessionData::kMostTaps;
    return session.m_samples.size() > kMostTaps || session.m_playOneshots.size() >= kMostTaps ||
           session.m_songChangeRequests.size() >= kMostTaps;
}

void SessionRecorder::UpdateRecording(const LoopManager& manager) {
    if (IsFull()) return;
    SessionSample sample{*songIndex, manager.SampleTime(), {manager.Volumes()}};
    // Compared with the last sample stored, not with the last frame, so a slow slide is not lost:
    // from 0.5 in steps of 0.0004, the third step is 0.0012 away and is stored.
    if (!session.m_samples.empty() &&
        SameVolumes(session.m_samples.back().m_loopVolumes.m_volumes, sample.m_loopVolumes.m_volumes))
        return;
    session.m_samples.push_back(std::move(sample));
}

void SessionRecorder::RecordOneshotPlay(int sampleTime, int loopIndex) {
    if (IsFull()) return;
    session.m_playOneshots.push_back({*songIndex, sampleTime, loopIndex});
}

void SessionRecorder::RecordSongChangeRequest(int sampleTime, const SongData& song) {
    if (!IsFull()) session.m_songChangeRequests.push_back({*songIndex, sampleTime, song.name});
    // Moves on even when the jam is full, since the number follows the song and not the list. The
    // entry above has already taken the old number: the first change is stored with 0, and what
    // follows it carries 1.
    ++*songIndex;
}

SessionRecorder::SessionData& SessionRecorder::SessionForSaving(float secondsPlayed) {
    // A jam of 90,000 seconds is stored as 86,400, which `Beyond` accepts.
    session.m_endTimeSeconds = std::min(secondsPlayed, SessionData::kLongestSeconds);
    return session;
}

bool SessionRecorder::Save(float secondsPlayed) { return Sessions::SaveSession(SessionForSaving(secondsPlayed)); }

void SessionRecorder::StartPlayback(SessionData recorded, std::vector<SongData> playable) {
    mode = RecordMode::Playback;
    session = std::move(recorded);
    songs = std::move(playable);
}

// The clock is read once so that the three steps judge the same moment, and kept last because
// one-shots and song changes fall due between the previous time and now. The previous time begins
// at -1, so an entry at sample 0 lies within the first window.
void SessionRecorder::UpdatePlayback(LoopManager& manager) {
    const int now = manager.SampleTime();
    ApplyDueSamples(manager, now);
    PlayDueOneshots(manager, now);
    ScheduleDueSongChanges(manager, now);
    previousSampleTime = now;
}

// Volumes are a state, so overdue samples are applied in order and the latest wins. With samples
// at 0, 1,000 and 5,000 and the clock at 1,200, the first two are applied, `playbackIndex` becomes
// 1 and the loop stops at the third. The stop relies on times that rise within a song.
void SessionRecorder::ApplyDueSamples(LoopManager& manager, int now) {
    const auto& samples = session.m_samples;
    for (int i = playbackIndex + 1; i < static_cast<int>(samples.size()); ++i) {
        if (samples[i].m_songIndex != *songIndex) continue;
        if (now < samples[i].m_sampleTime) break;
        playbackIndex = i;
        manager.ApplyRecordingSample(samples[i].m_loopVolumes.m_volumes);
    }
}

// A one-shot is an event, not a state: if the clock went from 800 to 1,600, entries at 801 to
// 1,600 play, and one at 800 belonged to the call before. The cursor rests on the last one played,
// and the window keeps that one from sounding again.
void SessionRecorder::PlayDueOneshots(LoopManager& manager, int now) {
    const auto& oneshots = session.m_playOneshots;
    for (int i = oneshotIndex; i < static_cast<int>(oneshots.size()); ++i) {
        const PlayOneshot& oneshot = oneshots[i];
        if (oneshot.m_songIndex != *songIndex) continue;
        if (previousSampleTime < oneshot.m_sampleTime && oneshot.m_sampleTime <= now) {
            manager.PlayLoopAtIndex(oneshot.m_index);
            oneshotIndex = i;
        }
        if (now < oneshot.m_sampleTime) break;
    }
}

void SessionRecorder::ScheduleDueSongChanges(LoopManager& manager, int now) {
    const auto& changes = session.m_songChangeRequests;
    for (int i = songChangeIndex; i < static_cast<int>(changes.size()); ++i) {
        const SongChangeRequest& change = changes[i];
        if (change.m_songIndex != *songIndex ||
            !(previousSampleTime < change.m_sampleTime && change.m_sampleTime <= now))
            continue;
        const auto song = std::ranges::find(songs, change.m_songName, &SongData::name);
        // A name that is not among the playable songs leaves nothing to schedule, so the entry is
        // passed over.
        if (song == songs.end()) continue;
        // Replayed on the same boundary as a live change: the next usable bar from the audio clock now. Counting from
        // the clock time at which the song started would fall behind by every pause of the replay, and schedule the
        // change in the past.
        const std::weak_ptr<int> number = songIndex;
        manager.ScheduleNewSong(*song, manager.GetDSPTimeForSongChange(), [number](const SongData&) {
            // Runs when the song really changes, so records of the old song go on matching until
            // then. It does nothing once the recorder, which owns the number, is gone.
            if (const auto current = number.lock()) ++*current;
        });
        songChangeIndex = i;
    }
}

bool ChooseSong(LoopManager& manager, SessionRecorder& recorder, const SongData& song,
                std::function<void(const SongData&)> changed) {
    if (!manager.ScheduleNewSong(song, manager.GetDSPTimeForSongChange(), std::move(changed))) return false;
    // Stores the moment of the tap, not the bar on which the song changes, because a replay works
    // out the bar again from there.
    recorder.RecordSongChangeRequest(manager.SampleTime(), song);
    return true;
}

}  // namespace Dj

#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frameworks/appshell/saves/ListBounds.h"
#include "games/dj/music/AudioLoop.h"
#include "platform/core/Type.h"

namespace Dj {

class LoopManager;

/// Records what the player does to the music, the volume of every loop, each one-shot and each song change, timed
/// in samples of the song that plays; and replays such a record through the loop manager.
class SessionRecorder {
public:
    enum class RecordMode { None, Recording, Playback };

    struct LoopVolumes {
        static void Describe(engine::Type<LoopVolumes>& type);
        std::vector<float> m_volumes;  ///< One per loop, in the loop manager's order.
    };
    struct SessionSample {
        static void Describe(engine::Type<SessionSample>& type);
        int m_songIndex = 0;
        int m_sampleTime = 0;
        LoopVolumes m_loopVolumes;
    };
    struct PlayOneshot {
        static void Describe(engine::Type<PlayOneshot>& type);
        int m_songIndex = 0;
        int m_sampleTime = 0;
        int m_index = 0;  ///< The loop's position in the loop manager's list.
    };
    struct SongChangeRequest {
        static void Describe(engine::Type<SongChangeRequest>& type);
        int m_songIndex = 0;  ///< The song number before the change.
        int m_sampleTime = 0;
        std::string m_songName;
    };
    /// The record that a saved session holds.
    struct SessionData {
        static void Describe(engine::Type<SessionData>& type);
        std::string m_levelName, m_recordDate, m_recordTime;
        float m_endTimeSeconds = 0;
        std::vector<SessionSample> m_samples;
        std::vector<PlayOneshot> m_playOneshots;
        std::vector<SongChangeRequest> m_songChangeRequests;
        std::string FilePath;  ///< Where it was read from; not stored.

        /// What the record holds beyond what the recorder writes, or nothing. A jam lasts no longer than
        /// `kLongestSeconds`, and each entry after the first sample needs a tap: a one-shot or a song change is one
        /// tap's, and a tap changes the loops' volumes once, so it adds one sample at most. The recorder stops at
        /// `kMostTaps` entries of a kind.
        std::string Beyond() const;

        /// No level bounds a jam's length: Endless counts up for as long as the child plays, Freestyle ends only
        /// when the child quits, and the time at the results counts as well. A day stands for the longest, and a
        /// jam saved later is saved as a day long. Idle time records nothing, so a long jam costs no more to read
        /// than a short one of as many taps.
        static constexpr float kLongestSeconds = 24 * 60 * 60;
        /// Half an hour of two hands drumming at ten taps a second, more than a young child keeps up in one
        /// sitting. Ten fingers tap faster than that in a flurry, so the bound is on the jam's taps, not their rate.
        /// The largest jam that it lets through reads in about a second, where one bounded by its length alone
        /// could hold millions of entries and take minutes.
        static constexpr std::size_t kMostTaps = 18'000;
        /// A song's loops and the bytes of its name, as a jam's file is allowed them: a sample holds a volume for
        /// each loop, and a song change the name. The loops are buttons of the loop deck, three to a row, and the
        /// name a button's label: four times the loops of the sample's fullest song, and a long title.
        static constexpr std::size_t kLoopsAllowed = 16;
        static constexpr std::size_t kSongNameBytes = 64;
        /// The largest file of a jam that the recorder writes, with room to spare; a larger one is refused before
        /// it is parsed, whose cost grows with the file. The file is compact JSON. Besides its numbers, of at most
        /// 11 characters each, an entry takes under 60 bytes of keys and marks: so a sample takes at most 96 bytes
        /// and 16 a volume (a float in its shortest form, 13 characters at most, and a comma), a one-shot 80, and a
        /// song change 80 and its song's name. The level's name and the date and time of the start, which name the
        /// file as well, take far less than the first 4 KB. About 10 MB.
        static constexpr std::size_t kMostBytes =
            4096 + (kMostTaps + 1) * (96 + 16 * kLoopsAllowed) + kMostTaps * 80 + kMostTaps * (80 + kSongNameBytes);
        /// The lists of a jam's file, each of at most what the recorder keeps: a file that holds more is refused as
        /// soon as its list passes the bound, before the rest of it is parsed.
        static constexpr Quillstep::ListBound kLists[] = {
            {"m_samples", kMostTaps + 1}, {"m_playOneshots", kMostTaps}, {"m_songChangeRequests", kMostTaps}};
    };

    /// Declares the saved jams to the checks, with one that holds far more than its length can.
    static void DeclareStoredRecords();

    void StartRecording(const LoopManager& manager, std::string levelName, std::string date, std::string time);
    /// Stores the volumes when one has moved by more than 0.001, or the number of loops changed.
    void UpdateRecording(const LoopManager& manager);
    void RecordOneshotPlay(int sampleTime, int loopIndex);
    /// Only a change that the loop manager has accepted is recorded; later records carry the next song number.
    void RecordSongChangeRequest(int sampleTime, const SongData& song);
    /// The session as it stands, as long as the seconds of it played: a replay lasts that long from its first beat.
    SessionData& SessionForSaving(float secondsPlayed);
    /// Writes it; a later save of the same session rewrites the same file.
    /// Whether the session was written.
    bool Save(float secondsPlayed);

    void StartPlayback(SessionData session, std::vector<SongData> songs);
    void UpdatePlayback(LoopManager& manager);
    void OnSongChange() { ++*songIndex; }

    RecordMode Mode() const { return mode; }
    const SessionData& Session() const { return session; }
    int SongIndex() const { return *songIndex; }

private:
    /// A jam stops recording once any of its lists holds what `SessionData::Beyond` lets the longest jam hold:
    /// the jam saved then is read back to that point, where one entry more would have it set aside whole.
    bool IsFull() const;
    void ApplyDueSamples(LoopManager& manager, int now);
    void PlayDueOneshots(LoopManager& manager, int now);
    void ScheduleDueSongChanges(LoopManager& manager, int now);

    RecordMode mode = RecordMode::None;
    SessionData session;
    std::vector<SongData> songs;
    /// Shared with the song changes that playback schedules, which may end after the recorder.
    std::shared_ptr<int> songIndex = std::make_shared<int>(0);
    int playbackIndex = -1;
    int oneshotIndex = 0;
    int previousSampleTime = -1;
    int songChangeIndex = 0;
};

/// The player picks a song: it changes at the next usable bar and is recorded, unless it is the song that plays or
/// another change is still pending, when nothing happens at all. A refused change is neither sent nor recorded: a
/// recorded request moves the song number on, and a replay, whose number moves only when a change happens, would
/// then never reach the samples that follow it.
bool ChooseSong(LoopManager& manager, SessionRecorder& recorder, const SongData& song,
                std::function<void(const SongData&)> changed = {});

}  // namespace Dj

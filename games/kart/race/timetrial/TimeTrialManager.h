#pragma once

#include <string>

#include "games/kart/race/session/Global.h"
#include "games/kart/race/timetrial/GhostData.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace Zipwick {

struct DataVehicle;
class Track;
class Vehicle;

/// A time trial: it times the child's laps, records the run as a ghost every tenth of a second, replays the track's
/// record beside the kart in ghost mode, and at the last lap keeps and posts a run that beats the record.
///
///     TimeTrialManager trial(track, 3, player, TimeTrialMode::Ghost);
///     trial.Update(dt);   // seconds, every race frame once the race has started
///     trial.OnLapEnd();   // at each of the child's laps
///
/// The race owns it; the track and the kart outlive it.
class TimeTrialManager final : public engine::Object {
public:
    using Mode = TimeTrialMode;
    static constexpr float SAMPLING_RATE = 0.1f;
    static constexpr float kLongestRace = 3600;  ///< Seconds; a longer run's last laps are cut short.

    TimeTrialManager(const Track& track, int laps, Vehicle& player, Mode mode);

    void Update(float dt);
    void OnLapEnd();
    void ModifyTimer(float value);
    /// Destroys the replayed kart.
    void ClearElements();

    float CurrTime() const { return absoluteTimer; }
    float GetRecordTime(int lap) const { return prevGhost.GetRecordTime(lap); }
    /// Where the record is now; the whole race once it has ended, or when it has no ghost.
    float GetGhostDist() const;
    /// The racer of the record.
    const DataVehicle* GetGhostData() const;
    bool HasNewHighscore() const { return ghostData.CompareTo(prevGhost) < 0; }
    const GhostData& Run() const { return ghostData; }
    const GhostData& Record() const { return prevGhost; }
    int CurrLap() const { return currLap; }
    engine::Ref<engine::SceneObject> Ghost() const { return ghost; }

private:
    void SampleGhostFrame();
    void UpdateGhost(float time);

    const Track& track;
    const Mode mode;
    Vehicle& player;
    const int numLaps;
    int currLap = 0;
    float raceTimer = 0, absoluteTimer = 0, ghostSampleTimer = 0;
    GhostData ghostData, prevGhost;
    engine::Ref<engine::SceneObject> ghost;  ///< Only in ghost mode, with a record to replay.
};

}  // namespace Zipwick

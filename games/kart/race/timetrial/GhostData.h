#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Type.h"
#include "platform/core/math/Quat.h"

// The save file holds these classes' full names.
namespace Korvane::Zipwick::Game::TimeTrial {

/// A rotation as the save file keeps it: four named numbers.
struct StoredRotation {
    static void Describe(engine::Type<StoredRotation>& type);

    float x = 0, y = 0, z = 0, w = 1;

    static StoredRotation From(engine::Quat q) { return {q.x, q.y, q.z, q.w}; }
    engine::Quat ToQuat() const { return {x, y, z, w}; }
};

/// Where the player's kart was at one moment of a time trial.
struct GhostFrame {
    static void Describe(engine::Type<GhostFrame>& type);

    /// Between this frame and `next`, at `perc` in [0, 1]; the lap fraction goes forward across the finish line.
    GhostFrame Interpolate(const GhostFrame& next, float perc) const;

    float totalDist = 0;  ///< Raced so far.
    float splinePos = 0;  ///< Lap fraction, in [0, 1).
    float height = 0;
    float horizontal = 0;
    StoredRotation rotation;  ///< Of the kart's model, in the world.
};

/// A time-trial run: its laps, its coins and its ghost, sampled every `samplingRate` seconds.
struct GhostData {
    static void Describe(engine::Type<GhostData>& type);

    GhostData() = default;
    explicit GhostData(float rate) : samplingRate(rate) {}

    void AddFrame(const GhostFrame& frame) { frames.push_back(frame); }
    void SetFrames(const std::vector<GhostFrame>& list) { frames = list; }
    /// The ghost at `time` seconds after the start; none once the run has ended.
    std::optional<GhostFrame> GetFrame(float time) const;
    const GhostFrame& LastFrame() const { return frames.at(frames.size() - 1); }
    bool HasFrames() const { return !frames.empty(); }

    /// The time at the end of lap `lap`, counting from 0.
    float GetRecordTime(int lap) const;
    float GetRecordTime() const;
    /// Milliseconds, in steps of 10.
    int GetScore() const;
    /// Negative when this run is better: a lower score, or as low with more coins.
    int CompareTo(const GhostData& other) const { return CompareTo(other.GetScore(), other.coins); }
    int CompareTo(int time, int gems) const;

    int coins = 0;
    bool postedOnline = false;  ///< The leaderboard has it, or it is a par record that is never sent.
    std::string racerId;
    std::vector<float> lapTimes;  ///< Seconds.
    std::vector<GhostFrame> frames;
    float samplingRate = 0;
};

}  // namespace Korvane::Zipwick::Game::TimeTrial

namespace Zipwick {
using Korvane::Zipwick::Game::TimeTrial::GhostData;
using Korvane::Zipwick::Game::TimeTrial::GhostFrame;
using Korvane::Zipwick::Game::TimeTrial::StoredRotation;
}  // namespace Zipwick

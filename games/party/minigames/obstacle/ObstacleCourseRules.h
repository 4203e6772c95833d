#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "games/party/minigames/obstacle/ObstacleBot.h"

namespace QEL::ObstacleCourse {

/// The chances of the random track pieces, as `ObstacleCourseParams` holds them.
struct PieceChances {
    float door = 0.3f, fall = 0.3f, spike = 0.3f;
};

/// The random track piece for the draw `r` in [0, 1): the door, the gap or the spikes by their cumulative chances,
/// and the plain piece for what is left.
std::string_view PieceFor(const PieceChances& chances, float r);

/// The floor materials of the lanes, by slot, in the minigame's assets; and the one of any other slot.
inline constexpr std::array<std::string_view, 4> kLaneMaterials = {"m_obstacle_fenzeblue", "m_obstacle_fenzered",
                                                                   "m_obstacle_fenzegreen", "m_obstacle_fenzeyellow"};
inline constexpr std::string_view kFloorMaterial = "m_obstacle_floor";

/// The floor material of a lane by its slot; `kFloorMaterial` for a slot outside 0 to 3.
std::string_view LaneMaterial(int slot);

/// How long a runner stands after meeting a hazard that blocks, before it is put back: a gap takes longer, as the
/// runner drops first.
float HitTime(HazardType type);

/// A hazard's rhythm: it blocks for `blockTime`, then is passable for its window, and so on; it starts blocking, its
/// first change `blockTime` after the start. The warning shows `warningTime` before a passable window closes.
class HazardClock {
public:
    struct Step {
        bool warn = false;     ///< The warning should show now.
        bool changed = false;  ///< The hazard changed state in this step.
    };

    HazardClock(float window, float blockTime, float warningTime)
        : m_window(window), m_blockTime(blockTime), m_warningTime(warningTime), m_timer(blockTime) {}

    /// `t` seconds pass; nothing while there is no time left on the clock. The owner calls `Change` on a change.
    Step Advance(float t, bool warningShown);
    /// Flips the state and starts the next stretch.
    void Change();
    /// The clock starts a blocking stretch again, the state kept (a platform that has carried a runner).
    void Restart() { m_timer = m_blockTime; }

    bool active() const { return m_active; }
    float timer() const { return m_timer; }
    float window() const { return m_window; }

private:
    float m_window, m_blockTime, m_warningTime;
    float m_timer;
    bool m_active = false;
};

/// The end of the race at the first arrival: who won, the points and one value a slot of what each covered.
struct CourseResult {
    std::vector<int> winners;
    std::vector<int> points;  ///< The covered distances, each value once, in slot order.
    std::vector<int> stats;   ///< One a slot.
};

/// A runner as the race's end reads it.
struct RunnerStanding {
    bool finished = false;
    float distanceLeft = 0;  ///< To the goal, along the lane.
    float totalDistance = 0;
};

/// Every finished runner, and any with nothing left to run, wins; each scores what it covered, truncated.
CourseResult ScoreCourse(std::span<const RunnerStanding> runners);

}  // namespace QEL::ObstacleCourse

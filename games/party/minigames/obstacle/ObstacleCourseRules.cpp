/*
 * Holds the course's rules that need no scene: the piece a random draw gives, a lane's floor, a
 * hazard's timing and the final scores. A hazard change takes two calls. Advance counts down and
 * reports that the time ran out, then the owner calls Change to flip the state and refill the
 * timer. Until that happens the timer stays at or below zero and Advance returns an empty step.
 */
#include "games/party/minigames/obstacle/ObstacleCourseRules.h"

#include <algorithm>

#include "games/party/core/BaseMinigame.h"

namespace QEL::ObstacleCourse {
namespace {

constexpr float kGapHitTime = 2.5f;
constexpr float kHitTime = 0.25f;

}  // namespace

std::string_view PieceFor(const PieceChances& chances, float r) {
    // With chances of 0.3 each, a draw of 0.65 is past 0.3 and 0.6 but under 0.9, so it gives
    // Track_3, and 0.95 falls through to Track_0.
    if (r < chances.door) return "Track_1";
    if (r < chances.door + chances.fall) return "Track_2";
    if (r < chances.door + chances.fall + chances.spike) return "Track_3";
    return "Track_0";
}

std::string_view LaneMaterial(int slot) {
    if (slot < 0 || slot >= static_cast<int>(kLaneMaterials.size())) return kFloorMaterial;
    return kLaneMaterials[static_cast<std::size_t>(slot)];
}

float HitTime(HazardType type) { return type == HazardType::Fall ? kGapHitTime : kHitTime; }

HazardClock::Step HazardClock::Advance(float t, bool warningShown) {
    Step step;
    if (m_timer <= 0) return step;
    m_timer -= t;
    step.warn = m_timer <= m_warningTime && !warningShown && m_active;
    step.changed = m_timer <= 0;
    return step;
}

void HazardClock::Change() {
    m_timer = m_active ? m_blockTime : m_window;
    m_active = !m_active;
}

CourseResult ScoreCourse(std::span<const RunnerStanding> runners) {
    CourseResult result;
    std::optional<std::vector<int>> points;
    for (std::size_t slot = 0; slot < runners.size(); ++slot) {
        const RunnerStanding& runner = runners[slot];
        if (runner.finished || runner.distanceLeft == 0) result.winners.push_back(static_cast<int>(slot));
        // The remaining distance of a finished runner is ignored, so it scores the full lane.
        const float covered = runner.totalDistance - (runner.finished ? 0 : runner.distanceLeft);
        const int value = static_cast<int>(covered);  // Truncated toward zero.
        result.stats.push_back(value);
        BaseMinigame::AddToList(points, value);
    }
    if (points) result.points = std::move(*points);
    return result;
}

}  // namespace QEL::ObstacleCourse

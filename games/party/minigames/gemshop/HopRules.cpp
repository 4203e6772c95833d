/*
 * Decides where players hop, which arrow is lit and where a moved gem lands, from grid coordinates
 * and elapsed time alone. The free neighbours of a platform go into HopArrows, where one index
 * answers both what is lit and where a press leads. HopClock tells its caller when to advance that
 * light or to strike. The bot helpers compare the first step towards a gem with the lit direction.
 */
#include "games/party/minigames/gemshop/HopRules.h"

#include <algorithm>
#include <cmath>

namespace QEL::GemsHop {

// Flags lie row by row at z * columns + x, whereas the scene's board component orders platforms by
// x * rows + z, so an index from one does not fit the other.
HopBoard::HopBoard(int columns, int rows)
    : m_columns(columns),
      m_rows(rows),
      m_taken(static_cast<std::size_t>(columns * rows), false),
      m_withGem(static_cast<std::size_t>(columns * rows), false) {}

std::vector<HopBoard::Target> HopBoard::FreeNeighbours(Platform p) const {
    const Target around[] = {
        {DOWN, {p.x, p.z - 1}}, {LEFT, {p.x - 1, p.z}}, {UP, {p.x, p.z + 1}}, {RIGHT, {p.x + 1, p.z}}};
    std::vector<Target> free;
    for (const Target& t : around) {
        // OnBoard must come first because Index checks no range: with five columns, (-1, 1) would
        // give 4, the flag of (4, 0).
        if (OnBoard(t.platform) && !Taken(t.platform)) free.push_back(t);
    }
    return free;
}

// From (1, 1) to (3, 0) this gives (1, 1), (2, 1), (3, 1), (3, 0); equal ends give a single entry.
std::vector<Platform> HopBoard::Path(Platform from, Platform to) {
    std::vector<Platform> path{from};
    Platform at = from;
    while (at.x != to.x) path.push_back(at = {at.x + (to.x > at.x ? 1 : -1), at.z});
    while (at.z != to.z) path.push_back(at = {at.x, at.z + (to.z > at.z ? 1 : -1)});
    return path;
}

Platform GemLanding(const HopBoard& board, Platform candidate, Platform current) {
    const auto blocked = [&](Platform p) { return board.Taken(p) || board.WithGem(p); };
    if (candidate != current && board.OnBoard(candidate) && !blocked(candidate)) return candidate;
    const Platform around[] = {{candidate.x, candidate.z - 1}, {candidate.x - 1, candidate.z - 1},
                               {candidate.x - 1, candidate.z}, {candidate.x - 1, candidate.z + 1},
                               {candidate.x, candidate.z + 1}, {candidate.x + 1, candidate.z + 1},
                               {candidate.x + 1, candidate.z}, {candidate.x + 1, candidate.z - 1}};
    // With (0, 0) taken on an otherwise free 5 by 5 board, the first four spots are off the board
    // and (0, 1) wins. Current is not compared here, so its gem flag must still be set to rule it
    // out.
    for (const Platform p : around) {
        if (board.OnBoard(p) && !blocked(p)) return p;
    }
    // A candidate off a board smaller than the gems' spots ask for leaves the gem where it is.
    return board.OnBoard(candidate) ? candidate : current;
}

void HopArrows::SetTargets(std::vector<HopBoard::Target> targets) {
    m_targets = std::move(targets);
    m_index = 0;
    // Returning before m_lastLit is touched lets the light resume from the old arrow once a
    // direction is free again.
    if (m_targets.empty()) return;
    // From the arrow lit before, in arrow order, to the first free one (that arrow itself when still free).
    for (int step = 0; m_lastLit && step < kDirections; ++step) {
        // After LEFT with DOWN and RIGHT free, the steps try LEFT, UP and then RIGHT, which sets
        // the index to 1.
        const auto wanted = static_cast<Direction>((*m_lastLit + step) % kDirections);
        const auto found = std::ranges::find(m_targets, wanted, &HopBoard::Target::direction);
        if (found != m_targets.end()) {
            m_index = static_cast<int>(found - m_targets.begin());
            break;
        }
    }
    m_lastLit = Lit();
}

void HopArrows::Advance() {
    if (m_targets.empty()) return;
    m_index = (m_index + 1) % static_cast<int>(m_targets.size());
    m_lastLit = Lit();
}

std::optional<Direction> HopArrows::Lit() const {
    if (m_targets.empty()) return std::nullopt;
    return m_targets[static_cast<std::size_t>(m_index)].direction;
}

std::optional<Platform> HopArrows::PressTarget() const {
    if (m_targets.empty()) return std::nullopt;
    return m_targets[static_cast<std::size_t>(m_index)].platform;
}

// Each timer is tested before it is reduced, so its event comes in the step after it runs out, and
// it restarts at the full period. With a period of 1 and steps of 0.4 it goes 0.6, 0.2, -0.2, and
// the fourth step fires. Both events can share a tick.
HopClock::Tick HopClock::Step(float s) {
    Tick tick;
    if (m_timerOnPlatform > 0) {
        m_timerOnPlatform -= s;
    } else {
        tick.strike = true;
        m_timerOnPlatform = m_maxTimeOnAPlatform;
    }
    if (m_timer > 0) {
        m_timer -= s;
    } else {
        tick.moveLight = true;
        m_timer = m_timeToChangeArrow;
    }
    return tick;
}

void HopClock::Landed() {
    m_timer = m_timeToChangeArrow;
    m_timerOnPlatform = m_maxTimeOnAPlatform;
}

int DirectionToNearestGem(Platform from, std::span<const Platform> gems, int previous) {
    if (gems.empty()) return -1;
    // Nearest first; of two at the same distance, the later in the list.
    const auto distance = [&](Platform g) { return std::hypot(float(g.x - from.x), float(g.z - from.z)); };
    std::size_t nearest = 0;
    for (std::size_t i = 1; i < gems.size(); ++i)
        if (distance(gems[i]) <= distance(gems[nearest])) nearest = i;
    // Path goes along x first, so a gem at (3, 0) seen from (1, 1) gives RIGHT, not DOWN.
    const auto path = HopBoard::Path(from, gems[nearest]);
    if (path.size() < 2) return -1;
    const Platform next = path[1];
    if (next.x == from.x) return next.z > from.z ? UP : next.z < from.z ? DOWN : previous;
    return next.x > from.x ? RIGHT : LEFT;
}

bool LeadsToGem(int gemDirection, std::optional<Direction> lit) { return lit && gemDirection == *lit; }

Platform BounceTarget(std::optional<Platform> left, Platform standing) { return left.value_or(standing); }

}  // namespace QEL::GemsHop

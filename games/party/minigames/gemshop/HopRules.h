#pragma once

#include <optional>
#include <span>
#include <vector>

namespace QEL::GemsHop {

/// Hop directions, in the order in which arrows stand and the light walks them.
enum Direction : int { DOWN = 0, LEFT = 1, UP = 2, RIGHT = 3 };
inline constexpr int kDirections = 4;

struct Platform {
    int x = 0;
    int z = 0;
    bool operator==(const Platform&) const = default;
};

/// The board's platforms and which of them a player stands on.
class HopBoard {
public:
    HopBoard(int columns, int rows);

    bool OnBoard(Platform p) const { return p.x >= 0 && p.x < m_columns && p.z >= 0 && p.z < m_rows; }
    bool Taken(Platform p) const { return m_taken[Index(p)]; }
    void SetTaken(Platform p, bool taken) { m_taken[Index(p)] = taken; }
    bool WithGem(Platform p) const { return m_withGem[Index(p)]; }
    void SetWithGem(Platform p, bool withGem) { m_withGem[Index(p)] = withGem; }
    int columns() const { return m_columns; }
    int rows() const { return m_rows; }

    /// The free platforms around `p` with their directions, in the order DOWN, LEFT, UP, RIGHT.
    struct Target {
        Direction direction;
        Platform platform;
    };
    std::vector<Target> FreeNeighbours(Platform p) const;

    /// The L-shaped path from `from` to `to`: along x first, then along z, both ends included.
    static std::vector<Platform> Path(Platform from, Platform to);

private:
    std::size_t Index(Platform p) const { return static_cast<std::size_t>(p.z * m_columns + p.x); }

    int m_columns;
    int m_rows;
    std::vector<bool> m_taken;
    std::vector<bool> m_withGem;
};

/// Where a gem that moves lands, from `candidate`, drawn near its start spot: the candidate itself when it is free
/// and not where the gem lies now; else the first of its neighbours, from below and round clockwise, that is on the
/// board, free and without a gem; else the candidate all the same.
Platform GemLanding(const HopBoard& board, Platform candidate, Platform current);

/// The arrows of a player: the free directions, the one lit, and the light moving on from one to the next.
class HopArrows {
public:
    /// Takes the free directions after a landing: the lit direction stays lit while it is free, else the light
    /// goes to the next free one in arrow order. With none free nothing is lit.
    void SetTargets(std::vector<HopBoard::Target> targets);
    /// The light moves on to the next free direction.
    void Advance();

    /// The lit direction, or none when no neighbour is free.
    std::optional<Direction> Lit() const;
    /// Where a press hops to; none when nothing is lit.
    std::optional<Platform> PressTarget() const;
    const std::vector<HopBoard::Target>& targets() const { return m_targets; }

private:
    std::vector<HopBoard::Target> m_targets;
    int m_index = 0;
    std::optional<Direction> m_lastLit;  ///< The arrow last lit, kept while no direction is free.
};

/// A player's two clocks at rest on a platform: the idle time before a strike falls on its own platform, and the
/// light moving on. Neither runs while the player is stunned, in the air, holding or finished.
class HopClock {
public:
    HopClock(float maxTimeOnAPlatform, float timeToChangeArrow)
        : m_maxTimeOnAPlatform(maxTimeOnAPlatform),
          m_timeToChangeArrow(timeToChangeArrow),
          m_timerOnPlatform(maxTimeOnAPlatform) {}

    struct Tick {
        bool strike = false;     ///< A strike onto the player's own platform.
        bool moveLight = false;  ///< The light moves on to the next free direction.
    };
    /// A frame of `s` seconds at rest.
    Tick Step(float s);
    /// A landing, and a stun: the idle time starts again; a landing also keeps the light for a full period.
    void Landed();
    void Stunned() { m_timerOnPlatform = m_maxTimeOnAPlatform; }

private:
    float m_maxTimeOnAPlatform;
    float m_timeToChangeArrow;
    float m_timerOnPlatform;
    float m_timer = 0;  ///< Until the light moves on; it moves in the first idle frame.
};

/// The direction of the first step from `from` towards the nearest of `gems`; `previous` when that step is not
/// along a board axis, and -1 when the player stands on the gem or there is none.
int DirectionToNearestGem(Platform from, std::span<const Platform> gems, int previous);

/// Whether an aiming bot presses now: the lit direction leads to the nearest gem. Nothing lit is no match.
bool LeadsToGem(int gemDirection, std::optional<Direction> lit);

/// The platform a touched player hops back to: the one it left with its last hop, or where it stands when it has
/// not hopped yet.
Platform BounceTarget(std::optional<Platform> left, Platform standing);

}  // namespace QEL::GemsHop

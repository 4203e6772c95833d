#pragma once

#include <array>
#include <functional>
#include <vector>

#include "platform/core/Json.h"

namespace QEL::RollingBalls {

enum class BallType : int { BaseBall = 0, Soccer, Basket, Special, SpecialSlow };
inline constexpr int BALLS_COUNT = 5;
enum class SpawnPosition : int { Left = 0, Right = 1 };

inline bool IsSpecial(BallType type) { return type == BallType::Special || type == BallType::SpecialSlow; }

/// One scripted run of balls from one edge of the screen.
struct BallSequenceParams {
    std::vector<BallType> balls;  ///< In launch order.
    SpawnPosition spawnPoint = SpawnPosition::Left;
    float timeBetweenSpawn = 0;         ///< Seconds between two balls.
    float timeBetweenThisSequence = 0;  ///< Seconds of wait, once the screen is clear, before the first ball.

    /// From a table with "ball", "spawn" (1 is the right edge), "rate" and "timer".
    static BallSequenceParams From(const engine::Json& table);
    static SpawnPosition GetSpawnPoint(int n) { return n == 1 ? SpawnPosition::Right : SpawnPosition::Left; }
};

/// The sequences still to play, by phase: each first sequence once in random order, then each basic one, each main
/// one, and then the final ones over and over.
class SequenceChooser {
public:
    using Draw = std::function<int(int lo, int hi)>;  ///< Both ends included.
    SequenceChooser(std::array<std::vector<BallSequenceParams>, 4> phases, Draw draw);

    /// The next sequence; when every phase has run out the final ones come back and the current one plays once more.
    const BallSequenceParams& Next();
    const BallSequenceParams& current() const { return m_current; }

private:
    std::array<std::vector<BallSequenceParams>, 4> m_left;
    std::vector<BallSequenceParams> m_final;
    BallSequenceParams m_current;
    Draw m_draw;
};

/// A jump's height at `t` (0 to 1) of its time: up to `height` half-way and down again.
inline float JumpHeight(float height, float t) { return height * (1 - (2 * t - 1) * (2 * t - 1)); }

/// What a dizzy player shows after `elapsed` seconds, against the dizzy time `d`: the flag until d, the effects until
/// 2d, and it stands again after 3.5d.
struct Dizziness {
    bool flagOff, effectsOff, stands;
};
inline Dizziness DizzinessAt(float elapsed, float d) { return {elapsed > d, elapsed > 2 * d, elapsed > 3.5f * d}; }

}  // namespace QEL::RollingBalls

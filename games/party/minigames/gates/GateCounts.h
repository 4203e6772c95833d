#pragma once

#include <array>
#include <span>

namespace QEL::Gates {

inline constexpr int kGates = 4;

/// The players' counts at their gates: balls change them, and a count below 1 puts its player out.
class GateCounts {
public:
    explicit GateCounts(int initialLives);

    /// A ball worth `value` enters `slot`'s gate while the game runs; true when this puts the player out.
    bool AddScore(int slot, int value);

    /// Time is up, or at most one player is still in.
    bool Over(float remaining) const { return remaining <= 0 || m_alive <= 1; }
    bool Alive(int slot) const { return m_alivePlayer[static_cast<std::size_t>(slot)]; }
    int alivePlayers() const { return m_alive; }
    const std::array<int, kGates>& scores() const { return m_scores; }

private:
    std::array<int, kGates> m_scores{};
    std::array<bool, kGates> m_alivePlayer{true, true, true, true};
    int m_alive = kGates;
};

/// Where a door stands across its gate, in local x: a smooth slide over `doorMoveTime` seconds that ends at -1.25
/// when it heads `left`, and at 1.25 when not; `travelTimer` is what is left of the slide.
float DoorOffset(float travelTimer, float doorMoveTime, bool left);

/// The speed stage for `elapsed` seconds of play, moving on at most one stage a frame from `current`: the next
/// stage begins once the time has passed its moment.
int NextSpeedStage(std::span<const float> momentsForSpeedChange, int current, float elapsed);

/// The ball pool's size, `maxGemsOnScreen` of "Params", which makes every ball up front: refused with
/// `FormatError` beyond what one arena holds in play at once.
int BallPoolSize(int maxGemsOnScreen);

}  // namespace QEL::Gates

#pragma once

#include <array>
#include <span>
#include <vector>

namespace QEL::Moonstruck {

inline constexpr int kMoonstruckPlayers = 4;

/// The places given at the beam: each arrival takes the next free place and its points, until the last human
/// arrives and the open places go by how far each player has come.
class MoonstruckPlaces {
public:
    /// `scoreToAdd`: the points of each place, first place first.
    MoonstruckPlaces(std::vector<int> scoreToAdd, int humans);

    enum class Arrival {
        Ignored,  ///< A player that has already finished, or an arrival once every place is given.
        Placed,   ///< The arrival took the next free place.
        Closed,   ///< The last human arrived: every open place went by how far each player had come.
    };

    /// Slot `slot` reaches the beam with its stone; `depth` is every slot's local z, for the ranking.
    Arrival Arrive(int slot, std::span<const float, kMoonstruckPlayers> depth);

    /// Every place is given: the game ends in its next step.
    bool AllPlaced() const { return m_finishId >= static_cast<int>(m_scoreToAdd.size()); }
    bool Finished(int slot) const { return m_finished[static_cast<std::size_t>(slot)]; }
    const std::array<int, kMoonstruckPlayers>& scores() const { return m_scores; }
    /// The slot in each place.
    const std::array<int, kMoonstruckPlayers>& places() const { return m_idToWin; }

private:
    bool IsLastHuman(int slot) const;
    void RankOpenPlacesByDepth(std::span<const float, kMoonstruckPlayers> depth);

    std::vector<int> m_scoreToAdd;
    int m_humans;
    int m_finishId = 0;
    std::array<int, kMoonstruckPlayers> m_idToWin{0, 1, 2, 3};
    std::array<int, kMoonstruckPlayers> m_scores{};
    std::array<bool, kMoonstruckPlayers> m_finished{};
};

}  // namespace QEL::Moonstruck

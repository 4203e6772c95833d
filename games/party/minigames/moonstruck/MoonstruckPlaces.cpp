/*
 * Gives out the race's places and their points in order of arrival, and closes the race when the
 * last human is home by ranking whoever is left by depth. The order of slots, the finished flags
 * and the next open place change together in Arrive.
 */
#include "games/party/minigames/moonstruck/MoonstruckPlaces.h"

#include <algorithm>
#include <utility>

namespace QEL::Moonstruck {

MoonstruckPlaces::MoonstruckPlaces(std::vector<int> scoreToAdd, int humans)
    : m_scoreToAdd(std::move(scoreToAdd)), m_humans(humans) {
    // Only ever shortens: five scores become four, while two stay two places.
    m_scoreToAdd.resize(std::min<std::size_t>(m_scoreToAdd.size(), kMoonstruckPlayers));
}

bool MoonstruckPlaces::IsLastHuman(int slot) const {
    // Humans hold the first slots. With three or four of them no arrival closes the race early.
    if (m_humans == 1) return slot == 0;
    if (m_humans == 2) return (slot == 0 && m_finished[1]) || (slot == 1 && m_finished[0]);
    return false;
}

MoonstruckPlaces::Arrival MoonstruckPlaces::Arrive(int slot, std::span<const float, kMoonstruckPlayers> depth) {
    // A bot can reach its beam in the same step just after the last human closed the places.
    if (slot < 0 || slot >= kMoonstruckPlayers || Finished(slot) || AllPlaced()) return Arrival::Ignored;
    const int places = static_cast<int>(m_scoreToAdd.size());
    if (IsLastHuman(slot)) {
        RankOpenPlacesByDepth(depth);
        for (int place = m_finishId; place < places; ++place)
            m_scores[static_cast<std::size_t>(m_idToWin[static_cast<std::size_t>(place)])] +=
                m_scoreToAdd[static_cast<std::size_t>(place)];
        m_finished.fill(true);
        m_finishId = places;
        return Arrival::Closed;
    }
    m_scores[static_cast<std::size_t>(slot)] += m_scoreToAdd[static_cast<std::size_t>(m_finishId)];
    const auto entry = std::ranges::find(m_idToWin, slot);
    // Swapping keeps each slot in the list once: from {0, 1, 2, 3}, slot 2 arriving first gives
    // {2, 1, 0, 3}.
    std::iter_swap(entry, m_idToWin.begin() + m_finishId);
    m_finished[static_cast<std::size_t>(slot)] = true;
    ++m_finishId;
    return Arrival::Placed;
}

// Puts the greatest depth first, although the test looks like the reverse, because j starts over
// for each i: depths {1, 3, 2} become {3, 1, 2}, then {3, 2, 1}.
void MoonstruckPlaces::RankOpenPlacesByDepth(std::span<const float, kMoonstruckPlayers> depth) {
    const auto z = [&](std::size_t place) { return depth[static_cast<std::size_t>(m_idToWin[place])]; };
    const auto places = static_cast<std::size_t>(m_scoreToAdd.size());
    for (auto i = static_cast<std::size_t>(m_finishId); i < places; ++i)
        for (auto j = static_cast<std::size_t>(m_finishId); j < places; ++j)
            if (z(i) > z(j)) std::swap(m_idToWin[i], m_idToWin[j]);
}

}  // namespace QEL::Moonstruck

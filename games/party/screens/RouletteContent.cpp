/*
 * Picks the minigame first and then plays a spin that ends on it, so the animation has no say in
 * the result. The draw works on a bag in the shared global state, which outlives each roulette;
 * the spin works on its own shuffled list of names.
 */
#include "games/party/screens/RouletteContent.h"

#include <algorithm>

#include "frameworks/pavo/util/Common.h"
#include "games/party/core/Global.h"

namespace QEL {

int DrawNextMinigame(const std::vector<int>& availableIds) {
    GlobalState& global = Global::Shared();
    // The available ids matter only when the bag is missing or used up; a bag in progress is drawn
    // from as it stands. With ids {4, 7, 9} and 7 played last, the new bag is {4, 9}.
    if (!global.minigamesToPlay || global.minigamesToPlay->empty()) {
        std::vector<int> bag = availableIds;
        std::erase(bag, global.lastMinigamePlayed);
        global.minigamesToPlay = std::move(bag);
    }
    std::vector<int>& bag = *global.minigamesToPlay;
    if (bag.empty()) return global.lastMinigamePlayed;  // A one-minigame edition plays it again.
    const auto at = bag.begin() + Pavo::Common::RandomInt(0, static_cast<int>(bag.size()) - 1);
    global.lastMinigamePlayed = *at;
    bag.erase(at);
    return global.lastMinigamePlayed;
}

RouletteContent::RouletteContent(const std::vector<int>& availableIds) {
    for (const int id : availableIds) m_data.push_back({id, "STR_REP_METAMAP_LEVEL_" + std::to_string(id)});
    Pavo::Common::Shuffle(m_data);
    m_chosenId = DrawNextMinigame(availableIds);
    // The spin starts on the second name; with a single entry this brings the index down to 0.
    m_index = std::min(m_index, static_cast<int>(m_data.size()) - 1);
}

bool RouletteContent::Update(float dt) {
    if (!m_isRunning || m_data.empty()) return false;
    // Rises by 0.5 per millisecond, so going from 50 to 500 takes 900 ms.
    if (m_maxTime < kEndTime) m_maxTime += kChangeSpeed * dt;
    if (m_maxTime >= kEndTime) {
        m_maxTime = kEndTime;
        const auto chosen = std::ranges::find(m_data, m_chosenId, &Entry::id);
        if (chosen != m_data.end()) m_index = static_cast<int>(chosen - m_data.begin());
        m_isRunning = false;
        return true;
    }
    m_timeChange -= dt;
    if (m_timeChange <= 0) {
        m_timeChange = kTimeChange;
        // Steps backwards through the names and wraps from the first to the last.
        if (--m_index < 0) m_index = static_cast<int>(m_data.size()) - 1;
    }
    return false;
}

void RouletteContent::ForceStop() {
    // From 499, a frame of 2 ms or more reaches the end.
    if (m_isRunning) m_maxTime = kEndTime - 1;
}

}  // namespace QEL

#pragma once

#include <string>
#include <vector>

namespace QEL {

/// The next minigame of the roulette, from the bag that `Global` keeps across rounds: every available minigame comes
/// once before any comes again, and a refilled bag never starts with the one just played.
int DrawNextMinigame(const std::vector<int>& availableIds);

/// The spin of the name roulette: the names change every 50 ms for 900 ms, then it lands, once, on the minigame that
/// was drawn before the spin began. The popup shows what it says; times are in milliseconds.
class RouletteContent {
public:
    struct Entry {
        int id = 0;
        std::string strId;  ///< The text id of the minigame's name.
    };

    /// Shuffles the names and draws the minigame.
    explicit RouletteContent(const std::vector<int>& availableIds);

    /// True in the frame in which it lands.
    bool Update(float dt);
    /// Lands on the drawn minigame at the next update.
    void ForceStop();

    const Entry& Shown() const { return m_data.at(static_cast<std::size_t>(m_index)); }
    bool isRunning() const { return m_isRunning; }
    int chosenId() const { return m_chosenId; }

    static constexpr float kStartTime = 50, kEndTime = 500, kChangeSpeed = 0.5f, kTimeChange = 50;

private:
    std::vector<Entry> m_data;
    int m_index = 1;
    float m_maxTime = kStartTime;
    float m_timeChange = kTimeChange;
    bool m_isRunning = true;
    int m_chosenId = 0;
};

}  // namespace QEL

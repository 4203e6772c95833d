#pragma once

#include <array>
#include <vector>

#include "frameworks/pavo/screens/SScreen.h"
#include "games/party/screens/Scoreboard.h"

namespace QEL::Gui {

class GuiPopupMinigameEnd;

/// One player's row of the results: place, name, the gems won counting into the total, and a crown for a leader.
class ScoreContainter final : public Pavo::SScreen {
public:
    ScoreContainter(std::string clip, int row, int slot, int total, int character, int won, int place);

    /// Counts the badge down by 2 and the total up by as much; true once it has counted all.
    bool CountStep();
    void SetCrown(bool crown);

    int plusValue;
    int totalScore;
    int tempScore;
    int nameId;
    int m_index;

private:
    void OnCreate() override;
    void ShowTotal(int value);

    int m_character;
    int m_place;
};

/// The scorecard after a minigame of a match: places and gems (paid into a party or a rush), the rows counting in,
/// then in a party or a rush the standings of the match with crowns; then replay or home in free mode, or a check
/// that leads to the next round or to the end of the match.
class GuiPopupMinigameEnd final : public Pavo::SScreen {
public:
    GuiPopupMinigameEnd() : SScreen("mcGuiScreenEndLevel02") {}

    const Scoreboard& scoreboard() const { return m_board; }
    int phase() const { return m_phase; }

    void Update(float dt) override;
    void OnFinishScreen() override;
    void Free() override;

protected:
    void OnUIPress(Pavo::GuiControl& control, Pavo::EventData eventData) override;

private:
    struct PlayerInfo {
        int index;  ///< Slot 1 to 4.
        int score;
        int avatar;
        int plus;
    };

    void OnCreate() override;
    void BuildRows(const std::vector<PlayerInfo>& rows, bool withGems);
    void ShowStandings();
    void DefineNextScreen(bool complete);
    static void OffCamera();
    std::array<int, 4> MatchGems() const;
    bool MatchEnds() const;

    Scoreboard m_board;
    std::vector<PlayerInfo> m_playersInfo;  ///< Sorted: the last leads.
    std::array<bool, 4> m_crowns{};
    std::array<int, 4> playerPlacesTotal{-1, -1, -1, -1};
    std::vector<engine::Owned<ScoreContainter>> m_rows;
    std::string m_checkControlName;
    int m_phase = 1;
    int containerCounter = 0;  ///< The row whose gems count now.
    float m_countTimer = 0;
    float m_timerEnableButton = 0;
    float m_timer2 = 0;
};

}  // namespace QEL::Gui

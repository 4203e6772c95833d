#pragma once

#include <array>
#include <vector>

#include "frameworks/pavo/screens/MenuScreen.h"
#include "games/party/gui/Glide.h"
#include "games/party/screens/Scoreboard.h"

namespace QEL::Gui {

class GuiPopupMinigameEnd;
class ScoreContainter;

/// A row's gem badge: it enters when its row asks, then counts down by 2 every 100 ms into its row's total.
class PlusContainer final : public Pavo::SScreen {
public:
    explicit PlusContainer(ScoreContainter& row, int gems);

    void StartCount();
    void Update(float dt) override;
    void OnStopScreen() override;

    int plusValue;
    bool counting() const { return timerChange > 0; }

private:
    void CountStep();

    engine::Ref<ScoreContainter> m_guiParent;
    float timerChange = 0;
};

/// One player's row of the results: place, name, the gems won counting into the total, and a crown for a leader.
/// It enters from frame 1 to its stop and leaves from `kExitFrame` to its end, telling its popup of each.
class ScoreContainter final : public Pavo::SScreen {
public:
    static constexpr int kExitFrame = 17;
    // Steps of the crown's bounce; the row starts with none.
    static constexpr int ST_PLAY_INIT = 1;
    static constexpr int ST_PLAY_BOUND = 2;
    static constexpr int ST_PLAY_WAITING = 3;
    static constexpr int ST_PLAY_OVER = 4;

    /// `place` is the player's 0-based place in the minigame, `placeTotal` in the match (-1: not placed).
    ScoreContainter(std::string clip, GuiPopupMinigameEnd& popup, int row, int slot, int total, int character, int won,
                    int place, int placeTotal);

    void SetCrown(bool crown);
    void OnStopScreen() override;
    void OnFinishScreen() override;
    void Update(float dt) override;
    void Free() override;

    void Enter();
    void Wait();
    void Leave();
    /// The badge enters, or with no badge the popup hears at once that it has.
    void ShowPlusCont();
    /// The badge counts, or with no badge the row's count ends at once.
    void StartPlus();
    void OnChangePlus(int delta);
    void OnEndPlus();
    void OnStopContainer();

    engine::Ref<PlusContainer> badge() const { return m_plusCont.ref(); }
    int statePlay() const { return m_statePlay; }

    int plusValue;
    int totalScore;
    int tempScore;
    bool valueCrown = false;
    int nameId;
    int m_index;

private:
    void OnCreate() override;
    void ShowTotal(int value);
    void BounceStep(std::size_t step);

    engine::Ref<GuiPopupMinigameEnd> m_scoreScreen;
    engine::Owned<PlusContainer> m_plusCont;
    engine::Ref<engine::SceneObject> goFx;  ///< The gem burst, made with the row and played when its count ends.
    Glide m_tween;
    float m_initWait = 2000;  ///< The badge stands still until then.
    int m_statePlay = 0;
    int m_character;
    int m_place;
    int m_placeTotal;
};

/// The scorecard after a minigame of a match: places and gems (paid into a party or a rush), the rows counting in,
/// then in a party or a rush the standings of the match with crowns; then replay or home in free mode, or a check
/// that leads to the next round or to the end of the match.
class GuiPopupMinigameEnd final : public Pavo::MenuScreen {
public:
    GuiPopupMinigameEnd() : MenuScreen("mcGuiScreenEndLevel02") {}

    const Scoreboard& scoreboard() const { return m_board; }
    int phase() const { return m_phase; }
    int rowTurn() const { return containerCounter; }
    engine::Ref<ScoreContainter> row(int number) const;  ///< 1 to 4; absent while the rows are rebuilt.

    // The steps of the rows' chain: each hands over to the next row, and the fourth to the next step.
    void OnContainerStop();
    void OnEndShowPlus();
    void OnEndPlus();
    void OnContainerFinish();

    void Update(float dt) override;
    void OnFinishScreen() override;
    void Free() override;

protected:
    void OnPress(const std::string& controlName) override;

private:
    struct PlayerInfo {
        int index;  ///< Slot 1 to 4.
        int score;
        int avatar;
        int plus;
    };

    void OnCreate() override;
    void BuildRows(const std::vector<PlayerInfo>& rows, bool withGems);
    ScoreContainter& Row(int number) const { return *m_rows.at(static_cast<std::size_t>(number - 1)); }
    void GiveCrowns();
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
    int containerCounter = 1;  ///< The row whose turn it is in the chain's present step.
    bool m_initAppear = true;  ///< The first round of rows, before the standings.
    float m_timerEnableButton = 0;
    float m_timer2 = 0;
};

}  // namespace QEL::Gui

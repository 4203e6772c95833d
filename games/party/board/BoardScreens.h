#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace QEL::PartyBoard {

/// The popups and the HUD that the board game opens on the game screen. The screens install one for the launch.
/// Each popup reports its end to the board game as its comment says.
class BoardScreens {
public:
    virtual ~BoardScreens() = default;

    /// Its close calls the board game's `GoToNextPhase`.
    virtual void OpenTurnPopup(int turnNumber) = 0;
    /// Its ready buttons call `ForceStartTurnPhase`.
    virtual void OpenLastRoundsPopup() = 0;
    /// Rolls the player's die through its avatar as it opens; its close calls `GoToNextPhase`.
    virtual void OpenDicePopup(int player, int turnNumber) = 0;
    /// The rolling-dice message, then the order popup, which calls `OnSetupOrderDone`.
    virtual void OpenSetupOrder() = 0;
    /// The minigame message, then the roulette popup, which starts the minigame.
    virtual void OpenRoulette(const std::vector<int>& options) = 0;
    /// The board's name; `done` when it has gone.
    virtual void ShowBoardName(int boardId, std::function<void()> done) = 0;

    /// A turn starts: the HUD shows the player's panels.
    virtual void SetBoardTarget(int player) = 0;
    virtual void BeginPlayerTurn(int player, bool isAi) = 0;
    virtual void ShowDiceButton(int player) = 0;
    virtual void ActivatePowerUpHud(int player) = 0;
    /// The item that a player has just won on an item square, named and explained.
    virtual void ShowPowerUpMessage(int player) = 0;
    virtual void ShowHud(bool visible) = 0;
    virtual void ShowScore(int player, int gems) = 0;
    /// The places have changed: the leaders wear crowns.
    virtual void SetCrowns() = 0;
    // Over a player's piece: the steps left of its walk, and the gems of its reaction to a square or an item.
    virtual void ShowStepCounter(int player, int steps) = 0;
    virtual void RefreshStepCounter(int player, int steps) = 0;
    /// The counter follows the piece.
    virtual void UpdateStepCounterPos(int player) = 0;
    virtual void HideStepCounter(int player) = 0;
    /// `reaction` is a `PlayerAvatar::ReactionType`.
    virtual void ShowReactionMessage(int player, int reaction, int value) = 0;
    /// Gems won on a square: with `blue`, they fly one by one to the player's panel, which counts up from `before`
    /// to `total` as they land.
    virtual void SetDataRefreshScore(bool blue, int player, int before, int total) = 0;
    /// The square's gem effect: a gain (`blue`) flies from the player's piece, a loss flashes on its panel.
    virtual void PlayGemFx(int player, bool blue) = 0;
    /// The veil of a surprise shot; its end calls the camera's `SurpriseSequence`. False when none shows.
    virtual bool ShowCameraFade(std::string_view clip) = 0;
    /// A player's panel flashes: an item used, or gems stolen.
    virtual void ActivatePlayerHudFx(int player, bool victim) = 0;
    /// Trophies that using an item earned: their popup over the board, which stands still until it closes.
    virtual void ShowTrophies(const std::vector<int>& trophies) = 0;

    static BoardScreens* Current();
    static void Install(BoardScreens* screens);
};

}  // namespace QEL::PartyBoard

#pragma once

#include <string_view>
#include <vector>

namespace QEL::PartyBoard {

/// What the turn flow asks of the board scene: its avatars, its camera, its HUD and the popups of the game screen.
/// Each request that has an end reports it back through the turn flow, as its comment says.
class BoardStage {
public:
    virtual ~BoardStage() = default;

    // Popups.
    /// Its close calls `GoToNextPhase`.
    virtual void OpenTurnPopup(int turnNumber) = 0;
    /// Its ready buttons call `ForceStartTurnPhase`.
    virtual void OpenLastRoundsPopup() = 0;
    /// Rolls the avatar's die at once; its close calls `GoToNextPhase`.
    virtual void OpenDicePopup(int player, int turnNumber) = 0;
    /// The rolling-dice message, then the order popup, which calls `OnSetupOrderDone`.
    virtual void OpenSetupOrder() = 0;
    /// The minigame message, then the roulette popup with these options.
    virtual void OpenRoulette(const std::vector<int>& options) = 0;

    // HUD.
    virtual void BeginPlayerTurn(int player, bool isAi) = 0;
    virtual void ShowDiceButton(int player) = 0;
    virtual void ActivatePowerUpHud(int player) = 0;
    virtual void ShowHud(bool visible) = 0;
    virtual void ShowScore(int player, int gems) = 0;

    // Avatars.
    virtual bool HasSquare(int player) = 0;
    /// Its arrival calls `GoToNextPhase`.
    virtual void WalkToStart(int player) = 0;
    /// Its end calls `GoToNextPhase`.
    virtual void LookAtNext(int player) = 0;
    /// The other players on the player's square step aside.
    virtual void MakeWay(int player) = 0;
    virtual void ShowArrow(int player, bool visible) = 0;
    /// Walks the roll; its end calls `GoToNextPhase`, and its end-of-movement callback later `EndTurn` or
    /// `StartMinigame`.
    virtual void WalkRoll(int player) = 0;
    /// The value that the player's die showed this turn.
    virtual int RolledValue(int player) = 0;
    /// Installs the player's end-of-movement callback: `StartMinigame` for the last of the round, else `EndTurn`.
    virtual void SetEndOfMovement(int player, bool lastOfRound) = 0;
    virtual void ClearItemEffects() = 0;
    enum class ItemReactionKind { ThiefVictim, ThiefUser, AllIn };
    /// A reaction of the avatar to an item: the amount shown, and how long it lasts in seconds.
    virtual void ItemReaction(int player, ItemReactionKind kind, int amount, float seconds) = 0;
    /// The Teleport's exchange: each player goes onto the other's square.
    virtual void SwapSquares(int owner, int partner) = 0;
    virtual void UpdateAvatars(float dt) = 0;
    /// The effects of items on a piece, by name; and the flash of a player's panel.
    virtual void PlayItemEffect(int player, std::string_view effect) = 0;
    virtual void StopItemEffect(int player, std::string_view effect) = 0;
    virtual void ActivatePlayerHudFx(int player, bool victim) = 0;

    // Camera.
    /// The camera follows the player.
    virtual void FollowPlayer(int player) = 0;
    /// Its end calls `GoToNextPhase`.
    virtual void ZoomIn(int player) = 0;
    /// Its end calls `ShowMinigameRoulette` when `toRoulette`, else `SetTarget`.
    virtual void ZoomOut(bool toRoulette) = 0;
    /// Moving or zooming; its intro, big-gem or surprise sequence running (a teleport surprise showing its result
    /// does not count).
    virtual bool CameraBusy() = 0;
    /// Zooming in or out.
    virtual bool CameraZooming() = 0;
    /// The entrance: the board's name, then `OpenSetupOrder`.
    virtual void EntranceSequence() = 0;
    /// Runs the exchange of the Teleport at its middle (`TeleportItem`), and `GoToNextPhase` at its end.
    virtual void TeleportSequence(int owner, int partner) = 0;
    virtual void UpdateCamera(float dt) = 0;
    /// At each end of turn, for the player whose turn comes: its computer player forgets that it began.
    virtual void OnTurnOf(int player) = 0;
};

}  // namespace QEL::PartyBoard

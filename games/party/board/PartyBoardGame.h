/*
 * Puts the board mode between two sides that never hold each other through this class: the turn
 * flow, which decides what happens next, and the scene's avatars, camera and popups, which carry
 * it out. The flow is built with a reference to the game and asks for popups, walks and camera
 * moves through one group of overrides. The avatars and the camera call back through the other
 * group, where several calls, such as the one for the next phase, go straight on to the flow. A
 * callback made while the flow is still inside one of its own requests therefore re-enters the
 * flow.
 */
#pragma once

#include <array>

#include "games/party/board/BoardLink.h"
#include "games/party/board/BoardStage.h"
#include "games/party/board/TurnFlow.h"
#include "games/party/core/BaseMinigame.h"

namespace QEL::PartyBoard {

// Named only, because this header just holds them by Ref. Code that uses what Player() or Camera()
// returns must include the class's own header.
class BoardCamera;
class PartyBoardMinigameRoulette;
class PartyBoardParams;
class PlayerAvatar;

/// The board mode, run as a minigame: it sets the board scene up at every load, and plays the party's rounds on it
/// through its turn flow, its avatars, its camera and the game screen's popups.
class PartyBoardGame final : public BaseMinigame, public BoardStage, public BoardLink {
public:
    static constexpr int kMinigameId = 100;

    PartyBoardGame(engine::Ref<Pavo::DisplayObject> canvas, engine::Ref<Pavo::DisplayObject> canvasHud, int humans);
    /// The board game that runs; may be absent.
    static PartyBoardGame* game();

    void Init() override;
    void Update(float dt) override;
    void Free() override;
    void OnSinglePlayerTap() override;
    void SetupHud() override;
    void OnStart() override;
    void SetScore(int playerId, int value) override;
    bool IsBoard() const override { return true; }

    // The flow is a member of the game, so the reference is valid only as long as the game itself.
    TurnFlow& flow() { return m_flow; }
    // Checked access: a number of kPlayers or more throws std::out_of_range, and so does a
    // negative one, since the cast turns -1 into a huge index.
    engine::Ref<PlayerAvatar> Player(int player) const { return m_playerAvatars.at(static_cast<std::size_t>(player)); }
    engine::Ref<BoardCamera> Camera() const { return m_boardCamera; }
    int EarthquakeRange() const;
    void ForceStartTurnPhase() { m_flow.ForceStartTurnPhase(); }
    void OnSetupOrderDone(const std::vector<int>& order) { m_flow.OnSetupOrderDone(order); }

    // What the turn flow asks of the board.
    void OpenTurnPopup(int turnNumber) override;
    void OpenLastRoundsPopup() override;
    void OpenDicePopup(int player, int turnNumber) override;
    void OpenSetupOrder() override;
    void OpenRoulette(const std::vector<int>& options) override;
    void BeginPlayerTurn(int player, bool isAi) override;
    void ShowDiceButton(int player) override;
    void ActivatePowerUpHud(int player) override;
    void ShowHud(bool visible) override;
    void ShowScore(int player, int gems) override;
    bool HasSquare(int player) override;
    void WalkToStart(int player) override;
    void LookAtNext(int player) override;
    void MakeWay(int player) override;
    void ShowArrow(int player, bool visible) override;
    void WalkRoll(int player) override;
    int RolledValue(int player) override;
    void SetEndOfMovement(int player, bool lastOfRound) override;
    void ClearItemEffects() override;
    void ItemReaction(int player, ItemReactionKind kind, int amount, float seconds) override;
    void SwapSquares(int owner, int partner) override;
    void UpdateAvatars(float dt) override;
    void PlayItemEffect(int player, std::string_view effect) override;
    void StopItemEffect(int player, std::string_view effect) override;
    void ActivatePlayerHudFx(int player, bool victim) override;
    void FollowPlayer(int player) override;
    void ZoomIn(int player) override;
    void ZoomOut(bool toRoulette) override;
    bool CameraBusy() override;
    bool CameraZooming() override;
    void OnTurnOf(int player) override;
    void EntranceSequence() override;
    void TeleportSequence(int owner, int partner) override;
    void UpdateCamera(float dt) override;

    // What the avatars and the camera ask of it.
    void GoToNextPhase() override { m_flow.GoToNextPhase(); }
    void SpawnBigGem(bool noStart) override { m_flow.SpawnBigGem(noStart); }
    void SendToStart(PlayerAvatar& avatar) override;
    void ReturnToGame() override;
    void FollowWithCamera(engine::Ref<engine::SceneObject> target) override;
    engine::Vec3 GetCameraPosition() const override;
    bool CinematicCamera() const override;
    // Asks the flow each time and keeps no copy here, so the board and the flow cannot disagree on
    // who is played by the AI.
    bool isAi(int player) const override { return m_flow.isAi(player); }
    void ShowBigGem() override;
    void DoSurprise(PlayerAvatar& avatar, int squareId) override;
    void ShowBoardName() override;
    void CallSetupOrder() override;
    void TeleportItem() override { m_flow.TeleportItem(); }

    /// The completion of the board's wheel: the option under its angle is the minigame.
    void RouletteFinished(float angle);

protected:
    // Ownership of the new AI passes to the caller.
    std::unique_ptr<AI::BaseAI> CreateAi(int playerIndex) override;
    std::string GetHudName() override { return "mcGuiPartyModeHud"; }

private:
    void InitPlayers();
    void ShowTechCapsule(PlayerAvatar& user, int squareId);

    // Declared before the other members, so it is built first and destroyed last. During its
    // constructor and destructor the camera, wheel, parameter and avatar members below do not
    // exist, so the flow must not call back into the board from either.
    TurnFlow m_flow{*this};
    engine::Ref<BoardCamera> m_boardCamera;
    engine::Ref<PartyBoardMinigameRoulette> m_minigameRoulette;
    engine::Ref<PartyBoardParams> m_paramObj;
    // Indexed by player number, which lets Player() pick an entry without a search.
    std::array<engine::Ref<PlayerAvatar>, kPlayers> m_playerAvatars;
};

}  // namespace QEL::PartyBoard

#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "games/party/board/BoardSquareInfo.h"
#include "games/party/board/PartyBoardItem.h"
#include "platform/core/math/Quat.h"
#include "platform/scene/Component.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace QEL::PartyBoard {

class PartyBoardParams;

/// A player's piece on the board. It holds the player's dice, walks square by square along next square 0, turns to
/// face its way, makes way on shared squares, reacts to squares and items, and tells the board game when a walk has
/// ended and when the turn may go on. Steps in milliseconds; its own waits in seconds.
class PlayerAvatar final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerAvatar>& type);
    using Callback = std::function<void()>;

    enum class ReactionType : int {
        None = 0,
        BlueSquare,
        DoubleBlueSquare,
        RedSquare,
        DoubleRedSquare,
        EarthquakeSquare,
        SurpriseSquare,
        HiddenSquare,
        ItemSquare,
        BigGemSquare,
        ThiefUser,
        ThiefVictim,
        AllIn,
    };

    /// The avatar of a player on the board, if any.
    static engine::Ref<PlayerAvatar> Of(int player);
    /// Sends each occupant of the square to its slot.
    static void ReorderSquare(BoardSquareInfo& square);
    /// Sends the square's occupants aside for `centerPlayer`, or all of them with -1.
    static void MoveAwayOn(BoardSquareInfo& square, int centerPlayer);

    void SetPlayer(int playerId);
    int DoRoll(int dice);
    const PlayerDice& GetDice(int diceIndex) const { return m_dices.at(static_cast<std::size_t>(diceIndex)); }
    int GetDiceValue() const { return m_diceValue; }

    void AfterRoll();
    void MoveSquares(int squaresToMove);
    void OnEndReached();
    void GoToTarget(engine::Vec3 target);
    void GoToPosition(bool lookWhileMoving);
    void MakeWay(engine::Vec3 target);
    void ReachTarget();
    void RestartMovement();
    void SetSquare(BoardSquareInfo& newSquare, bool setPosition);
    /// Back on its square when the board is loaded again: it joins the occupants in the slot that it held there.
    void Rejoin(BoardSquareInfo& square);
    void SetGoToStart();
    void GoToStart();
    void SetGoToSuprise();
    void GoToSurprise(BoardSquareInfo& targetSquare);
    void MoveWithSquare(bool active) { m_followSquare = active; }
    void OnFinishedZoom();

    void LookAtTarget(engine::Vec3 target, Callback callback);
    void InstantLookAt(engine::Vec3 target);
    void LookAtNext(Callback callback);
    void LookAtNext();

    void CallReaction(ReactionType reactionType, Callback callback, int value, float waitTime);
    void EartquakeReaction();
    void WaitOnSurprise();
    void DoSurpriseEndSequence();
    void DoAfterSurpriseSquareContinue();

    void PlayVfx(std::string_view vfxName);
    void StopVfx(std::string_view vfxName);
    void StopItemVfx();
    void ShowArrow(bool show);
    void Hide(bool hide);
    void CallPlayerHello(bool active);

    void GameUpdate(float dt);

    int playerId() const { return m_playerId; }
    BoardSquareInfo* currentSquare() const;
    int movingSquares() const { return m_movingSquares; }
    bool isMoving() const { return m_isMoving; }
    bool isRotating() const { return m_isRotating; }
    bool finished() const { return m_finished; }
    ReactionType reaction() const { return m_reaction; }
    bool sendToStart() const { return m_sendToStart; }

    Callback OnFinishMovement;  ///< Set by the board game; runs once after the move's hand-back wait.

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void SetupAvatar(int index);
    void ChoosenSquare(BoardSquareInfo& square);
    void OnFinishedMovement();
    void StartWalk(engine::Vec3 target, Callback onReached, Callback callback, bool lookWhileMoving);
    void StopWalk();
    void Move(float dt);
    void Turn(float dt);
    void EndReaction();
    void React();
    void ApplySquare();
    void PlayStepSound(float distance);
    void HideStepCounter() const;
    void FollowWithStepCounter() const;
    engine::Vec3 GetBezierPosition(float t) const;
    void SetAnimatorBool(std::string_view name, bool value);
    void Trigger(std::string_view name);
    const PartyBoardParams& params();
    float Speed();

    int m_playerId = 0;
    int m_movingSquares = 0;
    int m_currentSquare = -1;
    int m_lastSquare = -1;
    engine::Ref<PartyBoardParams> m_paramObj;
    engine::Ref<engine::Animator> m_animator;
    engine::Ref<engine::Transform> m_pivot;
    engine::Ref<engine::Transform> m_arrow;
    std::vector<engine::Ref<engine::ParticleSystem>> m_vfxs;
    engine::Vec3 m_direction;
    engine::Vec3 m_targetPos;
    bool m_isMoving = false;
    bool m_lookWhileMoving = false;
    bool m_followSquare = false;
    bool m_finished = false;
    float m_waitTimeForCallback = 0;      ///< Seconds.
    float m_waitTimeForSquareEffect = 0;  ///< Milliseconds.
    Callback m_onTargetReached;
    Callback m_callback;
    engine::Quat m_targetRot;
    Callback m_onRotationEnd;
    bool m_skipRotation = false;
    bool m_isRotating = false;
    std::vector<PlayerDice> m_dices;
    int m_diceValue = 1;
    bool m_sendToStart = false;
    bool m_sendToSurprise = false;
    bool m_earthquakeReaction = false;
    bool m_waitOnSurprise = false;
    bool m_updateAnimator = false;
    std::array<bool, 3> m_stepFlags{true, true, true};
    ReactionType m_reaction = ReactionType::None;
    float m_waitReaction = 0;
    Callback m_onReactionEnd;
    int m_reactionValue = 0;
    bool m_isCurve = false;
    std::optional<std::array<engine::Vec3, 4>> m_waypoints;
    float m_interpolateAmount = 0;
};

}  // namespace QEL::PartyBoard

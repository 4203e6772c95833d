#pragma once

#include <optional>
#include "frameworks/pavo/actions/ActionManager.h"
#include "games/blocks/engine/board/GameBase.h"
#include "games/blocks/engine/input/TutorialManager.h"
#include "games/blocks/engine/rules/HazardCell.h"
#include "games/blocks/engine/view/Ducks.h"
#include "games/blocks/engine/view/HazardBanners.h"
#include "games/blocks/engine/view/HomingVFX.h"
#include "platform/scene/Single.h"

namespace Pavo {
class Script;
}

namespace BlockBoard {

class FallingBlock;
class Platform;
using Pavo::Script;

/// The rules of the puzzle. A turn is one landed piece; between turns, and for hazards and power-ups, timed sequences
/// play while the board stands still. It keeps its own clock, in milliseconds of real time.
///
/// The frame loop and the end of the game are in Game.cpp; the rest is in GameTurns.cpp, GameHazards.cpp and
/// GamePowerups.cpp.
class Game final : public GameBase, public engine::Single<Game> {
public:
    enum class State {
        NORMAL,      ///< The player has the piece.
        HAZARD,      ///< A hazard strikes.
        POWERUP,     ///< A power-up plays.
        TRANSITION,  ///< The piece has landed, and the turn is ending.
        ON_AIR,      ///< What a bomb left floating must fall.
        ENDING,      ///< The game is lost, and a banner has yet to leave.
    };

    Game();

    /// Starts the first game. The platform stays the caller's.
    void Init(Platform& platform);
    /// Does nothing before `Init`.
    void Restart();
    void Update();
    /// Takes effect at once, also from inside an update. The time in between does not count.
    void SetPaused(bool pause);
    /// Stops the scene's effects, and puts the characters and the banners back.
    void ResetEffectsAndAnimations();
    void End();
    void Free();

    State GameState() const { return m_state; }
    /// Whether the piece answers to the player.
    bool IsInPlay() const;
    bool TutorialActive() const { return m_tuto.has_value(); }
    bool showFallingBlock() const { return m_showFallingBlock; }
    Platform& GamePlatform() const { return *m_platform; }
    int Energy() const { return m_energy; }
    void SetEnergy(int value);

    void OnEventStart(Event command, int eventParameter = 0) override;
    void MoveTetromino(int x, int y) override;
    void OnFilledRows(int filledRows) override;

    // For the platform, as it draws.
    void CheckAlarm();
    void PlayInvisibilityEffect();
    void PrintBoard() const override;

    // Hazards.
    /// On a random square of four ordinary cells, if there is one.
    void SpawnHazard(HazardType type);
    bool CanActivateHazard(HazardType type) const;
    void OnActivateHazard(HazardType type, int col, int row);
    void OnRemoveHazard(HazardCell& hazard, bool doFx);
    void OnHideBoard(bool hide) override;
    /// Two hazard rows that fall onto the stack from above. No rule uses this way of delivering them.
    void CreateHazardRow();
    /// Copies a landed block into the board, holes and all.
    void OnHazardBlockDone(FallingBlock& block);
    void ResetHazardContainers() { m_banners.ResetHazardContainers(); }
    static void ResetHideClouds();
    bool isInvisibilityOn() const { return m_isInvisibilityOn; }
    bool isControlInverted() const { return m_isControlInverted; }
    bool isHazardFxActive() const { return m_banners.IsShowing(); }

    // Power-ups.
    bool CheckPowerUpCost(Powerup pu) const { return m_energy >= tuning.GetPowerupCost(pu); }
    bool CheckPowerUpCondition(Powerup pu) const { return ObstacleTo(pu).empty(); }
    /// With `showPopup`, it tells the player what on the board is in the way.
    bool CanActivatePowerup(Powerup pu, bool showPopup) const;
    void OnActivatePowerup(Powerup pu);
    /// Shows on each blocked hazard how many turns it stays so.
    void UpdateHazardBlockState();
    /// A tap on a cell. It counts only while a paid bomb waits for its place.
    void SpawnBomb(int col, int row);
    bool isAwatingSpawingBomb() const { return m_isAwatingSpawingBomb; }
    void SetBombReadyToExplode() { m_isBombReadyToExplode = true; }
    bool IsBombReadyToExplode() const { return m_isBombReadyToExplode; }

private:
    void Start();
    void Play(std::int64_t now, int elapsed);
    void HandleEvents(std::int64_t now);
    /// The moves, turns and drops that the finger has asked for and not yet made, those it holds, and its gesture.
    void ForgetPieceInput();
    void ApplyGravity(std::int64_t now);
    void Blink(int elapsed);
    void SkipTimeUntil(std::int64_t now);
    void ShowPiece(bool show) { m_showFallingBlock = m_showShadow = show; }
    void PlayDucksAnimation(std::string_view anim);
    void DropTutorial();
    bool CheckLoseCondition();
    void Lose();
    void SaveRecords() const;

    void Land();
    void CheckCompleteRows(const std::vector<Position>& placedEffects = {});
    void CelebrateRows(const std::vector<int>& rows);
    void OnCellDestroyed(Cell& cell);
    void OnMovementEnd();
    void ToNextTetromino();
    void SettleCellsOnAir();

    void ResetHazards();
    void DropFallingBlocks();
    void UpdateHazards();
    void CountDownHazardEffects(Script& turnEnd);
    void CountDownToNextHazard(Script& turnEnd);
    void DismissBanner(Script& script, HazardType type);
    bool IsAtWork(HazardType type) const;
    void Strike(HazardType type);
    void RemoveHazard(HazardCell& hazard);
    void AddHazardRowsBottom(int numRows);
    void OnHazardHide(int numTurns);
    void OnInvisibility(bool on);
    void onInvertControls(bool invert);

    void ResetPowerups();
    /// The id of the advice that says why the board forbids it; empty if it does not.
    std::string_view ObstacleTo(Powerup pu) const;
    void ApplyPowerup(Powerup pu);
    void BlockHazards(bool block, int numTurns);
    void CountDownBlock(Script& turnEnd);
    void ClearRows(int rows);
    void OnEnableBombButton();
    void CreateBomb(Position at);
    void DetonateBomb(Position at);

    engine::Ref<Platform> m_platform;
    Pavo::ActionManager m_actionMan;
    std::optional<TutorialManager> m_tuto;
    Ducks m_ducks;
    HazardBanners m_banners;
    State m_state = State::NORMAL;
    std::int64_t m_systemTime = 0;  ///< Of the last update.
    std::int64_t m_lastFallTime = 0;
    int m_energy = 0;
    bool m_showFallingBlock = true;
    bool m_losing = false;  ///< The characters have warned of the danger.
    bool m_isAlarmOn = false;

    std::vector<std::shared_ptr<HazardCell>> m_hazards;  ///< In the order of their placing.
    std::vector<engine::Ref<FallingBlock>> m_fallingBlocks;
    int m_turnsToHazard = 0;
    int m_turnsHidden = 0;
    int m_turnsInvisibility = 0;
    int m_turnsInvert = 0;
    int m_moarHazardCounter = 0;  ///< Turns until the banner of the extra rows leaves.
    bool m_isInvisibilityOn = false;
    bool m_isControlInverted = false;
    int m_invisibilityTimer = 0;

    int m_turnsHazBlock = 0;
    Flights m_hfxHazardBLock;
    bool m_isAwatingSpawingBomb = false;
    bool m_isBombReadyToExplode = false;
    Flights m_hfxBomb;
    std::shared_ptr<BombCell> m_bomb;
    std::optional<Position> m_auxBombPos;  ///< Where the bomb stood when its row was cleared. It still goes off there.
};

/// Counts a running number of turns down, and tells whether it has just run out.
inline bool RunsOut(int& turns) { return turns > 0 && --turns == 0; }

}  // namespace BlockBoard

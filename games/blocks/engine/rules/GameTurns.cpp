// From the landing of one piece to the coming of the next.

#include "frameworks/pavo/actions/Script.h"
#include "frameworks/pavo/app/SApplication.h"
#include "games/blocks/engine/rules/Game.h"
#include "games/blocks/engine/view/Platform.h"
#include "games/blocks/shell/hud/DialogueManager.h"
#include "games/blocks/shell/hud/HudGame.h"

namespace BlockBoard {
namespace {

using Pavo::SApplication;
using Plinkett::DialogueManager;
using Plinkett::HudGame;

constexpr float kEnergyBonusPerExtraRow = 0.2f;

/// By the number of rows.
constexpr struct {
    const char* sound;
    const char* anim;
} kCheers[] = {{"SND_CLEAR1", "Line1"}, {"SND_CLEAR2", "Line2"}, {"SND_CLEAR3", "Line3"}, {"SND_CLEAR4", "Line4"}};

}  // namespace

// State::TRANSITION has to be set before OnMovementEnd: a hazard that strikes there replaces it
// with State::HAZARD, and the turn's script waits for it to come back. Rows are cleared before the
// hazards count, so a hazard destroyed by this piece no longer strikes.
void Game::Land() {
    m_platform->touchManager().Reset();
    m_state = State::TRANSITION;
    ShowPiece(false);
    CheckCompleteRows(PlaceFallingTetromino());
    OnMovementEnd();
    m_stateChanged = true;
}

// Going from the top down, a removal that lowers the rows above leaves the rows still to be
// checked in place. With no full row and empty `placedEffects`, as after a blast, there is no
// landing sound.
void Game::CheckCompleteRows(const std::vector<Position>& placedEffects) {
    std::vector<int> fullRows;
    for (int row = 1; row <= kLastRow; ++row) {
        if (!m_map.IsFullRow(row)) continue;
        m_map.RemoveRow(row, [this](Cell& cell) { OnCellDestroyed(cell); });
        fullRows.push_back(row);
        HudGame::instance()->AddRowsCoin(row);
    }

    if (!fullRows.empty()) {
        OnFilledRows(static_cast<int>(fullRows.size()));
        CelebrateRows(fullRows);
    } else if (!placedEffects.empty()) {
        for (int index = 0; const Position at : placedEffects) m_platform->PlayPlacedEffect(at, index++);
        SApplication::PlaySound("SND_LAND");
    }
    ++m_stats.totalPieces;
    ++m_stats.pieces[static_cast<int>(m_fallingBlock.type)];
    HudGame::instance()->OnStateBoardChanged();
}

// A bomb destroyed before its countdown ends still explodes: its place is kept in `m_auxBombPos`,
// and OnMovementEnd readies the blast from there.
void Game::OnCellDestroyed(Cell& cell) {
    if (auto* hazard = dynamic_cast<HazardCell*>(&cell)) {
        OnRemoveHazard(*hazard, true);
        ++m_stats.hazards;
    } else if (auto* decoration = dynamic_cast<HazardCellDecoration*>(&cell)) {
        decoration->OnRemoved(*this);
    } else if (&cell == m_bomb.get()) {
        m_auxBombPos = {cell.col, cell.row};
        m_bomb = nullptr;
    }
}

// With energyPerRow 10, four rows give a bonus of 1 + 3 * 0.2 = 1.6 and so 1.6 * 40 = 64 energy.
// With rowsForLevelUp 10, level 0 ends at 10 lines and level 1 at 20. One call raises the level at
// most once.
void Game::OnFilledRows(int filledRows) {
    GameBase::OnFilledRows(filledRows);
    const float bonus = 1 + static_cast<float>(filledRows - 1) * kEnergyBonusPerExtraRow;
    SetEnergy(m_energy + engine::Math::ToInt(bonus * static_cast<float>(filledRows * tuning.energyPerRow)));

    if (m_stats.lines < tuning.rowsForLevelUp * (m_stats.level + 1)) return;
    OnNextLevel();
    DialogueManager::instance()->OnEvent(DialogueManager::LEVEL_UP, !m_ducks.nextDuckLeft);
    m_ducks.OnLevelUp();
}

// `rows` must not be empty, since size() - 1 would wrap around. Five or more rows share the last
// cheer.
void Game::CelebrateRows(const std::vector<int>& rows) {
    for (int index = 0; const int row : rows) m_platform->PlayClearEffect(row, index++);
    if (isHazardFxActive()) return;

    DialogueManager::instance()->OnEvent(rows.size() == 1 ? DialogueManager::LINE : DialogueManager::MULTI_LINE);
    const auto& cheer = kCheers[std::min(rows.size(), std::size(kCheers)) - 1];
    SApplication::PlaySound(cheer.sound);
    PlayDucksAnimation(cheer.anim);
}

// Every count of turns changes now; only what the player sees waits for its step.
void Game::OnMovementEnd() {
    UpdateHazards();
    // The bomb comes after the hazards, because it holds back when one of them has just struck.
    if (m_bomb) {
        m_bomb->OnTurnEnd(*this);
    } else if (m_auxBombPos) {
        SetBombReadyToExplode();
    }

    Script turnEnd(*this);
    turnEnd.WaitUntil([this] { return m_state == State::TRANSITION; });  // A hazard that strikes goes first.
    CountDownHazardEffects(turnEnd);
    CountDownToNextHazard(turnEnd);
    CountDownBlock(turnEnd);
    if (m_isInvisibilityOn) {
        ShowPiece(true);
        m_invisibilityTimer = tuning.visibleOnTime;
    }
    turnEnd.Then([this] { ToNextTetromino(); }).RunOn(m_actionMan);
}

// State::NORMAL is set before the blast, so that DetonateBomb can replace it with State::ON_AIR.
// The blast is centred on the bomb or, if that was already destroyed, on `m_auxBombPos`. It goes
// ahead even when the new piece has lost the game.
void Game::ToNextTetromino() {
    TakeNextTetromino();
    // Its fall, and the lock wait of a piece that comes resting on a tall stack, start now.
    m_lastFallTime = Platform::GetSystemTime();
    HudGame::instance()->SetNextTetromino(m_nextBlock.type);
    ShowPiece(true);
    m_state = State::NORMAL;
    m_stateChanged = true;
    const bool isLost = CheckLoseCondition();

    if (!std::exchange(m_isBombReadyToExplode, false)) return;
    DetonateBomb(m_bomb ? Position{m_bomb->col, m_bomb->row} : m_auxBombPos.value());
    CheckCompleteRows();
    OnTetrominoMoved();
    if (isLost) SaveRecords();  // The blast may have scored.
}

void Game::SettleCellsOnAir() {
    while (m_map.CheckCellsOnAir()) m_map.MoveOnAirCells();
    OnTetrominoMoved();
    m_state = State::NORMAL;
    m_stateChanged = true;
}

}  // namespace BlockBoard

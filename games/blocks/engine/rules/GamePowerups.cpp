// What energy buys: blocking the hazards, clearing the bottom rows, and the bomb.

#include "container/Debug.h"
#include "frameworks/pavo/actions/Script.h"
#include "frameworks/pavo/app/SApplication.h"
#include "games/blocks/engine/rules/Game.h"
#include "games/blocks/engine/view/Platform.h"
#include "games/blocks/shell/hud/DialogueManager.h"
#include "games/blocks/shell/hud/HudGame.h"
#include "games/blocks/shell/screens/GuiGame.h"

namespace BlockBoard {
namespace {

using Pavo::SApplication;
using Plinkett::DialogueManager;
using Plinkett::GuiGame;
using Plinkett::HudGame;

constexpr int kTantrumRows = 4;

constexpr std::string_view kStackTooLow = "STR_REP_TEXT_ADVICE_01";
constexpr std::string_view kNoHazard = "STR_REP_TEXT_ADVICE_02";
constexpr std::string_view kBombInUse = "STR_REP_TEXT_ADVICE_13";
constexpr std::string_view kNotNow = "STR_REP_TEXT_ADVICE_14";
constexpr std::string_view kNoTarget = "STR_REP_TEXT_ADVICE_15";

struct Helper {
    const char* characterFx;
    DialogueManager::GameEvent dialogue;
    float delay;  ///< Until the power-up acts.
};

/// By `Powerup`.
constexpr std::array<Helper, 3> kHelpers{{
    {"aniFxPowerupAChara", DialogueManager::FUSSBERT, 1750},
    {"aniFxPowerupBChara", DialogueManager::HARVICK, 1200},
    {"aniFxPowerupCChara", DialogueManager::BOMB, 1500},
}};

bool CanHoldBomb(const Cell& cell) { return !cell.isHazardCell(); }

}  // namespace

void Game::ResetPowerups() {
    m_turnsHazBlock = m_rowsToClear = 0;
    m_isAwatingSpawingBomb = m_isBombReadyToExplode = false;
    m_bomb = nullptr;
    m_auxBombPos.reset();
    m_hfxBomb.Free();
    m_hfxHazardBLock.Free();
}

// Returns the text key of the advice, or an empty view when nothing on the board is in the way.
// For BLOCK the empty list is checked first, because all_of is true for an empty range and would
// give the other advice.
std::string_view Game::ObstacleTo(Powerup pu) const {
    if (pu == Powerup::BLOCK) {
        if (m_hazards.empty()) return kNoHazard;
        if (std::ranges::all_of(m_hazards, &HazardCell::Blocked)) return kNotNow;
    } else if (pu == Powerup::TANTRUM) {
        if (m_map.GetTopRow() > kLastRow - kTantrumRows) return kStackTooLow;
    } else {
        // Play stands still until a paid bomb is placed, so there must be a tap that can place it.
        bool hasTarget = false;
        m_map.ForEachCell([&](Cell& cell) { hasTarget |= CanHoldBomb(cell); });
        if (!hasTarget) return kNoTarget;
        if (m_bomb || !m_hfxBomb.IsEmpty()) return kBombInUse;
        if (m_boardHidden) return kNotNow;
    }
    return {};
}

// Only an obstacle brings up the advice popup here. A state other than State::NORMAL or a paid
// bomb still waiting for its cell just gives false.
bool Game::CanActivatePowerup(Powerup pu, bool showPopup) const {
    const std::string_view obstacle = ObstacleTo(pu);
    if (obstacle.empty()) return m_state == State::NORMAL && !m_isAwatingSpawingBomb && CheckPowerUpCost(pu);
    if (showPopup) GuiGame::instance()->ShowPopupTextAdvice(obstacle);
    return false;
}

// The bomb is paid in OnEnableBombButton, after its delay, and the other two here, so the cost is
// taken once. State::POWERUP lasts for the delay plus 500 ms, 1700 for TANTRUM, and holds off
// SpawnBomb and further purchases. The steps may keep `helper` by reference because kHelpers lives
// as long as the program.
void Game::OnActivatePowerup(Powerup pu) {
    const Helper& helper = kHelpers.at(static_cast<int>(pu));
    if (pu != Powerup::BOMB) SetEnergy(m_energy - tuning.GetPowerupCost(pu));
    m_state = State::POWERUP;

    Script script(*this);
    script.Then([&helper] { SceneFx(helper.characterFx).Play(); });
    if (!isHazardFxActive()) script.Then([&helper] { DialogueManager::instance()->OnEvent(helper.dialogue); });
    script.After(helper.delay, [this, pu] { ApplyPowerup(pu); })
        .After(500, [this] { m_state = State::NORMAL; })
        .RunOn(m_actionMan);
    PlayDucksAnimation("Powerup");
}

void Game::ApplyPowerup(Powerup pu) {
    switch (pu) {
        case Powerup::BLOCK: return BlockHazards(true, tuning.puBlockTurns);
        case Powerup::TANTRUM: return OnEventStart(CLEAR_ROWS, kTantrumRows);
        case Powerup::BOMB: return OnEnableBombButton();
    }
}

// Blocking.

void Game::BlockHazards(bool block, int numTurns) {
    HudGame& hud = *HudGame::instance();
    for (const auto& hazard : m_hazards) {
        if (std::exchange(hazard->Blocked, block) == block) continue;
        if (block) {
            const HomingVFX::CallbackHomingVFX redraw{this,
                                                      [this](Position at) { m_platform->UpdateTile(at.col, at.row); }};
            m_hfxHazardBLock.Add(engine::MakeOwned<HomingVFX>("aniFxPowerupACoin",
                                                              hud.GetControlPosition("mcGuiBtnPowerUp01"),
                                                              WorldOf(hazard->col, hazard->row), redraw));
        } else {
            m_platform->PlayEffectInsideCell(hazard->col, hazard->row, "aniFxHazardBlockedOut");
        }
    }
    if (block) m_turnsHazBlock = numTurns;
    if (!m_hazards.empty()) hud.OnStateBoardChanged();
}

// OnMovementEnd calls UpdateHazards before this, so blocked hazards also sit out the turn end that
// brings the count to 0. A block of 3 turns therefore covers three turn ends, and the release
// follows in the script.
void Game::CountDownBlock(Script& turnEnd) {
    if (m_turnsHazBlock <= 0) return;
    --m_turnsHazBlock;
    UpdateHazardBlockState();
    if (m_turnsHazBlock == 0) turnEnd.Then([this] { BlockHazards(false, 0); }).Wait(500);
}

// With puBlockTurns 3, the first turn end leaves 2, so Block2 goes on and Block3 off. At 0 no
// digit goes on and Block1 goes off.
void Game::UpdateHazardBlockState() {
    for (const auto& hazard : m_hazards) {
        if (!hazard->Blocked) continue;
        const auto showDigit = [&](int turns, bool show) {
            m_platform->PlayEffectInsideCell(hazard->col, hazard->row, "Block" + std::to_string(turns), show);
        };
        if (m_turnsHazBlock > 0) showDigit(m_turnsHazBlock, true);
        if (m_turnsHazBlock < tuning.puBlockTurns) showDigit(m_turnsHazBlock + 1, false);
    }
}

// The tantrum.

void Game::ClearRows(int rows) {
    m_map.RemoveBottomRows(rows, [this](Cell& cell) { OnCellDestroyed(cell); });
    // An overhang may have come down on the piece.
    while (m_fallingBlock.y > 0 && CheckCollision(0, 0)) --m_fallingBlock.y;
    OnTetrominoMoved();

    m_platform->PlayPremadeFx(Platform::FxType::POWERUP_B);
    m_stateChanged = true;
    HudGame::instance()->OnStateBoardChanged();
    SApplication::PlaySound("SND_SP_HARVICK_HIT");
}

// The bomb.

void Game::OnEnableBombButton() {
    m_isAwatingSpawingBomb = true;
    SetEnergy(m_energy - tuning.GetPowerupCost(Powerup::BOMB));
}

// A tap that fails a check leaves `m_isAwatingSpawingBomb` set, so the paid bomb waits for another
// tap. Once a cell is accepted, the occupied `m_hfxBomb` keeps a second bomb from being bought
// during the flight.
void Game::SpawnBomb(int col, int row) {
    if (!m_isAwatingSpawingBomb) return;
    Debug::LogWarning(fmt::format("SpawnBomb: {} {}", col, row));
    if (!Matrix::Contains(col, row)) return Debug::Log("BOMB OUT OF RANGE");
    if (m_bomb) return GuiGame::instance()->ShowPopupTextAdvice(kBombInUse);
    if (!m_hfxBomb.IsEmpty()) return;
    if (const CellPtr cell = m_map.GetCell(col, row); !cell || !CanHoldBomb(*cell))
        return Debug::Log("CELL IS NOT VALID");
    if (m_state != State::NORMAL) return Debug::Log("GAME IS NOT READY");

    m_isAwatingSpawingBomb = false;
    // The taps that looked for the cell, and the one that found it, are no turns or moves of the piece.
    ForgetPieceInput();
    m_hfxBomb.Add(
        engine::MakeOwned<HomingVFX>("aniFxPowerupCBomb", HudGame::instance()->GetControlPosition("mcGuiBtnPowerUp03"),
                                     WorldOf(col, row), HomingVFX::CallbackHomingVFX{this, &Game::CreateBomb}));
}

// Going through OnCellDestroyed ends the whole hazard and turns its other cells plain. If the cell
// were merely overwritten, the hazard would stay in `m_hazards` and go on counting down.
void Game::CreateBomb(Position at) {
    // Play went on during the flight, so a hazard may have come to this place.
    if (const CellPtr old = m_map.GetCell(at.col, at.row); old && old->isHazardCell()) OnCellDestroyed(*old);
    m_bomb = std::make_shared<BombCell>(tuning.bombDetonationTurns);
    m_map.SetCell(at.col, at.row, m_bomb);
    OnTetrominoMoved();
    Platform::CreateCellEffect("aniFxPowerUpC", at.col, at.row);
    m_stateChanged = true;
    HudGame::instance()->OnStateBoardChanged();
}

// `m_bomb` is cleared before the blast. Otherwise the bomb's own cell, if blasted, would match in
// OnCellDestroyed and set `m_auxBombPos` again, and the next turn end would ready another
// explosion. State::ENDING is kept even if cells are left hanging.
void Game::DetonateBomb(Position at) {
    Platform::CreateCellEffect("aniFxPowerUpCActivate", at.col, at.row);
    m_bomb = nullptr;
    m_auxBombPos.reset();
    m_map.Blast(at, [this](Cell& cell) { OnCellDestroyed(cell); });
    m_stateChanged = true;
    if (m_state != State::ENDING && m_map.CheckCellsOnAir()) m_state = State::ON_AIR;
    Debug::Log(fmt::format("DetonateBomb: c:{} r:{}", at.col, at.row));
    SApplication::PlaySound("SND_SPECIAL_QUIB_EXP");
}

}  // namespace BlockBoard

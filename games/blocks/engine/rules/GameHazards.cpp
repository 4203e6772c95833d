// The opponents' hazards: placing them, their four effects, and their end.

#include "frameworks/pavo/actions/Script.h"
#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/util/Common.h"
#include "games/blocks/engine/rules/FallingBlock.h"
#include "games/blocks/engine/rules/Game.h"
#include "games/blocks/engine/view/Platform.h"
#include "games/blocks/shell/hud/AdviceManager.h"
#include "games/blocks/shell/hud/DialogueManager.h"
#include "games/blocks/shell/hud/HudGame.h"

namespace BlockBoard {
namespace {

namespace Common = Pavo::Common;
using Plinkett::AdviceManager;
using Plinkett::DialogueManager;
using Plinkett::HudGame;
using enum HazardType;

constexpr int kClouds = 9;
constexpr int kFallingRows = 2;
constexpr int kTurnsOfRowsBanner = 2;

struct Opponent {
    DialogueManager::GameEvent dialogue;
    const char* sound;
};

/// By `HazardType`.
constexpr std::array<Opponent, 4> kOpponents{{
    {DialogueManager::CRUMWELL, "SND_CRUMWELL"},
    {DialogueManager::VEXIRA, "SND_VEXIRA_ON"},
    {DialogueManager::INVISIBILITY, "SND_HAZARD_SNOUTWICK"},
    {DialogueManager::INVERT_CONTROLS, "SND_HAZARD_QUOL"},
}};

const Opponent& OpponentOf(HazardType type) { return kOpponents.at(static_cast<int>(type)); }

/// From the hazard's corner.
constexpr std::pair<Cell::Type, Position> kDecorations[] = {
    {Cell::Type::HAZARD_1, {1, 1}}, {Cell::Type::HAZARD_2, {1, 0}}, {Cell::Type::HAZARD_3, {0, 1}}};

void ShowHazardCharFx(HazardType type) {
    Pavo::SApplication::PlaySound(OpponentOf(type).sound);
    SceneFx("aniFxHazard" + LetterOf(type) + "Chara").Play();
}

engine::ParticleSystem& Cloud(int number) { return SceneFx("aniFxBlockHide" + std::to_string(number)); }

/// The top-left corners of all squares of four ordinary cells.
std::vector<Position> PlacesForHazard(const Matrix& map) {
    const auto isOrdinary = [&map](int col, int row) {
        return map.GetCell(col, row) && !map.GetCell(col, row)->isHazardCell();
    };
    std::vector<Position> places;
    // Stopping one short of the last row and column keeps the + 1 lookups on the board. Squares
    // may overlap: ordinary cells three wide and two high give two places.
    for (int row = 0; row < kLastRow; ++row) {
        for (int col = 0; col < kLastColumn; ++col) {
            if (isOrdinary(col, row) && isOrdinary(col + 1, row) && isOrdinary(col, row + 1) &&
                isOrdinary(col + 1, row + 1)) {
                places.push_back({col, row});
            }
        }
    }
    return places;
}

/// Leaves one to three holes.
void FillWithHazardBlocks(Matrix& map, int row) {
    int holes = 0;
    for (int col = 0; col <= kLastColumn; ++col) {
        // The last column stays open if no hole came before it. After the third hole the chance is
        // no longer tried and the rest of the row is filled.
        if ((col == kLastColumn && holes == 0) || (holes < kMostHolesInRow && Common::Random() < kHoleChance)) {
            ++holes;
        } else {
            map.SetCell(col, row, std::make_shared<Cell>(Cell::Type::HAZARD_BLOCK));
        }
    }
}

}  // namespace

// Each effect is switched off only if it is on, because switching off shows something itself:
// OnHideBoard plays an effect even for false, and OnInvisibility(false) shows the piece.
// `m_turnsHidden` is zeroed here, while the other two setters clear their own counts.
void Game::ResetHazards() {
    m_hazards.clear();
    DropFallingBlocks();
    if (m_boardHidden) OnHideBoard(false);
    if (m_isInvisibilityOn) OnInvisibility(false);
    if (m_isControlInverted) onInvertControls(false);
    m_turnsHidden = m_moarHazardCounter = 0;
    m_turnsToHazard = tuning.GetTurnsToHazard(m_stats.level);
    ResetHazardContainers();
}

// Coming and going.

void Game::CountDownToNextHazard(Script& turnEnd) {
    if (!RunsOut(m_turnsToHazard)) return;
    // Set again before the checks below, so a turn that brings no hazard still schedules the next
    // try. Under a hidden board that is 1 instead of the full interval.
    m_turnsToHazard = m_boardHidden ? 1 : tuning.GetTurnsToHazard(m_stats.level);
    if (m_boardHidden || std::ssize(m_hazards) >= tuning.maxHazards) return;
    const std::optional<HazardType> nextHazard = tuning.ShuffleNextHazard(m_stats.level);
    if (!nextHazard) return;

    turnEnd.Then([this, type = *nextHazard] { SpawnHazard(type); });
    if (!AdviceManager::instance()->HazardAdviceShown(*nextHazard)) {
        // SpawnHazard places nothing when no square is free, so the list is searched for this type
        // before its advice is shown.
        turnEnd.After(800, [this, type = *nextHazard] {
            const bool wasPlaced =
                std::ranges::any_of(m_hazards, [type](const auto& hazard) { return hazard->hType == type; });
            if (wasPlaced) AdviceManager::instance()->ShowHazardAdvice(type);
        });
    }
    turnEnd.After(500, [] { HudGame::instance()->OnStateBoardChanged(); });
}

void Game::SpawnHazard(HazardType type) {
    const std::vector<Position> places = PlacesForHazard(m_map);
    if (places.empty()) return;
    const auto [col, row] = places[Common::RandomInt(0, static_cast<int>(places.size()) - 1)];

    // The map and `m_hazards` share ownership of the corner cell. It holds its decorations
    // strongly and they hold it weakly, so the four cells form no ownership cycle.
    const auto hazard = std::make_shared<HazardCell>(type, tuning.GetHazardWaitTime(type));
    m_map.SetCell(col, row, hazard);
    m_hazards.push_back(hazard);
    for (const auto& [cellType, offset] : kDecorations) {
        const auto decoration = std::make_shared<HazardCellDecoration>(cellType, hazard);
        hazard->AddDecoration(decoration);
        m_map.SetCell(col + offset.col, row + offset.row, decoration);
    }
    Platform::CreateCellEffect("aniFxHazardAppear", col, row);
    m_stateChanged = true;
}

// Runs from newest to oldest. If two hazards are due in the same turn and the newer one strikes,
// it sets State::HAZARD, and CanActivateHazard then refuses the older. The copied pointers also
// keep a struck hazard alive until its OnTurnEnd has finished.
void Game::UpdateHazards() {
    // A copy, since a hazard that strikes leaves the list.
    for (const auto& hazard : std::vector(m_hazards.rbegin(), m_hazards.rend())) hazard->OnTurnEnd(*this);
}

void Game::RemoveHazard(HazardCell& hazard) {
    const Position at{hazard.col, hazard.row};
    OnRemoveHazard(hazard, false);
    m_map.SetCell(at.col, at.row, std::make_shared<Cell>(HazardCell::prevType));
    m_platform->UpdateTile(at.col, at.row);
    HudGame::instance()->OnStateBoardChanged();
}

// A hazard broken through a decoration stays in the map as a cell of type `prevType`. When that
// corner is destroyed later, this runs again: the type check holds back a second effect, and the
// rest finds nothing left to do.
void Game::OnRemoveHazard(HazardCell& hazard, bool doFx) {
    if (doFx && hazard.type != HazardCell::prevType) {
        Platform::CreateCellEffect("aniFxHazard" + hazard.GetLetterType() + "Destroy", hazard.col, hazard.row);
    }
    hazard.OnRemoved();
    std::erase_if(m_hazards, [&hazard](const auto& listed) { return listed.get() == &hazard; });
}

// Striking.

bool Game::IsAtWork(HazardType type) const {
    return (type == HIDE_BLOCKS && m_boardHidden) || (type == INVISIBILITY && m_isInvisibilityOn) ||
           (type == INVERT_CONTROLS && m_isControlInverted);
}

// A refused hazard stays at its last turn and asks again at the next turn end. MOAR_BLOCKS is
// absent from IsAtWork, so that test never holds it back.
bool Game::CanActivateHazard(HazardType type) const {
    return m_state != State::HAZARD && !m_isBombReadyToExplode && !isHazardFxActive() && !IsAtWork(type);
}

// State::HAZARD is set at once, so that other hazards and the bomb hold back in the same turn end.
// The strike comes after 800 + 1000 + 1200 = 3000 ms and State::TRANSITION after 4750. That last
// step releases the WaitUntil in OnMovementEnd; without it the next piece would not come.
void Game::OnActivateHazard(HazardType type, int col, int row) {
    m_state = State::HAZARD;
    Platform::CreateCellEffect("aniFxHazardActivate", col, row);
    if (const auto hazard = std::dynamic_pointer_cast<HazardCell>(m_map.GetCell(col, row))) RemoveHazard(*hazard);
    PlayDucksAnimation("Angry");
    DialogueManager::instance()->OnEvent(OpponentOf(type).dialogue);

    Script(*this)
        .After(800, [type] { ShowHazardCharFx(type); })
        .After(1000, [this] { m_ducks.DucksOnHazard(true); })
        .After(1200, [this, type] { Strike(type); })
        .Then([this, type] { m_banners.AppearHazardContainer(type); })
        .After(1000, [this, type] { m_banners.StayHazardContainer(type); })
        .After(750, [this] { m_state = State::TRANSITION; })
        .RunOn(m_actionMan);
}

void Game::Strike(HazardType type) {
    if (type == MOAR_BLOCKS) AddHazardRowsBottom(std::clamp(tuning.crumNumRows, 0, BOARD_TILEMAP_HEIGHT));
    if (type == HIDE_BLOCKS) OnHazardHide(tuning.vexHideTurns);
    if (type == INVISIBILITY) OnInvisibility(true);
    if (type == INVERT_CONTROLS) onInvertControls(true);
}

// The callback takes a corner lost in the raise off `m_hazards` and turns its decorations into
// plain blocks. With numRows 2, the new rows begin at BOARD_TILEMAP_HEIGHT - 2.
void Game::AddHazardRowsBottom(int numRows) {
    m_map.Raise(numRows, [this](Cell& lost) {
        if (auto* hazard = dynamic_cast<HazardCell*>(&lost)) OnRemoveHazard(*hazard, false);
    });
    const int topNewRow = BOARD_TILEMAP_HEIGHT - numRows;
    for (int row = topNewRow; row <= kLastRow; ++row) FillWithHazardBlocks(m_map, row);
    m_platform->PlayPremadeFx(Platform::FxType::HAZARD_A, {}, WorldOf(0, topNewRow).y);
    m_moarHazardCounter = kTurnsOfRowsBanner;
    m_stateChanged = true;
}

void Game::CreateHazardRow() {
    FallingBlock& block = engine::SceneObject::Create("FallingBlock").AddComponent<FallingBlock>();
    block.transform().SetPosition(WorldOf(0, 0));
    block.Init(*this, BOARD_TILEMAP_WIDTH, kFallingRows, m_map.GetTopRow(), Cell::Type::HAZARD_BLOCK);
    block.InitAsHazardRows();
    m_fallingBlocks.push_back(block);
}

// `targetRow` is where the block's bottom row comes to rest. With 2 rows and targetRow 0, topRow
// is -1, so the loop starts at 1 and only the lower row is written, to board row 0. With targetRow
// 5 both go in, at rows 4 and 5.
void Game::OnHazardBlockDone(FallingBlock& block) {
    const int topRow = block.targetRow - block.rows + 1;
    for (int row = std::max(-topRow, 0); row < block.rows; ++row) {
        for (int col = 0; col < block.cols; ++col) m_map.SetCell(col, topRow + row, block.GetCell(col, row));
    }
    std::erase(m_fallingBlocks, &block);
    OnTetrominoMoved();
    m_stateChanged = true;
}

// The list is emptied before the objects are destroyed, so nothing that runs during DestroyNow can
// change the vector under the loop.
void Game::DropFallingBlocks() {
    for (const engine::Ref<FallingBlock>& block : std::exchange(m_fallingBlocks, {})) {
        if (block) engine::DestroyNow(block->object());
    }
}

void Game::OnHazardHide(int numTurns) {
    OnHideBoard(true);
    m_turnsHidden = numTurns;
}

// The number of clouds follows the height of the stack: a FirstRowOccupied of 6 or 7 takes 3 off
// half the board height. The clamp keeps at least one cloud and stays within the nine there are.
void Game::OnHideBoard(bool hide) {
    GameBase::OnHideBoard(hide);
    Platform::CreateEffect("aniFxHazardB", 0, 0);
    if (!hide) return ResetHideClouds();

    // A cloud covers two rows.
    const int clouds = std::clamp((BOARD_TILEMAP_HEIGHT / 2) - m_platform->FirstRowOccupied() / 2, 1, kClouds);
    for (int number = 1; number <= clouds; ++number) Cloud(number).Play();
}

void Game::ResetHideClouds() {
    for (int number = 1; number <= kClouds; ++number) StopAndClear(Cloud(number));
}

void Game::OnInvisibility(bool on) {
    ShowPiece(!on);
    m_isInvisibilityOn = on;
    m_invisibilityTimer = on ? tuning.visibleOffTime : 0;
    m_turnsInvisibility = on ? tuning.invisibilityOnTurns : 0;
    PlayOrClear(SceneFx("aniFxHazardCSide"), on);
}

void Game::onInvertControls(bool invert) {
    m_isControlInverted = invert;
    m_turnsInvert = invert ? tuning.invertControlsOnTurns : 0;
    PlayOrClear(SceneFx("aniFxHazardDSide"), invert);
}

// Wearing off.

void Game::CountDownHazardEffects(Script& turnEnd) {
    const auto wearOff = [&](HazardType type, int& turns, void (Game::*setEffect)(bool)) {
        // An effect that is already off gets no banner steps. Added rows have no setter and no
        // flag to check, so for them only the banner is dismissed.
        if (!RunsOut(turns) || (setEffect && !IsAtWork(type))) return;
        if (setEffect) turnEnd.Then([this, setEffect] { (this->*setEffect)(false); });
        DismissBanner(turnEnd, type);
        turnEnd.Wait(500);
    };
    wearOff(HIDE_BLOCKS, m_turnsHidden, &Game::OnHideBoard);
    wearOff(INVISIBILITY, m_turnsInvisibility, &Game::OnInvisibility);
    wearOff(INVERT_CONTROLS, m_turnsInvert, &Game::onInvertControls);
    wearOff(MOAR_BLOCKS, m_moarHazardCounter, nullptr);
}

void Game::DismissBanner(Script& script, HazardType type) {
    script.Then([this] { m_ducks.DucksOnHazard(false); })
        .Then([this, type] { m_banners.DissapearHideContainer(type); })
        .After(1500, [this, type] { m_banners.HideHazardContainer(type); });
}

}  // namespace BlockBoard

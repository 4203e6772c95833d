/*
 * Counts hazards and the bomb down at each turn end and tells the game when one is due. The corner
 * cell carries a hazard's countdown and holds its decorations, which point back to it weakly.
 * Destroying a decoration leads through its parent to Game::OnRemoveHazard, which calls
 * HazardCell::OnRemoved, so the whole hazard ends whichever cell is lost first.
 */
#include "games/blocks/engine/rules/HazardCell.h"

#include "container/Debug.h"
#include "games/blocks/engine/board/TileNames.h"
#include "games/blocks/engine/rules/Game.h"
#include "games/blocks/engine/view/Platform.h"
#include "games/blocks/shell/hud/HudGame.h"

namespace BlockBoard {
namespace {

constexpr int kLongestShownCountdown = 5;
constexpr engine::Vec3 kToHazardCentre{0.5f, -0.5f, 0};

Cell::Type CellTypeOf(HazardType type) {
    switch (type) {
        case HazardType::INVISIBILITY: return Cell::Type::HAZARD_B;
        case HazardType::HIDE_BLOCKS: return Cell::Type::HAZARD_C;
        case HazardType::INVERT_CONTROLS: return Cell::Type::HAZARD_D;
        default: return Cell::Type::HAZARD_A;
    }
}

}  // namespace

std::string LetterOf(HazardType type) { return {NameOf(CellTypeOf(type)).back()}; }

HazardCell::HazardCell(HazardType hType, int turnsToTrigger)
    : Cell(CellTypeOf(hType)), hType(hType), turnsLeft(turnsToTrigger), turnsToTrigger(turnsToTrigger) {}

// A count of 3 goes to 2, then to 1, and strikes on the third turn end. A refused strike leaves it
// at 1, to be tried again next turn.
void HazardCell::OnTurnEnd(Game& game) {
    if (Blocked) return;
    if (turnsLeft == 1) {
        if (!game.CanActivateHazard(hType)) return;
        game.OnActivateHazard(hType, col, row);
        turnsLeft = turnsToTrigger;
    } else if (--turnsLeft <= kLongestShownCountdown) {
        game.GamePlatform().PlayEffectInsideCell(col, row, "fxCounter");
        Plinkett::HudGame::instance()->CreateHazardCounter(WorldOf(col, row) + kToHazardCentre, turnsLeft);
    }
}

void HazardCell::OnRemoved() {
    Debug::LogWarning(fmt::format("HazardCell OnRemoved {} {}", col, row));
    for (const CellPtr& decoration : std::exchange(decorations, {})) {
        decoration->type = prevType;
        Debug::LogWarning(" " + NameOf(decoration->type));
    }
}

// Empty `decorations` mean the hazard has already ended, so a second lost cell does nothing.
// `type` changes last, because OnRemoveHazard plays no effect for `prevType`.
void HazardCell::OnDecorationDeleted(Game& game) {
    if (decorations.empty()) return;
    Debug::LogWarning(fmt::format("HazardCell OnDecorationDeleted {} {}", col, row));
    game.OnRemoveHazard(*this, true);
    type = prevType;
}

void HazardCellDecoration::OnRemoved(Game& game) {
    Debug::LogWarning(fmt::format("Decoration OnRemoved {} {}", col, row));
    if (const std::shared_ptr<HazardCell> hazard = parent.lock()) hazard->OnDecorationDeleted(game);
}

// At 1 the bomb waits for as long as turns end in State::HAZARD.
void BombCell::OnTurnEnd(Game& game) {
    if (turnsLeft == 1) {
        if (game.GameState() == Game::State::HAZARD) return;
        game.SetBombReadyToExplode();
        turnsLeft = turnsToTrigger;
    } else if (--turnsLeft <= kLongestShownCountdown) {
        Plinkett::HudGame::instance()->CreateHazardCounter(WorldOf(col, row), turnsLeft);
    }
}

}  // namespace BlockBoard

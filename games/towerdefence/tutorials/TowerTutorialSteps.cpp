/*
 * Turns ring-menu events on a built tower into changes of hint and finger, and into the end of the
 * step. A tap is judged by whether it hit the step's own build point; one on another point calls
 * Finish, which lets a hint still on screen play out before the step counts as finished.
 */
#include "games/towerdefence/tutorials/TowerTutorialSteps.h"

namespace Kz9Tower {
namespace {

constexpr const char* kUpgradeHint = "STR_HINT_8_3";

}  // namespace

TowerUpgradeConfirmTutorialStep::TowerUpgradeConfirmTutorialStep(std::vector<SequenceData>& next,
                                                                 engine::Ref<Pavo::DisplayObject> canvas, int id,
                                                                 TowerPoint& point)
    : MenuButtonStep(next, std::move(canvas), id, point, kUpgradeButton) {
    SetTooltipText(kUpgradeHint, false);
    PointAtButton();
}

// Returns true in both branches: the tap itself is never vetoed, it only renews the hint or ends
// the step.
bool TowerUpgradeConfirmTutorialStep::ProcessTowerTap(TowerPoint& point) {
    if (IsOwnPoint(point))
        SetTooltipText(kUpgradeHint, false);
    else
        Finish();
    return true;
}

void TowerUpgradeConfirmTutorialStep::OnTowerUpgradeSelected() {
    SetTooltipText("STR_HINT_3_2", true);
    resetTutorialClip();
}

void TowerUpgradeConfirmTutorialStep::OnTowerUpgradeDeselected() {
    SetTooltipText(kUpgradeHint, false);
    resetTutorialClip();
}

void TowerUpgradeConfirmTutorialStep::OnTowerSold(TowerPoint& point) {
    if (IsOwnPoint(point)) Finish();
}

void ConfirmActionStep::ShowTooltip() {
    SetTooltipText(hint, false);
    PointAtButton();
}

bool ConfirmActionStep::ProcessTowerTap(TowerPoint& point) {
    if (!IsOwnPoint(point))
        Finish();
    else if (ownPointTap == OwnPointTap::ReplayFinger)
        resetTutorialClip();
    return true;
}

}  // namespace Kz9Tower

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

void TowerConfirmMoveTutorialStep::ShowTooltip() {
    SetTooltipText("STR_HINT_11_2", false);
    PointAtButton();
}

bool TowerConfirmMoveTutorialStep::ProcessTowerTap(TowerPoint& point) {
    if (IsOwnPoint(point))
        resetTutorialClip();
    else
        Finish();
    return true;
}

void TowerConfirmMoveDownTutorialStep::ShowTooltip() {
    SetTooltipText("STR_HINT_11_5", false);
    PointAtButton();
}

bool TowerConfirmMoveDownTutorialStep::ProcessTowerTap(TowerPoint& point) {
    if (!IsOwnPoint(point)) Finish();
    return true;
}

void DualTowerConfirmTutorialStep::ShowTooltip() {
    SetTooltipText("STR_HINT_11_3", false);
    PointAtButton();
}

bool DualTowerConfirmTutorialStep::ProcessTowerTap(TowerPoint& point) {
    if (!IsOwnPoint(point)) Finish();
    return true;
}

}  // namespace Kz9Tower

#pragma once

#include "games/towerdefence/play/TowerPoint.h"
#include "games/towerdefence/tutorials/TutorialStep.h"

namespace Kz9Tower {

/// The steps that confirm an action on a built tower: a finger points at the action's button of the ring menu, and
/// a tap on another build point, which leaves the lesson behind, completes the step too.
class MenuButtonStep : public TutorialStep {
public:
    static constexpr int kUpgradeButton = 4;
    static constexpr int kMoveButton = 7;
    static constexpr int kFlipButton = 8;
    static constexpr const char* kPointer = "mcTutorialSelectUpgrade";

    /// Any tap opens the menu again, so the finger finds its button again.
    void OnTowerTap(TowerPoint&) override { PointAtButton(); }

protected:
    MenuButtonStep(std::vector<SequenceData>& next, engine::Ref<Pavo::DisplayObject> canvas, int id, TowerPoint& point,
                   int button)
        : TutorialStep(next, std::move(canvas), id), towerPoint(point), button(button) {}
    bool IsOwnPoint(const TowerPoint& point) const { return towerPoint.Get() == &point; }
    void PointAtButton() { PointAtMenuButton(kPointer, button); }

    engine::Ref<TowerPoint> towerPoint;

private:
    int button;
};

/// Upgrade the tapped tower: hint and finger at the upgrade button from the start. A sale of the tower also ends it.
class TowerUpgradeConfirmTutorialStep final : public MenuButtonStep {
public:
    TowerUpgradeConfirmTutorialStep(std::vector<SequenceData>& next, engine::Ref<Pavo::DisplayObject> canvas, int id,
                                    TowerPoint& point);
    bool ProcessTowerTap(TowerPoint& point) override;
    void OnTowerUpgradeSelected() override;
    void OnTowerUpgradeDeselected() override;
    void OnTowerUpgradeConfirmed() override { Finish(); }
    void OnTowerSold(TowerPoint& point) override;
};

/// Waits until the tower has finished its upgrade.
class WaitTowerUpgradeTutorialStep final : public TutorialStep {
public:
    using TutorialStep::TutorialStep;
    void OnTowerUpgradeFinished() override { Finish(); }
};

/// The steps that wait for one action of the ring menu: the hint names it, the finger points at its button, and
/// closing the menu brings the finger back. A tap on the step's own point either replays the finger or changes
/// nothing.
class ConfirmActionStep : public MenuButtonStep {
public:
    void ShowTooltip() override;
    bool ProcessTowerTap(TowerPoint& point) override;
    void OnTowerBuildDeselected() override { resetTutorialClip(); }

protected:
    enum class OwnPointTap { Ignore, ReplayFinger };

    ConfirmActionStep(std::vector<SequenceData>& next, engine::Ref<Pavo::DisplayObject> canvas, int id,
                      TowerPoint& point, int button, const char* hint, OwnPointTap ownPointTap)
        : MenuButtonStep(next, std::move(canvas), id, point, button), hint(hint), ownPointTap(ownPointTap) {}

private:
    const char* hint;
    OwnPointTap ownPointTap;
};

/// Move the platform's tower to its other spot.
class TowerConfirmMoveTutorialStep final : public ConfirmActionStep {
public:
    TowerConfirmMoveTutorialStep(std::vector<SequenceData>& next, engine::Ref<Pavo::DisplayObject> canvas, int id,
                                 TowerPoint& point)
        : ConfirmActionStep(next, std::move(canvas), id, point, kMoveButton, "STR_HINT_11_2",
                            OwnPointTap::ReplayFinger) {}
    void OnTowerMove() override { Finish(); }
};

/// Move the platform back; a tap on its own point keeps the finger.
class TowerConfirmMoveDownTutorialStep final : public ConfirmActionStep {
public:
    TowerConfirmMoveDownTutorialStep(std::vector<SequenceData>& next, engine::Ref<Pavo::DisplayObject> canvas, int id,
                                     TowerPoint& point)
        : ConfirmActionStep(next, std::move(canvas), id, point, kMoveButton, "STR_HINT_11_5", OwnPointTap::Ignore) {}
    void OnTowerMove() override { Finish(); }
};

/// Turn the platform over.
class DualTowerConfirmTutorialStep final : public ConfirmActionStep {
public:
    DualTowerConfirmTutorialStep(std::vector<SequenceData>& next, engine::Ref<Pavo::DisplayObject> canvas, int id,
                                 TowerPoint& point)
        : ConfirmActionStep(next, std::move(canvas), id, point, kFlipButton, "STR_HINT_11_3", OwnPointTap::Ignore) {}
    void OnTowerRotate() override { Finish(); }
};

}  // namespace Kz9Tower

#pragma once

#include "platform/core/Object.h"
#include "platform/core/math/Vec.h"

namespace Kz9Tower {

class Hotspot;
class TowerPoint;

/// The tutorial of a level, as input, HUD, camera and actors see it: gates that may forbid an action, filters that
/// may veto one, and notifications of what happened. This base is the tutorial of every level that teaches nothing,
/// and of a level that is played again: finished from the start, it allows everything and hears nothing.
class Tutorial : public engine::Object {
public:
    static constexpr int TUT_STARTING = 0;
    static constexpr int TUT_FINISHED = 100;

    /// The actions-menu buttons, which a tutorial may hide.
    enum class TowerButton { BUILD_CANNON, BUILD_BULLET, BUILD_LASER, UPGRADE, MOD_1, MOD_2, SELL, MOVE, FLIP };

    explicit Tutorial(bool showTutorials = false) : tutorialIndex(showTutorials ? TUT_STARTING : TUT_FINISHED) {}

    /// Whether it has steps to run.
    virtual bool Start() { return !IsFinished(); }
    virtual void Free() {}
    void Update(float /*dt*/) {}
    bool IsFinished() const { return tutorialIndex > TUT_FINISHED - 1; }

    virtual bool DialogActive() const { return false; }
    virtual bool AllowsWorldSwipe() const { return true; }
    virtual bool AllowsRailSwipe() const { return true; }
    virtual bool AllowsZoomIn() const { return true; }
    virtual bool AllowsZoomOut() const { return true; }
    virtual bool AllowsTowerTap() const { return true; }
    virtual bool AllowsHotspotTap() const { return true; }
    virtual bool AllowsCloseTowerMenu() const { return true; }
    virtual bool AllowsCloseProtocolMenu() const { return true; }
    virtual bool CanClickActionsMenu() const { return true; }
    virtual bool CanClickBombard() const { return true; }
    virtual bool CanDeselectBombard() const { return true; }
    virtual bool TowerButtonIsEnabled(TowerButton) const { return true; }

    virtual bool ProcessZoomIn(engine::Vec2) { return true; }
    virtual bool ProcessZoomOut() { return true; }
    virtual bool ProcessTowerTap(TowerPoint&) { return true; }
    virtual bool ProcessHotspotTap(Hotspot&) { return true; }
    virtual bool ProcessGroundTap(engine::Vec3) { return true; }
    virtual bool ProcessNextWave() { return true; }

    virtual void OnWorldSwipe(float /*degrees*/) {}
    virtual void OnWorldScrollFinished() {}
    virtual void OnRailSwipe(float /*frames*/) {}
    virtual void OnRailScrollFinished() {}
    virtual void OnTowerTap(TowerPoint&) {}
    virtual void OnTowerBuildSelected() {}
    virtual void OnTowerBuildDeselected() {}
    virtual void OnTowerBuildConfirmed() {}
    virtual void OnTowerBuildFinished() {}
    virtual void OnTowerUpgradeSelected() {}
    virtual void OnTowerUpgradeDeselected() {}
    virtual void OnTowerUpgradeConfirmed() {}
    virtual void OnTowerUpgradeFinished() {}
    virtual void OnSheepRescued() {}
    virtual void OnZoomedIn() {}
    virtual void OnZoomedOut() {}
    virtual void OnStartedWave() {}
    virtual void OnEnemyDied(int /*enemyId*/) {}
    virtual void OnTowerSold(TowerPoint&) {}
    virtual void OnBombardHit() {}
    virtual void OnBombardFinished() {}
    virtual void OnAirToAirFinished() {}
    virtual void OnBombardSelected() {}
    virtual void OnAirToAirSelected() {}

protected:
    int tutorialIndex;  ///< The last step started; 100 once over, or when there was nothing to teach.
};

}  // namespace Kz9Tower

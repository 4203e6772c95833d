#pragma once

#include <memory>
#include <vector>

#include "games/towerdefence/tutorials/TutorialStep.h"
#include "platform/core/Object.h"
#include "platform/core/math/Vec.h"

namespace Kz9Tower {

class Hotspot;
class TowerPoint;
class WaveManager;

/// The tutorial of a level, as input, HUD, camera and actors see it: gates that may forbid an action, filters that
/// may veto one, and notifications of what happened. This base is the tutorial of every level that teaches nothing,
/// and of a level that is played again: finished from the start, it allows everything and hears nothing.
class Tutorial : public engine::Object {
public:
    static constexpr int TUT_STARTING = 0;
    static constexpr int TUT_FINISHED = 100;

    /// The actions-menu buttons, which a tutorial may hide.
    enum class TowerButton { BUILD_CANNON, BUILD_BULLET, BUILD_LASER, UPGRADE, MOD_1, MOD_2, SELL, MOVE, FLIP };

    explicit Tutorial(bool showTutorials = false, engine::Ref<Pavo::DisplayObject> canvas = nullptr);
    ~Tutorial() override;

    /// Whether it started a step.
    virtual bool Start() { return false; }
    virtual void Free();
    /// Runs the active step, or, once it has finished, starts the next id still queued. `dt` in milliseconds.
    void Update(float dt);
    void Finish() { tutorialIndex = TUT_FINISHED; }
    bool IsFinished() const { return tutorialIndex > TUT_FINISHED - 1; }
    /// The step with this id is no longer needed: it is skipped, or completed if it is the one running.
    void setAsDone(int sequenceID);
    TutorialStep* ActiveStep() const { return m_activeTutorial.get(); }
    int Index() const { return tutorialIndex; }

    /// The running level's build point, hotspot and waves of these names; none outside a level.
    static engine::Ref<TowerPoint> TowerPointNamed(std::string_view name);
    static engine::Ref<Hotspot> HotspotNamed(std::string_view name);
    static WaveManager* LevelWaves();

    /// A dialogue that waits for a tap is on screen.
    virtual bool DialogActive() const;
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

    // The filters and notifications go to the active step; with none, the filters let everything through.
    virtual bool ProcessZoomIn(engine::Vec2 position) {
        return !m_activeTutorial || m_activeTutorial->ProcessZoomIn(position);
    }
    virtual bool ProcessZoomOut() { return !m_activeTutorial || m_activeTutorial->ProcessZoomOut(); }
    virtual bool ProcessTowerTap(TowerPoint& point) {
        return !m_activeTutorial || m_activeTutorial->ProcessTowerTap(point);
    }
    virtual bool ProcessHotspotTap(Hotspot& spot) {
        return !m_activeTutorial || m_activeTutorial->ProcessHotspotTap(spot);
    }
    virtual bool ProcessGroundTap(engine::Vec3 position) {
        return !m_activeTutorial || m_activeTutorial->ProcessGroundTap(position);
    }
    virtual bool ProcessNextWave() { return !m_activeTutorial || m_activeTutorial->ProcessNextWave(); }

    virtual void OnWorldSwipe(float degrees) {
        if (m_activeTutorial) m_activeTutorial->OnWorldSwipe(degrees);
    }
    virtual void OnWorldScrollFinished() {
        if (m_activeTutorial) m_activeTutorial->OnWorldScrollFinished();
    }
    virtual void OnRailSwipe(float frames) {
        if (m_activeTutorial) m_activeTutorial->OnRailSwipe(frames);
    }
    virtual void OnRailScrollFinished() {
        if (m_activeTutorial) m_activeTutorial->OnRailScrollFinished();
    }
    virtual void OnTowerTap(TowerPoint& point) {
        if (m_activeTutorial) m_activeTutorial->OnTowerTap(point);
    }
    virtual void OnTowerBuildSelected() {
        if (m_activeTutorial) m_activeTutorial->OnTowerBuildSelected();
    }
    virtual void OnTowerBuildDeselected() {
        if (m_activeTutorial) m_activeTutorial->OnTowerBuildDeselected();
    }
    virtual void OnTowerBuildConfirmed() {
        if (m_activeTutorial) m_activeTutorial->OnTowerBuildConfirmed();
    }
    virtual void OnTowerBuildFinished() {
        if (m_activeTutorial) m_activeTutorial->OnTowerBuildFinished();
    }
    virtual void OnTowerMove() {
        if (m_activeTutorial) m_activeTutorial->OnTowerMove();
    }
    virtual void OnTowerRotate() {
        if (m_activeTutorial) m_activeTutorial->OnTowerRotate();
    }
    virtual void OnBombardSelected() {
        if (m_activeTutorial) m_activeTutorial->OnBombardSelected();
    }
    virtual void OnBombardFinished() {
        if (m_activeTutorial) m_activeTutorial->OnBombardFinished();
    }
    virtual void OnAirToAirSelected() {
        if (m_activeTutorial) m_activeTutorial->OnAirToAirSelected();
    }
    virtual void OnAirToAirFinished() {
        if (m_activeTutorial) m_activeTutorial->OnAirToAirFinished();
    }
    virtual void OnTowerUpgradeSelected() {
        if (m_activeTutorial) m_activeTutorial->OnTowerUpgradeSelected();
    }
    virtual void OnTowerUpgradeDeselected() {
        if (m_activeTutorial) m_activeTutorial->OnTowerUpgradeDeselected();
    }
    virtual void OnTowerUpgradeConfirmed() {
        if (m_activeTutorial) m_activeTutorial->OnTowerUpgradeConfirmed();
    }
    virtual void OnTowerUpgradeFinished() {
        if (m_activeTutorial) m_activeTutorial->OnTowerUpgradeFinished();
    }
    virtual void OnSheepRescued() {
        if (m_activeTutorial) m_activeTutorial->OnSheepRescued();
    }
    virtual void OnZoomedIn() {
        if (m_activeTutorial) m_activeTutorial->OnZoomedIn();
    }
    virtual void OnZoomedOut() {
        if (m_activeTutorial) m_activeTutorial->OnZoomedOut();
    }
    virtual void OnStartedWave() {
        if (m_activeTutorial) m_activeTutorial->OnStartedWave();
    }
    virtual void OnEnemyDied(int enemyId) {
        if (m_activeTutorial) m_activeTutorial->OnEnemyDied(enemyId);
    }
    virtual void OnTowerSold(TowerPoint& point) {
        if (m_activeTutorial) m_activeTutorial->OnTowerSold(point);
    }
    virtual void OnBombardHit() {
        if (m_activeTutorial) m_activeTutorial->OnBombardHit();
    }

protected:
    /// Makes and starts the step of an id; the level tutorials know their steps.
    virtual void NextTutorial(int /*tutorialId*/, std::vector<SequenceData>& /*next*/) {}
    virtual void OnTutorialFinished(int /*tutorialId*/) {}
    /// Completes the active step, if any.
    void CompleteActiveStep();
    int ActiveSequenceId() const { return m_activeTutorial ? m_activeTutorial->sequenceID() : -1; }
    void MarkDone(std::initializer_list<int> ids);
    bool IsQueued(int id) const;
    /// The queue becomes these ids. With a step running, `first` leads them and the step completes, so that `first`
    /// follows it; with none, `first` starts at once.
    void ReplaceSequence(int first, std::initializer_list<int> ids);

    std::vector<SequenceData> sequence;  ///< The ids still to run, in order.
    std::unique_ptr<TutorialStep> m_activeTutorial;
    int tutorialIndex;  ///< The last step started; 100 once over, or when there was nothing to teach.
    engine::Ref<Pavo::DisplayObject> m_canvas;
};

/// A lesson with a scripted attack: from its first step to its last, nothing may be touched but the strike that
/// its strike step asks for.
class ScriptedAttackTutorial : public Tutorial {
public:
    bool AllowsWorldSwipe() const override { return !InAttack(); }
    bool AllowsRailSwipe() const override { return !InAttack(); }
    bool AllowsZoomIn() const override { return !InAttack(); }
    bool AllowsZoomOut() const override { return !InAttack(); }
    bool AllowsTowerTap() const override { return !InAttack(); }
    bool AllowsHotspotTap() const override { return !InAttack(); }
    bool CanClickBombard() const override { return !InAttack() || tutorialIndex == strikeStep; }
    bool CanDeselectBombard() const override { return !InAttack(); }

protected:
    ScriptedAttackTutorial(bool showTutorials, engine::Ref<Pavo::DisplayObject> canvas, int firstAttackStep,
                           int strikeStep, int lastAttackStep)
        : Tutorial(showTutorials, std::move(canvas)),
          firstAttackStep(firstAttackStep),
          strikeStep(strikeStep),
          lastAttackStep(lastAttackStep) {}

private:
    bool InAttack() const { return tutorialIndex >= firstAttackStep && tutorialIndex <= lastAttackStep; }

    int firstAttackStep;
    int strikeStep;
    int lastAttackStep;
};

}  // namespace Kz9Tower

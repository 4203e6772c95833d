#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frameworks/pavo/kinetra/SAnimation.h"
#include "games/towerdefence/gui/GuiMessage.h"
#include "platform/core/Owned.h"
#include "platform/core/math/Vec.h"

namespace Kz9Tower {

class Hotspot;
class TowerPoint;

/// One id still to run in a tutorial's queue; one marked done is skipped.
struct SequenceData {
    explicit SequenceData(int id) : sequenceID(id) {}

    int sequenceID;
    bool bDone = false;
};

/// One small lesson: after its delay it shows a hint or a dialogue and may point at something, then waits for one
/// thing to happen in the game. A hint still on screen plays out before the step counts as finished.
class TutorialStep {
public:
    static constexpr float kDefaultDelay = 1000;  ///< Milliseconds before the hint shows.

    TutorialStep(std::vector<SequenceData>& next, engine::Ref<Pavo::DisplayObject> canvas, int sequenceID);
    virtual ~TutorialStep();

    /// `dt` in milliseconds.
    virtual void Update(float dt);
    virtual void ShowTooltip() {}

    virtual bool ProcessZoomIn(engine::Vec2) { return true; }
    virtual bool ProcessZoomOut() { return true; }
    virtual bool ProcessTowerTap(TowerPoint&) { return true; }
    virtual bool ProcessHotspotTap(Hotspot&) { return true; }
    virtual bool ProcessGroundTap(engine::Vec3) { return true; }
    virtual bool ProcessNextWave() { return true; }

    virtual void OnWorldSwipe(float) {}
    virtual void OnWorldScrollFinished() {}
    virtual void OnRailSwipe(float) {}
    virtual void OnRailScrollFinished() {}
    virtual void OnTowerTap(TowerPoint&) {}
    virtual void OnTowerBuildSelected() {}
    virtual void OnTowerBuildDeselected() {}
    virtual void OnTowerBuildConfirmed() {}
    virtual void OnTowerBuildFinished() {}
    virtual void OnTowerMove() {}
    virtual void OnTowerRotate() {}
    virtual void OnBombardSelected() {}
    virtual void OnBombardFinished() {}
    virtual void OnAirToAirSelected() {}
    virtual void OnAirToAirFinished() {}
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

    std::vector<SequenceData>& NextTutorialSteps() const { return m_nextTutorialSteps; }
    bool IsFinished() const { return m_finished; }
    int sequenceID() const { return m_sequenceID; }
    engine::Ref<GuiMessage> getTooltip() const { return m_tooltip.ref(); }
    engine::Ref<Pavo::SAnimation> Pointer() const { return m_tutorialClip.ref(); }
    void forceFinish() { Finish(); }
    /// Drops the message and the pointer at once.
    void Free();
    void SetDelay(float milliseconds) { m_delayTooltip = milliseconds; }

protected:
    /// True while the step's message is still playing out; the step then finishes at its end.
    bool Finish();
    void SetFinished();
    void SetTooltipText(std::string_view textId, bool protocol);
    void SetDialogue(const std::string& clipName, std::string_view textId);
    virtual void OnEndDialogue() { SetFinished(); }
    /// At (`x`, `y`) of the tutorial's canvas.
    void SetTutorialClip(const std::string& clipName, float x, float y);
    void SetTutorialClip(const std::string& clipName, engine::Vec3 at) { SetTutorialClip(clipName, at.x, at.y); }
    /// A point of the screens' layout, from the middle of the reference area, on the tutorial's canvas.
    engine::Vec3 LayoutPoint(float x, float y) const;
    void resetTooltip();
    void resetTutorialClip();
    /// Where a world point shows on the tutorial's canvas, as the game camera sees it.
    engine::Vec3 CanvasPositionOf(engine::Vec3 worldPoint) const;
    /// Puts the pointer on button `index` of the actions menu, where it stands now; nothing when the menu lacks it.
    void PointAtMenuButton(const std::string& clipName, int index);

    engine::Ref<Pavo::DisplayObject> m_canvas;

private:
    void Attach(Pavo::SScreen& message);

    bool m_finished = false;
    std::vector<SequenceData>& m_nextTutorialSteps;
    engine::Owned<GuiMessage> m_tooltip;
    engine::Owned<Pavo::SAnimation> m_tutorialClip;
    float m_delayTooltip = kDefaultDelay;
    int m_sequenceID;
};

}  // namespace Kz9Tower

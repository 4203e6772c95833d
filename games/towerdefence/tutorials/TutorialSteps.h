#pragma once

#include <string>

#include "games/towerdefence/tutorials/TutorialStep.h"

namespace Kz9Tower {

/// Look around: swipes that turn the world by 90 degrees in all.
class WorldSwipeTutorialStep final : public TutorialStep {
public:
    static constexpr float DEGREES_TO_COUNT = 90;
    WorldSwipeTutorialStep(std::vector<SequenceData>& next, engine::Ref<Pavo::DisplayObject> canvas, int id);
    void ShowTooltip() override;
    void OnWorldSwipe(float degrees) override;

private:
    float accumulatedDegrees = 0;
};

/// Zoom in: a tap on the ground.
class ZoomInTutorialStep final : public TutorialStep {
public:
    using TutorialStep::TutorialStep;
    void ShowTooltip() override;
    bool ProcessZoomIn(engine::Vec2) override;
};

/// Waits, showing nothing, until the camera has zoomed in.
class WaitZoomInTutorialStep final : public TutorialStep {
public:
    using TutorialStep::TutorialStep;
    void OnZoomedIn() override { Finish(); }
};

/// Slide along the rail: swipes of 100 rail frames in all.
class RailSwipeTutorialStep final : public TutorialStep {
public:
    static constexpr float FRAMES_TO_COUNT = 100;
    using TutorialStep::TutorialStep;
    void ShowTooltip() override;
    void OnRailSwipe(float frames) override;

private:
    float accumulatedFrames = 0;
};

/// Tap a build point: the camera goes to it, and a finger follows its slot. Any build point's tap completes it.
class TowerTapTutorialStep final : public TutorialStep {
public:
    static constexpr float kPointerBelow = 60;
    TowerTapTutorialStep(std::vector<SequenceData>& next, engine::Ref<Pavo::DisplayObject> canvas, int id,
                         TowerPoint& point);
    void Update(float dt) override;
    void ShowTooltip() override;
    bool ProcessTowerTap(TowerPoint&) override;

private:
    engine::Ref<TowerPoint> towerPoint;
    engine::Vec3 mClipPos;
};

/// Choose a tower and confirm it: the hint changes while a choice waits for its second tap.
class TowerBuildConfirmTutorialStep final : public TutorialStep {
public:
    TowerBuildConfirmTutorialStep(std::vector<SequenceData>& next, engine::Ref<Pavo::DisplayObject> canvas, int id,
                                  std::string towerMsg);
    void ShowTooltip() override;
    void OnTowerBuildSelected() override;
    void OnTowerBuildDeselected() override;
    void OnTowerBuildConfirmed() override { Finish(); }

private:
    std::string towerMsg;
};

/// Waits until the robot has built the tower.
class WaitTowerBuildTutorialStep final : public TutorialStep {
public:
    using TutorialStep::TutorialStep;
    void OnTowerBuildFinished() override { Finish(); }
};

/// Zoom out: the zoom button.
class ZoomOutTutorialStep final : public TutorialStep {
public:
    using TutorialStep::TutorialStep;
    void ShowTooltip() override;
    bool ProcessZoomOut() override;
};

/// Waits until the camera is back in the world view.
class WaitZoomOutTutorialStep final : public TutorialStep {
public:
    using TutorialStep::TutorialStep;
    void OnZoomedOut() override { Finish(); }
};

/// A card that a tap closes; meanwhile zooming in is dropped.
class DialogueTutorialStep final : public TutorialStep {
public:
    DialogueTutorialStep(std::vector<SequenceData>& next, engine::Ref<Pavo::DisplayObject> canvas, int id,
                         const std::string& clipName, const std::string& textId);
    bool ProcessZoomIn(engine::Vec2) override { return false; }
};

/// Call the next wave: an arrow at the button.
class NextWaveTutorialStep final : public TutorialStep {
public:
    using TutorialStep::TutorialStep;
    void ShowTooltip() override;
    void OnStartedWave() override { Finish(); }
};

}  // namespace Kz9Tower

#pragma once

#include <optional>
#include <string>

#include "games/towerdefence/tutorials/TutorialStep.h"

namespace Kz9Tower {

class CameraController;
class Hotspot;
class MobileTowerPoint;

/// The level's camera, when a level runs.
engine::Ref<CameraController> LessonCamera();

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

/// Waits, showing nothing, while the camera turns the world to an angle on its own.
class WaitWorldScrollTutorialStep final : public TutorialStep {
public:
    WaitWorldScrollTutorialStep(std::vector<SequenceData>& next, engine::Ref<Pavo::DisplayObject> canvas, int id,
                                float angle);
    void OnWorldScrollFinished() override { Finish(); }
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

/// Waits, showing nothing, while the camera slides along the rail to a frame on its own.
class WaitRailScrollTutorialStep final : public TutorialStep {
public:
    WaitRailScrollTutorialStep(std::vector<SequenceData>& next, engine::Ref<Pavo::DisplayObject> canvas, int id,
                               float frame);
    void OnRailScrollFinished() override { Finish(); }
};

/// A step whose finger points at something in the world and follows it while the camera moves: it eases from the
/// thing itself to just below it, about a third of the way each frame.
class TapPointerStep : public TutorialStep {
public:
    static constexpr float kPointerBelow = 60;
    void Update(float dt) override;

protected:
    using TutorialStep::TutorialStep;
    /// The finger at the anchor, and the hint.
    void ShowPointer(std::string_view hint);
    /// Where the finger points, in the world; none once that is gone.
    virtual std::optional<engine::Vec3> Anchor() const = 0;

private:
    engine::Vec3 mClipPos;
};

/// Tap a build point: the camera goes to it, and a finger follows its slot. Any build point's tap completes it.
class TowerTapTutorialStep final : public TapPointerStep {
public:
    TowerTapTutorialStep(std::vector<SequenceData>& next, engine::Ref<Pavo::DisplayObject> canvas, int id,
                         TowerPoint& point);
    void ShowTooltip() override { ShowPointer("STR_HINT_3"); }
    bool ProcessTowerTap(TowerPoint&) override;

private:
    std::optional<engine::Vec3> Anchor() const override;
    engine::Ref<TowerPoint> towerPoint;
};

/// Tap one build point, which a finger follows: only its tap completes the step, and every tap goes through.
class OwnPointTapStep : public TapPointerStep {
public:
    void ShowTooltip() override { ShowPointer(hint); }
    bool ProcessTowerTap(TowerPoint& point) override;

protected:
    OwnPointTapStep(std::vector<SequenceData>& next, engine::Ref<Pavo::DisplayObject> canvas, int id, TowerPoint& point,
                    std::string hint);
    std::optional<engine::Vec3> Anchor() const override;

    engine::Ref<TowerPoint> towerPoint;

private:
    std::string hint;
};

/// Tap the tower to upgrade.
class UpgradeTapTutorialStep final : public OwnPointTapStep {
public:
    UpgradeTapTutorialStep(std::vector<SequenceData>& next, engine::Ref<Pavo::DisplayObject> canvas, int id,
                           TowerPoint& point)
        : OwnPointTapStep(next, std::move(canvas), id, point, "STR_HINT_8_2") {}
};

/// Tap the tower on the platform that moves.
class TowerTapMoveTutorialStep final : public OwnPointTapStep {
public:
    TowerTapMoveTutorialStep(std::vector<SequenceData>& next, engine::Ref<Pavo::DisplayObject> canvas, int id,
                             TowerPoint& point)
        : OwnPointTapStep(next, std::move(canvas), id, point, "STR_HINT_11_1") {}
};

/// Tap the tower on the platform that turns over.
class DualTowerTapTutorialStep final : public OwnPointTapStep {
public:
    DualTowerTapTutorialStep(std::vector<SequenceData>& next, engine::Ref<Pavo::DisplayObject> canvas, int id,
                             TowerPoint& point)
        : OwnPointTapStep(next, std::move(canvas), id, point, "STR_HINT_11_1") {}
};

/// Tap the moving platform to call it back: the finger follows the spot that it left.
class TowerTapMoveDownTutorialStep final : public OwnPointTapStep {
public:
    TowerTapMoveDownTutorialStep(std::vector<SequenceData>& next, engine::Ref<Pavo::DisplayObject> canvas, int id,
                                 MobileTowerPoint& point);

private:
    std::optional<engine::Vec3> Anchor() const override;
};

/// Tap a bush, which a finger follows. Any bush's tap completes it.
class HotspotTapTutorialStep final : public TapPointerStep {
public:
    HotspotTapTutorialStep(std::vector<SequenceData>& next, engine::Ref<Pavo::DisplayObject> canvas, int id,
                           Hotspot& hotspot);
    void ShowTooltip() override { ShowPointer("STR_HINT_6"); }
    bool ProcessHotspotTap(Hotspot&) override;

private:
    std::optional<engine::Vec3> Anchor() const override;
    engine::Ref<Hotspot> hotspot;
};

/// Waits for the robot to bring the sheep from the bush home.
class WaitSheepRescuedTutorialStep final : public TutorialStep {
public:
    static constexpr float kDelay = 3500;
    WaitSheepRescuedTutorialStep(std::vector<SequenceData>& next, engine::Ref<Pavo::DisplayObject> canvas, int id);
    void ShowTooltip() override { SetTooltipText("STR_HINT_6_1", false); }
    void OnSheepRescued() override { Finish(); }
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

/// A card, after the step's delay, that a tap closes.
class DelayedCardStep : public TutorialStep {
public:
    void ShowTooltip() override { SetDialogue(kCard, textId); }

protected:
    static constexpr const char* kCard = "mcGuiMessageUpgrade";
    DelayedCardStep(std::vector<SequenceData>& next, engine::Ref<Pavo::DisplayObject> canvas, int id,
                    std::string textId)
        : TutorialStep(next, std::move(canvas), id), textId(std::move(textId)) {}

private:
    std::string textId;
};

/// The robot's card about the cannon tower that stands ready.
class ShowCannonTower final : public DelayedCardStep {
public:
    ShowCannonTower(std::vector<SequenceData>& next, engine::Ref<Pavo::DisplayObject> canvas, int id)
        : DelayedCardStep(next, std::move(canvas), id, "STR_HINT_9_1") {}
};

/// The robot's card about upgrades; meanwhile taps on build points are dropped.
class ShowUpgradeStep final : public DelayedCardStep {
public:
    ShowUpgradeStep(std::vector<SequenceData>& next, engine::Ref<Pavo::DisplayObject> canvas, int id)
        : DelayedCardStep(next, std::move(canvas), id, "STR_HINT_8_1") {}
    bool ProcessTowerTap(TowerPoint&) override { return false; }
};

/// Call the next wave: an arrow at the button.
class NextWaveTutorialStep final : public TutorialStep {
public:
    using TutorialStep::TutorialStep;
    void ShowTooltip() override;
    void OnStartedWave() override { Finish(); }
};

}  // namespace Kz9Tower

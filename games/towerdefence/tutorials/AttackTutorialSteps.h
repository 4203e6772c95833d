#pragma once

#include "games/towerdefence/tutorials/TutorialStep.h"

namespace Kz9Tower {

/// The steps of the scripted attacks of levels 3 and 7, which the robot's protocols answer.

/// Choose the bombard: the protocol buttons open, with their hint.
class BombardSelectTutorialStep final : public TutorialStep {
public:
    BombardSelectTutorialStep(std::vector<SequenceData>& next, engine::Ref<Pavo::DisplayObject> canvas, int id);
    void OnBombardSelected() override { Finish(); }
};

/// Aim the bombard: the child's first tap on the ground, wherever it falls, fires at the scripted point.
class BombardConfirmTutorialStep final : public TutorialStep {
public:
    BombardConfirmTutorialStep(std::vector<SequenceData>& next, engine::Ref<Pavo::DisplayObject> canvas, int id,
                               engine::Vec3 tapPosition);
    void ShowTooltip() override;
    bool ProcessGroundTap(engine::Vec3 position) override;

private:
    engine::Vec3 tapPosition;
    bool overriden = false;
};

/// Waits for the bombard to end. Its blast defeats every enemy left and brings every tower back.
class WaitBombardFinishedTutorialStep final : public TutorialStep {
public:
    using TutorialStep::TutorialStep;
    void OnBombardFinished() override { Finish(); }
    void OnBombardHit() override;
};

/// Eight exploding bugs come with input off, the camera over the field and the robot hidden, under the robot's
/// card; closing it sends them away.
class FakeWaveTutorialStep final : public TutorialStep {
public:
    static constexpr int kEnemy = 12;
    static constexpr int kAmount = 8;
    static constexpr int kGap = 500;  ///< ms.
    FakeWaveTutorialStep(std::vector<SequenceData>& next, engine::Ref<Pavo::DisplayObject> canvas, int id);
    void ShowTooltip() override;

private:
    void OnEndDialogue() override;
};

/// The exploding bugs set out under "TutorialEnemies" walk in; the step waits until both towers by the path are
/// out of action.
class WaitBoomerTutorialStep final : public TutorialStep {
public:
    static constexpr int kEnemy = 12;
    static constexpr float kRailFrame = 184.8f;
    WaitBoomerTutorialStep(std::vector<SequenceData>& next, engine::Ref<Pavo::DisplayObject> canvas, int id);
    void OnEnemyDied(int enemyId) override;

private:
    void CheckTowers();
};

/// Every bug stops under the robot's card.
class FreezeDialogueTutorialStep final : public TutorialStep {
public:
    FreezeDialogueTutorialStep(std::vector<SequenceData>& next, engine::Ref<Pavo::DisplayObject> canvas, int id);
};

/// Shows the protocol buttons for a while.
class ShowProtocolMenuStep final : public TutorialStep {
public:
    ShowProtocolMenuStep(std::vector<SequenceData>& next, engine::Ref<Pavo::DisplayObject> canvas, int id,
                         float duration);
    /// Only counts its time down: it has no hint.
    void Update(float dt) override;

private:
    float m_duration;  ///< ms left.
};

/// Choose the air-to-air strike: the protocol buttons open, with their hint.
class A2ASelectTutorialStep final : public TutorialStep {
public:
    A2ASelectTutorialStep(std::vector<SequenceData>& next, engine::Ref<Pavo::DisplayObject> canvas, int id);
    void OnAirToAirSelected() override { Finish(); }
};

/// Waits for the strike to end.
class WaitA2AFinishedTutorialStep final : public TutorialStep {
public:
    using TutorialStep::TutorialStep;
    void OnAirToAirFinished() override { Finish(); }
};

/// The fliers set out under "TutorialEnemies" come, with input off, the camera over the field and the robot hidden,
/// under the robot's card.
class FakeFlierWaveTutorialStep final : public TutorialStep {
public:
    static constexpr int kEnemy = 13;
    FakeFlierWaveTutorialStep(std::vector<SequenceData>& next, engine::Ref<Pavo::DisplayObject> canvas, int id);
    void ShowTooltip() override { SetDialogue("mcGuiMessageUpgrade", "STR_HINT_13_1"); }
};

}  // namespace Kz9Tower

#pragma once

#include <string>
#include <vector>

#include "frameworks/vyk/ui/EventControls.h"
#include "frameworks/vyk/windows/BaseWindow.h"
#include "games/herorunner/app/ObjectiveData.h"
#include "games/herorunner/app/Progression.h"
#include "platform/animation/Animator.h"
#include "platform/core/Routine.h"
#include "platform/core/math/Curve.h"
#include "platform/render/LineRenderer.h"
#include "platform/ui/Image.h"

namespace Kestro {

/// The trail drawn from a node to the next, which grows along its curve when a level opens.
class LevelNodeTrail final : public engine::Component {
public:
    static void Describe(engine::Type<LevelNodeTrail>& type);

    void Reset();
    void Activate(float delay, bool instant);

    engine::Ref<engine::Transform> startNode, endNode;
    engine::Curve trailCurve = engine::Curve::Linear(0, 0, 1, 1);
    float trailDuration = 1;  ///< Seconds.

private:
    void OnCreate() override;
    void OnStart() override { Reset(); }
    engine::Routine Grow(float delay, engine::Vec3 start, engine::Vec3 end);

    engine::Ref<engine::LineRenderer> lineRenderer;
};

/// One level on the map, by its order index: locked, shown, or being opened, with its boss, the car that marks where
/// the child stands, and its objectives.
class LevelSelectorNode final : public engine::Component {
public:
    static void Describe(engine::Type<LevelSelectorNode>& type);

    void Setup(int levelIndex, int lastUnlockedLevel);
    void LockLevel();
    void ShowLevel();
    void SetupObjectives(const std::string& levelName);
    void EnableCarIcon();
    bool IsBossLevel() const { return isBossLevel; }
    engine::Ref<engine::Animator> Animator() const { return animator; }
    engine::Ref<LevelNodeTrail> Trail() const { return levelNodeTrail; }
    int LevelIndex() const { return levelIndex; }

    static ProgressionSave::SavedLevel* GetLevelSaveByIndex(int index);
    static engine::Ref<LevelSelectorNode> GetLevelNode(int index);
    int GetPreviousNodeIndex() const { return levelIndex - 1; }
    int GetNextNodeIndex() const { return levelIndex + 1; }
    engine::Ref<LevelSelectorNode> GetPreviousNode() const { return GetLevelNode(GetPreviousNodeIndex()); }
    engine::Ref<LevelSelectorNode> GetNextNode() const { return GetLevelNode(GetNextNodeIndex()); }
    static int GetLevelCount();

    engine::Ref<engine::Animator> animator;
    std::vector<engine::Ref<ObjectiveData>> objectivesData;
    std::vector<engine::Ref<engine::Animator>> objectives;  ///< Badges, one an objective.
    engine::Ref<engine::SceneObject> objectivePanel;
    bool hasUnlockable = false;
    engine::Ref<LevelNodeTrail> levelNodeTrail;
    engine::Ref<engine::Image> bossImg, kestroCarImg;

private:
    void OnCreate() override;
    void SetTrigger(const char* trigger);
    void SetButton(bool enabled);
    /// The one boss level that shows the car in place of the boss once the main path is done.
    bool IsCarBossLevel() const;
    engine::Routine UnlockSequence();
    engine::Routine UnlockLevel();

    engine::Ref<VYK::EventButton> eventButton;
    ProgressionSave::SavedLevel* levelSave = nullptr;
    int levelIndex = 0;
    int lastUnlockedLevel = -1;
    bool isBossLevel = false;
};

/// The map. A level chosen there goes on to the hero choice, the tutorial straight into play; the first choice counts.
class LevelSelectorWindow final : public VYK::BaseWindow {
public:
    static void Describe(engine::Type<LevelSelectorWindow>& type);

    void Setup();
    void OnClickPlay(const std::string& levelID);
    void OnClickBack();
    bool OnBackButton() override;
    void OnClickMusic();
    static void SendAnalytics(const std::string& id);

    const std::vector<engine::Ref<LevelSelectorNode>>& LevelNodes() const { return levelNodes; }

    std::vector<engine::Ref<LevelSelectorNode>> levelNodes;  ///< By order index.
    engine::Ref<VYK::EventToggle> eventToggle;

private:
    void OnStart() override;
    void OnUpdate() override;

    bool hasClick = false;
    bool hasSetup = false;
    float idleVOReminder = 0;
};

}  // namespace Kestro

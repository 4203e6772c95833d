#pragma once

#include "games/herorunner/hero/Inputs.h"
#include "platform/core/Routine.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Component.h"

namespace Kestro {

class TutorialWindow;

/// One lesson of a tutorial level, in a room. When the hero comes in, the game freezes, only the control that the
/// lesson teaches opens and the tutorial window shows its gesture; the child's swipe or tap lets the hero act, and
/// play goes on. Only the hero starts it, and only once: whatever else enters, or the hero again later, changes
/// nothing, so the game can never stay frozen.
class TutorialTrigger final : public engine::Component {
public:
    static void Describe(engine::Type<TutorialTrigger>& type);

    void OnPrimaryTouchSwipe(InputUtils::Direction direction, bool force);
    engine::Routine WaitForEndAnim();
    bool IsTapLesson() const { return isCanisterTutorial || isZaptorSorberTutorial || isCaseTutorial; }
    bool IsTutoStarted() const { return isTutoStarted; }
    bool IsTutoCompleted() const { return isTutoCompleted; }

    InputUtils::Direction inputDirection = InputUtils::Direction::none;
    bool isDoubleJumpTutorial = false;
    bool isCanisterTutorial = false;
    bool isZaptorSorberTutorial = false;
    bool isCaseTutorial = false;
    bool isCoinTutorial = false;
    bool isEnemyTutorial = false;
    engine::Ref<TutorialWindow> tutorialWindow;

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void ShowPrompt();
    void ToggleRun();
    void CloseAllPermissions();
    void End();

    bool isTutoStarted = false;
    bool isTutoCompleted = false;
    engine::RoutineHandle animCoroutine;
};

/// The first obstacle of level 1 brings a spoken hint, once a progression.
class ObstacleTutorialTrigger final : public engine::Component {
public:
    static void Describe(engine::Type<ObstacleTutorialTrigger>&) {}

private:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace Kestro

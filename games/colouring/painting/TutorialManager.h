#pragma once

#include <string>
#include <vector>

#include "platform/core/OrderedMap.h"
#include "platform/scene/Component.h"

namespace VelmoraColoring {

class PaintingScene;

/// Teaches with an animated hand. A tutorial is a list of steps, each advanced by the event that the child's
/// action reports ("FirstPage,fillshape"). Leaving the path abandons it for this visit; it is offered once more on a
/// later one. States are stored under "TutorialSaveData" as "name,state" entries joined by "#".
class TutorialManager final : public engine::Component {
public:
    static void Describe(engine::Type<TutorialManager>& type);

    /// The one of the open painting scene; absent elsewhere.
    static engine::Ref<TutorialManager> Instance();
    /// The tutorials' record, to the checks over every sample.
    static void DeclareStoredRecords();
    /// Sets the stored record aside when it is no list of "name,state" entries, or holds far more than the book's
    /// tutorials, before anything writes over it. Returns whether it did.
    static bool KeepAsideARecordThatIsNoneOfTheBooks();

    void CheckForTutorial(const std::string& tutorialName);
    bool IsTutorialComplete(const std::string& tutorialName) const;
    void StartTutorial(const std::string& tutorialName);
    void ProgressTutorial(const std::string& tutorialEvent);
    void WandRegionActivated(engine::Vec3 position);
    void UpdateTutorialState(const std::string& state);
    void PrepareToExit();
    void ToolButtonPressed() {}
    void BrushButtonPressed() {}
    void StampButtonPressed() {}

    /// Where the tap hand stands over `target`, in the hand's own space: a control of the screen, or a thing on the
    /// page as the canvas camera shows it. The hand's fixed spots are in that space too.
    engine::Vec3 HandPlaceOf(const engine::Transform& target) const;

    /// The stored form of the states.
    std::string StoredStates() const;
    bool InProgress() const { return tutorialInProgress; }
    const std::string& CurrentStep() const { return currentStep; }

    engine::Ref<PaintingScene> paintingScene;
    engine::Ref<engine::SceneObject> tapHand, drawHand, pinchHand, pinchText;
    engine::Ref<engine::SceneObject> toolButton, brushButtonTarget, bucketButtonTarget, stampButtonTarget;
    engine::Ref<engine::SceneObject> toolButtonSparkle;
    bool ignoreInput = false;
    engine::Vec3 magicSpot;
    int toolIntroStepCount = 0;

private:
    void OnCreate() override;
    void Activate(const std::string& step);
    void HideHands();
    void Stop();
    void PlayHand(const std::string& state);
    void PlayTap() { PlayHand("tap"); }
    void MoveHand(engine::Vec3 to, void (TutorialManager::*then)());
    void DemonstrationTap();
    void PressTool();
    void MoveOn();
    void HideTapHand();
    void HideDrawHand();
    void ShowSparkle();
    void HideSparkle();
    void ShowOpenPalette();

    engine::OrderedMap<std::string, std::string> tutorialStates;
    bool statesReleased = false;
    bool tutorialInProgress = false;
    std::string currentTutorial;
    std::string currentStep;
    std::vector<std::string> colorSteps{"pickcolor", "fillshape", "choosepaint", "closetools", "zoomin", "openpalette"};
    std::vector<std::string> wandSteps{"usewand"};
    std::vector<std::string> tutorialSteps;
    int stepCount = 0;
    bool abortedInCurrentScene = false;
};

/// Reports the events of its list when its control is used.
class TutorialEventEmitter final : public engine::Component {
public:
    static void Describe(engine::Type<TutorialEventEmitter>& type);
    void EmitTutorialEvent();

    std::vector<std::string> tutorialEvents;
};

}  // namespace VelmoraColoring

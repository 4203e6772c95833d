#pragma once

#include <vector>

#include "frameworks/vyk/windows/BaseWindow.h"
#include "games/herorunner/app/GameData.h"
#include "games/herorunner/app/ObjectiveData.h"
#include "platform/animation/Animator.h"
#include "platform/core/Routine.h"
#include "platform/core/math/Curve.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Kestro {

/// After a won level: the objectives done, the bolts counted up, the next level opened, the level-completed event,
/// and a choice of replay or the map, of which the first press counts.
class ResultWindow final : public VYK::BaseWindow {
public:
    static void Describe(engine::Type<ResultWindow>& type);

    void SendLevelAnalytics(int id);
    void SendObjectiveAnalytics(int id);
    void PlayObjectiveUnlockedSfx();
    void OnClickSpeaker(const std::string& sfxToPlay);
    void OnClickReplay();
    void OnClickReturnToMenu();
    bool OnBackButton() override;

    std::vector<engine::Ref<ObjectiveData>> objectivesData;
    std::vector<engine::Ref<engine::Animator>> objectives;  ///< Badges, one an objective.
    engine::Ref<engine::Text> energyLabel;
    engine::Ref<engine::SceneObject> confirmButton;
    std::vector<engine::Ref<engine::SceneObject>> energyObjects;
    engine::Curve energyIncrementCurve = engine::Curve::Constant(1);  ///< Bolts a frame, by normalised time.
    float curveTime = 100;
    engine::Ref<engine::Sprite> completeImageFirstTime, completeImageAllKestro;
    engine::Ref<engine::Image> completeImage, clearCompleteImage;

private:
    void OnStart() override;
    void WindowClosed() override;
    void ShowTheLevelsBadges(const GameData::Level& level);
    engine::Routine AnimateObjectives();
    engine::Routine CountEnergy(float delay);

    bool hasClicked = false;
    float currentCurveTimer = 0;
};

/// After the hero's death: the game freezes, and replay or the map is carried out once the popup has gone.
class TryAgainPopup final : public VYK::BaseWindow {
public:
    static void Describe(engine::Type<TryAgainPopup>& type);

    void OnClickReplay();
    void OnClickQuit();
    bool OnBackButton() override;

private:
    void OnStart() override;
    void WindowClosed() override;

    bool hasClicked = false;
    bool quitting = false;
};

}  // namespace Kestro

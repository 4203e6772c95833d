#pragma once

#include "games/dance/Forward.h"
#include "games/dance/stages/GameData.h"
#include "games/dance/stages/Glide.h"
#include "platform/render/Camera.h"

namespace Tressol::Nivra::Managers {

/// Shows one stage at a time, changes it behind the curtains, and decides whether the scene begins with the tour.
class StageController final : public engine::Component {
public:
    static constexpr int STARTINGLOCATION = 4;

    static void Describe(engine::Type<StageController>& type);
    /// Declares the mark of the first visit's tour to the checks over every sample.
    static void DeclareStoredRecords();

    /// Moves on by `count` stages. Past either end comes the stage at the other end.
    void Swipe(int count);
    /// Changes the stage at once, and opens the curtains.
    void SwitchToStage(int newIndex);
    /// Slides the new stage in: from the right if `direction` is positive, else from the left.
    void AnimateToStage(int newIndex, int direction);
    /// Has every slot read its dance from the shown stage's track.
    void SetDanceAnimations();

    int stageIndex = 0;
    bool isSwapping = false;

    engine::Ref<Data::GameData> gameData;
    engine::Ref<CurtainController> curtainController;
    engine::Ref<Characters::CharacterController> characterController;
    engine::Ref<DanceTracks::DanceController> danceController;
    engine::Ref<DanceTracks::DanceTrackView> danceTrackView;
    engine::Ref<UI::LiveRecordVisual> liveRecordVisual;
    engine::Ref<OnBoardingController> onBoardingController;
    engine::Ref<UI::CheckInputStatus> checkInputStatus;
    engine::Ref<UI::PauseMenu> pauseMenu;
    engine::Ref<engine::Camera> gameCamera;
    std::vector<engine::Ref<engine::SceneObject>> trackPoints;  ///< The slots.
    engine::Ref<engine::SceneObject> danceBlock;                ///< The picture that follows a drag.
    engine::Ref<engine::SceneObject> leftstage, centerstage, rightstage;
    engine::Curve curve = UsualGlideCurve();
    float StageLerpTiming = kUsualGlideSeconds;

private:
    using Anchor = engine::Ref<engine::SceneObject>;

    void OnStart() override;
    engine::Routine BeginWithoutTour();
    engine::Routine StageAnimation(int direction);
    engine::Routine LerpToPosition(int stage, Anchor start, Anchor target);

    void StageBreakdown();
    void UpdateActiveDanceButtons();
    void DisablePreviousCharacters();
    void StageSetup();
    void SetStageCameraFov();
    void EnableCurrentCharacters();
    engine::SceneObject& StageAt(int index) const { return *gameData->stages.at(index); }

    int prevIndex = 0;
};

}  // namespace Tressol::Nivra::Managers

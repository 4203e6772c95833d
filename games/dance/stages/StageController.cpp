/*
 * Runs the change from one stage to another. A swipe closes the curtains and switches behind them,
 * while a binding can slide the new stage in instead. Both ways record the old and the new index,
 * run StageBreakdown and end in StageSetup, which opens the curtains. The helpers read those two
 * indices, so they must be set first. An accepted swipe sets `isSwapping`, which turns away
 * further swipes until the curtains have opened or a slide has ended.
 */
#include "games/dance/stages/StageController.h"

#include "games/dance/audio/AudioController.h"
#include "games/dance/audio/CheckInputStatus.h"
#include "games/dance/characters/CharacterController.h"
#include "games/dance/characters/LiveRecordVisual.h"
#include "games/dance/events/EventManager.h"
#include "games/dance/menu/PauseMenu.h"
#include "games/dance/stages/CurtainController.h"
#include "games/dance/tour/OnBoardingController.h"
#include "games/dance/track/DanceController.h"
#include "games/dance/track/DanceTrackView.h"
#include "games/dance/track/UpdateDanceBlock.h"
#include "platform/storage/StoredRecords.h"
#include "platform/storage/StoredSettings.h"

namespace Tressol::Nivra::Managers {
namespace {

constexpr char kTourSeenKey[] = "Onboarding";

// Toggles and does not set, so calls must come in pairs: one for the cast that leaves, one for the
// cast that enters. If both are the same cast, the second call undoes the first.
void FlipActive(const Data::StageCharacters& cast) {
    for (const engine::Ref<engine::SceneObject>& character : cast.characters)
        character->SetActive(!character->activeSelf());
}

}  // namespace

void StageController::DeclareStoredRecords() {
    // The kind matches the integer that OnStart stores under this key.
    engine::StoredRecords::Declare({.kind = engine::StoredRecord::Kind::Number, .name = kTourSeenKey});
}

void StageController::Describe(engine::Type<StageController>& type) {
    type.Field("gameData", &StageController::gameData)
        .Field("curtainController", &StageController::curtainController)
        .Field("characterController", &StageController::characterController)
        .Field("danceController", &StageController::danceController)
        .Field("danceTrackView", &StageController::danceTrackView)
        .Field("liveRecordVisual", &StageController::liveRecordVisual)
        .Field("onBoardingController", &StageController::onBoardingController)
        .Field("checkInputStatus", &StageController::checkInputStatus)
        .Field("pauseMenu", &StageController::pauseMenu)
        .Field("gameCamera", &StageController::gameCamera)
        .Field("trackPoints", &StageController::trackPoints)
        .Field("danceBlock", &StageController::danceBlock)
        .Field("leftstage", &StageController::leftstage)
        .Field("centerstage", &StageController::centerstage)
        .Field("rightstage", &StageController::rightstage)
        .Field("curve", &StageController::curve)
        .Field("StageLerpTiming", &StageController::StageLerpTiming)
        .Method("Swipe", &StageController::Swipe)
        .Method("SwitchToStage", &StageController::SwitchToStage)
        .Method("SetDanceAnimations", &StageController::SetDanceAnimations)
        // A binding has one argument, so the direction follows from the index.
        .Method("AnimateToStage",
                [](StageController& self, int index) { self.AnimateToStage(index, index - self.stageIndex); });
}

void StageController::OnStart() {
    if (engine::StoredSettings::Has(kTourSeenKey)) {
        StartRoutine(BeginWithoutTour());
    } else {
        onBoardingController->object().SetActive(true);
        // Stored as the tour begins, not as it ends, so a tour left halfway is not given again.
        // Only the key's presence is tested, never its value.
        engine::StoredSettings::SetInt(kTourSeenKey, 1);
    }
    pauseMenu->Init(*gameData);
    stageIndex = danceTrackView->stageIndex = STARTINGLOCATION;
    danceTrackView->SetSceneTrack();
}

engine::Routine StageController::BeginWithoutTour() {
    // By the end of the frame OnStart has set `stageIndex`, so the switch below goes from the
    // starting stage to itself. Otherwise `prevIndex` would be 0, and the toggle would turn on the
    // characters of stage 0.
    co_await engine::EndOfFrame();
    onBoardingController->CloseOnboarding();
    SwitchToStage(STARTINGLOCATION);
}

void StageController::Swipe(int count) {
    // Sent before the test below, so listeners hear of a swipe even if it changes nothing.
    EventManager::TriggerEvent(Events::kSwiped);
    // Zero is tested first: it must not set the flag, as no curtain would then move to clear it.
    if (count == 0 || std::exchange(isSwapping, true)) return;

    const int last = static_cast<int>(gameData->stages.size()) - 1;
    // Comparing before adding keeps a huge count from overflowing. With six stages and stage 4
    // shown, 1 leads to 5, 2 leads to 0 and -5 leads to 5: a step past an end does not carry the
    // remainder on.
    const int newIndex = count < -stageIndex ? last : count > last - stageIndex ? 0 : stageIndex + count;
    StartRoutine(curtainController->CloseCurtains({this, [this, newIndex] { SwitchToStage(newIndex); }}));
}

void StageController::SwitchToStage(int newIndex) {
    // Looked up first, so that an index out of range throws before either index changes.
    engine::SceneObject& stage = StageAt(newIndex);
    prevIndex = std::exchange(stageIndex, newIndex);
    StageBreakdown();
    // A stage that slid away earlier still stands at the side, so it is put back in the centre.
    stage.transform().SetPosition(centerstage->transform().position());
    StageSetup();
}

void StageController::AnimateToStage(int newIndex, int direction) {
    prevIndex = std::exchange(stageIndex, newIndex);
    StartRoutine(StageAnimation(direction));
}

engine::Routine StageController::StageAnimation(int direction) {
    StageBreakdown();
    // The old stage leaves on the side opposite to the one the new stage comes from. Only the new
    // one's glide is awaited, and StageSetup has to follow it because it hides the old stage.
    StartRoutine(LerpToPosition(prevIndex, centerstage, direction > 0 ? leftstage : rightstage));
    co_await LerpToPosition(stageIndex, direction > 0 ? rightstage : leftstage, centerstage);
    StageSetup();
}

engine::Routine StageController::LerpToPosition(int stage, Anchor start, Anchor target) {
    const auto placeOf = [](Anchor anchor) { return [anchor] { return anchor->transform().position(); }; };
    co_await Glide(StageAt(stage).transform(), placeOf(start), placeOf(target), curve, StageLerpTiming);
    isSwapping = false;
}

void StageController::StageBreakdown() {
    checkInputStatus->isChecking = true;
    checkInputStatus->ResetCountDown();
    danceBlock->SetActive(false);
    // The new stage must be visible while it slides in; the old one stays active until StageSetup.
    StageAt(stageIndex).SetActive(true);
    danceController->isPaused();
    characterController->OnPaused();
    // Off before on: when both indices are the same, the panel ends up shown.
    gameData->danceButtons.at(prevIndex)->SetActive(false);
    UpdateActiveDanceButtons();
    DisablePreviousCharacters();
}

void StageController::UpdateActiveDanceButtons() {
    gameData->danceButtons.at(stageIndex)->SetActive(true);
    const auto& buttons = gameData->swapUiButtons.at(stageIndex).swapUI;
    danceController->SetDanceSwapUI(*buttons.at(0), *buttons.at(1), *buttons.at(2), *buttons.at(3));
}

void StageController::DisablePreviousCharacters() { FlipActive(gameData->stageCharacters.at(prevIndex)); }

void StageController::StageSetup() {
    SetDanceAnimations();
    SetStageCameraFov();
    EnableCurrentCharacters();

    // The calls below take no stage, so each of these objects must have its index before it is
    // told to update.
    danceTrackView->stageIndex = characterController->stageIndex = liveRecordVisual->stageIndex = stageIndex;
    characterController->UpdateCurrentConfig();
    liveRecordVisual->UpdateSliderMaxValue();
    danceTrackView->SetSceneTrack();

    // The same order as for the panels: a switch from a stage to itself must leave it active.
    StageAt(prevIndex).SetActive(false);
    StageAt(stageIndex).SetActive(true);
    StartRoutine(curtainController->OpenCurtains({this, [this] { isSwapping = false; }}));
    Audio::AudioController::Instance()->SwitchStageAudio(nullptr);
}

void StageController::SetDanceAnimations() {
    for (const engine::Ref<engine::SceneObject>& slot : trackPoints) {
        slot->RequireComponent<DanceTracks::UpdateDanceBlock>().SetTrackAnimationID(stageIndex);
    }
}

void StageController::SetStageCameraFov() {
    gameCamera->fieldOfView = gameData->trackConfigs.at(stageIndex)->TracksCameraFov;
}

void StageController::EnableCurrentCharacters() {
    const Data::StageCharacters& cast = gameData->stageCharacters.at(stageIndex);
    characterController->SetCharacters(*cast.characters.at(0), *cast.characters.at(1), *cast.characters.at(2));
    FlipActive(cast);
}

}  // namespace Tressol::Nivra::Managers

/*
 * Runs the customizer screen, switching between the Cindrel and the QFin and passing saves to the
 * right manager. ToggleQFinShip is the centre: it flips the view flags, tells the Cindrel manager
 * which ship is selected, then updates panels, selectors and the presenter's remark. OnUpdate
 * keeps the presenter's text in step with the unlock state while the QFin is in view. The stored
 * Cindrel parts are shown either shortly after the start or, if the scene opened on the QFin, when
 * the Cindrel first comes into view.
 */
#include "games/airracer/customizer/CustomizerController.h"

#include <utility>

#include "container/Debug.h"
#include "games/airracer/audio/AudioManager.h"
#include "games/airracer/customizer/CustomizerManager.h"
#include "games/airracer/customizer/PartSelectorController.h"
#include "games/airracer/shell/GameManager.h"
#include "games/airracer/shell/SceneController.h"
#include "platform/core/Random.h"
#include "platform/ui/CanvasGroup.h"

namespace TQVarlowRacer {

using namespace engine;

namespace {

// In seconds, counted from the moment the QFin comes into view.
constexpr float kRemarkDelay = 1.5f;
constexpr float kDisabledAlpha = 0.4f;

}  // namespace

void CustomizerController::Describe(engine::Type<CustomizerController>& type) {
    type.Field("continueButton", &CustomizerController::continueButton)
        .Field("cindRelPanelAnimator", &CustomizerController::cindRelPanelAnimator)
        .Field("cindrelCustomizerManager", &CustomizerController::cindrelCustomizerManager)
        .Field("cindrel_btn", &CustomizerController::cindrel_btn)
        .Field("cindrelSkinPanel", &CustomizerController::cindrelSkinPanel)
        .Field("cindrelShipParent", &CustomizerController::cindrelShipParent)
        .Field("partSelectorsParent", &CustomizerController::partSelectorsParent)
        .Field("qFinPanel", &CustomizerController::qFinPanel)
        .Field("wingPartSelector", &CustomizerController::wingPartSelector)
        .Field("enginePartSelector", &CustomizerController::enginePartSelector)
        .Field("bottomText", &CustomizerController::bottomText)
        .Field("qFinCustomizerManager", &CustomizerController::qFinCustomizerManager)
        .Field("qfin_btn", &CustomizerController::qfin_btn)
        .Field("qFinShipParent", &CustomizerController::qFinShipParent)
        .Field("VOZibboChoices", &CustomizerController::VOZibboChoices)
        .Field("ZibboTimeline", &CustomizerController::ZibboTimeline)
        .Field("ZibboHeader", &CustomizerController::ZibboHeader)
        .Field("ZibboSubHeader", &CustomizerController::ZibboSubHeader)
        .Field("ZibboHeaderTextQFinLocked", &CustomizerController::ZibboHeaderTextQFinLocked)
        .Field("ZibboSubHeaderTextQFinLocked", &CustomizerController::ZibboSubHeaderTextQFinLocked)
        .Field("ZibboHeaderTextQFinUnlocked", &CustomizerController::ZibboHeaderTextQFinUnlocked)
        .Field("ZibboSubHeaderTextQFinUnlocked", &CustomizerController::ZibboSubHeaderTextQFinUnlocked)
        .Method("ToggleQFinShip", &CustomizerController::ToggleQFinShip)
        .Method("EnableContinueButton", &CustomizerController::EnableContinueButton)
        .Method("SaveConfig", &CustomizerController::SaveConfig)
        .Method("Continue", &CustomizerController::Continue);
}

void CustomizerController::OnStart() {
    // With the QFin selected, showing the Cindrel's parts is put off until ShowCindrel; otherwise
    // it happens after a short delay.
    owesStoredParts = Progress().QFinSelected;
    if (!owesStoredParts) StartRoutine(cindrelCustomizerManager->DelayShowParts());
}

void CustomizerController::OnUpdate() {
    if (!qFinEnabled) return;
    // The manager is checked first so that progress is not read before a GameManager exists.
    const bool unlocked = GameManager::Instance() && Progress().QFinUnlocked;
    ZibboHeader->text = unlocked ? ZibboHeaderTextQFinUnlocked : ZibboHeaderTextQFinLocked;
    ZibboSubHeader->text = unlocked ? ZibboSubHeaderTextQFinUnlocked : ZibboSubHeaderTextQFinLocked;
}

void CustomizerController::ToggleQFinShip(bool value) {
    // Asking for the ship already in view does nothing, so the remark and timeline do not start
    // again. Both flags begin false, which lets the first call through whichever ship it asks for;
    // after that exactly one of them is true.
    if (value ? qFinEnabled : cindrelEnabled) return;
    qFinEnabled = value;
    cindrelEnabled = !value;
    // Called even for a locked QFin: SetShip ignores the request then, so a locked ship can be
    // viewed without becoming the stored selection.
    cindrelCustomizerManager->SetShip(value);
    // Cancels a remark still waiting from an earlier switch, so that it is not spoken over the
    // Cindrel.
    remark.Stop();
    value ? ShowQFin() : ShowCindrel();

    cindRelPanelAnimator->SetBool("show", !value);
    // Cindrel controls stay in the scene but stop taking input while the QFin is shown; only the
    // selectors' scroll areas are switched off entirely.
    cindrelSkinPanel->RequireComponent<CanvasGroup>().interactable = !value;
    for (const Ref<PartSelectorController>& selector : {wingPartSelector, enginePartSelector}) {
        selector->RequireComponent<CanvasGroup>().interactable = !value;
        selector->scrollSnap->object().SetActive(!value);
    }
}

void CustomizerController::ShowQFin() {
    qfin_btn->SetActive(false);
    cindrel_btn->SetActive(true);
    qFinCustomizerManager->SetStats();
    // The handle is kept so that the next switch can stop the routine during its delay.
    remark = StartRoutine(PlayDelayedZibboSFX());
    ZibboTimeline->Play();
}

void CustomizerController::ShowCindrel() {
    // The exchange clears the debt as it reads it, so the stored parts are brought up once and
    // later switches keep what the player has been browsing. SetPartCombo follows so that the
    // model and the stats match the selectors.
    if (std::exchange(owesStoredParts, false)) cindrelCustomizerManager->ShowStoredParts();
    cindrelCustomizerManager->SetPartCombo();
}

Routine CustomizerController::PlayDelayedZibboSFX() {
    co_await Seconds(kRemarkDelay);
    // The check keeps Pick from being given an empty list.
    if (!VOZibboChoices.empty()) AudioManager::Instance().PlaySFX(Random::Pick(VOZibboChoices));
}

void CustomizerController::EnableContinueButton(bool value) {
    continueButton->SetInteractable(value);
    // The button is dimmed as well as disabled, so the player can see that it will not respond.
    continueButton->RequireComponent<CanvasGroup>().alpha = value ? 1 : kDisabledAlpha;
}

void CustomizerController::SaveConfig() {
    // Both conditions are needed. An unlocked QFin that is not in view still saves the Cindrel,
    // and so does a call made before either ship has been toggled into view.
    if (qFinEnabled && Progress().QFinUnlocked) {
        Debug::Log("Saving Q-Fin Config");
        qFinCustomizerManager->SaveConfig();
    } else {
        Debug::Log("Saving Cindrel Config");
        cindrelCustomizerManager->SaveConfig();
    }
}

// Only changes scene. Choices not yet passed to SaveConfig are not saved by this call.
void CustomizerController::Continue() { SceneController::LoadScene(SceneName::LevelSelect); }

}  // namespace TQVarlowRacer

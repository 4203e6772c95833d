/*
 * Watches a paged view and turns page changes into lock visuals and part choices. OnUpdate spots a
 * new page and calls CheckIfLocked, which looks the part up in the stored progress, redraws the
 * lock through SetLock and passes a changed index to CustomizerManager. ShowPart works the other
 * way: it only moves the view, and the selection follows once the page changes. PartsController
 * routes such a request to the wing or the engine selector.
 */
#include "games/airracer/customizer/PartSelectorController.h"

#include <utility>

#include "container/Debug.h"
#include "games/airracer/customizer/CustomizerManager.h"
#include "games/airracer/menus/Controls.h"
#include "games/airracer/shell/GameManager.h"
#include "platform/ui/CanvasGroup.h"

namespace TQVarlowRacer {

using namespace engine;

void PartSelectorController::Describe(engine::Type<PartSelectorController>& type) {
    type.Field("customizerManager", &PartSelectorController::customizerManager)
        .Field("type", &PartSelectorController::type)
        .Field("scrollSnap", &PartSelectorController::scrollSnap)
        .Field("previousButton", &PartSelectorController::previousButton)
        .Field("nextButton", &PartSelectorController::nextButton)
        .Field("partImages", &PartSelectorController::partImages)
        .Field("background", &PartSelectorController::background)
        .Field("backgroundLockSprite", &PartSelectorController::backgroundLockSprite)
        .Field("backgroundUnlockSprite", &PartSelectorController::backgroundUnlockSprite)
        .Field("unlockedColor", &PartSelectorController::unlockedColor)
        .Field("lockedColor", &PartSelectorController::lockedColor)
        .Field("lockIcon", &PartSelectorController::lockIcon)
        .Field("checkIcon", &PartSelectorController::checkIcon)
        .Field("selectedText", &PartSelectorController::selectedText)
        .Field("lockedAlpha", &PartSelectorController::lockedAlpha)
        .Method("CheckIfLocked", &PartSelectorController::CheckIfLocked)
        .Method("ShowPart", &PartSelectorController::ShowPart);
}

void PartSelectorController::OnUpdate() {
    // While there is no GameManager the new page is not recorded, so the change stays pending and
    // is handled in a later frame.
    if (scrollSnap->currentPage() != currentPageIndex && GameManager::Instance()) {
        currentPageIndex = scrollSnap->currentPage();
        CheckIfLocked(currentPageIndex);
    }
    EnableArrows(*scrollSnap, *previousButton, *nextButton);
}

void PartSelectorController::CheckIfLocked(int index) {
    // A selector of type Ship is never locked and touches no image or lock icon; it only reports
    // its index.
    isLocked = type != UnlockType::Ship && !Progress().Parts(type).Has(index);
    if (type != UnlockType::Ship) SetLock(*partImages.at(index), isLocked);
    // The exchange stores the new index and yields the old one, so going from 0 to 2 calls SetPart
    // once, and a repeated check of 2 only redraws the lock. Locked parts are reported too.
    if (std::exchange(currentPartIndex, index) != index) customizerManager->SetPart(type, index);
}

void PartSelectorController::SetLock(Image& partImage, bool locked) {
    background->sprite = locked ? backgroundLockSprite : backgroundUnlockSprite;
    background->RequireComponent<CanvasGroup>().alpha = locked ? lockedAlpha : 1;
    if (locked) {
        Debug::Log(background->color.ToHex());
    } else {
        background->SetAlpha(1);
    }
    partImage.color = locked ? lockedColor : unlockedColor;
    lockIcon->SetActive(locked);
    checkIcon->SetActive(!locked);
    selectedText->SetActive(!locked);
}

void PartsController::Describe(engine::Type<PartsController>& type) {
    type.Field("wingSelector", &PartsController::wingSelector)
        .Field("engineSelector", &PartsController::engineSelector);
}

void PartsController::ShowPart(UnlockType type, int num) {
    // Types other than Wing and Engine move neither selector.
    if (type == UnlockType::Wing) wingSelector->ShowPart(num);
    if (type == UnlockType::Engine) engineSelector->ShowPart(num);
}

}  // namespace TQVarlowRacer

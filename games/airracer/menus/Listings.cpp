/*
 * Fills one row of the level select from a race's data and switches its look between locked, open
 * and already timed. SetData has to come first, because SetBestTime and SetStatus both read the
 * race it stores. Status and best time are independent of each other, so a caller sets both.
 */
#include "games/airracer/menus/Listings.h"

#include <utility>

#include "games/airracer/menus/Controls.h"
#include "games/airracer/shell/Roster.h"
#include "platform/ui/CanvasGroup.h"

namespace TQVarlowRacer {

using namespace engine;

void RaceListingController::Describe(engine::Type<RaceListingController>& type) {
    type.Field("panel", &RaceListingController::panel)
        .Field("raceNumberText", &RaceListingController::raceNumberText)
        .Field("opponentNameText", &RaceListingController::opponentNameText)
        .Field("opponentCompanyText", &RaceListingController::opponentCompanyText)
        .Field("thumbnail", &RaceListingController::thumbnail)
        .Field("lockImage", &RaceListingController::lockImage)
        .Field("vsImage", &RaceListingController::vsImage)
        .Field("race_btn", &RaceListingController::race_btn)
        .Field("raceLabelImage", &RaceListingController::raceLabelImage)
        .Field("raceSpritePrefab", &RaceListingController::raceSpritePrefab)
        .Field("lockedSpritePrefab", &RaceListingController::lockedSpritePrefab)
        .Field("bestTimeGroup", &RaceListingController::bestTimeGroup);
}

void RaceListingController::SetData(Ref<RaceData> race) {
    raceData = race;
    raceNumberText->text = race->name;
    opponentNameText->text = race->opponentData->name;
    opponentCompanyText->text = race->opponentData->company;
    // Starts with the unlocked picture; SetStatus replaces it when the race is locked.
    thumbnail->sprite = race->opponentData->unlockedImage;
}

// The race name is written again here because ShowBestTime hides the row's plain name, and the
// group brings its own text for it.
void RaceListingController::SetBestTime(std::string time) {
    bestTimeGroup->FindChild("raceNumberText")->RequireComponent<Text>().text = raceData->name;
    bestTimeGroup->FindChild("clock")->RequireComponent<Text>().text = std::move(time);
    ShowBestTime(true);
}

// Exactly one of the plain name and the best time group is active, whichever way this is called.
void RaceListingController::ShowBestTime(bool shown) {
    raceNumberText->object().SetActive(!shown);
    bestTimeGroup->SetActive(shown);
}

// A locked row stays visible at 0.35 opacity, but its button takes no presses.
void RaceListingController::SetStatus(bool unlocked) {
    constexpr float kLockedAlpha = 0.35f;
    race_btn->SetInteractable(unlocked);
    ShowNative(*raceLabelImage, unlocked ? raceSpritePrefab : lockedSpritePrefab);
    lockImage->SetActive(!unlocked);
    vsImage->SetActive(unlocked);
    thumbnail->sprite = unlocked ? raceData->opponentData->unlockedImage : raceData->opponentData->lockedImage;
    panel->RequireComponent<CanvasGroup>().alpha = unlocked ? 1 : kLockedAlpha;
}

void CupListingController::Describe(engine::Type<CupListingController>& type) {
    type.Field("lockImage", &CupListingController::lockImage);
}

}  // namespace TQVarlowRacer

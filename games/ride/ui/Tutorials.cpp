/*
 * Shows tutorial pages one at a time, each a clone of a template set in the scene. A press makes
 * the page raise `OnTapped`, and its controller then either steps `currentIndex` and swaps the
 * page through TurnPage, or finishes. Finishing stores a flag in the player's record and destroys
 * the controller's object.
 */
#include "games/ride/ui/Tutorials.h"

#include <array>

#include "games/ride/global/GameManager.h"
#include "games/ride/play/PlayController.h"
#include "platform/input/Input.h"

namespace QBTrundleLine {

using namespace engine;

namespace {

/// Takes the page off the screen, and puts the next one up, listened to by `owner`.
template <class Owner>
void TurnPage(Owner& owner, Ref<TutorialUI>& page, const Ref<TutorialUI>& next, void (Owner::*onTapped)()) {
    // There is no old page on the first call. Later the listener is removed before the page goes,
    // so the owner no longer hears it.
    if (page) {
        page->OnTapped.Remove(owner, onTapped);
        Destroy(page->object());
    }
    page = nullptr;
    if (!next) return;
    // The owner listens to the clone and later destroys it, leaving the template usable for
    // another showing.
    page = Clone(*next, owner.transform());
    page->OnTapped.Add(owner, onTapped);
}

/// The page of a type, or none when the type lies past the pages: the count and the types come from the scene.
template <std::size_t N>
Ref<TutorialUI> PageOf(const std::array<Ref<TutorialUI>, N>& pages, int type) {
    // The check for negatives comes before the cast, as -1 would turn into a huge unsigned index.
    return type >= 0 && type < static_cast<int>(N) ? pages[static_cast<std::size_t>(type)] : nullptr;
}

}  // namespace

void TutorialUI::Describe(Type<TutorialUI>& type) { type.Field("OnTapped", &TutorialUI::OnTapped); }

void TutorialUI::OnUpdate() {
    const bool fingerDown = Input::TouchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Began;
    // Touch and mouse are joined into one condition, so a press reported as both in the same frame
    // turns one page, not two.
    if (fingerDown || Input::MouseDown(0)) OnTapped.Raise();
}

void TutorialUIController::Describe(Type<TutorialUIController>& type) {
    type.Field("joyStick", &TutorialUIController::joyStick)
        .Field("tray", &TutorialUIController::tray)
        .Field("changeView", &TutorialUIController::changeView)
        .Field("centerCar", &TutorialUIController::centerCar)
        .Field("totalCount", &TutorialUIController::totalCount)
        .Method("ShowTutorial", &TutorialUIController::ShowTutorial)
        .Method("Show", &TutorialUIController::Show)
        .Method("Tester", &TutorialUIController::Tester);
}

// The order must match the values of `TutorialUIType`, because ShowTutorial uses the type as an
// index here.
std::array<Ref<TutorialUI>, 4> TutorialUIController::Pages() const { return {joyStick, tray, changeView, centerCar}; }

void TutorialUIController::ShowTutorial(TutorialUIType type) {
    TurnPage(*this, page, PageOf(Pages(), static_cast<int>(type)), &TutorialUIController::OnTapped);
}

// A count that the scene sets past the last page ends the tutorial on that page, rather than leaving it without one.
void TutorialUIController::OnTapped() {
    // `totalCount` is the index of the last page, not the number of pages: with 3, taps on pages
    // 0, 1 and 2 move on and the tap on page 3 ends the tutorial.
    if (currentIndex < totalCount && PageOf(Pages(), currentIndex + 1)) {
        ++currentIndex;
        ShowTutorial(static_cast<TutorialUIType>(currentIndex));
        return;
    }
    Progress().cookies.uiTutorialShown = true;
    SaveProgress();
    Destroy(object());
}

void TutorialTrayController::Describe(Type<TutorialTrayController>& type) {
    type.Field("trayItems", &TutorialTrayController::trayItems)
        .Field("panWorld", &TutorialTrayController::panWorld)
        .Field("totalCount", &TutorialTrayController::totalCount)
        .Method("ShowTutorial", &TutorialTrayController::ShowTutorial)
        .Method("Show", &TutorialTrayController::Show);
}

// The order must match the values of `TutorialTrayType`.
std::array<Ref<TutorialUI>, 2> TutorialTrayController::Pages() const { return {trayItems, panWorld}; }

void TutorialTrayController::ShowTutorial(TutorialTrayType type) {
    TurnPage(*this, page, PageOf(Pages(), static_cast<int>(type)), &TutorialTrayController::OnTapped);
}

void TutorialTrayController::OnTapped() {
    const Ref<PlayController> play = PlayController::Instance();
    // With `totalCount` 1 the first tap brings up the second page and the next tap ends. When AR
    // is supported the first tap already ends it; without a play controller AR counts as
    // unsupported.
    if (currentIndex >= totalCount || (play && play->ArSupported()) || !PageOf(Pages(), currentIndex + 1)) {
        Progress().cookies.trayTutorialShown = true;
        SaveProgress();
        Destroy(object());
        return;
    }
    ++currentIndex;
    ShowTutorial(static_cast<TutorialTrayType>(currentIndex));
}

}  // namespace QBTrundleLine

#include "games/ride/ui/Tutorials.h"

#include "games/ride/global/GameManager.h"
#include "games/ride/play/PlayController.h"
#include "platform/input/Input.h"

namespace QBTrundleLine {

using namespace engine;

namespace {

/// Takes the page off the screen, and puts the next one up, listened to by `owner`.
template <class Owner>
void TurnPage(Owner& owner, Ref<TutorialUI>& page, const Ref<TutorialUI>& next, void (Owner::*onTapped)()) {
    if (page) {
        page->OnTapped.Remove(owner, onTapped);
        Destroy(page->object());
    }
    page = nullptr;
    if (!next) return;
    page = Clone(*next, owner.transform());
    page->OnTapped.Add(owner, onTapped);
}

}  // namespace

void TutorialUI::Describe(Type<TutorialUI>& type) { type.Field("OnTapped", &TutorialUI::OnTapped); }

void TutorialUI::OnUpdate() {
    const bool fingerDown = Input::TouchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Began;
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

void TutorialUIController::ShowTutorial(TutorialUIType type) {
    const Ref<TutorialUI> pages[] = {joyStick, tray, changeView, centerCar};
    TurnPage(*this, page, pages[static_cast<int>(type)], &TutorialUIController::OnTapped);
}

void TutorialUIController::OnTapped() {
    if (currentIndex < totalCount) {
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

void TutorialTrayController::ShowTutorial(TutorialTrayType type) {
    const Ref<TutorialUI> pages[] = {trayItems, panWorld};
    TurnPage(*this, page, pages[static_cast<int>(type)], &TutorialTrayController::OnTapped);
}

void TutorialTrayController::OnTapped() {
    const Ref<PlayController> play = PlayController::Instance();
    if (currentIndex >= totalCount || (play && play->ArSupported())) {
        Progress().cookies.trayTutorialShown = true;
        SaveProgress();
        Destroy(object());
        return;
    }
    ++currentIndex;
    ShowTutorial(static_cast<TutorialTrayType>(currentIndex));
}

}  // namespace QBTrundleLine

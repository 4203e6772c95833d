/*
 * Both buttons raise their input type first and then share CloseChoice as their way out.
 * CloseChoice is bound by itself too, and then no input type is raised.
 */
#include "games/detective/search/ScreenChoice.h"

#include "frameworks/stagekit/screens/ScreenManager.h"
#include "games/detective/app/ConstantsEvent.h"

namespace NivraOstrell {

void ScreenChoice::Describe(engine::Type<ScreenChoice>& type) {
    type.Base<ScreenBase>()
        .Method("onClickGyroEvent", &ScreenChoice::OnClickGyroEvent)
        .Method("onClickDragEvent", &ScreenChoice::OnClickDragEvent)
        .Method("closeChoice", &ScreenChoice::CloseChoice);
}

void ScreenChoice::OnClickGyroEvent() {
    Events().eventChangeInput.Raise(INPUT_TYPE::GYRO);
    CloseChoice();
}

void ScreenChoice::OnClickDragEvent() {
    Events().eventChangeInput.Raise(INPUT_TYPE::DRAG);
    CloseChoice();
}

void ScreenChoice::CloseChoice() {
    // The clue screen is requested before listeners hear that the choice has closed.
    StageKit::ScreenManager::OpenScreen(SCREEN::CLUES, false, true);
    Events().eventCloseChooseScreen.Raise();
}

}  // namespace NivraOstrell

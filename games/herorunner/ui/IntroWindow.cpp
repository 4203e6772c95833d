/*
 * Decides once, when the window is created, whether the intro can be skipped, and passes a press
 * of the button on to the gameplay manager, which ends the intro.
 */
#include "games/herorunner/ui/IntroWindow.h"

#include "frameworks/vyk/save/SaveGame.h"
#include "games/herorunner/app/ApplicationManager.h"
#include "games/herorunner/app/Progression.h"
#include "games/herorunner/level/GameplayManager.h"
#include "platform/scene/SceneObject.h"

namespace Kestro {

void IntroWindow::Describe(engine::Type<IntroWindow>& type) {
    type.Base<VYK::BaseWindow>()
        .Field("skipButton", &IntroWindow::skipButton)
        .Method("OnSkipPressed", &IntroWindow::OnSkipPressed);
}

void IntroWindow::OnCreate() {
    BaseWindow::OnCreate();
    if (!skipButton) return;
    const GameData::Level* level =
        ApplicationManager::Exists() ? ApplicationManager::Instance()->LevelLoaded() : nullptr;
    // A negative order index marks the intro. With index -1 and lastLevelUnlocked 1 the button
    // shows; with index 0 it stays hidden whatever the progress.
    const bool inIntro = level && level->levelOrderIndex < 0;
    skipButton->SetActive(inIntro && VYK::SaveGame::Get<ProgressionSave>().lastLevelUnlocked > 0);
}

void IntroWindow::OnSkipPressed() {
    if (GameplayManager::Exists()) GameplayManager::Instance()->EndIntro();
}

}  // namespace Kestro

/*
 * Turns presses on the title, upgrade and pause screens into flow events or calls to the base
 * class, and keeps the loading icon turning. Overrides of Init and Update run the base's version
 * first and then add their own step.
 */
#include "games/flyingrunner/screens/SimpleScreens.h"

#include "games/flyingrunner/app/ConstantsEvent.h"
#include "games/flyingrunner/app/JetvaneSoundManager.h"
#include "games/flyingrunner/app/SceneLookup.h"
#include "platform/core/Type.h"

namespace Jetvane {

using namespace engine;

namespace {
// A full turn takes two seconds, as 360 / 180 = 2.
constexpr float kSpinnerDegreesPerSecond = -180;
}

void ScreenSplash::Init() {
    TitleScreenBase::Init();
    JetvaneSoundManager::Say("game_title");
}

void ScreenSplash::StartClick() {
    JetvaneSoundManager::PlayButtonPress();
    DispatchFlow(FLOW_EVENT::LEVEL_SELECT_OPEN);
}

void ScreenUpgrade::Describe(Type<ScreenUpgrade>& type) {
    type.Base<ScreenBase>().Method("closeClick", &ScreenUpgrade::CloseClick);
}

void ScreenUpgrade::CloseClick() { DispatchFlow(FLOW_EVENT::UPGRADE_CLOSE); }

void ScreenLoading::Init() {
    ScreenBase::Init();
    spinner = ChildOf(object(), "LoadingIcon");
    // The spinner is looked up before this is raised, so listeners find the screen complete.
    Events().eventLoadingScreenOpen.Raise();
}

void ScreenLoading::Update(float dt) {
    ScreenBase::Update(dt);
    spinner->transform().Rotate({0, 0, kSpinnerDegreesPerSecond * dt});
}

void ScreenPause::Describe(Type<ScreenPause>& type) {
    type.Base<ScreenBase>()
        .Field("soundOnButton", &ScreenPause::soundOnButton)
        .Field("soundOffButton", &ScreenPause::soundOffButton)
        .Method("resumeClick", &ScreenPause::ResumeClick)
        .Method("quitClick", &ScreenPause::QuitClick)
        .Method("soundOff", &ScreenPause::SoundOff)
        .Method("soundOn", &ScreenPause::SoundOn);
}

void ScreenPause::ResumeClick() {
    JetvaneSoundManager::PlayButtonPress();
    Resume();
}

void ScreenPause::QuitClick() {
    JetvaneSoundManager::PlayButtonPress();
    Quit();
}

void ScreenPause::SoundOn() {
    // The sound comes back before the press is played, or the press would fall in the muted time.
    SetMuted(false);
    JetvaneSoundManager::PlayButtonPress();
}

void ScreenPause::ShowMuted(bool muted) {
    // Just one of the two shows: the one that would change the present state.
    soundOnButton->SetActive(muted);
    soundOffButton->SetActive(!muted);
}

}  // namespace Jetvane

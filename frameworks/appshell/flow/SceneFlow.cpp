/*
 * Turns button presses and the splash's first enabling into requests for a scene change, which
 * LoadingScreenSingleton then carries out. The title screens and SceneLoader go through the free
 * LoadNextScene, while SplashScene speaks to the loading screen itself because it also has to set
 * CurrentScene. None of these calls waits for the change to end.
 */
#include "frameworks/appshell/flow/SceneFlow.h"

#include "container/Debug.h"
#include "frameworks/appshell/flow/LoadingScreenSingleton.h"
#include "frameworks/appshell/saves/FerritSaveData.h"
#include "frameworks/appshell/saves/SaveGame.h"
#include "platform/core/Strings.h"

namespace Quillstep {

using namespace engine;

void LoadNextScene(App& app, const std::string& scene) {
    const Ref<LoadingScreenSingleton> loading = LoadingScreenSingleton::Instance(app);
    if (!loading) return Debug::LogError("No loading screen to change to " + engine::Strings::Excerpt(scene));
    loading->LoadNextScene(scene);
}

void SplashScene::Describe(Type<SplashScene>& type) {
    type.Base<ShellComponent>()
        .Field("m_currentScene", &SplashScene::m_currentScene)
        .Field("m_nextScene", &SplashScene::m_nextScene);
}

void SplashScene::OnEnable() {
    // The exchange sets the flag and returns its old value, so only the first enabling gets past.
    // Enabling the splash again would otherwise load the save and ask for the change a second
    // time.
    if (std::exchange(wasEnabled, true)) return;
    App& shell = Shell();
    // The save is read before the change is requested, because the change itself begins a write of
    // the save.
    if (shell.profile().loadSave) shell.profile().loadSave();
    if (shell.hooks().onSplash) shell.hooks().onSplash();
    const Ref<LoadingScreenSingleton> loading = LoadingScreenSingleton::Instance(shell);
    if (!loading) return Debug::LogError("No loading screen to change to " + engine::Strings::Excerpt(m_nextScene));
    // Has to come before the request: without brands, the change finds the bundle it is leaving by
    // this name.
    loading->CurrentScene = m_currentScene;
    loading->LoadNextScene(m_nextScene);
}

void TitleScreen::Describe(Type<TitleScreen>& type) {
    type.Base<ShellComponent>()
        .Field("m_ipSelectScene", &TitleScreen::m_ipSelectScene)
        .Method("GoToIPSelect", &TitleScreen::GoToIPSelect);
}

void TitleScreen::GoToIPSelect() { LoadNextScene(Shell(), m_ipSelectScene); }

void IntroTitleScreen::Describe(Type<IntroTitleScreen>& type) {
    type.Base<ShellComponent>()
        .Field("m_mainMenuScene", &IntroTitleScreen::m_mainMenuScene)
        .Field("m_fteScene", &IntroTitleScreen::m_fteScene)
        .Method("PressPlay", &IntroTitleScreen::PressPlay);
}

void IntroTitleScreen::PressPlay() {
    // Read at the press, not when the screen appears, so the choice follows the save as it stands
    // then.
    const bool introDone = SaveGame<DronkleSaveData>::SaveData().m_playerCompletedIntro;
    LoadNextScene(Shell(), introDone ? m_mainMenuScene : m_fteScene);
}

void SceneLoader::Describe(Type<SceneLoader>& type) {
    type.Base<ShellComponent>()
        .Field("m_sceneToLoadOnClick", &SceneLoader::m_sceneToLoadOnClick)
        .Method("LoadSceneOnClick", &SceneLoader::LoadSceneOnClick)
        .Method("LoadScene", &SceneLoader::LoadScene);
}

void SceneLoader::LoadSceneOnClick() { LoadNextScene(Shell(), m_sceneToLoadOnClick); }
void SceneLoader::LoadScene(const std::string& scene) { LoadNextScene(Shell(), scene); }

}  // namespace Quillstep

#pragma once

#include <string>

#include "frameworks/appshell/app/App.h"

namespace Quillstep {

/// The first scene after the stub: it loads the save, tells the loading screen which scene is shown, and moves on.
class SplashScene final : public ShellComponent {
public:
    static void Describe(engine::Type<SplashScene>& type);

    std::string m_currentScene;  ///< The splash scene's own name or path.
    std::string m_nextScene;

private:
    void OnEnable() override;

    bool wasEnabled = false;
};

/// The title of the playset app: its button goes on to the brand selection.
class TitleScreen final : public ShellComponent {
public:
    static void Describe(engine::Type<TitleScreen>& type);

    void GoToIPSelect();

    std::string m_ipSelectScene;
};

/// The title of the DJ app: the intro first, then the main menu on every later launch.
class IntroTitleScreen final : public ShellComponent {
public:
    static void Describe(engine::Type<IntroTitleScreen>& type);

    void PressPlay();

    std::string m_mainMenuScene;
    std::string m_fteScene;
};

/// Hands a scene change to the loading screen from a control or an event list.
class SceneLoader final : public ShellComponent {
public:
    static void Describe(engine::Type<SceneLoader>& type);

    void LoadSceneOnClick();
    void LoadScene(const std::string& scene);

    std::string m_sceneToLoadOnClick;
};

/// Changes scene through the app's loading screen; logs an error when the app has none.
void LoadNextScene(App& app, const std::string& scene);

}  // namespace Quillstep

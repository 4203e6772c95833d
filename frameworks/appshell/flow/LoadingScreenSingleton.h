#pragma once

#include <string>

#include "frameworks/appshell/app/App.h"
#include "platform/scene/Single.h"

namespace Quillstep {

/// Every scene change after the start goes through here: the loading picture covers the screen, the save is written
/// (on a worker, waited for once the next scene is loaded, so that no frame waits for the disk), the bundles that the
/// two scenes do not share are swapped, the picture stays up for a least time, and the next scene replaces every loaded
/// one. The component sits in the app's first scene and survives scene loads; its object's second child is the loading
/// picture.
///
///     LoadingScreenSingleton::Instance(Shell())->LoadNextScene("Title");
///
/// An app with brands goes by the active scene, versions the next scene's path, waits the least time first and also
/// loads the current brand's bundle. One change runs at a time: a change asked for while another runs is refused with a
/// warning. The save is also written, once loaded, when the app pauses or quits and when the game hands back to the
/// host.
class LoadingScreenSingleton final : public ShellComponent, public engine::Single<LoadingScreenSingleton> {
public:
    static void Describe(engine::Type<LoadingScreenSingleton>& type);

    /// May be absent.
    static engine::Ref<LoadingScreenSingleton> Instance(const App& app);

    void LoadNextScene(const std::string& nextScene);
    bool IsChanging() const { return change.IsRunning(); }

    void ShowLoadingScreen() { SetPictureShown(true); }
    void HideLoadingScreen() { SetPictureShown(false); }

    std::string CurrentScene;  ///< Of the scene shown: the splash sets it, and every change.
    float m_minimumPreSceneChangeLoadTime = 0.4f;
    /// Raised as every change of a branded app begins; scenes bind the events of the app's assets to it.
    engine::Event<> m_startLoadingEvents;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    engine::Routine LoadNextSceneInternal(std::string nextScene);
    /// The change of an app with brands: see `AppProfile::branded`.
    engine::Routine LoadBrandedScene(std::string nextScene);
    engine::Routine WaitTheRestOfTheLeastTime();
    void SetPictureShown(bool shown);
    void WriteSave();

    float m_loadStartTime = 0;
    engine::RoutineHandle change;
};

}  // namespace Quillstep

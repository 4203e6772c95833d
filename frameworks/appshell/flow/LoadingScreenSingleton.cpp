/*
 * Carries out a scene change as a coroutine: the picture goes up, the save's write begins, bundles
 * are swapped, the least time is waited out, the scene is loaded and the picture goes down.
 * LoadNextScene picks one of two coroutines by the profile's branded flag, and the handle it
 * stores in change is what later requests are tested against. Both coroutines stamp
 * m_loadStartTime before their first wait, and WaitTheRestOfTheLeastTime measures from that stamp.
 * Pausing, quitting and being destroyed write the save by another route, the writeLoadedSave hook.
 */
#include "frameworks/appshell/flow/LoadingScreenSingleton.h"

#include "container/Debug.h"
#include "frameworks/appshell/bundles/BundleManager.h"
#include "frameworks/appshell/util/Utils.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/scene/Scenes.h"

namespace Quillstep {

using namespace engine;

namespace {

// Counted from zero, so the picture has to stay the second child of this component's object.
constexpr int kPictureChild = 1;

/// The save's write of one scene change, on a worker while the loading picture shows. It is waited for once the next
/// scene is loaded, or however else the change ends.
class SaveWriteOfAChange {
public:
    // Keeps the app's name, not a reference, because the coroutine that holds this object can
    // outlive the app; Finish looks the app up again by that name.
    explicit SaveWriteOfAChange(const App& shell) : app(shell.profile().name) {
        if (shell.beginSaveWrite) shell.beginSaveWrite();
    }
    // A copy would call finishSaveWrite from its own destructor while the change was still under
    // way.
    SaveWriteOfAChange(const SaveWriteOfAChange&) = delete;
    SaveWriteOfAChange& operator=(const SaveWriteOfAChange&) = delete;
    // Covers the early co_return paths and a coroutine destroyed while it waits. After a normal
    // change this is a second call, since Finish keeps no record of the first, so the hook has to
    // bear being called again.
    ~SaveWriteOfAChange() { Finish(); }

    void Finish() {
        if (!App::Exists(app)) return;  // The launch's clean-up waits for the write.
        if (const auto& finish = App::Of(app).finishSaveWrite) finish();
    }

private:
    std::string app;
};

}  // namespace

void LoadingScreenSingleton::Describe(Type<LoadingScreenSingleton>& type) {
    type.Base<ShellComponent>()
        .Field("CurrentScene", &LoadingScreenSingleton::CurrentScene)
        .Field("m_minimumPreSceneChangeLoadTime", &LoadingScreenSingleton::m_minimumPreSceneChangeLoadTime)
        .Field("m_startLoadingEvents", &LoadingScreenSingleton::m_startLoadingEvents)
        .Method("LoadNextScene", &LoadingScreenSingleton::LoadNextScene);
}

// Gives null when nothing is kept and also when the kept component belongs to another app, so
// callers have to test the result.
Ref<LoadingScreenSingleton> LoadingScreenSingleton::Instance(const App& app) {
    const Ref<LoadingScreenSingleton> kept = instance();
    return kept && kept->app == app.profile().name ? kept : nullptr;
}

void LoadingScreenSingleton::OnCreate() { KeepIfFirst(Leaving::AtOnce); }

// A component that is not the kept instance leaves without writing, so the end of a duplicate does
// not touch the save. The app is looked up first because it may already be gone.
void LoadingScreenSingleton::OnDestroy() {
    // The game's objects go when it hands back to the host: the last chance to keep what the child did.
    if (instance() == this && App::Exists(app)) WriteSave();
}

void LoadingScreenSingleton::OnApplicationPause(bool paused) {
    if (paused) WriteSave();
}

void LoadingScreenSingleton::OnApplicationQuit() { WriteSave(); }

void LoadingScreenSingleton::WriteSave() {
    if (Shell().writeLoadedSave) Shell().writeLoadedSave();
}

void LoadingScreenSingleton::LoadNextScene(const std::string& nextScene) {
    // A refused request is dropped, not queued: nothing starts it when the running change ends.
    if (IsChanging()) {
        Debug::LogWarning("A scene change is under way; not changing to " + engine::Strings::Excerpt(nextScene));
        return;
    }
    change = StartRoutine(Shell().profile().branded ? LoadBrandedScene(nextScene) : LoadNextSceneInternal(nextScene));
}

void LoadingScreenSingleton::SetPictureShown(bool shown) {
    // With fewer than two children there is no picture and the change simply runs without one. A
    // count of 1, for example, leaves only index 0, so the call returns.
    if (transform().ChildCount() <= kPictureChild) return;
    transform().Child(kPictureChild).object().SetActive(shown);
}

// The name is taken by value because a coroutine keeps its parameters in its frame; a reference
// could dangle once the caller has gone on after the first wait.
Routine LoadingScreenSingleton::LoadNextSceneInternal(std::string nextScene) {
    m_loadStartTime = Time::Now();
    ShowLoadingScreen();
    // Declared ahead of the lookups that can fail, so that its destructor ends the write for them
    // too.
    SaveWriteOfAChange save(Shell());

    BundleManager& bundles = BundleManager::Instance(Shell());
    // The bundle being left is found through CurrentScene, so that field has to be right before
    // the first change; after that, each completed change on this path updates it.
    const std::optional<std::string> current = bundles.GetBundleForScene(CurrentScene);
    if (!current)
        co_return Debug::LogError("Failed to get bundle name for scene: " + engine::Strings::Excerpt(CurrentScene));
    const std::optional<std::string> next = bundles.GetBundleForScene(nextScene);
    if (!next) co_return Debug::LogError("Failed to get bundle name for scene: " + engine::Strings::Excerpt(nextScene));

    // Having no swap is not an error: the scene is then loaded with the bundles as they stand.
    if (const std::optional<BundleSwap> swap = bundles.GetBundlesToLoadAndUnload(*current, *next)) {
        for (const std::string& name : swap->toUnload) bundles.UnloadAssetBundle(name);
        for (const std::string& name : swap->toLoad) {
            // Asks for the manager again instead of using the reference above, because it may be
            // made anew while an earlier load is awaited.
            co_await BundleManager::Instance(Shell()).LoadAssetBundleAsync(name);
        }
    }

    co_await WaitTheRestOfTheLeastTime();
    co_await Scenes::LoadAsync(nextScene);
    save.Finish();
    // Set only after the load, so a change that ends early leaves the name of the scene that is
    // still shown.
    CurrentScene = nextScene;
    HideLoadingScreen();
}

Routine LoadingScreenSingleton::WaitTheRestOfTheLeastTime() {
    // Measured on the game clock, waited in real time, so that a paused game still changes scene.
    const float elapsed = Time::Now() - m_loadStartTime;
    // With a least time of 0.4 and 0.15 seconds gone, this waits 0.25; at 0.4 or more it returns
    // without waiting.
    if (m_minimumPreSceneChangeLoadTime > elapsed) co_await RealSeconds(m_minimumPreSceneChangeLoadTime - elapsed);
}

// This path neither reads nor sets CurrentScene: the scene being left is taken from
// Scenes::Active().
Routine LoadingScreenSingleton::LoadBrandedScene(std::string nextScene) {
    m_startLoadingEvents.Raise();
    // Replaced before anything uses it, so the bundle lookup and the scene load both see the
    // versioned path.
    nextScene = Utils::DataVersionString(nextScene);
    m_loadStartTime = Time::Now();
    ShowLoadingScreen();
    SaveWriteOfAChange save(Shell());
    co_await RealSeconds(m_minimumPreSceneChangeLoadTime);

    if (Shell().bundleMode != BundleLoadingMode::BUNDLES_NONE) {
        const std::string current = Scenes::Active().path();
        Debug::Log("Getting bundle for current scene " + engine::Strings::Excerpt(current));
        const std::optional<std::string> leaving = BundleManager::Instance(Shell()).GetBundleForScene(current);
        if (!leaving)
            co_return Debug::LogError("Failed to get bundle name for scene: " + engine::Strings::Excerpt(current));
        Debug::Log("Getting bundle for next scene " + engine::Strings::Excerpt(nextScene));
        const std::optional<std::string> entering = BundleManager::Instance(Shell()).GetBundleForScene(nextScene);
        if (!entering)
            co_return Debug::LogError("Failed to get bundle name for scene: " + engine::Strings::Excerpt(nextScene));

        // Stays empty when there is no swap, so the brand's bundle is then asked for below.
        std::vector<std::string> loaded;
        if (const auto swap = BundleManager::Instance(Shell()).GetBundlesToLoadAndUnload(*leaving, *entering)) {
            for (const std::string& name : swap->toUnload) {
                Debug::Log("unloading bundle: " + engine::Strings::Excerpt(name));
                BundleManager::Instance(Shell()).UnloadAssetBundle(name);
            }
            for (const std::string& name : swap->toLoad) {
                Debug::Log("loading bundle: " + engine::Strings::Excerpt(name));
                co_await BundleManager::Instance(Shell()).LoadAssetBundleAsync(name);
            }
            loaded = swap->toLoad;
        }
        const std::string brand = Shell().BundlePrefix() + Utils::LowerCase(Shell().BrandName(Shell().currentBrand));
        // The swap may have loaded the brand's bundle already, and it is not asked for twice
        // within one change.
        if (std::find(loaded.begin(), loaded.end(), brand) == loaded.end()) {
            Debug::Log("loading brand bundle: " + engine::Strings::Excerpt(brand));
            co_await BundleManager::Instance(Shell()).LoadAssetBundleAsync(brand);
        }
        // The frame in which a bundle opens is long enough: the next scene's file is read in the one after.
        co_await NextFrame();
    }
    // Usually adds nothing, as the full time was waited above. It matters when the game clock
    // lagged behind real time: a clock stopped throughout gives an elapsed time of 0, and the
    // whole least time is waited again.
    co_await WaitTheRestOfTheLeastTime();
    co_await Scenes::LoadAsync(nextScene);
    save.Finish();
    HideLoadingScreen();
}

}  // namespace Quillstep

/*
 * Takes an app from its stub scene to its first real scene. With bundles off, both loaders load
 * the scene directly; otherwise a coroutine finds the scene's bundle, records its name, awaits it
 * and then loads the scene. EntryStubLoader also awaits the scene-to-bundle table before its
 * lookup, which StubLoader does not.
 */
#include "frameworks/appshell/flow/StubLoader.h"

#include "frameworks/appshell/bundles/BundleManager.h"
#include "platform/scene/Scenes.h"

namespace Quillstep {

using namespace engine;

void StubLoader::Describe(Type<StubLoader>& type) {
    type.Base<ShellComponent>()
        .Field("m_startupScene", &StubLoader::m_startupScene)
        .Field("m_assetBundleName", &StubLoader::m_assetBundleName)
        .Method("LoadGame", &StubLoader::LoadGame);
}

void StubLoader::OnEnable() {
    // The exchange comes first, so the flag is set even in an app whose stub does not start
    // itself. LoadGame does not look at the flag and can still be called through its binding.
    if (std::exchange(wasEnabled, true) || !Shell().profile().stubStartsItself) return;
    LoadGame();
}

void StubLoader::LoadGame() {
    if (Shell().bundleMode == BundleLoadingMode::BUNDLES_NONE) return Scenes::Load(m_startupScene);
    StartRoutine(LoadInitialBundleAndScene());
}

Routine StubLoader::LoadInitialBundleAndScene() {
    BundleManager& bundles = BundleManager::Instance(Shell());
    const std::optional<std::string> bundle = bundles.GetBundleForScene(m_startupScene);
    m_assetBundleName = bundle.value_or("");
    // A scene without a bundle is still loaded; m_assetBundleName is then left empty.
    if (bundle) co_await bundles.LoadAssetBundleAsync(*bundle);
    Scenes::Load(m_startupScene);
}

void EntryStubLoader::Describe(Type<EntryStubLoader>& type) {
    type.Base<ShellComponent>()
        .Field("m_glimletsScene", &EntryStubLoader::m_glimletsScene)
        .Field("m_dmpScene", &EntryStubLoader::m_dmpScene)
        .Field("AutoLoadDressmorph", &EntryStubLoader::AutoLoadDressmorph)
        .Method("loadGlimlets", &EntryStubLoader::loadGlimlets)
        .Method("loadDmp", &EntryStubLoader::loadDmp);
}

void EntryStubLoader::OnCreate() {
    // AutoLoadDressmorph is read only here, so setting it after creation has no effect.
    if (AutoLoadDressmorph) loadDmp();
}

void EntryStubLoader::loadGlimlets() { LoadEntry(m_glimletsScene); }
void EntryStubLoader::loadDmp() { LoadEntry(m_dmpScene); }

void EntryStubLoader::LoadEntry(const std::string& scene) {
    // Stored before the coroutine starts, because the coroutine takes no parameter and reads the
    // name from this member after its first wait.
    sceneName = scene;
    if (Shell().bundleMode == BundleLoadingMode::BUNDLES_NONE) return Scenes::Load(sceneName);
    StartRoutine(LoadInitialBundleAndScene());
}

Routine EntryStubLoader::LoadInitialBundleAndScene() {
    co_await BundleManager::Instance(Shell()).LoadSceneToBundleAsync();
    // The manager may have been made anew while this waited.
    const std::optional<std::string> bundle = BundleManager::Instance(Shell()).GetBundleForScene(sceneName);
    assetBundleName = bundle.value_or("");
    if (bundle) co_await BundleManager::Instance(Shell()).LoadAssetBundleAsync(*bundle);
    Scenes::Load(sceneName);
}

}  // namespace Quillstep

/*
 * Hangs the whole departure on one bundle load, which ends in one of two callbacks. Until the
 * success callback runs, the level's bundle and the open windows are left as they are, so a failed
 * load leaves the player where they were. The callbacks hold their data by value, because
 * ReturnToMap may have returned by then.
 */
#include "games/herorunner/ui/ReturnToMap.h"

#include "container/AssetBundleManagement.h"
#include "container/Debug.h"
#include "frameworks/vyk/windows/WindowManager.h"
#include "games/herorunner/app/ApplicationManager.h"
#include "games/herorunner/app/Names.h"
#include "platform/core/Strings.h"
#include "platform/scene/Scenes.h"

namespace Kestro {

void ReturnToMap(std::function<void()> arrived, std::function<void()> failed) {
    using OrvantContainer::AssetBundles::AssetBundleManagement;
    const GameData::Level* level =
        ApplicationManager::Exists() ? ApplicationManager::Instance()->LevelLoaded() : nullptr;
    const std::string levelBundle = level ? GameData::BundleOf(level->id) : std::string();
    AssetBundleManagement::LoadAssetBundle(
        "kestros2_navigation", AssetBundleManagement::CompleteCallback::Unowned([levelBundle, arrived] {
            if (!levelBundle.empty()) AssetBundleManagement::UnloadAssetBundle(levelBundle, true);
            if (arrived) arrived();
            if (VYK::WindowManager::Exists()) VYK::WindowManager::Instance()->CloseAllWindowsExcept();
            engine::Scenes::Load(SceneEnum::Navigation.Name());
            // Opened last, since the closing of all windows above would take the selector with it.
            WindowEnum::LevelSelector.Open();
        }),
        AssetBundleManagement::ErrorCallback::Unowned([failed](const std::string& name, const std::string& error) {
            Debug::LogError("Could not load " + engine::Strings::Excerpt(name) + ": " + error);
            if (failed) failed();
        }));
}

}  // namespace Kestro

#pragma once

#include <functional>
#include <string>

#include "frameworks/appshell/app/AppProfile.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace Quillstep {

class BundleManager;
class VarnelBundleManager;
class LoadingScreenManager;

/// Which content a profile may see: the children's group, or every age.
enum class BrandGroup { CHANNEL = 0, SPRIG = 1 };

/// The app-wide state of one app on the shell, as its `Constants` and singletons hold it. It is made on first use in
/// a launch and dropped by the clean-up, so the next launch starts from the profile again.
///
///     App& app = App::Of("Ferrit");
///     std::string save = app.SaveFolder();  // ".../vlmo_ferrit"
class App {
public:
    /// Throws `std::out_of_range` for an app that no `Register` has named.
    static App& Of(const std::string& name);
    /// Whether the app has been used in this launch.
    static bool Exists(const std::string& name);

    const AppProfile& profile() const { return appProfile; }
    const AppHooks& hooks() const { return appProfile.hooks; }

    /// The save folder's name. Refuses, with an error, a text that is empty or could leave the data folder.
    const std::string& GameId() const { return gameId; }
    bool SetGameId(const std::string& id);

    /// Fixed from the game id at the app's first use: "vlmo_ferrit_".
    const std::string& BundlePrefix() const { return bundlePrefix; }
    /// The bundle that the bundle manager never unloads.
    std::string PermanentBundle() const { return bundlePrefix + "permanently_loaded"; }
    std::string SaveFolder() const;
    /// The brand's name as the app declares it; the shared brand is "SHARED".
    std::string BrandName(int brand) const;

    BundleLoadingMode bundleMode = BundleLoadingMode::BUNDLES_DOWNLOAD;
    int currentBrand = 0;  ///< The brand whose content shows, as the app numbers its brands.
    BrandGroup userProfileMode = BrandGroup::CHANNEL;
    /// Set once the app's save record has been loaded: writes it. The loading screen calls it on pause, on quit and
    /// when the game hands back to the host.
    std::function<void()> writeLoadedSave;
    /// The same with the synced write on a worker, for a scene change; `finishSaveWrite` waits for it and logs how it
    /// failed. Any other write of the save waits for it first.
    std::function<void()> beginSaveWrite;
    std::function<void()> finishSaveWrite;
    engine::Ref<BundleManager> bundleManager;
    engine::Ref<VarnelBundleManager> varnelBundles;
    engine::Ref<LoadingScreenManager> varnelLoading;
    engine::Ref<engine::SceneObject> loadingPicture;  ///< The loading picture of an app whose manager is made in code.
    bool gameIsInitialized = false;

    explicit App(const AppProfile& profile);

private:
    const AppProfile& appProfile;
    std::string gameId;
    std::string bundlePrefix;
};

/// Registers an app's profile for as long as the engine lasts. `Register` calls it.
void AddApp(AppProfile profile);
/// Hands in the hooks of an app that stands on the shell, before or after `AddApp`.
void UseHooks(const std::string& app, AppHooks hooks);

/// The base of the shell's components: the field `app` tells them which app they serve. Each copy's type names preset
/// it, so scenes never write it.
class ShellComponent : public engine::Component {
public:
    static void Describe(engine::Type<ShellComponent>& type);

    App& Shell() const { return App::Of(app); }

    std::string app = "Ferrit";
};

}  // namespace Quillstep

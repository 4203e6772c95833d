#pragma once

#include <string>
#include <vector>

#include "frameworks/appshell/app/App.h"
#include "platform/flow/GraphTask.h"

namespace Quillstep {

/// The base of the shell's graph tasks: as for its components, `app` names the app, preset by the type name.
class ShellAction : public engine::ActionTask {
public:
    static void Describe(engine::Type<ShellAction>& type);
    App& Shell() const { return App::Of(app); }
    std::string app = "ARSelfieApp";

protected:
    engine::Routine EndWhenDone(std::shared_ptr<struct BundleLoadWait> wait);
};

class ShellCondition : public engine::ConditionTask {
public:
    static void Describe(engine::Type<ShellCondition>& type);
    App& Shell() const { return App::Of(app); }
    std::string app = "ARSelfieApp";
};

/// Names the current brand's bundle, unless it is among `loadedBundles`: then the name is left empty.
class GetBrandAssetBundle final : public ShellAction {
public:
    static void Describe(engine::Type<GetBrandAssetBundle>& type);
    engine::GraphValue<std::string> sceneName;  ///< Not read.
    engine::GraphValue<std::string> assetBundleName;
    engine::GraphValue<std::vector<std::string>> loadedBundles;

private:
    void OnExecute() override;
};

class GetBundleForScene final : public ShellAction {
public:
    static void Describe(engine::Type<GetBundleForScene>& type);
    engine::GraphValue<std::string> sceneName;
    engine::GraphValue<bool> didFindBundle;
    engine::GraphValue<std::string> assetBundleName;

private:
    void OnExecute() override;
};

/// `wasSuccesful` is false, and both lists stay as they were, with bundles off.
class GetBundlesToLoadAndUnload final : public ShellAction {
public:
    static void Describe(engine::Type<GetBundlesToLoadAndUnload>& type);
    engine::GraphValue<std::string> bundleToLoad;
    engine::GraphValue<std::string> bundleToUnload;
    engine::GraphValue<std::vector<std::string>> bundlesToLoad;
    engine::GraphValue<std::vector<std::string>> bundlesToUnload;
    engine::GraphValue<bool> wasSuccesful;

private:
    void OnExecute() override;
};

/// Asks the container's loader for the game URL; the loader's reply, "SetGameURL", ends the task. Stand-alone, with no
/// loader, the URL is empty. `didGetURL` tells whether a URL came.
class GetURLFromContainer final : public ShellAction {
public:
    static void Describe(engine::Type<GetURLFromContainer>& type);
    void SetGameURL(const std::string& url);
    engine::GraphValue<std::string> baseURL;
    engine::GraphValue<bool> didGetURL;

private:
    void OnExecute() override;
};

/// The profile's group, from the host's profile mode. A mode that is not known, or no profile, is every age.
class GetUserMode final : public ShellAction {
public:
    static void Describe(engine::Type<GetUserMode>& type) { type.Base<ShellAction>(); }

private:
    void OnExecute() override;
};

/// Waits for one bundle, loaded or failed. No name, no load.
class LoadAssetBundle final : public ShellAction {
public:
    static void Describe(engine::Type<LoadAssetBundle>& type);
    engine::GraphValue<std::string> assetBundleName;

private:
    void OnExecute() override;
};

class LoadAssetBundleLibrary final : public ShellAction {
public:
    static void Describe(engine::Type<LoadAssetBundleLibrary>& type) { type.Base<ShellAction>(); }

private:
    void OnExecute() override;
};

class LoadSceneToBundle final : public ShellAction {
public:
    static void Describe(engine::Type<LoadSceneToBundle>& type) { type.Base<ShellAction>(); }

private:
    void OnExecute() override;
};

/// The container loads the manifest itself: this only lets a frame pass.
class LoadAssetBundleManifest final : public ShellAction {
public:
    static void Describe(engine::Type<LoadAssetBundleManifest>& type) { type.Base<ShellAction>(); }

private:
    void OnUpdate() override { EndAction(true); }
};

class UnloadAssetBundle final : public ShellAction {
public:
    static void Describe(engine::Type<UnloadAssetBundle>& type);
    engine::GraphValue<std::string> assetBundleName;

private:
    void OnExecute() override;
};

/// Ends at once: the container keeps the bundles and the URL. Kept for graphs that name them.
class PassThrough final : public ShellAction {
public:
    static void Describe(engine::Type<PassThrough>& type);
    engine::GraphValue<std::string> baseURL;  ///< Not read.

private:
    void OnExecute() override { EndAction(true); }
};

/// Names the save folder. A name that could leave the data folder is refused, with an error.
class SetGameID final : public ShellAction {
public:
    static void Describe(engine::Type<SetGameID>& type);
    engine::GraphValue<std::string> ID;

private:
    void OnExecute() override;
};

class LoadBrand final : public ShellAction {
public:
    static void Describe(engine::Type<LoadBrand>& type);
    engine::GraphValue<int> brandToLoad;

private:
    void OnExecute() override;
};

class ToggleLoadingScreen final : public ShellAction {
public:
    static void Describe(engine::Type<ToggleLoadingScreen>& type);
    engine::GraphValue<bool> show;

private:
    void OnExecute() override;
};

class IsAssetBundleLoaded final : public ShellCondition {
public:
    static void Describe(engine::Type<IsAssetBundleLoaded>& type);
    engine::GraphValue<std::string> assetBundleName;

private:
    bool OnCheck() override;
};

class ShouldUseAssetBundles final : public ShellCondition {
public:
    static void Describe(engine::Type<ShouldUseAssetBundles>& type) { type.Base<ShellCondition>(); }

private:
    bool OnCheck() override { return true; }
};

/// Reads the selfie app's save file into its live record.
class LoadSaveDataFromDisk final : public ShellAction {
public:
    static void Describe(engine::Type<LoadSaveDataFromDisk>& type) { type.Base<ShellAction>(); }

private:
    void OnExecute() override;
};

/// Writes the live record, then gives the scene texts their data version ("Hub" becomes "Hub_v2"), but for a splash.
class WriteSaveDataToDisk final : public ShellAction {
public:
    static void Describe(engine::Type<WriteSaveDataToDisk>& type);
    engine::GraphValue<std::string> nextSceneVariable;
    engine::GraphValue<std::string> currentSceneVariable;

private:
    void OnExecute() override;
};

/// The GUID table of the current brand: from its brand bundle, or with bundles off from the built-in resources.
class GetGuidTableForBrand final : public ShellAction {
public:
    static void Describe(engine::Type<GetGuidTableForBrand>& type);
    engine::GraphValue<std::string> BundleOverride;  ///< Used in place of the game id when it is not empty.
    engine::GraphValue<engine::Ref<engine::Object>> guidTable;

private:
    void OnExecute() override;
    engine::Routine Load(std::string bundle, std::string asset);
};

class GetGuidForAsset final : public ShellAction {
public:
    static void Describe(engine::Type<GetGuidForAsset>& type);
    engine::GraphValue<engine::Ref<engine::Object>> lookupTable;
    engine::GraphValue<engine::Ref<engine::Object>> asset;
    engine::GraphValue<std::string> guid;
    engine::GraphValue<bool> didFindGuid;

private:
    void OnExecute() override;
};

/// The asset of a GUID, when it is a `T`. A GUID that the table lacks leaves both outputs as they were.
template <class T>
class GetAssetForGuid final : public ShellAction {
public:
    static void Describe(engine::Type<GetAssetForGuid>& type) {
        type.template Base<ShellAction>()
            .Field("lookupTable", &GetAssetForGuid::lookupTable)
            .Field("guid", &GetAssetForGuid::guid)
            .Field("asset", &GetAssetForGuid::asset)
            .Field("didFindAsset", &GetAssetForGuid::didFindAsset);
    }
    engine::GraphValue<engine::Ref<engine::Object>> lookupTable;
    engine::GraphValue<std::string> guid;
    engine::GraphValue<engine::Ref<engine::Object>> asset;
    engine::GraphValue<bool> didFindAsset;

private:
    void OnExecute() override {
        FindAsset(Read(lookupTable), Read(guid), [](const engine::Ref<engine::Object>& found) {
            return engine::Ref<engine::Object>(found.As<T>().Get());
        });
        EndAction(true);
    }
    void FindAsset(const engine::Ref<engine::Object>& table, const std::string& key,
                   engine::Ref<engine::Object> (*asType)(const engine::Ref<engine::Object>&));
};

/// Makes download addresses unique, so that no cache between the app and its server answers for them.
struct URLCacheBuster {
    /// `url`, "?p=" and two random seven-digit numbers.
    static std::string ModifyJsonUrl(const std::string& url);
    static std::string ModifyBundleUrl(const std::string& url, int bundleVersion);
};

}  // namespace Quillstep

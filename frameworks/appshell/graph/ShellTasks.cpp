/*
 * Wraps the shell's operations as actions and conditions of a task graph, which read their inputs
 * from graph variables and write their results back. Many actions finish inside OnExecute; the
 * ones that wait for a bundle start a routine that calls EndAction later, and GetURLFromContainer
 * ends when its answer arrives. EndAction is passed true throughout, even after a failed lookup or
 * load, so a graph has to test the outputs to learn of a failure. The brand, game ID and profile
 * mode are kept on the shell, where later actions find them.
 */
#include "frameworks/appshell/graph/ShellTasks.h"

#include <algorithm>

#include "container/Debug.h"
#include "container/UserProfile.h"
#include "frameworks/appshell/bundles/BundleManager.h"
#include "frameworks/appshell/bundles/GuidTable.h"
#include "frameworks/appshell/flow/LoadingScreenSingleton.h"
#include "frameworks/appshell/saves/MediaFiles.h"
#include "frameworks/appshell/util/Utils.h"
#include "platform/assets/Resources.h"
#include "platform/core/Random.h"
#include "platform/core/Strings.h"
#include "platform/render/Texture.h"
#include "platform/scene/SceneObject.h"

namespace Quillstep {

using namespace engine;

namespace {

constexpr const char* kLoaderObject = "GameLoader";
// Both bounds have seven digits, so every number drawn between them has seven as well.
constexpr int kLeastBuster = 1000000, kMostBuster = 9999999;

/// The host's texts for a children's profile, and for one of every age.
const std::string_view kChildrensModes[] = {"kids", "kidsafe", "kidssafe"};
const std::string_view kEveryAgeModes[] = {"allages", "all-ages"};

std::string LowerCase(std::string text) {
    // The parameter is unsigned char because tolower has undefined behaviour for negative values
    // other than EOF, which a plain char can hold. Letters are changed byte by byte.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string ProfileMode() {
    const Ref<VLMOUtils::UserProfile> profile = VLMOUtils::UserProfile::Instance();
    // Without a profile the mode is empty, which GetUserMode treats like an unknown one.
    return profile ? profile->GetProfileMode() : std::string();
}

}  // namespace

void ShellAction::Describe(Type<ShellAction>& type) { type.Field("app", &ShellAction::app); }
void ShellCondition::Describe(Type<ShellCondition>& type) { type.Field("app", &ShellCondition::app); }

// The shared pointer is taken by value, so the coroutine's frame keeps the wait alive until it is
// over. The action then ends with true, whatever came of the load.
Routine ShellAction::EndWhenDone(std::shared_ptr<BundleLoadWait> wait) {
    co_await wait;
    EndAction(true);
}

void GetBrandAssetBundle::Describe(Type<GetBrandAssetBundle>& type) {
    type.Base<ShellAction>()
        .Field("sceneName", &GetBrandAssetBundle::sceneName)
        .Field("assetBundleName", &GetBrandAssetBundle::assetBundleName)
        .Field("loadedBundles", &GetBrandAssetBundle::loadedBundles);
}

void GetBrandAssetBundle::OnExecute() {
    const std::string bundle = Shell().BundlePrefix() + LowerCase(Shell().BrandName(Shell().currentBrand));
    const std::vector<std::string> loaded = Read(loadedBundles);
    // The names are compared exactly, so loadedBundles has to hold them with the prefix and in
    // lower case.
    const bool isLoaded = std::find(loaded.begin(), loaded.end(), bundle) != loaded.end();
    // An empty name means that nothing is left to load. LoadAssetBundle ends at once on an empty
    // name, so it can follow this action without a branch.
    Write(assetBundleName, isLoaded ? std::string() : bundle);
    EndAction(true);
}

void GetBundleForScene::Describe(Type<GetBundleForScene>& type) {
    type.Base<ShellAction>()
        .Field("sceneName", &GetBundleForScene::sceneName)
        .Field("didFindBundle", &GetBundleForScene::didFindBundle)
        .Field("assetBundleName", &GetBundleForScene::assetBundleName);
}

void GetBundleForScene::OnExecute() {
    const std::optional<std::string> bundle = BundleManager::Instance(Shell()).GetBundleForScene(Read(sceneName));
    Write(didFindBundle, bundle.has_value());
    // Written even when no bundle is found, so a name from an earlier run does not linger.
    Write(assetBundleName, bundle.value_or(""));
    EndAction(true);
}

void GetBundlesToLoadAndUnload::Describe(Type<GetBundlesToLoadAndUnload>& type) {
    type.Base<ShellAction>()
        .Field("bundleToLoad", &GetBundlesToLoadAndUnload::bundleToLoad)
        .Field("bundleToUnload", &GetBundlesToLoadAndUnload::bundleToUnload)
        .Field("bundlesToLoad", &GetBundlesToLoadAndUnload::bundlesToLoad)
        .Field("bundlesToUnload", &GetBundlesToLoadAndUnload::bundlesToUnload)
        .Field("wasSuccesful", &GetBundlesToLoadAndUnload::wasSuccesful);
}

void GetBundlesToLoadAndUnload::OnExecute() {
    // The manager takes the bundle being left first and the one being entered second, the reverse
    // of the order in which the fields are described.
    const std::optional<BundleSwap> swap =
        BundleManager::Instance(Shell()).GetBundlesToLoadAndUnload(Read(bundleToUnload), Read(bundleToLoad));
    Write(wasSuccesful, swap.has_value());
    // Without a swap both lists keep what they held before, so wasSuccesful has to be tested
    // before they are used.
    if (swap) {
        Write(bundlesToLoad, swap->toLoad);
        Write(bundlesToUnload, swap->toUnload);
    }
    EndAction(true);
}

void GetURLFromContainer::Describe(Type<GetURLFromContainer>& type) {
    type.Base<ShellAction>()
        .Field("baseURL", &GetURLFromContainer::baseURL)
        .Field("didGetURL", &GetURLFromContainer::didGetURL)
        .Method("SetGameURL", &GetURLFromContainer::SetGameURL);
}

void GetURLFromContainer::OnExecute() {
    // When a loader exists, this method does not end the action itself; that is left to
    // SetGameURL, and the action runs until the answer comes.
    const Ref<SceneObject> loader = SceneObject::Find(kLoaderObject);
    if (!loader) {
        Write(baseURL, std::string());
        Write(didGetURL, false);
        return EndAction(true);
    }
    // The loader answers inside the call, with the message "SetGameURL" to the agent.
    loader->Broadcast("RequestGameURL", Value(agent()), Receiver::Optional);
}

void GetURLFromContainer::SetGameURL(const std::string& url) {
    // An answer that comes after the action has ended must not overwrite its outputs or end it
    // again.
    if (status() != TaskStatus::Running) return;
    Write(baseURL, url);
    // A container without a valid game URL answers with an empty one: that is no URL.
    Write(didGetURL, !url.empty());
    EndAction(true);
}

void GetUserMode::OnExecute() {
    const std::string mode = ProfileMode();
    // The match is exact, case included: kids gives SPRIG, all-ages gives CHANNEL without a
    // warning, and Kids or an empty text gives CHANNEL with one. The lambda is generic because the
    // two arrays differ in length.
    const auto among = [&](const auto& modes) { return std::ranges::find(modes, mode) != std::end(modes); };
    if (among(kChildrensModes)) {
        Shell().userProfileMode = BrandGroup::SPRIG;
    } else {
        Shell().userProfileMode = BrandGroup::CHANNEL;
        if (!among(kEveryAgeModes)) Debug::LogWarning("User profile mode was not detected. Defaulting to channel");
    }
    EndAction(true);
}

void LoadAssetBundle::Describe(Type<LoadAssetBundle>& type) {
    type.Base<ShellAction>().Field("assetBundleName", &LoadAssetBundle::assetBundleName);
}

void LoadAssetBundle::OnExecute() {
    const std::string name = Read(assetBundleName);
    if (name.empty()) return EndAction(true);
    StartRoutine(EndWhenDone(BundleManager::Instance(Shell()).LoadAssetBundleAsync(name)));
}

void LoadAssetBundleLibrary::OnExecute() {
    StartRoutine(EndWhenDone(BundleManager::Instance(Shell()).LoadAssetBundleLibraryAsync()));
}

void LoadSceneToBundle::OnExecute() {
    StartRoutine(EndWhenDone(BundleManager::Instance(Shell()).LoadSceneToBundleAsync()));
}

void UnloadAssetBundle::Describe(Type<UnloadAssetBundle>& type) {
    type.Base<ShellAction>().Field("assetBundleName", &UnloadAssetBundle::assetBundleName);
}

void UnloadAssetBundle::OnExecute() {
    const std::string name = Read(assetBundleName);
    // An empty name means there is nothing to unload, and the action still ends normally.
    if (!name.empty()) {
        BundleManager::Instance(Shell()).UnloadAssetBundle(name);
        Debug::Log("unloaded: " + engine::Strings::Excerpt(name));
    }
    EndAction(true);
}

void PassThrough::Describe(Type<PassThrough>& type) {
    type.Base<ShellAction>().Field("baseURL", &PassThrough::baseURL);
}

void SetGameID::Describe(Type<SetGameID>& type) { type.Base<ShellAction>().Field("ID", &SetGameID::ID); }

void SetGameID::OnExecute() {
    Shell().SetGameId(Read(ID));
    EndAction(true);
}

void LoadBrand::Describe(Type<LoadBrand>& type) {
    type.Base<ShellAction>().Field("brandToLoad", &LoadBrand::brandToLoad);
}

void LoadBrand::OnExecute() {
    // Only the setting changes and nothing is loaded. GetBrandAssetBundle and GetGuidTableForBrand
    // read the new brand the next time they execute.
    Shell().currentBrand = Read(brandToLoad);
    EndAction(true);
}

void ToggleLoadingScreen::Describe(Type<ToggleLoadingScreen>& type) {
    type.Base<ShellAction>().Field("show", &ToggleLoadingScreen::show);
}

void ToggleLoadingScreen::OnExecute() {
    if (const Ref<LoadingScreenSingleton> loading = LoadingScreenSingleton::Instance(Shell())) {
        // Touches only the picture: no change is started, and one that is running still hides the
        // picture when it completes. Without a loading screen the action just ends.
        Read(show) ? loading->ShowLoadingScreen() : loading->HideLoadingScreen();
    }
    EndAction(true);
}

void IsAssetBundleLoaded::Describe(Type<IsAssetBundleLoaded>& type) {
    type.Base<ShellCondition>().Field("assetBundleName", &IsAssetBundleLoaded::assetBundleName);
}

bool IsAssetBundleLoaded::OnCheck() {
    return BundleManager::Instance(Shell()).IsAssetBundleLoaded(Read(assetBundleName));
}

void LoadSaveDataFromDisk::OnExecute() {
    ARSaveUtility::LoadSave();
    EndAction(true);
}

void WriteSaveDataToDisk::Describe(Type<WriteSaveDataToDisk>& type) {
    type.Base<ShellAction>()
        .Field("nextSceneVariable", &WriteSaveDataToDisk::nextSceneVariable)
        .Field("currentSceneVariable", &WriteSaveDataToDisk::currentSceneVariable);
}

void WriteSaveDataToDisk::OnExecute() {
    ARSaveUtility::WriteSave();
    // Reads the variable, versions the path and writes it back in place, so later actions see the
    // new path. Unbound variables are skipped.
    if (nextSceneVariable.IsBound()) Write(nextSceneVariable, Utils::DataVersionString(Read(nextSceneVariable)));
    if (currentSceneVariable.IsBound()) {
        const std::string current = Read(currentSceneVariable);
        // A splash scene keeps its plain name. The test ignores case and looks anywhere in the
        // text: Assets/SplashOne stays as it is, while Assets/Title is versioned.
        if (LowerCase(current).find("splash") == std::string::npos) {
            Write(currentSceneVariable, Utils::DataVersionString(current));
        }
    }
    EndAction(true);
}

void GetGuidTableForBrand::Describe(Type<GetGuidTableForBrand>& type) {
    type.Base<ShellAction>()
        .Field("BundleOverride", &GetGuidTableForBrand::BundleOverride)
        .Field("guidTable", &GetGuidTableForBrand::guidTable);
}

void GetGuidTableForBrand::OnExecute() {
    const std::string brand = Shell().BrandName(Shell().currentBrand);
    std::string upper = brand;
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    // Only the download mode takes the table from a bundle. The other modes read it from Resources
    // and end within this call.
    if (Shell().bundleMode != BundleLoadingMode::BUNDLES_DOWNLOAD) {
        Write(guidTable, Ref<Object>(Resources::Load<GuidTable>(upper + "/GUID_TABLE").Get()));
        return EndAction(true);
    }
    // The override replaces only the game ID; the brand is still appended below.
    const std::string base = Read(BundleOverride).empty() ? Shell().GameId() : Read(BundleOverride);
    // The brand is in lower case in the bundle's name and in upper case in the path. A base of abc
    // and a brand Pip give the bundle abc_pip and the asset Assets/Resources/PIP/GUID_TABLE.asset.
    StartRoutine(Load(base + "_" + LowerCase(brand), "Assets/Resources/" + upper + "/GUID_TABLE.asset"));
}

// Both strings are taken by value, since the caller passes temporaries that are gone before the
// wait ends.
Routine GetGuidTableForBrand::Load(std::string bundle, std::string asset) {
    const auto request = BundleManager::Instance(Shell()).LoadAssetAsync<GuidTable>(bundle, asset);
    co_await request;
    // A failed load is logged and then written as a null table, which GetGuidForAsset answers with
    // not found.
    if (!request->Asset) Debug::LogError("error loading GUID");
    Write(guidTable, Ref<Object>(request->Asset.Get()));
    EndAction(true);
}

void GetGuidForAsset::Describe(Type<GetGuidForAsset>& type) {
    type.Base<ShellAction>()
        .Field("lookupTable", &GetGuidForAsset::lookupTable)
        .Field("asset", &GetGuidForAsset::asset)
        .Field("guid", &GetGuidForAsset::guid)
        .Field("didFindGuid", &GetGuidForAsset::didFindGuid);
}

void GetGuidForAsset::OnExecute() {
    const Ref<GuidTable> table = Read(lookupTable).As<GuidTable>();
    const Ref<Object> object = Read(asset);
    // Neither input is required: without a table or an object the lookup is skipped, didFindGuid
    // becomes false and guid becomes empty.
    const std::optional<std::string> found = table && object ? table->GetGuidForObject(*object) : std::nullopt;
    Write(didFindGuid, found.has_value());
    Write(guid, found.value_or(""));
    EndAction(true);
}

// When the table is missing or lacks the key, nothing is written and both outputs keep their
// earlier values. When asType turns the object it finds into null, asset is written as null and
// didFindAsset as false, although the key was in the table.
template <class T>
void GetAssetForGuid<T>::FindAsset(const Ref<Object>& table, const std::string& key,
                                   Ref<Object> (*asType)(const Ref<Object>&)) {
    const Ref<GuidTable> lookup = table.As<GuidTable>();
    if (!lookup || !lookup->ContainsGuid(key)) return;
    const Ref<Object> found = asType(lookup->GetObjectWithGuid(key));
    Write(asset, found);
    Write(didFindAsset, static_cast<bool>(found));
}

// The body of FindAsset is in this source file, so a type used elsewhere needs its instantiation
// here to link.
template class GetAssetForGuid<SceneObject>;
template class GetAssetForGuid<Texture>;

std::string URLCacheBuster::ModifyJsonUrl(const std::string& url) {
    // Two draws side by side make fourteen digits: 1234567 and 7654321 give ?p=12345677654321. The
    // address thus differs on nearly every call, and a cache keyed by address finds no earlier
    // copy.
    const int first = Random::Range(kLeastBuster, kMostBuster), second = Random::Range(kLeastBuster, kMostBuster);
    return url + "?p=" + std::to_string(first) + std::to_string(second);
}

// Uses the version in place of random digits, so the address stays the same until the version
// changes and a cached bundle can be used again. Version 12 gives ?p=12.
std::string URLCacheBuster::ModifyBundleUrl(const std::string& url, int bundleVersion) {
    return url + "?p=" + std::to_string(bundleVersion);
}

}  // namespace Quillstep

/*
 * Finds a brand's list of background templates and gives options their preview pictures.
 * LoadMemeOptions and LoadSceneOptions differ only in the folder and suffixes they pass to
 * LoadOptions, which builds the asset's name from the brand and picks resources or a bundle by the
 * app's mode. SetObjectsShown stands apart: it switches a list of objects and uses their owner
 * only to name it in the log.
 */
#include "games/selfie/meme/MemeOptions.h"

#include "container/Debug.h"
#include "frameworks/appshell/app/App.h"
#include "games/selfie/brand/AnalyticBuilder.h"
#include "platform/assets/Bundle.h"
#include "platform/assets/Resources.h"
#include "platform/core/Strings.h"
#include "platform/scene/SceneObject.h"

namespace Selfie {
namespace {
constexpr const char* kApp = "ARSelfieApp";
constexpr const char* kResourcesRoot = "Assets/Resources/";
}  // namespace

void SetObjectsShown(const std::vector<engine::Ref<engine::SceneObject>>& objects, bool shown,
                     const engine::SceneObject& owner) {
    for (const engine::Ref<engine::SceneObject>& entry : objects) {
        if (!entry) {
            Debug::LogError("Item in objects to hide list is null on prefab '" +
                            engine::Strings::Excerpt(owner.name()) + "'");
            continue;
        }
        entry->SetActive(shown);
    }
}

void MemeOptionCollection::Describe(engine::Type<MemeOptionCollection>& type) {
    type.Field("bgPrefabs", &MemeOptionCollection::bgPrefabs);
}

engine::Ref<MemeOptionCollection> LoadMemeOptionsAsset::LoadMemeOptions(int brand) {
    return LoadOptions(brand, MEME_OPTIONS_FOLDER, MEME_OPTIONS_SUFFIX, MEME_OPTIONS_SUFFIX_ASSET);
}

engine::Ref<MemeOptionCollection> LoadMemeOptionsAsset::LoadSceneOptions(int brand) {
    return LoadOptions(brand, SCENE_OPTIONS_FOLDER, SCENE_OPTIONS_SUFFIX, SCENE_OPTIONS_SUFFIX_ASSET);
}

engine::Ref<MemeOptionCollection> LoadMemeOptionsAsset::LoadOptions(int brand, const std::string& folder,
                                                                    const std::string& suffix,
                                                                    const std::string& suffixWithExtension) {
    const std::string member = BrandMemberName(brand);
    // The asset's name takes the brand in capitals, the bundle's in small letters: a member named
    // Abc gives ABC_MemeOptions and a bundle name ending in abc.
    const std::string name = engine::Strings::Upper(member);
    const Quillstep::App& app = Quillstep::App::Of(kApp);
    // Every mode but BUNDLES_DOWNLOAD reads from resources, by a path without root or extension;
    // the bundle is asked for the path with both.
    if (app.bundleMode != Quillstep::BundleLoadingMode::BUNDLES_DOWNLOAD)
        return engine::Resources::Load<MemeOptionCollection>(folder + name + suffix);
    const std::string bundleName = app.BundlePrefix() + engine::Strings::Lower(member);  // The game id and "_".
    // A bundle that is not found is not loaded here, so it has to be in place before the call.
    const engine::Ref<engine::Bundle> bundle = engine::Bundle::Find(bundleName);
    if (!bundle) {
        Debug::LogErrorFormat("Failed to load brand bundle {}", engine::Strings::Excerpt(bundleName));
        return nullptr;
    }
    return bundle->Load<MemeOptionCollection>(kResourcesRoot + folder + name + suffixWithExtension);
}

void MemeSceneOption::Describe(engine::Type<MemeSceneOption>& type) {
    type.Field("m_scenePreviewContainer", &MemeSceneOption::m_scenePreviewContainer);
}

void MemeSceneOption::SetPreviewImage(const engine::SceneObject& preview) {
    // A clone goes under the container, so the preview passed in keeps its place; without a
    // container nothing happens.
    if (m_scenePreviewContainer) engine::Clone(preview, *m_scenePreviewContainer);
}

}  // namespace Selfie

/*
 * Answers lookups in two authored tables, scene to bundle and bundle to metadata. Each is stored
 * as parallel key and value lists, which OnLoad copies into a map; the lookups read only that map,
 * so they find nothing before OnLoad has run.
 */
#include "frameworks/appshell/bundles/BundleTables.h"

#include "frameworks/appshell/saves/KeyedTable.h"

namespace Quillstep {

void SceneToBundle::Describe(engine::Type<SceneToBundle>& type) {
    type.Field("m_keys", &SceneToBundle::m_keys).Field("m_values", &SceneToBundle::m_values);
}

// Later edits to the lists do not reach GetBundleForScene unless this copy is made again.
void SceneToBundle::OnLoad() { CopyFromListToDictionary(m_keys, m_values, m_sceneToBundle); }

// The match is exact, including case and any path, so "Title" does not find "title".
std::optional<std::string> SceneToBundle::GetBundleForScene(const std::string& sceneName) const {
    const auto found = m_sceneToBundle.find(sceneName);
    if (found == m_sceneToBundle.end()) return std::nullopt;
    return found->second;
}

void AssetBundleMetadata::Describe(engine::Type<AssetBundleMetadata>& type) {
    type.Field("m_name", &AssetBundleMetadata::m_name)
        .Field("m_isAlwaysLoaded", &AssetBundleMetadata::m_isAlwaysLoaded);
}

void AssetBundleLibrary::Describe(engine::Type<AssetBundleLibrary>& type) {
    type.Field("m_keys", &AssetBundleLibrary::m_keys).Field("m_values", &AssetBundleLibrary::m_values);
}

void AssetBundleLibrary::OnLoad() { CopyFromListToDictionary(m_keys, m_values, m_data); }

std::optional<AssetBundleMetadata> AssetBundleLibrary::GetMetadataForBundle(const std::string& name) const {
    const auto found = m_data.find(name);
    if (found == m_data.end()) return std::nullopt;
    return found->second;
}

// A bundle the library does not list counts as free to unload.
bool AssetBundleLibrary::IsAlwaysLoaded(const std::string& name) const {
    const std::optional<AssetBundleMetadata> metadata = GetMetadataForBundle(name);
    return metadata && metadata->IsAlwaysLoaded();
}

}  // namespace Quillstep

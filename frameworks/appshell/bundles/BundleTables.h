#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/OrderedMap.h"
#include "platform/scene/Asset.h"

namespace Quillstep {

/// Which bundle holds each scene, keyed by the scene's name or path exactly as callers pass it.
class SceneToBundle final : public engine::DataAsset {
public:
    static void Describe(engine::Type<SceneToBundle>& type);

    std::optional<std::string> GetBundleForScene(const std::string& sceneName) const;

    std::vector<std::string> m_keys;
    std::vector<std::string> m_values;
    engine::OrderedMap<std::string, std::string> m_sceneToBundle;

private:
    void OnLoad() override;
};

struct AssetBundleMetadata {
    static void Describe(engine::Type<AssetBundleMetadata>& type);

    const std::string& Name() const { return m_name; }
    bool IsAlwaysLoaded() const { return m_isAlwaysLoaded; }

    std::string m_name;
    bool m_isAlwaysLoaded = false;
};

/// What the app knows of each of its bundles: so far, whether it must stay loaded.
class AssetBundleLibrary final : public engine::DataAsset {
public:
    static void Describe(engine::Type<AssetBundleLibrary>& type);

    std::optional<AssetBundleMetadata> GetMetadataForBundle(const std::string& name) const;
    bool IsAlwaysLoaded(const std::string& name) const;

    std::vector<std::string> m_keys;
    std::vector<AssetBundleMetadata> m_values;
    engine::OrderedMap<std::string, AssetBundleMetadata> m_data;

private:
    void OnLoad() override;
};

}  // namespace Quillstep

/*
 * Measures a colouring page by the first picture it has, and holds the page being painted in one
 * slot shared through AppData. Setting a page replaces the previous one.
 */
#include "games/colouring/data/AssetBundleColoringPageConfig.h"

#include "container/Debug.h"
#include "platform/assets/Resources.h"
#include "platform/core/PerLaunch.h"

using namespace engine;

namespace {
PerLaunch<Ref<AssetBundleColoringPageConfig>> selectedPage;
}

void AssetBundleColoringPageConfig::Describe(Type<AssetBundleColoringPageConfig>& type) {
    type.Field("uniqueId", &AssetBundleColoringPageConfig::uniqueId)
        .Field("startImagePath", &AssetBundleColoringPageConfig::startImagePath)
        .Field("outlineTexture", &AssetBundleColoringPageConfig::outlineTexture)
        .Field("regionTexture", &AssetBundleColoringPageConfig::regionTexture)
        .Field("colorTexture", &AssetBundleColoringPageConfig::colorTexture)
        .Field("ignoreColor", &AssetBundleColoringPageConfig::ignoreColor);
}

Vec2 AssetBundleColoringPageConfig::GetSize() const {
    if (outlineTexture) return outlineTexture->size();
    // An outline ends the search, so a page that has one loads no start image here. The loaded
    // image is kept in the field, hence the cast in a const method, and later calls reuse it until
    // UnloadConfig drops it.
    if (!startImageTexture && !startImagePath.empty()) {
        const_cast<AssetBundleColoringPageConfig*>(this)->startImageTexture = Resources::Load<Texture>(startImagePath);
    }
    if (startImageTexture) return startImageTexture->size();
    if (regionTexture) return regionTexture->size();
    Debug::Log("one of Outline, StartImage or Region picture must be set", *this);
    return {1, 1};
}

Ref<AssetBundleColoringPageConfig> AppData::SelectedPageConfig() { return *selectedPage; }

void AppData::SetSelectedPageConfig(Ref<AssetBundleColoringPageConfig> config) { *selectedPage = std::move(config); }

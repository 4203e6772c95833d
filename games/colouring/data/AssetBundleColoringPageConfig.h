#pragma once

#include <string>

#include "platform/render/Texture.h"
#include "platform/scene/Asset.h"

/// A colouring page: its outline, its region map (each paintable region in a colour of its own, read as exact
/// bytes), an optional coloured version of the page that the water tool reveals, and a start image.
class AssetBundleColoringPageConfig final : public engine::DataAsset {
public:
    static void Describe(engine::Type<AssetBundleColoringPageConfig>& type);

    engine::Ref<engine::Texture> OutlineTexture() const { return outlineTexture; }
    engine::Ref<engine::Texture> RegionTexture() const { return regionTexture; }
    engine::Ref<engine::Texture> ColorTexture() const { return colorTexture; }
    engine::Color IgnoreColor() const { return ignoreColor; }
    /// In page pixels: the outline's, else the start image's, else the region map's, else 1 x 1.
    engine::Vec2 GetSize() const;
    /// Lets go of what the page holds beyond its bundle's textures.
    void UnloadConfig() { startImageTexture = nullptr; }

    std::string uniqueId;
    std::string startImagePath;  ///< A picture of the built-in resources; may be empty.
    engine::Ref<engine::Texture> startImageTexture;
    engine::Ref<engine::Texture> outlineTexture;
    engine::Ref<engine::Texture> regionTexture;
    engine::Ref<engine::Texture> colorTexture;
    engine::Color ignoreColor = engine::Color::Clear;
};

/// The page being painted, from its opening until the painting scene exits.
struct AppData {
    static engine::Ref<AssetBundleColoringPageConfig> SelectedPageConfig();
    static void SetSelectedPageConfig(engine::Ref<AssetBundleColoringPageConfig> config);
};

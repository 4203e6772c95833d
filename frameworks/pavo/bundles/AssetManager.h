#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frameworks/pavo/bundles/BundleTraits.h"
#include "platform/core/Codec.h"

namespace Pavo {

/// Names the game's bundles, and takes assets at once from those that are loaded. It never starts a download.
///
///     engine::Ref<engine::SceneObject> spark = AssetManager::Load<engine::SceneObject>(AssetType::GAME_COMMON,
///     "Spark");
///
/// An asset is absent when its bundle, or one that the bundle needs, is not loaded, or when it is not a `T`.
class AssetManager {
public:
    using Names = std::vector<std::string>;

    template <class T>
    static engine::Ref<T> Load(std::string_view bundleName, std::string_view name) {
        return Load(bundleName, name, engine::RefKind::Of<T>()).template As<T>();
    }
    template <class T>
    static engine::Ref<T> Load(AssetType type, std::string_view name) {
        return Load<T>(GetBundleName(type), name);
    }
    template <class T>
    static engine::Ref<T> LoadVehicleAsset(AssetType type, std::string_view vehicleId, std::string_view name) {
        return Load<T>(GetVehicleBundle(type, vehicleId), name);
    }

    /// For the current one of its kind, where its `BundleName` has a part. "" for a kind that the game does not have.
    static std::string GetBundleName(AssetType type);
    /// The kind's pattern with `part` for its "{0}".
    static std::string Fill(AssetType type, std::string_view part);

    static std::string GetVehicleBundle(AssetType type, std::string_view vehicleId);
    static Names GetVehicleBundles(AssetType type, const Names& vehicleIds);
    static std::string GetCurrentVehicleBundle(AssetType type);
    static Names GetAllVehicleBundles(AssetType type, bool excludeCurrent);

private:
    static engine::Ref<engine::Object> Load(std::string_view bundleName, std::string_view name,
                                            const engine::RefKind& kind);
};

}  // namespace Pavo

#pragma once

#include "platform/core/Owned.h"
#include "platform/core/Type.h"

namespace engine {

/// Named content that many objects share: a texture, a sound, a material, a template, a table of settings.
///
/// An asset is owned by its bundle, by the engine if `MakeAsset` made it, or by whoever holds it in an `Owned`.
/// Everyone else keeps a `Ref`, which goes absent when the asset is unloaded.
class Asset : public Object {
public:
    using DescribedRoot = Asset;
    static void Describe(Type<Asset>& type);

    const std::string& name() const { return label; }
    void SetName(std::string name) { label = std::move(name); }
    std::string Path() const override;

    /// For whoever made the asset: its described fields are set, so run its hooks.
    void FinishLoading();
    /// Runs its last hook and makes it absent at once. Its memory goes when its owner lets go.
    void Unload();

protected:
    /// After its fields were read from a file or copied from another asset.
    virtual void OnLoad() {}
    virtual void OnEnable() {}
    /// As it is unloaded.
    virtual void OnDisable() {}
    /// For a clone: takes what its described fields leave out, such as pixels or geometry, from `original`, which is
    /// of the same type. It runs after the fields are copied and before `OnLoad`.
    virtual void CopyContent(const Asset& /*original*/) {}

private:
    friend Asset& CloneAsset(const Asset& original);

    std::string label;
    bool isUnloading = false;
};

/// A game's own record that lives in a bundle as a JSON file: `{"type": "Orchard.Settings", "speed": 3}`.
/// It is shared and mutable: a change lasts until its bundle is unloaded.
class DataAsset : public Asset {};

/// Hands an asset to the engine, which keeps it until it is destroyed or the game's clean-up.
void KeepUntilCleanUp(Owned<Asset> asset);

/// A new asset that lasts until `Destroy(asset)` or the game's clean-up.
template <class T, class... Args>
T& MakeAsset(Args&&... args) {
    Owned<T> owned = MakeOwned<T>(std::forward<Args>(args)...);
    T& asset = *owned;
    KeepUntilCleanUp(std::move(owned));
    if constexpr (std::is_base_of_v<DataAsset, T>) asset.FinishLoading();
    return asset;
}

/// A new asset with the same described fields, named with "(Clone)". It lasts as one from `MakeAsset` does.
Asset& CloneAsset(const Asset& original);

template <std::derived_from<Asset> T>
T& Clone(const T& original) {
    return static_cast<T&>(CloneAsset(original));
}

}  // namespace engine

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/AssetLoad.h"
#include "platform/scene/ContentSource.h"

namespace engine {

class ZipFile;

/// A loaded bundle: assets, decoded when first asked for, and scenes, which `Scenes` can load for as long as the bundle
/// is there. `BundleLoad` makes one; the engine owns it until `Unload` or the clean-up.
///
///     Ref<Sprite> star = bundle->Load<Sprite>("star");
///     Ref<SceneObject> enemy = bundle->Load<SceneObject>("Enemy");  // A template's root, to be cloned.
///
/// An asset answers to its short name ("star"), its file name and its path (with or without the extension), in any
/// letter case. One of several in a file answers to "file/part", and to "part" when the index lists it.
class Bundle final : public ContentSource {
public:
    /// Every loaded bundle, whoever loaded it, oldest first.
    static std::vector<Ref<Bundle>> All();
    /// Of several with that name, the newest.
    static Ref<Bundle> Find(std::string_view name);
    static void UnloadAll(bool withAssets);

    explicit Bundle(ZipFile zip);
    ~Bundle() override;

    const std::string& name() const;
    std::string Path() const override { return name(); }

    /// Paths with their extensions, scenes aside.
    std::vector<std::string> AssetPaths() const;
    std::vector<std::string> SceneNames() const;
    const std::vector<std::string>& ScenePaths() const;
    bool Contains(std::string_view asset) const;

    /// Absent when there is none of that name and type, and when its file is damaged, which is logged. `T` is an asset
    /// class or, for a template, `SceneObject` or a component of its root. Asking again gives the same object, unless
    /// it was destroyed meanwhile: `Destroy(asset)` is how to free one early.
    template <class T>
    Ref<T> Load(std::string_view asset) {
        return Load(asset, RefKind::Of<T>()).template As<T>();
    }
    /// The same on the next frame. It does not fail: its asset may be absent.
    template <class T>
    std::shared_ptr<AssetLoad> LoadAsync(std::string_view asset) {
        return LoadAsync(asset, RefKind::Of<T>());
    }
    /// All of that type in the files that answer to `file` (a sheet's sprites, say), or in the whole bundle.
    template <class T>
    std::vector<Ref<T>> LoadAll(std::string_view file = {}) {
        std::vector<Ref<T>> all;
        for (const Ref<Object>& each : LoadAll(file, RefKind::Of<T>())) all.push_back(each.As<T>());
        return all;
    }

    /// Starts decoding the file that `asset` answers to on a worker, when its kind of file allows it, so that a later
    /// `Load` or `LoadAsync` of it takes less of a frame. The result waits in the bundle, counted in the content's
    /// budget, until the file is loaded or the bundle's assets go. A loader calls it for the files that it will ask for
    /// next; it does nothing for a file that is decoded or under way already, and a file that it cannot read is
    /// reported by the load itself.
    void Prepare(std::string_view asset);

    Ref<Object> Load(std::string_view asset, const RefKind& kind);
    std::shared_ptr<AssetLoad> LoadAsync(std::string_view asset, const RefKind& kind);
    std::vector<Ref<Object>> LoadAll(std::string_view file, const RefKind& kind);

    /// The bundle is absent from now on. So is what was loaded from it, or else that lasts until the clean-up.
    void Unload(bool withAssets);

    /// Looks here, then in the loaded bundles that this one depends on, then in the built-in resources.
    Ref<Asset> FindAsset(std::string_view asset, const RefKind& kind) override;
    std::optional<SceneFile> FindScene(std::string_view nameOrPath) override;
    std::optional<SceneReading> StartReadingScene(std::string_view nameOrPath) override;

private:
    friend class BundleLibrary;
    class Contents;

    /// The URL or the file that it is read from.
    const std::string& origin() const;

    std::unique_ptr<Contents> contents;
};

}  // namespace engine

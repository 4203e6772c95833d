#pragma once

#include <unordered_map>

#include "platform/assets/Bundle.h"
#include "platform/assets/BundleIndex.h"
#include "platform/assets/ContentMemory.h"
#include "platform/assets/ZipFile.h"

namespace engine {

/// A bundle's files by name, and the assets that have been decoded from them.
class Bundle::Contents {
public:
    Contents(Bundle& bundle, ZipFile zip);

    std::vector<std::string> AssetPaths() const;
    std::vector<std::string> SceneNames() const;
    const std::vector<std::string>& ScenePaths() const { return scenes; }
    bool Contains(std::string_view name) const;

    /// Offers the assets that answer to `name`, best first and decoding as it goes, until `take` returns true.
    void Search(std::string_view name, FunctionRef<bool(Asset&)> take);
    std::optional<SceneFile> ReadScene(std::string_view nameOrPath) const;
    void DestroyAssets();

    const ZipFile zip;
    const BundleIndex index;

private:
    struct Decoded {
        std::vector<Ref<Asset>> assets;
        bool isDamaged = false;
        std::vector<ContentMemory::Share> memory;  ///< What the assets take of the content's budget.
    };
    /// What a name leads to: a whole file, or only those of its assets that are named `part`.
    struct Place {
        std::size_t file = 0;
        std::string part;
    };

    std::vector<Place> PlacesOf(std::string_view name) const;
    std::vector<Ref<Asset>> AssetsOf(std::size_t file);
    void Decode(const BundleIndex::File& file, Decoded& decoded);
    void DecodeDescribed(const BundleIndex::File& file, std::vector<Ref<Asset>>& assets);
    std::string LabelOf(const std::string& path) const;

    Bundle& bundle;
    std::unordered_map<std::string, std::vector<Place>> places;  ///< By lower-case name.
    std::vector<std::string> scenes;
    std::vector<Decoded> decoded;      ///< Beside `index.files`.
    std::vector<Ref<Asset>> replaced;  ///< What is left of files that were decoded again.
};

}  // namespace engine

#pragma once

#include <future>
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
    void Prepare(std::string_view name);
    /// Whether the file that `name` leads to is not on a worker.
    bool IsPrepared(std::string_view name) const;
    std::optional<SceneFile> ReadScene(std::string_view nameOrPath) const;
    /// The scene's text read at once, and parsed on a worker.
    std::optional<SceneReading> StartReadingScene(std::string_view nameOrPath) const;
    void DestroyAssets();

    const ZipFile zip;
    const BundleIndex index;

private:
    /// A scene file's text, as the zip holds it, with the share of the content's budget that its tree takes.
    struct SceneText {
        std::string path, label;
        Bytes bytes;
        ContentMemory::Share tree;

        /// Throws `FormatError`, which names the file.
        Json Parse() const;
    };

    /// The path of the scene of that name or path, if there is one.
    const std::string* FindScenePath(std::string_view nameOrPath) const;
    std::optional<SceneText> ReadSceneText(std::string_view nameOrPath) const;

    struct Decoded {
        std::vector<Ref<Asset>> assets;
        bool isDamaged = false;
        std::vector<ContentMemory::Share> memory;  ///< What the assets take of the content's budget.
    };
    /// A file's decoding that a worker began ahead of its load.
    struct Preparation {
        std::shared_ptr<const Bytes> bytes;
        std::future<std::shared_ptr<void>> work;
        ContentMemory::Share memory;  ///< The bytes and what the work makes of them.
    };
    /// What a name leads to: a whole file, or only those of its assets that are named `part`.
    struct Place {
        std::size_t file = 0;
        std::string part;
    };

    std::vector<Place> PlacesOf(std::string_view name) const;
    std::vector<Ref<Asset>> AssetsOf(std::size_t file);
    void Decode(std::size_t file, Decoded& decoded);
    std::optional<std::size_t> FileOf(std::string_view name) const;
    void DecodeDescribed(const BundleIndex::File& file, std::vector<Ref<Asset>>& assets);
    std::string LabelOf(const std::string& path) const;

    Bundle& bundle;
    std::unordered_map<std::string, std::vector<Place>> places;  ///< By lower-case name.
    std::vector<std::string> scenes;
    std::vector<Decoded> decoded;                            ///< Beside `index.files`.
    std::vector<Ref<Asset>> replaced;                        ///< What is left of files that were decoded again.
    std::unordered_map<std::size_t, Preparation> preparing;  ///< By file.
};

}  // namespace engine

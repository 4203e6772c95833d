#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/ContentMemory.h"
#include "platform/core/Json.h"
#include "platform/scene/Asset.h"
#include "platform/storage/Bytes.h"

namespace engine {

class TypeRegistry;

/// A file of a bundle, as its decoder sees it. The decoder runs on the main thread when one of the file's assets is
/// first asked for; its preparer, if it has one, may have started on a worker before (`Bundle::Prepare`). On bad input
/// it throws: the error is logged with the bundle and the path, and what it had added is dropped. Before it makes what
/// takes memory, it reserves that memory: the file's own bytes are reserved already.
///
///     void DecodePicture(AssetFile& file) {
///         file.Reserve(PixelBytesOf(file.bytes()));
///         Texture& texture = file.Add<Texture>(file.name(), ReadPixels(file.bytes()));
///         file.Add<Sprite>(file.name(), texture);
///     }
///     RegisterDecoder(types, {".png", ".jpg"}, &DecodePicture);
class AssetFile {
public:
    /// `label` names the file in errors; it is the path if it is empty. Throws `FormatError` if its bytes would pass
    /// the content's memory budget.
    AssetFile(std::string path, Bytes bytes, Json settings, std::string label = {});
    /// The same for bytes that a preparer has read, with what it made of them.
    AssetFile(std::string path, std::shared_ptr<const Bytes> bytes, Json settings, std::string label,
              std::shared_ptr<void> prepared);

    const std::string& path() const { return filePath; }
    std::string name() const;  ///< The path without folder and extension.
    ByteView bytes() const { return *content; }
    /// For an asset that goes on reading after the decoder has returned: a streamed sound, a video, a font.
    std::shared_ptr<const Bytes> ShareBytes() const { return content; }
    /// What the bundle's index says about the file: an object, empty when it says nothing.
    const Json& settings() const { return importSettings; }
    /// What the file's preparer made on a worker, or null when it did not run. `T` is the type that the preparer makes.
    template <class T>
    T* prepared() const {
        return static_cast<T*>(preparedWork.get());
    }

    /// Makes an asset that belongs to the bundle. Assets of different types may share a name.
    template <class T, class... Args>
    T& Add(std::string assetName, Args&&... args) {
        T& asset = MakeAsset<T>(std::forward<Args>(args)...);
        Adopt(std::move(assetName), asset);
        return asset;
    }
    /// The same for an asset that was made elsewhere.
    void Adopt(std::string assetName, Asset& asset);

    const std::vector<Ref<Asset>>& assets() const { return made; }

    /// Throws `FormatError`, which names the file, if the content's memory budget has no room for `bytes` more.
    void Reserve(std::size_t bytes);
    /// The same for memory that the decoder gives back before it returns: the budget holds it as long as the share.
    ContentMemory::Share ReserveForNow(std::size_t bytes) const;
    /// What the file holds of the budget, for as long as its assets last.
    std::vector<ContentMemory::Share> TakeMemory() { return std::move(memory); }

private:
    std::string filePath;
    std::string label;
    std::vector<ContentMemory::Share> memory;
    std::shared_ptr<const Bytes> content;
    Json importSettings;
    std::shared_ptr<void> preparedWork;
    std::vector<Ref<Asset>> made;
};

using AssetDecoder = void (*)(AssetFile& file);

/// The slow part of a decoder, which a worker may run before the file is loaded. It reads the file's bytes and touches
/// nothing of the engine; the decoder then finds its result in `AssetFile::prepared`. Both throw on bad input.
struct AssetPreparer {
    std::size_t (*bytesFor)(ByteView file) = nullptr;  ///< What its result takes, judged before it allocates.
    std::shared_ptr<void> (*run)(ByteView file) = nullptr;

    explicit operator bool() const { return bytesFor && run; }
};

/// Call this from the folder's `Register` function. Extensions are lower case, with their dot.
void RegisterDecoder(TypeRegistry& types, std::initializer_list<std::string_view> extensions, AssetDecoder decoder,
                     AssetPreparer preparer = {});

}  // namespace engine

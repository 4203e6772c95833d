/*
 * Holds a file's bytes, settings and budget shares while its decoder turns them into assets. Both
 * constructors reserve the bytes at once, so a file over budget throws before any decoder sees it.
 * Adopt, which Add also goes through, names each asset and records it in `made`, where the bundle
 * picks it up afterwards.
 */
#include "platform/assets/AssetFile.h"

#include "platform/assets/BundleLibrary.h"
#include "platform/storage/Files.h"

namespace engine {

AssetFile::AssetFile(std::string path, Bytes bytes, Json settings, std::string label)
    : filePath(std::move(path)),
      label(label.empty() ? filePath : std::move(label)),
      content(std::make_shared<const Bytes>(std::move(bytes))),
      importSettings(settings.IsObject() ? std::move(settings) : Json::Object()) {
    Reserve(content->size());
}

AssetFile::AssetFile(std::string path, std::shared_ptr<const Bytes> bytes, Json settings, std::string label,
                     std::shared_ptr<void> prepared)
    : filePath(std::move(path)),
      label(label.empty() ? filePath : std::move(label)),
      content(std::move(bytes)),
      importSettings(settings.IsObject() ? std::move(settings) : Json::Object()),
      preparedWork(std::move(prepared)) {
    // The size is read through `content`, so the preparer's bytes must not be null.
    Reserve(content->size());
}

void AssetFile::Reserve(std::size_t bytes) { memory.push_back(ContentMemory::Reserve(label, bytes)); }

ContentMemory::Share AssetFile::ReserveForNow(std::size_t bytes) const { return ContentMemory::Reserve(label, bytes); }

std::string AssetFile::name() const { return std::string(Files::StemOf(filePath)); }

void AssetFile::Adopt(std::string assetName, Asset& asset) {
    asset.SetName(std::move(assetName));
    made.emplace_back(asset);
}

void RegisterDecoder(TypeRegistry&, std::initializer_list<std::string_view> extensions, AssetDecoder decoder,
                     AssetPreparer preparer) {
    // Each extension gets the same decoder and preparer; the default preparer converts to false,
    // which leaves the decoding to the load.
    for (const std::string_view extension : extensions) Use<BundleLibrary>().AddDecoder(extension, decoder, preparer);
}

}  // namespace engine

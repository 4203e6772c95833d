/*
 * Ties file extensions to two decoders: one keeps a file's bytes as a text asset, the other parses
 * a manifest, whose length is checked before anything is reserved or parsed for it.
 */
#include "platform/assets/Register.h"

#include <fmt/format.h>

#include "platform/assets/AssetFile.h"
#include "platform/assets/BundleManifest.h"
#include "platform/assets/TextAsset.h"

namespace engine {
namespace {

void DecodeText(AssetFile& file) { file.Add<TextAsset>(file.name(), file.bytes()); }

void DecodeManifest(AssetFile& file) {
    if (file.bytes().size() > BundleManifest::kMaxBytes)
        throw FormatError(
            fmt::format("a manifest of {} bytes is longer than {}", file.bytes().size(), BundleManifest::kMaxBytes));
    // Reserved before parsing, so that a tree too large for the budget is refused before it is
    // built.
    file.Reserve(Json::TreeBytesOf(file.bytes().size()));
    file.Add<BundleManifest>(file.name(), Json::Parse(AsText(file.bytes())));
}

}  // namespace

void RegisterAssets(TypeRegistry& types) {
    RegisterDecoder(types, {".json", ".txt", ".xml", ".csv", ".bytes"}, &DecodeText);
    RegisterDecoder(types, {BundleManifest::kExtension}, &DecodeManifest);
}

}  // namespace engine

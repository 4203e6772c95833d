#pragma once

#include <string>
#include <vector>

#include "platform/assets/ZipFile.h"
#include "platform/core/Json.h"
#include "platform/storage/Bytes.h"

namespace engine {

/// One file of a bundle. Its extension says what it is: ".scene", ".template" and ".asset" (a data asset) are JSON;
/// ".json", ".txt", ".xml", ".csv" and ".bytes" are text assets; pictures, sounds and the rest go to their decoders.
/// Its name without folder and extension is the asset's name.
struct BundleFile {
    std::string path;  ///< "art/star.png"
    Bytes bytes;
    Json settings = {};                   ///< For the decoder: a sprite's pivot, say. May be null.
    std::vector<std::string> parts = {};  ///< Names of further assets that the decoder makes of it: a sheet's sprites.
};

struct BundleContent {
    std::string name;
    std::vector<BundleFile> files = {};
    std::vector<std::string> dependencies = {};  ///< Bundles whose assets this one refers to.
};

/// The bytes of a bundle file: the same for the same content, in whatever order the files were added. Throws
/// `BundleError` on a path that is repeated or leaves the bundle.
Bytes PackBundle(const BundleContent& bundle, Compression compression = Compression::Deflated);

/// Writes each bundle into `folder` under its name, and beside them the manifest bundle, which lists their versions and
/// dependencies. A game's URL serves that folder as "Android/".
void WriteBundles(const std::string& folder, const std::vector<BundleContent>& bundles,
                  const std::string& manifestName = "Android");

}  // namespace engine

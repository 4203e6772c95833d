#pragma once

#include <string>

#include "platform/core/Json.h"

namespace Pavo {

enum FileType {
    FILE_TYPE_UNKNOWN = -1,
    FILE_TYPE_TEXT = 1,
    FILE_TYPE_ATLAS_TEXTURE = 2,
    FILE_TYPE_AUDIO = 3,
    FILE_TYPE_FONT = 4,
    FILE_PSEUDOTYPE_ANIMATION = 50,
};

/// One file of the urls manifest or of a content group.
struct UrlData {
    static UrlData FromJson(const engine::Json& input);

    std::string resourcePath() const { return path + "." + extension; }

    std::string id;    ///< Unique among all of the game's files.
    std::string path;  ///< Without the extension. Its last segment is the asset's name in the bundle.
    std::string extension;
    FileType type = FILE_TYPE_UNKNOWN;
    std::string assetBundle;
};

}  // namespace Pavo

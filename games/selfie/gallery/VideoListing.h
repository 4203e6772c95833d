#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Selfie {

/// The saved videos as the gallery lists them: one metadata record per video, newest first. Every list holds the
/// readable records only, at the same positions, so an index picks one video in all of them.
struct VideoListing {
    struct Record {
        std::string videoPath;
        std::string thumbnailPath;
    };
    using Reader = std::function<std::optional<Record>(const std::string& metadataPath)>;

    std::vector<std::string> metadataFilenames;
    std::vector<std::string> photoFilenames;  ///< The thumbnails.
    std::vector<std::string> videoFilenames;
    int maxIndex = 0;                     ///< The last index, or 0 when there is none.
    std::vector<std::string> unreadable;  ///< Records to set aside: they could be neither shown nor deleted.

    static VideoListing Of(const std::vector<std::string>& metadataFiles, const Reader& read);
};

}  // namespace Selfie

/*
 * Reads each metadata record and sorts it: a readable one extends three lists in the same step, an
 * unreadable one goes to its own.
 */
#include "games/selfie/gallery/VideoListing.h"

#include <algorithm>

namespace Selfie {

VideoListing VideoListing::Of(const std::vector<std::string>& metadataFiles, const Reader& read) {
    VideoListing listing;
    for (const std::string& path : metadataFiles) {
        const std::optional<Record> record = read(path);
        if (!record) {
            listing.unreadable.push_back(path);
            continue;
        }
        listing.metadataFilenames.push_back(path);
        listing.videoFilenames.push_back(record->videoPath);
        listing.photoFilenames.push_back(record->thumbnailPath);
    }
    // The cast comes first: an empty list gives -1, raised to 0, where an unsigned size would
    // wrap.
    listing.maxIndex = std::max(int(listing.metadataFilenames.size()) - 1, 0);
    return listing;
}

}  // namespace Selfie

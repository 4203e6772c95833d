#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Selfie {

/// Paging arithmetic of the two gallery collections, kept apart from their slots and sprites.
struct GalleryPages {
    static constexpr int kPhotosPerPage = 12;
    static constexpr int kMaxPhotoPages = 6;
    static constexpr int kFacesPerPage = 6;
    static constexpr int kMaxFacePages = 6;

    /// Pages that `photoCount` photos fill, capped at `kMaxPhotoPages`. Count again after every delete, before the
    /// pips are rebuilt, so that no pip or arrow is left for a page that has emptied.
    static int PhotoPageCount(int photoCount);
    /// True when `photoCount` is more than the capped page count can show.
    static bool PhotoPagesCapped(int photoCount);

    /// The selection to keep after deleting at the end of a listing: `current` steps back by `diff` when it was the
    /// last index, and never below 0.
    static int IndexAfterDelete(int current, int maxIndex, int diff);
};

/// Where a face photo belongs, as its file name "face_page{page}_face{slot}.jpg" says.
struct FaceName {
    int page = 0;
    int slot = 0;

    friend bool operator==(const FaceName&, const FaceName&) = default;

    /// Absent for any other name. Only the file name counts, never the folders above it, so "face_page1" is never
    /// taken for page 10.
    static std::optional<FaceName> Parse(std::string_view path);
};

/// The face collection's page identifiers, ascending: those that the face photos name, and one empty page more while
/// there are fewer than the most pages (0 when there is no photo).
std::vector<int> FacePageIds(const std::vector<FaceName>& faces);

/// The photo shown in each slot of the face page `page`, from a listing newest first: the newest path whose file name
/// is that page and slot, or empty.
std::array<std::string, GalleryPages::kFacesPerPage> FacePagePhotos(const std::vector<std::string>& paths, int page);

}  // namespace Selfie

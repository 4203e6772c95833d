/*
 * Works out page counts, the index after a delete, and which page and slot a face photo belongs
 * to. Parsing eats the file name from the front, piece by piece, and the face page functions build
 * on its result. No state is kept and no file is touched.
 */
#include "games/selfie/gallery/GalleryPages.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace Selfie {
namespace {

constexpr std::string_view kPagePrefix = "face_page";
constexpr std::string_view kSlotPrefix = "_face";
constexpr std::string_view kExtension = ".jpg";

std::string_view FileName(std::string_view path) {
    const auto slash = path.find_last_of("/\\");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

/// Reads a whole run of decimal digits at the front of `text`, and moves past it.
std::optional<int> TakeNumber(std::string_view& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The digit check turns away a minus sign, which from_chars would accept. Empty text and a
    // number too large for an int fail earlier, so front() is not reached on empty text.
    if (error != std::errc() || end == text.data() || !std::isdigit(static_cast<unsigned char>(text.front())))
        return std::nullopt;
    text.remove_prefix(std::size_t(end - text.data()));
    return value;
}

bool TakePrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

}  // namespace

int GalleryPages::PhotoPageCount(int photoCount) {
    // Rounds up: 13 photos give (13 + 11) / 12 = 2 pages, and none give 0.
    const int pages = (std::max(photoCount, 0) + kPhotosPerPage - 1) / kPhotosPerPage;
    return std::min(pages, kMaxPhotoPages);
}

bool GalleryPages::PhotoPagesCapped(int photoCount) { return photoCount > kPhotosPerPage * kMaxPhotoPages; }

int GalleryPages::IndexAfterDelete(int current, int maxIndex, int diff) {
    // With diff 1, index 4 of a maximum of 4 becomes 3, while index 2 stays, as the next item
    // moves into its place.
    return current == maxIndex ? std::max(current - diff, 0) : current;
}

std::optional<FaceName> FaceName::Parse(std::string_view path) {
    std::string_view name = FileName(path);
    if (!TakePrefix(name, kPagePrefix)) return std::nullopt;
    const std::optional<int> page = TakeNumber(name);
    if (!page || !TakePrefix(name, kSlotPrefix)) return std::nullopt;
    const std::optional<int> slot = TakeNumber(name);
    // The extension must be all that is left, so a name with anything added after it is refused.
    if (!slot || name != kExtension) return std::nullopt;
    return FaceName{*page, *slot};
}

std::vector<int> FacePageIds(const std::vector<FaceName>& faces) {
    std::vector<int> ids;
    for (const FaceName& face : faces) ids.push_back(face.page);
    std::ranges::sort(ids);
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    // The extra page follows the highest one and fills no gap: pages 0 and 2 give 0, 2, 3.
    if (int(ids.size()) < GalleryPages::kMaxFacePages) ids.push_back(ids.empty() ? 0 : ids.back() + 1);
    return ids;
}

std::array<std::string, GalleryPages::kFacesPerPage> FacePagePhotos(const std::vector<std::string>& paths, int page) {
    std::array<std::string, GalleryPages::kFacesPerPage> slots;
    for (const std::string& path : paths) {
        const std::optional<FaceName> face = FaceName::Parse(path);
        if (!face || face->page != page || face->slot < 0 || face->slot >= GalleryPages::kFacesPerPage) continue;
        if (std::string& slot = slots[std::size_t(face->slot)]; slot.empty()) slot = path;
    }
    return slots;
}

}  // namespace Selfie

/*
 * Reads and checks the stored names of a painting, and makes the time text.
 */
#include "games/colouring/files/GalleryEntry.h"

#include <fmt/chrono.h>

#include "platform/core/Strings.h"

namespace VelmoraColoring {

bool IsPlainFileName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    // The length 4 is spelled out because the zero character would otherwise end the set after the
    // backslash.
    return name.find_first_of(std::string_view("/\\\0\n", 4)) == std::string::npos;
}

std::optional<GalleryEntry> GalleryEntry::Parse(const std::string& text) {
    const std::vector<std::string> parts = engine::Strings::Split(text, '#');
    if (parts.size() != 3) return std::nullopt;
    GalleryEntry entry{parts[0], parts[1], parts[2]};
    if (!IsPlainFileName(entry.png) || !IsPlainFileName(entry.jpg) || !IsPlainFileName(entry.page)) return std::nullopt;
    return entry;
}

std::string TimeStamp(std::chrono::system_clock::time_point moment) {
    // Without the floor to whole seconds, %S would add the clock's fraction digits.
    return fmt::format("{:%Y-%m-%d_%H-%M-%S}", std::chrono::floor<std::chrono::seconds>(moment));
}

}  // namespace VelmoraColoring

#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace VelmoraColoring {

/// One painting of the gallery: written "PNG name#jpg name#page id" in the stored record.
struct GalleryEntry {
    /// Absent unless the text has three parts, each a plain file name: names from the stored record go into file
    /// paths, so one that would reach outside the gallery folder is refused.
    static std::optional<GalleryEntry> Parse(const std::string& text);
    std::string ToString() const { return png + "#" + jpg + "#" + page; }

    std::string png;
    std::string jpg;
    std::string page;
};

/// A name that stays inside its folder: not empty, no separator, no "." or "..".
bool IsPlainFileName(const std::string& name);

/// "2021-03-04_17-05-09": the moment in UTC.
std::string TimeStamp(std::chrono::system_clock::time_point moment);

}  // namespace VelmoraColoring

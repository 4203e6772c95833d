#pragma once

#include <string>
#include <string_view>

namespace engine {

class Texture;

/// The device's photos and videos: the host's gallery folder, with a folder for each named album. Files are named by
/// the date, and never replace one another.
struct Gallery {
    /// Saves a PNG and returns its path. Throws `FileError`.
    static std::string SavePicture(const Texture& picture, std::string_view album = {});
    /// Saves a copy of a picture or video file. On failure it logs a warning and returns false.
    static bool SaveCopy(const std::string& file, std::string_view album = {});
};

}  // namespace engine

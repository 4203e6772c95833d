#include "platform/devices/Gallery.h"

#include <fmt/chrono.h>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/Texture.h"
#include "platform/storage/Files.h"

namespace engine {

namespace {

std::string FreePath(std::string_view album, std::string_view extension) {
    const std::string gallery = Application::Settings().galleryFolder.string();
    if (gallery.empty()) throw FileError("The host has no gallery");
    if (!album.empty() && !Files::StaysInside(album)) {
        throw FileError(fmt::format("The album \"{}\" leaves the gallery", album));
    }
    const std::tm date = fmt::gmtime(std::chrono::system_clock::to_time_t(Time::Date()));
    for (int number = 1;; ++number) {
        const std::string name = fmt::format("{:%Y%m%d_%H%M%S}_{}{}", date, number, extension);
        std::string path = Files::Join(Files::Join(gallery, album), name);
        if (!Files::Exists(path)) return path;
    }
}

}  // namespace

std::string Gallery::SavePicture(const Texture& picture, std::string_view album) {
    std::string path = FreePath(album, ".png");
    Files::WriteBytes(path, picture.EncodePng());
    return path;
}

bool Gallery::SaveCopy(const std::string& file, std::string_view album) {
    try {
        Files::Copy(file, FreePath(album, Files::ExtensionOf(file)));
        return true;
    } catch (const FileError& error) {
        Log::Warning(error.what());
        return false;
    }
}

}  // namespace engine

#include "hosts/desktop/Samples.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "platform/core/Json.h"
#include "platform/storage/Files.h"

namespace desktop {
namespace {

std::string WithoutQuery(const std::string& word) { return word.substr(0, word.find('?')); }

std::string FileUrl(const std::filesystem::path& path) {
    std::string url = "file://";
    for (const unsigned char c : path.string()) {
        const bool isPlain = std::isalnum(c) || std::string_view("/-_.").find(c) != std::string_view::npos;
        url += isPlain ? std::string(1, c) : fmt::format("%{:02X}", c);
    }
    return url;
}

}  // namespace

Samples::Samples(std::filesystem::path folder) : folder(std::filesystem::absolute(folder)) {
    std::error_code noSamples;
    for (const auto& entry : std::filesystem::directory_iterator(folder, noSamples)) {
        if (exists(entry.path() / "Config.json")) found.push_back(entry.path().filename());
    }
    std::ranges::sort(found);
}

std::optional<std::string> Samples::UrlOf(const std::string& nameOrUrl) const {
    if (nameOrUrl.find(':') != std::string::npos) return nameOrUrl;
    const std::string name = WithoutQuery(nameOrUrl);
    if (!std::ranges::binary_search(found, name)) return std::nullopt;
    return FileUrl(folder / name) + "/" + nameOrUrl.substr(name.size());
}

bool Samples::IsPortrait(const std::string& nameOrUrl) const {
    const std::string name = WithoutQuery(nameOrUrl);
    if (!std::ranges::binary_search(found, name)) return false;
    return engine::Json::Parse(engine::Files::ReadText(folder / name / "Config.json"))["portrait"].BoolOr(false);
}

}  // namespace desktop

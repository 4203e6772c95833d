/*
 * Resolves a command line's word against the list of samples: the part before any query is the
 * name that is looked up, and a word with a colon passes through as a URL.
 */
#include "hosts/desktop/Samples.h"

#include <fmt/format.h>

#include <cctype>
#include <filesystem>

namespace desktop {
namespace {

std::string WithoutQuery(const std::string& word) { return word.substr(0, word.find('?')); }

std::string FileUrl(const std::string& path) {
    std::string url = "file://";
    // Unsigned, because std::isalnum is undefined for negative values. A space becomes %20, while
    // slashes stay as separators.
    for (const unsigned char c : path) {
        const bool isPlain = std::isalnum(c) || std::string_view("/-_.").find(c) != std::string_view::npos;
        url += isPlain ? std::string(1, c) : fmt::format("%{:02X}", c);
    }
    return url;
}

}  // namespace

Samples::Samples(const std::string& folder) : listed(std::filesystem::absolute(folder)) {}

std::optional<std::string> Samples::UrlOf(const std::string& nameOrUrl) const {
    if (nameOrUrl.find(':') != std::string::npos) return nameOrUrl;
    const std::string name = WithoutQuery(nameOrUrl);
    if (!listed.Has(name)) return std::nullopt;
    // What follows the name is the query, kept as typed: "green?a=1" gives the sample's folder
    // URL, then "/?a=1".
    return FileUrl(listed.FolderOf(name)) + "/" + nameOrUrl.substr(name.size());
}

bool Samples::IsPortrait(const std::string& nameOrUrl) const {
    const std::string name = WithoutQuery(nameOrUrl);
    return listed.Has(name) && listed.IsPortrait(name);
}

}  // namespace desktop

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace desktop {

/// The samples that the build has packed: each is a folder with a "Config.json".
class Samples {
public:
    explicit Samples(std::filesystem::path folder);

    /// Sorted.
    const std::vector<std::string>& names() const { return found; }
    /// The URL that a command line's word stands for: a sample's name, with a query if it has one, or a URL as it is.
    std::optional<std::string> UrlOf(const std::string& nameOrUrl) const;
    /// Whether it is a sample that is played upright.
    bool IsPortrait(const std::string& nameOrUrl) const;

private:
    std::filesystem::path folder;
    std::vector<std::string> found;
};

}  // namespace desktop

#pragma once

#include <optional>
#include <string>

#include "module/samples/Samples.h"

namespace desktop {

/// The samples that the build has packed for the games in the module's list.
class Samples {
public:
    explicit Samples(const std::string& folder);

    /// Sorted.
    const std::vector<std::string>& names() const { return listed.names(); }
    /// The URL that a command line's word stands for: a sample's name, with a query if it has one, or a URL as it is.
    std::optional<std::string> UrlOf(const std::string& nameOrUrl) const;
    /// Whether it is a sample that is played upright.
    bool IsPortrait(const std::string& nameOrUrl) const;
    /// Of a listed sample, as the picker shows it.
    std::string TitleOf(const std::string& name) const { return listed.TitleOf(name); }
    std::string GroupOf(const std::string& name) const { return listed.GroupOf(name); }
    std::string PictureOf(const std::string& name) const { return listed.PictureOf(name); }

private:
    orvant::Samples listed;
};

}  // namespace desktop

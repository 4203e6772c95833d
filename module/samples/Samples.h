#pragma once

#include <string>
#include <vector>

namespace orvant {

/// The samples of the games in the module's list, which the build packs into one folder and names in a file there.
/// Any other folder in it, of a game taken off the list or left by an older build, is none of them.
class Samples {
public:
    /// Throws if the build has written no list there.
    explicit Samples(std::string folder);

    const std::string& folder() const { return home; }
    /// Sorted.
    const std::vector<std::string>& names() const { return listed; }
    bool Has(const std::string& name) const;
    std::string FolderOf(const std::string& name) const;
    /// Whether a listed sample is played upright.
    bool IsPortrait(const std::string& name) const;
    /// The folders beside them that are none of them.
    std::vector<std::string> Unlisted() const;

private:
    std::string home;
    std::vector<std::string> listed;
};

}  // namespace orvant

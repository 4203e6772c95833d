#pragma once

#include <string>
#include <vector>

#include "platform/core/Json.h"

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
    /// What the picker calls it: its game's title, or else its name.
    std::string TitleOf(const std::string& name) const;
    /// The framework that it is a copy of, if it is one.
    std::string GroupOf(const std::string& name) const;
    /// A small picture of its first screen, which the build makes for the desktop host. Empty if there is none.
    std::string PictureOf(const std::string& name) const;
    /// The folders beside them that are none of them.
    std::vector<std::string> Unlisted() const;

private:
    engine::Json ConfigOf(const std::string& name) const;

    std::string home;
    std::vector<std::string> listed;
};

}  // namespace orvant

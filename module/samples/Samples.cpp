/*
 * Reads the list of sample names once, at construction, and answers later questions from it and
 * from the folders on disk. Titles, groups and orientation come from a sample's Config.json, which
 * is read and parsed anew on each call, so edits show at once but repeated calls cost file reads.
 */
#include "module/samples/Samples.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Json.h"
#include "platform/core/Strings.h"
#include "platform/storage/Files.h"

namespace orvant {

namespace Files = engine::Files;

namespace {
constexpr const char* kList = "listed.txt";      // One name a line; the build writes it.
constexpr const char* kPicture = "Picture.png";  // Beside Config.json, where hosts/desktop's build puts it.
}  // namespace

Samples::Samples(std::string folder) : home(std::move(folder)) {
    const std::string list = Files::Join(home, kList);
    if (!Files::Exists(list)) throw std::runtime_error("The build has not written " + list);
    listed = engine::Strings::Split(Files::ReadText(list), '\n');
    // Drops blank lines, such as the empty piece after a final newline, which would otherwise
    // count as a sample.
    std::erase(listed, "");
    // `Has` does a binary search, which needs this order.
    std::ranges::sort(listed);
}

bool Samples::Has(const std::string& name) const { return std::ranges::binary_search(listed, name); }

std::string Samples::FolderOf(const std::string& name) const { return Files::Join(home, name); }

engine::Json Samples::ConfigOf(const std::string& name) const {
    return engine::Json::Parse(Files::ReadText(Files::Join(FolderOf(name), "Config.json")));
}

bool Samples::IsPortrait(const std::string& name) const { return ConfigOf(name)["portrait"].BoolOr(false); }

std::string Samples::TitleOf(const std::string& name) const { return ConfigOf(name)["title"].StringOr(name); }

std::string Samples::GroupOf(const std::string& name) const { return ConfigOf(name)["group"].StringOr(""); }

// Looks on disk at each call, so a picture made later is found.
std::string Samples::PictureOf(const std::string& name) const {
    const std::string picture = Files::Join(FolderOf(name), kPicture);
    return Files::Exists(picture) ? picture : "";
}

// Compares bare folder names with the list; the list file itself is no folder and does not turn
// up.
std::vector<std::string> Samples::Unlisted() const {
    std::vector<std::string> others;
    for (const std::string& folder : Files::FoldersIn(home)) {
        std::string name(Files::NameOf(folder));
        if (!Has(name)) others.push_back(std::move(name));
    }
    return others;
}

}  // namespace orvant

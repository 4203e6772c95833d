/*
 * Loads a clip file and answers lookups in it. The constructors hand on from resource id to
 * decoded text to the last one, which does the reading and names the file in any format error.
 * Pages are read before animations, because each animation resolves its pictures through
 * `GetImageData` while it is read. Animations sit in a list, with a map from name to position
 * beside it, and are shared with whoever asks for them.
 */
#include "frameworks/pavo/kinetra/DataKinetra.h"

#include <fmt/format.h>

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/kinetra/AnimationReader.h"
#include "frameworks/pavo/kinetra/KinetraFields.h"
#include "frameworks/pavo/loading/SLoaderManager.h"
#include "platform/core/Strings.h"
#include "platform/render/Texture.h"

namespace Pavo {
using namespace engine;
namespace {

constexpr std::string_view kPageExtension = ".png";

// "walk.png" becomes "walk", and a name without the extension stays as it is.
std::string PageName(std::string fileName) {
    if (fileName.find(kPageExtension) != std::string::npos) fileName.resize(fileName.size() - kPageExtension.size());
    return fileName;
}

Json LoadedText(const std::string& id) {
    const std::string text = SApplication::loaderManager()->GetTextData(id);
    // An empty text counts as a file that could not be read.
    SApplication::Assert(!text.empty(), "DataKinetra::loadFromJson: Can't read file: " + id);
    return Json::Parse(text);
}

}  // namespace

DataKinetra::DataKinetra(const std::string& animationFile) : DataKinetra(animationFile, LoadedText(animationFile)) {}

DataKinetra::DataKinetra(const std::string& animationFile, const Json& fileDecoded)
    : DataKinetra(animationFile, fileDecoded, DisplayTraits::Current().dialect,
                  [](const std::string& page) { return SApplication::loaderManager()->GetTextureData(page); }) {}

DataKinetra::DataKinetra(const std::string& animationFile, const Json& fileDecoded, KinetraDialect dialect,
                         PageSource findPage) {
    try {
        ReadPages(fileDecoded, findPage);
        ReadAnimations(fileDecoded, dialect);
    } catch (const FormatError& error) {
        throw FormatError(
            fmt::format("The clip file {} is malformed: {}", engine::Strings::Excerpt(animationFile), error.what()));
    }
}

void DataKinetra::ReadPages(const Json& file, PageSource findPage) {
    const KinetraFields top(file);
    // A file without pages is accepted; its animations then have no pictures.
    if (!top.Has("atlas") || !top.Has("meta")) return;

    const std::vector<Json>& pages = top.List("atlas");
    const std::vector<Json>& fileNames = KinetraFields(file["meta"]).List("atlas");
    // Pages and names pair up by position, so if their counts differ none are read.
    if (pages.size() != fileNames.size()) return;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // The position in `textures` is the page number that elements refer to, so the order of
        // the file must be kept.
        textures.emplace_back(findPage(PageName(fileNames[i].AsString())), pages[i]);
    }
}

void DataKinetra::ReadAnimations(const Json& file, KinetraDialect dialect) {
    const KinetraFields top(file);
    if (!top.Has("animations")) return;

    for (const Json& entry : top.List("animations")) {
        auto animation = std::make_shared<const DataAnimation>(ReadAnimation(entry, *this, dialect));
        // The size before the push is the new animation's position, 0 for the first. `emplace`
        // leaves an existing name alone, which is how a duplicate shows.
        if (!indexes.emplace(animation->name, static_cast<int>(animations.size())).second) {
            throw FormatError("two animations are named " + engine::Strings::Excerpt(animation->name));
        }
        animations.push_back(std::move(animation));
    }
}

int DataKinetra::GetAnimationIndex(std::string_view animation) const {
    if (const auto found = indexes.find(animation); found != indexes.end()) return found->second;
    // `HasAnimation` and `GetAnimationData` answer for an unknown name without this report.
    SApplication::Error(
        fmt::format("GetAnimationIndex: Could not find animation: [{}]", engine::Strings::Excerpt(animation)));
    return -1;
}

std::shared_ptr<const DataAnimation> DataKinetra::GetAnimationData(std::string_view name) const {
    const auto found = indexes.find(name);
    return found == indexes.end() ? nullptr : animations[found->second];
}

std::shared_ptr<const DataImage> DataKinetra::GetImageData(int assetsIndex, int imageIndex) const {
    const TextureGroup* page = GetTextureData(assetsIndex);
    return page ? page->GetDataImage(imageIndex) : nullptr;
}

const TextureGroup* DataKinetra::GetTextureData(int assetsIndex) const {
    // `std::ssize` is signed, so a page of -1 compares as negative and gives null. The pointer
    // leads into `textures` and does not outlive `Free`.
    return assetsIndex >= 0 && assetsIndex < std::ssize(textures) ? &textures[assetsIndex] : nullptr;
}

void DataKinetra::Free() {
    textures.clear();
    animations.clear();
    // The map has to go along with the list: a name left in it would lead `GetAnimationData` past
    // the end of `animations`.
    indexes.clear();
}

}  // namespace Pavo

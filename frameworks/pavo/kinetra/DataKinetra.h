#pragma once

#include "frameworks/pavo/display/DisplayTraits.h"
#include "frameworks/pavo/kinetra/DataAnimation.h"
#include "frameworks/pavo/kinetra/TextureGroup.h"
#include "platform/core/FunctionRef.h"

namespace Pavo {

/// A loaded clip file: animations, and the atlas that their pictures are cut from. docs/content/kinetra.md has the
/// format. Whoever loads one catches `engine::FormatError`, whose text names the file and the fault.
class DataKinetra {
public:
    using PageSource = engine::FunctionRef<engine::Ref<engine::Texture>(const std::string& pageName)>;

    /// Reads the text resource of that id from the application's loader, which also has the pages.
    explicit DataKinetra(const std::string& animationFile);
    /// The same for a text that is already decoded.
    DataKinetra(const std::string& animationFile, const engine::Json& fileDecoded);
    /// Needs no application.
    DataKinetra(const std::string& animationFile, const engine::Json& fileDecoded, KinetraDialect dialect,
                PageSource findPage);

    bool HasAnimation(std::string_view animation) const { return indexes.contains(animation); }
    /// Reports a name that the file lacks, and gives -1.
    int GetAnimationIndex(std::string_view animation) const;

    // Each is null if the file has no such thing.
    std::shared_ptr<const DataAnimation> GetAnimationData(std::string_view name) const;
    std::shared_ptr<const DataImage> GetImageData(int assetsIndex, int imageIndex) const;
    const TextureGroup* GetTextureData(int assetsIndex) const;

    /// Empties the file. Clips that were made from it keep what they use.
    void Free();

private:
    void ReadPages(const engine::Json& file, PageSource findPage);
    void ReadAnimations(const engine::Json& file, KinetraDialect dialect);

    std::vector<TextureGroup> textures;
    std::vector<std::shared_ptr<const DataAnimation>> animations;
    std::map<std::string, int, std::less<>> indexes;
};

}  // namespace Pavo

#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

namespace engine {
class Image;
}  // namespace engine

namespace VelmoraColoring {

/// Owns the files of the colouring book under the data folder: the working image of each page in "Saves", and in
/// "Gallery" each finished painting as a PNG beside the working image that an edit starts from. The stored record
/// "SavedGalleryItems" lists the gallery's entries, oldest first.
///
/// A working image is always "Saves/" + page id + ".jpg" (PNG bytes, whatever the name says), for new, prefilled
/// and edited pages alike, so the canvas and this manager agree on it.
class FileManager final : public engine::Component {
public:
    static void Describe(engine::Type<FileManager>& type);

    /// The last one made; absent before.
    static engine::Ref<FileManager> Instance();
    /// The gallery's record and its paintings, to the checks over every sample.
    static void DeclareStoredRecords();

    /// The sides of a finished painting, as the gallery keeps it: a stored one that claims more is none that the
    /// game wrote.
    static constexpr int kPaintingWidth = 870, kPaintingHeight = 540;

    static std::string WorkingImageName(const std::string& page) { return page + ".jpg"; }
    std::string WorkingImagePath(const std::string& page) const;

    /// Adds a finished painting. The working image must already hold the painting: it moves into the gallery.
    /// False, with the files and the record as they were, when the disk refuses.
    bool SaveToGallery(const engine::Texture& picture, const std::string& workingImagePath);
    /// Stores an edited painting over its entry; the record keeps its names. False, with both files as they were,
    /// when the disk refuses.
    bool UpdateEditToGallery(const engine::Texture& picture, const std::string& png, const std::string& jpg);
    /// Copies an entry's working image to the page's working image. False when the names are not plain or the
    /// copy fails.
    bool ActivateSavedFileForEdit(const std::string& filePath, const std::string& configName);
    void DeleteFile(const std::string& galleryFile, const std::string& saveFile, const std::string& iconFile);
    /// Shows a gallery PNG in `target` once it has been read; a failure leaves `target` as it was.
    void LoadGalleryImage(const std::string& filePath, engine::Image& target);
    void updateStoredSettings();
    void SaveTexture2DToFile(const engine::Texture& tex, const std::string& filename);
    void LoadPrefillFileForEdit(const std::string& configName);
    void WriteWorkingImage(const std::string& page, const engine::Texture& picture);
    void RenameFile(const std::string& filePath, const std::string& newName);
    static std::string GetBasePath(const std::string& path);

    std::string datapath;
    std::string galleryDataPath;
    std::vector<std::string> galleryItems;

    /// Shows a read picture in `target`. The pictures shown before in it, or in images that are gone, are freed.
    void Show(engine::Image& target, engine::Ref<engine::Texture> picture);

private:
    struct ShownPicture {
        engine::Ref<engine::Image> target;
        engine::Ref<engine::Texture> picture;
        engine::Ref<engine::Sprite> sprite;
    };

    void OnCreate() override;
    std::string SavesPath() const;

    std::vector<ShownPicture> shownPictures;
};

}  // namespace VelmoraColoring

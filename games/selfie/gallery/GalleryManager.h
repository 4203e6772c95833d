#pragma once

#include <string>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace Selfie {

class GallerySlot;
class IPagedCollectionView;
class TutorialController_Gallery;

enum class GalleryType : std::int32_t { GENERAL, SELFIE, SCENE, FACE, MEME };

/// The gallery screen: the collection that the mode asks for, a zoomed photo, saving it to the device, deleting it,
/// and replacing a saved face.
class GalleryManager final : public engine::Component {
public:
    static void Describe(engine::Type<GalleryManager>& type);

    void GoToPhotoCaptureScene();
    void ConfirmImageOverwrite();
    void CancelImageOverwrite();
    void ShowOverwriteConfirmationPopup(bool isActive);
    void CancelImageDelete();
    void ShowDeleteConfirmationPopup(bool isActive);
    void SaveImageToCameraRoll();
    void DeleteSelectedImage();
    void ConfirmDeleteImage();
    void ShowZoomedImage(bool isActive);
    void SelectGallerySlot(GallerySlot& gallerySlot);

    /// The collection that woke in this mode; set by it.
    void SetCollection(engine::Component& collection) { collectionComponent = collection; }
    /// Absent before a collection wakes, and once it is gone.
    IPagedCollectionView* PagedCollectionView() const;

    const std::string& selectedImagePath() const { return m_selectedImagePath; }
    void SetSelectedImagePath(std::string path) { m_selectedImagePath = std::move(path); }

    std::string m_generalScene;  ///< The photo scene, to take a new photo.
    /// Asked for the selected photo's tutorials as a photo is shown large, and for the main ones as it closes. May
    /// be absent.
    engine::Ref<TutorialController_Gallery> m_galleryTutorialController;
    engine::Ref<engine::SceneObject> m_backButton;
    engine::Ref<engine::SceneObject> m_galleryZoom;
    engine::Ref<engine::Image> m_zoomedImage;
    engine::Ref<engine::SceneObject> m_galleryPopup;
    engine::Ref<engine::SceneObject> m_deletePopup;
    engine::Ref<engine::SceneObject> m_faceGallery;
    engine::Ref<engine::SceneObject> m_generalGallery;
    engine::Ref<engine::SceneObject> m_pipPrefab;
    engine::Ref<engine::Sprite> m_spritePipActive;
    engine::Ref<engine::Sprite> m_spritePipInactive;

private:
    void OnCreate() override;
    void OnDestroy() override;
    bool SelectedImagePathNotEmpty() const;
    void ShowPopup(const engine::Ref<engine::SceneObject>& popup, bool isActive);
    void LoadScene(const std::string& scene);
    void ShowSelectedImage();
    void DropZoomedImage();

    std::string m_selectedImagePath;
    engine::Ref<engine::Component> collectionComponent;
    engine::Ref<engine::Texture> m_zoomedImageTexture;
};

/// One thumbnail button of a collection page.
class GallerySlot final : public engine::Component {
public:
    static void Describe(engine::Type<GallerySlot>& type);

    void SetManager(GalleryManager& newManagerRef) { m_managerRef = newManagerRef; }
    /// Shows the picture, or the empty look when it is absent.
    void SetImageSprite(const engine::Ref<engine::Sprite>& newSprite, const std::string& fileName);
    void OnClick();
    const std::string& filePath() const { return m_spriteFilePath; }
    bool IsEmpty() const { return m_spriteFilePath.empty(); }

    engine::Ref<GalleryManager> m_managerRef;
    GalleryType m_galleryType = GalleryType::GENERAL;
    engine::Ref<engine::Image> m_slotImage;
    std::vector<engine::Ref<engine::SceneObject>> m_extraObjects;  ///< Shown while the slot is empty.
    engine::Ref<engine::Sprite> m_defaultSprite;
    int SlotIndex = 0;

private:
    void OnCreate() override;
    void FillCell(const engine::Sprite& shown);

    std::string m_spriteFilePath;
};

/// How much a face thumbnail grows so that a picture of `picture` pixels, fitted whole into a cell of `cell`, fills
/// the cell. An empty picture keeps its size.
float FaceThumbnailScale(engine::Vec2 cell, engine::Vec2 picture);

/// A collection that the gallery pages through: the photos, or the faces.
class IPagedCollectionView {
public:
    virtual int PageCount() const = 0;
    virtual int CurrentPageIndex() const = 0;
    virtual engine::Ref<GallerySlot> SelectedSlot() const = 0;
    virtual void SetSelectedSlot(GallerySlot& slot) = 0;
    virtual void PageLeft() = 0;
    virtual void PageRight() = 0;
    virtual void PopulateCurrentPageImages() = 0;
    virtual void PopulatePips() = 0;

protected:
    ~IPagedCollectionView() = default;
};

}  // namespace Selfie

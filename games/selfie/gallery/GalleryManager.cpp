/*
 * Runs the gallery screen from a thumbnail tap to a zoomed, saved, deleted or replaced photo. The
 * manager shows one of two collections by the current mode, and reaches the live one through the
 * paging interface. A tapped slot first hands over its file path and itself, then picks the next
 * step by mode. The selected path is the state that the popups, the zoom, saving and deleting all
 * share, so it has to be set before any of them is asked for. The manager also owns the texture of
 * the zoomed photo and destroys it before loading another.
 */
#include "games/selfie/gallery/GalleryManager.h"

#include <cmath>

#include "container/Debug.h"
#include "frameworks/appshell/app/App.h"
#include "frameworks/appshell/app/Constants.h"
#include "frameworks/appshell/flow/SceneFlow.h"
#include "frameworks/appshell/saves/MediaFiles.h"
#include "games/selfie/gallery/Collections.h"
#include "games/selfie/tutorials/TutorialControllers.h"
#include "platform/core/Strings.h"
#include "platform/devices/Gallery.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Files.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"

namespace Selfie {
namespace {

constexpr const char* kApp = "ARSelfieApp";
const engine::Vec2 kCentredPivot{0.5f, 0.5f};
const engine::Vec2 kCellWithoutGrid{400, 300};

// An object that was not assigned is skipped, so popups, galleries and the back button may each be
// absent.
void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// The thumbnail's name is the photo's whole name, its extension included, with the thumbnail
// suffix added. It is looked for first because a photo may have none.
void DeleteWithThumbnail(const std::string& photo) {
    Quillstep::ARSaveUtility::DeleteAtDirectory(photo);
    const std::string thumbnail = photo + Quillstep::ARSaveUtility::IMAGE_THUMBNAIL_EXTENSION;
    if (engine::Files::Exists(thumbnail)) Quillstep::ARSaveUtility::DeleteAtDirectory(thumbnail);
}

}  // namespace

void GallerySlot::Describe(engine::Type<GallerySlot>& type) {
    type.Field("m_managerRef", &GallerySlot::m_managerRef)
        .Field("m_galleryType", &GallerySlot::m_galleryType)
        .Field("m_slotImage", &GallerySlot::m_slotImage)
        .Field("m_extraObjects", &GallerySlot::m_extraObjects)
        .Field("m_defaultSprite", &GallerySlot::m_defaultSprite)
        .Method("OnClick", &GallerySlot::OnClick);
}

void GallerySlot::OnCreate() {
    if (const engine::Ref<engine::Button> button = GetComponent<engine::Button>())
        button->onClick.Add(this, &GallerySlot::OnClick);
}

// The look follows the sprite while IsEmpty follows the file name, so the two must be passed in
// step: both present for a photo, both empty for a free slot.
void GallerySlot::SetImageSprite(const engine::Ref<engine::Sprite>& newSprite, const std::string& fileName) {
    m_spriteFilePath = fileName;
    for (const engine::Ref<engine::SceneObject>& extra : m_extraObjects) SetShown(extra, !newSprite);
    if (!m_slotImage) return;
    // The image is scaled after its sprite is set, and only for faces. The default sprite goes
    // through the same scaling, so a slot that has emptied does not keep the scale of its old
    // photo.
    m_slotImage->sprite = newSprite ? newSprite : m_defaultSprite;
    if (m_galleryType == GalleryType::FACE && m_slotImage->sprite) FillCell(*m_slotImage->sprite);
}

// A 1600 by 600 picture fitted whole into a 400 by 300 cell is drawn 400 by 150. The result is 300
// * 1600 / (400 * 600) = 2, which brings its height to 300 and lets the width overflow. The first
// check keeps a zero side from becoming a divisor.
float FaceThumbnailScale(engine::Vec2 cell, engine::Vec2 picture) {
    if (cell.x <= 0 || cell.y <= 0 || picture.x <= 0 || picture.y <= 0) return 1;
    return picture.x > picture.y ? cell.y * picture.x / (cell.x * picture.y)
                                 : cell.x * picture.y / (cell.y * picture.x);
}

// Uses the cell size of the grid above the slot, or a fixed one when the slot has no such parent.
// The same factor goes to every axis, so the picture grows without being distorted.
void GallerySlot::FillCell(const engine::Sprite& shown) {
    if (!shown.texture) return;
    engine::Vec2 cell = kCellWithoutGrid;
    if (const auto grid = object().GetComponentInParent<engine::GridLayoutGroup>())
        cell = {std::floor(grid->cellSize.x), std::floor(grid->cellSize.y)};
    const float scale = FaceThumbnailScale(cell, shown.texture->size());
    m_slotImage->transform().SetLocalScale({scale, scale, scale});
}

// The path and the selection are recorded before the mode is looked at, since the popup and the
// zoom opened below work on them. In the selfie collection a tap does nothing more than select.
void GallerySlot::OnClick() {
    if (!m_managerRef) return;
    GalleryManager& manager = *m_managerRef;
    manager.SetSelectedImagePath(m_spriteFilePath);
    manager.SelectGallerySlot(*this);
    const Quillstep::GalleryMode mode = Quillstep::selfieGlobals->currentGalleryMode;
    if (mode == Quillstep::GalleryMode::SELFIE_COLLECTION) return;
    if (mode == Quillstep::GalleryMode::FACE_COLLECTION) {
        // The face slot is set before either way out, so it is already known when the photo scene
        // opens, at once for an empty slot or after the overwrite is confirmed for a taken one.
        FaceCollectionManager::SetCurrentFaceSlot(SlotIndex);
        if (IsEmpty()) return manager.GoToPhotoCaptureScene();
        return manager.ShowOverwriteConfirmationPopup(true);
    }
    if (!IsEmpty()) manager.ShowZoomedImage(true);
}

void GalleryManager::Describe(engine::Type<GalleryManager>& type) {
    type.Field("m_generalScene", &GalleryManager::m_generalScene)
        .Field("m_galleryTutorialController", &GalleryManager::m_galleryTutorialController)
        .Field("m_backButton", &GalleryManager::m_backButton)
        .Field("m_galleryZoom", &GalleryManager::m_galleryZoom)
        .Field("m_zoomedImage", &GalleryManager::m_zoomedImage)
        .Field("m_galleryPopup", &GalleryManager::m_galleryPopup)
        .Field("m_deletePopup", &GalleryManager::m_deletePopup)
        .Field("m_faceGallery", &GalleryManager::m_faceGallery)
        .Field("m_generalGallery", &GalleryManager::m_generalGallery)
        .Field("m_pipPrefab", &GalleryManager::m_pipPrefab)
        .Field("m_spritePipActive", &GalleryManager::m_spritePipActive)
        .Field("m_spritePipInactive", &GalleryManager::m_spritePipInactive)
        .Method("GoToPhotoCaptureScene", &GalleryManager::GoToPhotoCaptureScene)
        .Method("ConfirmImageOverwrite", &GalleryManager::ConfirmImageOverwrite)
        .Method("CancelImageOverwrite", &GalleryManager::CancelImageOverwrite)
        .Method("ShowOverwriteConfirmationPopup", &GalleryManager::ShowOverwriteConfirmationPopup)
        .Method("CancelImageDelete", &GalleryManager::CancelImageDelete)
        .Method("ShowDeleteConfirmationPopup", &GalleryManager::ShowDeleteConfirmationPopup)
        .Method("SaveImageToCameraRoll", &GalleryManager::SaveImageToCameraRoll)
        .Method("DeleteSelectedImage", &GalleryManager::DeleteSelectedImage)
        .Method("ConfirmDeleteImage", &GalleryManager::ConfirmDeleteImage)
        .Method("ShowZoomedImage", &GalleryManager::ShowZoomedImage);
}

// Both galleries are hidden first so that just one is left showing. A mode outside the three cases
// is logged and gets the general gallery, so the screen is not left blank.
void GalleryManager::OnCreate() {
    // The collection that the mode asks for wakes as it is shown, and registers itself.
    SetShown(m_faceGallery, false);
    SetShown(m_generalGallery, false);
    switch (Quillstep::selfieGlobals->currentGalleryMode) {
        case Quillstep::GalleryMode::GALLERY:
        case Quillstep::GalleryMode::SELFIE_COLLECTION: return SetShown(m_generalGallery, true);
        case Quillstep::GalleryMode::FACE_COLLECTION: return SetShown(m_faceGallery, true);
    }
    Debug::LogErrorFormat(
        "{0} > GetTargetCollection() > Undefined gallery for current mode: '{1}'. Using General gallery.",
        engine::Strings::Excerpt(object().name()), static_cast<int>(Quillstep::selfieGlobals->currentGalleryMode));
    SetShown(m_generalGallery, true);
}

// The zoomed texture outlives the closing of the zoom, so this is where the last one is released.
void GalleryManager::OnDestroy() { DropZoomedImage(); }

// The collection is stored as a component and does not derive its paging interface from it, hence
// the dynamic cast. Callers must check for null, which also comes back for a component without
// that interface.
IPagedCollectionView* GalleryManager::PagedCollectionView() const {
    return dynamic_cast<IPagedCollectionView*>(collectionComponent.Get());
}

// Logs an error when the path is empty, so ask only where a photo must already have been selected.
bool GalleryManager::SelectedImagePathNotEmpty() const {
    if (!m_selectedImagePath.empty()) return true;
    Debug::LogErrorFormat("{0} > SelectedIamgePathNotEmpty() > Selected image path is null OR empty; please fix.",
                          engine::Strings::Excerpt(object().name()));
    return false;
}

void GalleryManager::SelectGallerySlot(GallerySlot& gallerySlot) {
    if (IPagedCollectionView* view = PagedCollectionView()) view->SetSelectedSlot(gallerySlot);
}

void GalleryManager::LoadScene(const std::string& scene) { Quillstep::LoadNextScene(Quillstep::App::Of(kApp), scene); }

void GalleryManager::GoToPhotoCaptureScene() { LoadScene(m_generalScene); }

// The back button is always the opposite of the popup, so the screen cannot be left by it while a
// question is open.
void GalleryManager::ShowPopup(const engine::Ref<engine::SceneObject>& popup, bool isActive) {
    SetShown(popup, isActive);
    SetShown(m_backButton, !isActive);
}

void GalleryManager::ShowOverwriteConfirmationPopup(bool isActive) { ShowPopup(m_galleryPopup, isActive); }
void GalleryManager::ShowDeleteConfirmationPopup(bool isActive) { ShowPopup(m_deletePopup, isActive); }

void GalleryManager::ConfirmImageOverwrite() {
    if (!SelectedImagePathNotEmpty()) return;
    // Once deleted, a second tap while the scene changes has nothing to delete.
    DeleteWithThumbnail(std::exchange(m_selectedImagePath, {}));
    ShowPopup(m_galleryPopup, false);
    LoadScene(m_generalScene);
}

// Forgets the path, as the tapped face is no longer up for replacement. CancelImageDelete keeps
// it, because the photo behind that popup can still be saved or deleted.
void GalleryManager::CancelImageOverwrite() {
    m_selectedImagePath.clear();
    ShowPopup(m_galleryPopup, false);
}

void GalleryManager::CancelImageDelete() { ShowPopup(m_deletePopup, false); }

void GalleryManager::DeleteSelectedImage() {
    if (SelectedImagePathNotEmpty()) ShowPopup(m_deletePopup, true);
}

// The files go first, so that the collection no longer finds them when it is filled again below.
// The path is cleared before the zoom closes, which is fine because closing does not read it.
void GalleryManager::ConfirmDeleteImage() {
    if (!SelectedImagePathNotEmpty()) return;
    DeleteWithThumbnail(m_selectedImagePath);
    m_selectedImagePath.clear();
    ShowPopup(m_deletePopup, false);
    ShowZoomedImage(false);
    IPagedCollectionView* view = PagedCollectionView();
    if (!view) return;
    const engine::Ref<GallerySlot> selected = view->SelectedSlot();
    if (selected && selected->SlotIndex == 0 && view->CurrentPageIndex() >= 1) {
        view->PageLeft();
    } else if (selected) {
        view->PopulateCurrentPageImages();
    }
    // The pips come last, after the page has been changed or refilled, and are rebuilt even when
    // no slot was selected.
    view->PopulatePips();
}

// The image lets go of its sprite before the texture under it is destroyed. The exchange empties
// the reference, so a second call destroys nothing.
void GalleryManager::DropZoomedImage() {
    if (m_zoomedImage) m_zoomedImage->sprite = nullptr;
    if (m_zoomedImageTexture) engine::Destroy(std::exchange(m_zoomedImageTexture, nullptr));
}

// Closing only hides the zoom and leaves its texture loaded until the next photo is shown or the
// manager is destroyed.
void GalleryManager::ShowZoomedImage(bool isActive) {
    SetShown(m_galleryZoom, isActive);
    SetShown(m_backButton, !isActive);
    if (isActive) ShowSelectedImage();
    if (!m_galleryTutorialController) return;
    if (isActive) return m_galleryTutorialController->PlaySelectedPhotoTutorials();
    m_galleryTutorialController->PlayMainGalleryTutorials();
}

// The old picture is dropped before the new one is read, so two full-size textures are not held at
// once and a failed load leaves no earlier photo on show.
void GalleryManager::ShowSelectedImage() {
    if (!SelectedImagePathNotEmpty()) return;
    DropZoomedImage();
    m_zoomedImageTexture = Quillstep::ARSaveUtility::LoadTextureFromFile(m_selectedImagePath);
    if (!m_zoomedImageTexture || !m_zoomedImage) return;
    engine::Texture& texture = *m_zoomedImageTexture;
    m_zoomedImage->sprite =
        engine::Sprite::Create(texture, {0, 0, float(texture.width()), float(texture.height())}, kCentredPivot);
    m_zoomedImage->preserveAspect = true;
}

void GalleryManager::SaveImageToCameraRoll() {
    // The path check matters even with a texture loaded: after a delete the texture is still held,
    // but the path is empty, so the deleted photo is not saved.
    if (!SelectedImagePathNotEmpty() || !m_zoomedImageTexture) return;
    try {
        // A failure to save ends as a warning in the log, and the gallery carries on with the
        // photo still open.
        engine::Gallery::SavePicture(*m_zoomedImageTexture);
    } catch (const std::exception& error) {
        Debug::LogWarning(std::string("Could not save the photo to the device: ") + error.what());
    }
}

}  // namespace Selfie

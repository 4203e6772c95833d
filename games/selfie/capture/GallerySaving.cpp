/*
 * Takes a selfie or face picture to where it is kept: the face collection, the gallery folder or
 * the device's own photos. In the face flow, SelfieCapture asks the camera for a still, its
 * callback hands the texture to DecoratePhoto, and confirming writes it to the current page and
 * slot before the gallery scene loads. SaveFacePhotoVariable does the same write from a shared
 * variable. The two click components work on the button of their own object, listening from enable
 * to disable. The saves that change scene do so after a successful write, so a failure leaves the
 * child in place to try again.
 */
#include "games/selfie/capture/GallerySaving.h"

#include "container/Debug.h"
#include "frameworks/appshell/app/App.h"
#include "frameworks/appshell/app/Constants.h"
#include "frameworks/appshell/flow/SceneFlow.h"
#include "frameworks/appshell/saves/MediaFiles.h"
#include "games/selfie/brand/AnalyticBuilder.h"
#include "games/selfie/camera/DeviceCameraController.h"
#include "games/selfie/gallery/Collections.h"
#include "games/selfie/gallery/FacePrompt.h"
#include "games/selfie/tutorials/TutorialControllers.h"
#include "platform/animation/Animator.h"
#include "platform/core/Strings.h"
#include "platform/devices/Gallery.h"
#include "platform/render/Material.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RawImage.h"

namespace Selfie {
namespace {

constexpr const char* kApp = "ARSelfieApp";

void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void LoadScene(const std::string& scene) { Quillstep::LoadNextScene(Quillstep::App::Of(kApp), scene); }

}  // namespace

void DecoratePhoto::Describe(engine::Type<DecoratePhoto>& type) {
    type.Field("m_photoImage", &DecoratePhoto::m_photoImage)
        .Field("m_photoMaterial", &DecoratePhoto::m_photoMaterial)
        .Field("m_tutorialController", &DecoratePhoto::m_tutorialController)
        .Field("m_galleryScene", &DecoratePhoto::m_galleryScene)
        .Method("ConfirmPhoto", &DecoratePhoto::ConfirmPhoto);
}

void DecoratePhoto::OnEnable() {
    if (m_tutorialController) m_tutorialController->EnterDecoratingState();
}

// Compares the two shapes as width over height and trims the picture along the one side where it
// is too long. The trimmed part is split evenly between both edges, so the middle stays in view.
engine::Rect CoverUVRect(engine::Vec2 frame, engine::Vec2 picture) {
    // A frame not laid out yet or an empty picture has no shape to compare and would lead to a
    // division by zero, so the whole picture is used.
    if (frame.x <= 0 || frame.y <= 0 || picture.x <= 0 || picture.y <= 0) return {0, 0, 1, 1};
    const float frameShape = frame.x / frame.y, pictureShape = picture.x / picture.y;
    // The picture is wider than the frame: full height, with the sides cut. A 200 x 100 picture in
    // a 100 x 100 frame has shapes 2 and 1, so width is 0.5 and the result is {0.25, 0, 0.5, 1}.
    if (pictureShape > frameShape) {
        const float width = frameShape / pictureShape;
        return {(1 - width) / 2, 0, width, 1};
    }
    // The picture is taller, or of the same shape. A 100 x 200 picture in a 100 x 100 frame gives
    // height 0.5 and {0, 0.25, 1, 0.5}; equal shapes give height 1 and the whole picture.
    const float height = pictureShape / frameShape;
    return {0, (1 - height) / 2, 1, height};
}

// Takes over the photo: from here on this component destroys it, either when another replaces it
// or in OnDestroy. A null photo clears the picture, and ConfirmPhoto then has nothing to save.
void DecoratePhoto::Decorate(const engine::Ref<engine::Texture>& photo) {
    // Being handed the same texture again must not destroy it, since it is about to be shown.
    if (m_photoTexture && m_photoTexture != photo) engine::Destroy(m_photoTexture);
    m_photoTexture = photo;
    if (m_photoImage) {
        m_photoImage->texture = photo;
        // The cut depends on the image's size at this moment; a later change of layout does not
        // recompute it.
        if (photo) m_photoImage->uvRect = CoverUVRect(m_photoImage->rect().size(), photo->size());
    }
    if (m_photoMaterial) m_photoMaterial->SetMainTexture(photo);
}

void DecoratePhoto::ConfirmPhoto() {
    if (!m_photoTexture) return Debug::LogError("No face photo to save");
    // A second tap while the gallery opens would only write the same face again.
    if (m_savedPhoto == m_photoTexture) return;
    const std::optional<std::string> path = Quillstep::ARSaveUtility::SaveFacePhoto(
        *m_photoTexture, FaceCollectionManager::CurrentFacePageID(), FaceCollectionManager::CurrentFaceSlot());
    if (!path) return;  // Logged by the writer; the child can try again.
    // Remembered after the write has succeeded, so a failed write does not block the next tap.
    m_savedPhoto = m_photoTexture;
    Debug::Log("Face photo saved to " + engine::Strings::Excerpt(*path));
    LoadScene(m_galleryScene);
}

void DecoratePhoto::OnDestroy() {
    if (m_photoTexture) engine::Destroy(m_photoTexture);
}

void SelfieCapture::Describe(engine::Type<SelfieCapture>& type) {
    type.Field("m_cameraController", &SelfieCapture::m_cameraController)
        .Field("m_cameraFlash", &SelfieCapture::m_cameraFlash)
        .Field("m_photoDecorator", &SelfieCapture::m_photoDecorator)
        .Field("m_faceCaptureOval", &SelfieCapture::m_faceCaptureOval)
        .Field("m_facePrompt", &SelfieCapture::m_facePrompt)
        .Method("CaptureSelfie", &SelfieCapture::CaptureSelfie);
}

void SelfieCapture::OnStart() {
    // The mode is read once, at start, so it has to be set before this scene's components start.
    const bool makingAFace = Quillstep::selfieGlobals->currentSelfieMode == Quillstep::SelfieMode::MakeAFace;
    SetShown(m_faceCaptureOval, makingAFace);
    if (m_facePrompt) m_facePrompt->object().SetActive(makingAFace);
}

void SelfieCapture::CaptureSelfie() {
    if (m_cameraController && m_photoDecorator) {
        // The callback keeps its own reference to the decorator and nothing of this component, so
        // it does not depend on this object when the photo arrives. The decorator is checked again
        // at that time.
        m_cameraController->CapturePhoto([decorator = m_photoDecorator](engine::Ref<engine::Texture> photo) {
            if (decorator) decorator->Decorate(photo);
        });
    }
    // The flash does not wait for the photo, and plays even when no camera or decorator is set.
    if (m_cameraFlash) m_cameraFlash->SetTrigger("TRIGGER_CAMERA_FLASH");
}

void SaveFacePhotoVariable::Describe(engine::Type<SaveFacePhotoVariable>& type) {
    type.Field("m_photoVariable", &SaveFacePhotoVariable::m_photoVariable)
        .Field("m_galleryScene", &SaveFacePhotoVariable::m_galleryScene)
        .Method("SavePhoto", &SaveFacePhotoVariable::SavePhoto);
}

// Works as DecoratePhoto::ConfirmPhoto does, but the texture belongs to whoever filled the
// variable, so it is not destroyed here.
void SaveFacePhotoVariable::SavePhoto() {
    if (!m_photoVariable || !m_photoVariable->Value()) return Debug::LogError("No face photo to save");
    // A second tap while the gallery opens would only write the same face again.
    if (m_savedPhoto == m_photoVariable->Value()) return;
    const std::optional<std::string> path =
        Quillstep::ARSaveUtility::SaveFacePhoto(*m_photoVariable->Value(), FaceCollectionManager::CurrentFacePageID(),
                                                FaceCollectionManager::CurrentFaceSlot());
    if (!path) return;  // Logged by the writer; the child can try again.
    m_savedPhoto = m_photoVariable->Value();
    Debug::Log("Face photo saved to " + engine::Strings::Excerpt(*path));
    LoadScene(m_galleryScene);
}

void SavePhotoToGalleryOnClick::Describe(engine::Type<SavePhotoToGalleryOnClick>& type) {
    type.Field("m_photo", &SavePhotoToGalleryOnClick::m_photo)
        .Field("m_imgPath", &SavePhotoToGalleryOnClick::m_imgPath)
        .Field("m_lookbookButton", &SavePhotoToGalleryOnClick::m_lookbookButton)
        .Field("m_galleryFullImage", &SavePhotoToGalleryOnClick::m_galleryFullImage)
        .Field("m_hubScene", &SavePhotoToGalleryOnClick::m_hubScene);
}

void SavePhotoToGalleryOnClick::OnCreate() {
    m_button = GetComponent<engine::Button>();
    UpdateState();
}

// Called on creation and on each enable, because the gallery may have filled up or been emptied
// while the button was hidden.
void SavePhotoToGalleryOnClick::UpdateState() {
    if (!m_button) return;
    const bool full = Quillstep::ARSaveUtility::IsPhotoGalleryFull();
    m_button->SetInteractable(!full);
    if (!full) return;
    if (const engine::Ref<engine::Image> image = GetComponent<engine::Image>()) image->sprite = m_galleryFullImage;
}

void SavePhotoToGalleryOnClick::OnEnable() {
    if (m_button) m_button->onClick.Add(this, &SavePhotoToGalleryOnClick::OnClick);
    SetShown(m_lookbookButton, false);
    // Each showing starts unsaved. A flag left over from the last showing would make OnClick
    // ignore the tap and OnDisable keep the file.
    m_photoSaved = false;
    UpdateState();
}

void SavePhotoToGalleryOnClick::OnDisable() {
    if (m_button) m_button->onClick.Remove(this, &SavePhotoToGalleryOnClick::OnClick);
    // After a save the file at m_imgPath is kept. Otherwise the child left without saving, and the
    // file is deleted; a missing variable or an empty path means there is nothing to delete.
    if (m_photoSaved) return;
    if (const auto path = m_imgPath.Variable(); path && !path->Value().empty())
        Quillstep::ARSaveUtility::DeleteAtDirectory(path->Value());
}

void SavePhotoToGalleryOnClick::OnClick() {
    if (!m_photo || !m_photo->Value()) return Debug::LogError("No photo variable specified.");
    // Saved once a showing: a second tap while the hub opens would put a copy of the photo in the gallery.
    if (m_photoSaved) return;
    const std::optional<std::string> saved = Quillstep::ARSaveUtility::SaveTimestampedImageToDirectoryWithThumbnail(
        *m_photo->Value(), Quillstep::ARSaveUtility::GetPathToSelfiePhotosFolder());
    // A photo that was not written is not in the gallery: nothing is reported, and the child stays to try again.
    if (!saved) return Debug::LogWarning("The photo could not be saved to the gallery");
    AnalyticBuilder::SendSaveToGalleryAnalytic();
    // Set before the scene change, so that OnDisable finds it set when this scene goes away and
    // does not delete the file.
    m_photoSaved = true;
    LoadScene(m_hubScene);
}

void SaveTextureToCameraRollOnClick::Describe(engine::Type<SaveTextureToCameraRollOnClick>& type) {
    type.Field("m_textureToSave", &SaveTextureToCameraRollOnClick::m_textureToSave);
}

void SaveTextureToCameraRollOnClick::OnCreate() {
    m_button = GetComponent<engine::Button>();
    if (m_button) m_button->SetInteractable(true);
}

void SaveTextureToCameraRollOnClick::OnEnable() {
    if (!m_button) return;
    // OnClick turned the button off in the last showing, so it is turned on again here.
    m_button->SetInteractable(true);
    m_button->onClick.Add(this, &SaveTextureToCameraRollOnClick::OnClick);
}

void SaveTextureToCameraRollOnClick::OnDisable() {
    if (m_button) m_button->onClick.Remove(this, &SaveTextureToCameraRollOnClick::OnClick);
}

void SaveTextureToCameraRollOnClick::OnClick() {
    // Turned off before the save starts, so one showing handles one tap.
    if (m_button) m_button->SetInteractable(false);
    if (m_textureToSave && m_textureToSave->Value()) {
        // A failed save is logged and goes no further, so the steps below still run and the button
        // is hidden.
        try {
            engine::Gallery::SavePicture(*m_textureToSave->Value());
        } catch (const std::exception& error) {
            Debug::LogWarning(std::string("Could not save the photo to the device: ") + error.what());
        }
    }
    AnalyticBuilder::SendSaveToCameraAnalytic();
    // The layout group is stopped before this object hides. Were it still running, it would close
    // the gap and move the neighbouring buttons.
    if (const engine::Ref<engine::Transform> parent = transform().parent())
        if (const auto layout = parent->object().GetComponent<engine::LayoutGroup>()) layout->SetEnabled(false);
    // Comes last because hiding the object also runs OnDisable, which removes the click listener.
    object().SetActive(false);
}

}  // namespace Selfie

#pragma once

#include "frameworks/variables/values/Types.h"
#include "platform/scene/Component.h"

namespace engine {
class Animator;
class Button;
class RawImage;
}  // namespace engine

namespace Selfie {

class DeviceCameraController;
class FacePrompt;
class TutorialController_AccessoryCrafting;

/// The part of a picture that fills a frame of another shape without stretching it: its middle, as texture
/// coordinates.
engine::Rect CoverUVRect(engine::Vec2 frame, engine::Vec2 picture);

/// Shows a captured face for the child to keep, uncut by a frame of another shape, and keeps it in the face
/// collection's current page and slot.
class DecoratePhoto final : public engine::Component {
public:
    static void Describe(engine::Type<DecoratePhoto>& type);

    void Decorate(const engine::Ref<engine::Texture>& photo);
    /// Saves the face and opens the gallery; a face that could not be written leaves the child here.
    void ConfirmPhoto();

    engine::Ref<engine::RawImage> m_photoImage;                              ///< May be absent.
    engine::Ref<engine::Material> m_photoMaterial;                           ///< May be absent.
    engine::Ref<TutorialController_AccessoryCrafting> m_tutorialController;  ///< May be absent: no tutorials then.
    std::string m_galleryScene = "Gallery";

private:
    /// Shown, it starts the tutorials of decorating.
    void OnEnable() override;
    void OnDestroy() override;

    engine::Ref<engine::Texture> m_photoTexture;
    engine::Ref<engine::Texture> m_savedPhoto;  ///< The face written last, which a second tap does not write again.
};

/// The face-making mode's capture: a mirrored still of the camera, handed to the decorator, with a flash. The oval and
/// the face prompt show only while a face is made.
class SelfieCapture final : public engine::Component {
public:
    static void Describe(engine::Type<SelfieCapture>& type);

    void CaptureSelfie();

    engine::Ref<DeviceCameraController> m_cameraController;
    engine::Ref<engine::Animator> m_cameraFlash;  ///< Of the flash over the screen; may be absent.
    engine::Ref<DecoratePhoto> m_photoDecorator;
    engine::Ref<engine::SceneObject> m_faceCaptureOval;
    engine::Ref<FacePrompt> m_facePrompt;

private:
    void OnStart() override;
};

/// Keeps the face picture in the current page and slot of the face collection, and opens the gallery.
class SaveFacePhotoVariable final : public engine::Component {
public:
    static void Describe(engine::Type<SaveFacePhotoVariable>& type);

    void SavePhoto();

    engine::Ref<Variables::Texture2DVariable> m_photoVariable;
    std::string m_galleryScene = "Gallery";

private:
    engine::Ref<engine::Texture> m_savedPhoto;  ///< The face written last, which a second tap does not write again.
};

/// Saves the picture into the gallery folder with its thumbnail, and goes back to the hub. A full gallery leaves the
/// button off with its full picture; a failed write is logged and leaves the child where it is.
class SavePhotoToGalleryOnClick final : public engine::Component {
public:
    static void Describe(engine::Type<SavePhotoToGalleryOnClick>& type);

    engine::Ref<Variables::Texture2DVariable> m_photo;
    Variables::StringField m_imgPath;  ///< A file to delete when the button goes off with nothing saved.
    engine::Ref<engine::SceneObject> m_lookbookButton;
    engine::Ref<engine::Sprite> m_galleryFullImage;
    std::string m_hubScene = "Hub";

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void UpdateState();
    void OnClick();

    engine::Ref<engine::Button> m_button;
    bool m_photoSaved = false;
};

/// Saves the picture to the device's photos, once a showing: it then hides itself and leaves its row in place.
class SaveTextureToCameraRollOnClick final : public engine::Component {
public:
    static void Describe(engine::Type<SaveTextureToCameraRollOnClick>& type);

    engine::Ref<Variables::Texture2DVariable> m_textureToSave;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnClick();

    engine::Ref<engine::Button> m_button;
};

}  // namespace Selfie

/*
 * Makes the texture that a selfie is captured into, and draws the cameras' view into it.
 * CreateTexture2DAtScreenSize waits for the camera, sizes the texture and publishes it through a
 * variable; the capture components take a texture from a variable, fill it and then move the game
 * state on. A capture through CaptureTarget needs that variable filled first, and otherwise logs
 * an error and leaves the state alone. The texture is written in place, so everyone holding it
 * sees the new picture.
 */
#include "games/selfie/capture/PhotoCapture.h"

#include "container/Debug.h"
#include "frameworks/appshell/app/Constants.h"
#include "games/selfie/camera/DeviceCameraController.h"
#include "platform/core/PerLaunch.h"
#include "platform/core/Routine.h"
#include "platform/core/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"

namespace Selfie {
namespace {

// Set by CaptureSelfiePhoto::CaptureSelfie and read through CapturedPhoto, so other code can reach
// the picture without a reference to the component. It is empty until the first capture.
engine::PerLaunch<engine::Ref<engine::Texture>> capturedPhoto;

bool MakingAFace() { return Quillstep::selfieGlobals->currentSelfieMode == Quillstep::SelfieMode::MakeAFace; }

/// The capture's texture, or none after logging what is missing.
engine::Ref<engine::Texture> CaptureTarget(const engine::Ref<Variables::Texture2DVariable>& photo,
                                           const engine::Ref<CameraTable>& cameras) {
    // Also the case when the variable exists but its texture has not been made yet, for example
    // while the camera is still starting.
    if (!photo || !photo->Value()) {
        Debug::LogError("No photo variable specified.");
        return nullptr;
    }
    if (!cameras) {
        Debug::LogError("No camera list");
        return nullptr;
    }
    return photo->Value();
}

void MoveOn(const engine::Ref<Variables::GameStateVariable>& state, const engine::Ref<Variables::GameState>& target) {
    if (state) state->SetValue(target);
}

}  // namespace

void CreateTexture2DAtScreenSize::Describe(engine::Type<CreateTexture2DAtScreenSize>& type) {
    type.Field("m_texture", &CreateTexture2DAtScreenSize::m_texture);
}

void CreateTexture2DAtScreenSize::OnStart() { StartRoutine(MakeOnceTheCameraRuns()); }

// Runs over several frames because the camera's width is needed for the size. Until the camera is
// active no texture exists and the variable is left untouched.
engine::Routine CreateTexture2DAtScreenSize::MakeOnceTheCameraRuns() {
    co_await engine::NextFrame();
    while (!DeviceCameraController::CameraActive()) co_await engine::NextFrame();
    co_await engine::NextFrame();
    // The narrower camera width is used for a face alone. With a screen 1200 wide and a camera 900
    // wide, the texture is 900 wide in that mode and 1200 in the others; its height is the
    // screen's in both.
    const bool useCamera = MakingAFace() && DeviceCameraController::CameraWidth() < engine::Screen::Width();
    Debug::LogFormat("The Camera size is ({0}) at the creation of the texture2d. it is ({1}) we are using this value",
                     DeviceCameraController::CameraWidth(), useCamera ? "True" : "False");
    const int width = useCamera ? DeviceCameraController::CameraWidth() : engine::Screen::Width();
    // The width is kept to at least 1, so a camera reporting 0 does not ask for a texture without
    // width.
    m_thisTexture = engine::Texture::Create(std::max(width, 1), engine::Screen::Height(), engine::Color::Black);
    if (const auto variable = m_texture.Variable()) variable->SetValue(m_thisTexture);
}

void CreateTexture2DAtScreenSize::OnDestroy() {
    // The texture belongs to this component. It is still null if the object goes away before the
    // camera ran.
    if (m_thisTexture) engine::Destroy(m_thisTexture);
}

engine::Ref<engine::Texture> CaptureSelfiePhoto::CapturedPhoto() { return *capturedPhoto; }

void CaptureSelfiePhoto::Describe(engine::Type<CaptureSelfiePhoto>& type) {
    type.Field("m_photo", &CaptureSelfiePhoto::m_photo)
        .Field("m_cameras", &CaptureSelfiePhoto::m_cameras)
        .Field("m_gameState", &CaptureSelfiePhoto::m_gameState)
        .Field("m_targetState", &CaptureSelfiePhoto::m_targetState)
        .Method("CaptureSelfie", &CaptureSelfiePhoto::CaptureSelfie);
}

void CaptureSelfiePhoto::CaptureSelfie() {
    const engine::Ref<engine::Texture> photo = CaptureTarget(m_photo, m_cameras);
    if (!photo) return;
    Debug::LogFormat("Screen {0} x {1}", engine::Screen::Width(), engine::Screen::Height());
    // The left edge of a strip as wide as the photo in the middle of the screen: 1200 / 2 - 900 /
    // 2 = 150. A photo as wide as the screen gives 0.
    const int offset = engine::Screen::Width() / 2 - photo->width() / 2;
    Debug::LogFormat("The x offset of a picture is ({0}) and our camera size is ({1})", offset,
                     DeviceCameraController::CameraWidth());
    // The offset counts in face mode and when it is at least 1. A photo wider than the screen
    // would give a negative one, and 0 is passed instead.
    m_cameras->CaptureInto(*photo, MakingAFace() && offset >= 1 ? offset : 0);
    Debug::LogFormat("tempRenderTexture {0} x {1}", engine::Screen::Width(), engine::Screen::Height());
    *capturedPhoto = photo;
    Debug::LogFormat("CapturedPhoto {0} x {1}", photo->width(), photo->height());
    // The state moves on after the capture, so whatever reacts to it finds the finished picture.
    MoveOn(m_gameState, m_targetState);
}

void CaptureScreenOnClick::Describe(engine::Type<CaptureScreenOnClick>& type) {
    type.Field("m_cameras", &CaptureScreenOnClick::m_cameras)
        .Field("m_texture", &CaptureScreenOnClick::m_texture)
        .Field("m_currentState", &CaptureScreenOnClick::m_currentState)
        .Field("m_targetState", &CaptureScreenOnClick::m_targetState);
}

void CaptureScreenOnClick::OnCreate() { m_button = GetComponent<engine::Button>(); }

void CaptureScreenOnClick::OnEnable() {
    if (m_button) m_button->onClick.Add(this, &CaptureScreenOnClick::OnClick);
}

void CaptureScreenOnClick::OnDisable() {
    if (m_button) m_button->onClick.Remove(this, &CaptureScreenOnClick::OnClick);
}

void CaptureScreenOnClick::OnClick() {
    const engine::Ref<engine::Texture> texture = m_texture.Value();
    // Drawn before the state changes, for the same reason as in CaptureSelfie. No offset is passed
    // here, whatever the mode.
    if (m_cameras && texture) m_cameras->CaptureInto(*texture);
    if (const auto state = m_currentState.Variable()) state->SetValue(m_targetState.Value());
}

void SaveDecoratedPhoto::Describe(engine::Type<SaveDecoratedPhoto>& type) {
    type.Field("m_photo", &SaveDecoratedPhoto::m_photo)
        .Field("m_cameras", &SaveDecoratedPhoto::m_cameras)
        .Field("m_gameState", &SaveDecoratedPhoto::m_gameState)
        .Field("m_targetState", &SaveDecoratedPhoto::m_targetState)
        .Method("SavePhotoToTexture", &SaveDecoratedPhoto::SavePhotoToTexture);
}

void SaveDecoratedPhoto::SavePhotoToTexture() {
    const engine::Ref<engine::Texture> photo = CaptureTarget(m_photo, m_cameras);
    if (!photo) return;
    // Draws over the texture the variable already holds. The variable is not set again, so the
    // change of state is what tells others that the decorated picture is ready.
    m_cameras->CaptureInto(*photo);
    MoveOn(m_gameState, m_targetState);
}

}  // namespace Selfie

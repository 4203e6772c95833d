#pragma once

#include "frameworks/variables/values/Types.h"
#include "games/selfie/camera/CameraTable.h"
#include "platform/scene/Component.h"

namespace engine {
class Button;
}

namespace Selfie {

/// Makes the photo texture once the camera runs: as wide as the camera's picture on the screen when making a face
/// and that is narrower than the screen, else as wide as the screen; as tall as the screen.
class CreateTexture2DAtScreenSize final : public engine::Component {
public:
    static void Describe(engine::Type<CreateTexture2DAtScreenSize>& type);

    Variables::Texture2DField m_texture;

private:
    void OnStart() override;
    void OnDestroy() override;
    engine::Routine MakeOnceTheCameraRuns();

    engine::Ref<engine::Texture> m_thisTexture;
};

/// Captures a selfie from the table's cameras into the photo variable's texture, cropped to the camera's picture
/// when making a face, publishes it as `CapturedPhoto` and moves the flow on.
class CaptureSelfiePhoto final : public engine::Component {
public:
    static void Describe(engine::Type<CaptureSelfiePhoto>& type);

    /// The last selfie captured in this launch; absent before the first.
    static engine::Ref<engine::Texture> CapturedPhoto();
    void CaptureSelfie();

    engine::Ref<Variables::Texture2DVariable> m_photo;
    engine::Ref<CameraTable> m_cameras;
    engine::Ref<Variables::GameStateVariable> m_gameState;
    engine::Ref<Variables::GameState> m_targetState;
};

/// On a click of its button, draws the table's cameras into the texture and moves the flow on.
class CaptureScreenOnClick final : public engine::Component {
public:
    static void Describe(engine::Type<CaptureScreenOnClick>& type);

    engine::Ref<CameraTable> m_cameras;
    Variables::Texture2DReference m_texture;
    Variables::GameStateField m_currentState;
    Variables::GameStateReference m_targetState;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnClick();

    engine::Ref<engine::Button> m_button;
};

/// Takes the decorated photo, everything on screen over the camera's picture, into the variable's texture, and moves
/// the flow on.
class SaveDecoratedPhoto final : public engine::Component {
public:
    static void Describe(engine::Type<SaveDecoratedPhoto>& type);

    void SavePhotoToTexture();

    engine::Ref<Variables::Texture2DVariable> m_photo;
    engine::Ref<CameraTable> m_cameras;
    engine::Ref<Variables::GameStateVariable> m_gameState;
    engine::Ref<Variables::GameState> m_targetState;
};

}  // namespace Selfie

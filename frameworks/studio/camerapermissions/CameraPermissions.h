#pragma once

#include "platform/scene/Component.h"

namespace Studio {

/// Makes the scene's "AR Session" object, which goes with the scene.
void MakeArSession();
/// Whether the AR availability test has still to run or to finish.
bool ArAvailabilityUnknown();

/// Checks AR, then asks for the camera through the engine's request; a refusal shows `messagePanel`, whose button
/// leads on without the camera. Each game derives its own controller, which sets its manager's flag, loads its play
/// scene, and starts the asking from the hook its scenes expect.
class CameraPermissionsController : public engine::Component {
public:
    static void Describe(engine::Type<CameraPermissionsController>& type);

    engine::Routine AskPermissions();
    void ShowPermissionsPanel();
    void GoToPlayScene();
    void GoToPlaySceneAnyway();
    void FindWebCams();

    engine::Ref<engine::SceneObject> messagePanel;

protected:
    /// What differs between the games.
    struct Profile {
        float pauseBeforeAsking = 0.5f;  ///< Seconds between the AR test and the camera request.
        /// A phone without AR plays on without the camera; otherwise the play scene makes its own AR test.
        bool noArMeansNoCamera = true;
    };

    explicit CameraPermissionsController(Profile profile) : profile(profile) {}

    /// Hides the panel and starts asking.
    void Begin();
    /// Play goes on without the camera.
    virtual void PreferNoCamera() = 0;
    virtual void LoadPlayScene() = 0;
    /// The camera was granted: straight on to play, unless the game shows the camera first.
    virtual void CameraGranted() { GoToPlayScene(); }
    /// Play is about to load.
    virtual void Leaving() {}

private:
    Profile profile;
};

/// Checks AR and asks for the camera as the phone's runtime permission, then goes to play once it is granted. Each
/// game derives its own, which sets its manager's flag, loads its play scene, and starts it from the hook its scenes
/// expect.
class CamPermissions : public engine::Component {
public:
    static void Describe(engine::Type<CamPermissions>& type);

    void AccessDenied();
    void PlayARMode();
    void PlayNonARMode();
    static bool IsCameraPermissionGranted();
    void RequestCameraPermission();

    engine::Ref<engine::SceneObject> noAccessUI;
    bool goToAR = false;

protected:
    CamPermissions() = default;

    /// Starts the AR test and the request.
    void Begin();
    virtual void PreferNoCamera() = 0;
    virtual void LoadPlayScene() = 0;
    /// Play without AR was chosen, just before it loads.
    virtual void ChoseNonArPlay() {}

private:
    void OnGui() override;
    engine::Routine CheckAr();
};

}  // namespace Studio

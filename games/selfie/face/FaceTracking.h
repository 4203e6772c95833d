#pragma once

#include "games/selfie/face/FaceData.h"

namespace engine {
class ParticleSystem;
class Rigidbody;
class Renderer;
class Texture;
}  // namespace engine

namespace Variables {
class copyPositionAndOrientation;
}

namespace Selfie {

/// Where the face cut-out sits on the camera's picture, from the nose and the chin in feed pixels.
struct FaceCutOut {
    engine::Vec4 offset;
    float rotation = 0;  ///< Degrees; an upright face gives 0.
    float scale = 0;

    static FaceCutOut Of(engine::Vec3 nose, engine::Vec3 chin, engine::Vec2 feedSize, engine::Vec3 faceOffset,
                         float baseScale, float faceScale, float scalePerFaceScale);
};

/// A character's face cut out of the camera's picture. While replacement is off the picture shows whole; otherwise an
/// empty face waits until a face is tracked, and the cut-out shows until tracking is lost.
class StaticFaceTracking final : public FaceController {
public:
    static void Describe(engine::Type<StaticFaceTracking>& type);
    void UpdateFace(const FaceData& face);

    bool faceReplacementDeactivated = false;  ///< Also written by the microgames.
    float NEWROT = 0;                         ///< Kept for the scenes; nothing reads it.
    float m_scale = 1;
    engine::Vec3 m_faceOffset;
    float m_faceZOffsetMultiplier = 0;  ///< Cut-out scale gained for each unit of the face's scale.
    engine::Ref<engine::SceneObject> m_EmptyFace;
    engine::Ref<Variables::copyPositionAndOrientation> m_Tracker;
    int p = FaceData::NOSE_TIP;
    int p2 = FaceData::NOSE_BRIDGE;  ///< Kept for the scenes; nothing reads it.
    int p3 = FaceData::CENTER_CHIN;

private:
    void OnStart() override;
    void OnLateUpdate() override;
    void updateFromFaceData(const FaceData& face) override;
    void ShowCutOut();
    void ShowFeed();
    void SetTracker(bool enabled);
    bool TrackingLost() const { return trackingpanel && trackingpanel->IsActive(); }

    engine::Ref<engine::Texture> m_cameraTexture;
    engine::Ref<Object3D> m_cameraController;
    engine::Ref<engine::Renderer> m_renderer;
    bool m_shouldRecord = false;
    int m_rot = -180;
    engine::Ref<engine::SceneObject> trackingpanel;
};

/// Follows "Tracked Object" on the axes it is told to; the source's depth drives the height, mirrored, and its height
/// the depth.
class TrackPlayerHeadPosition final : public engine::Component {
public:
    static void Describe(engine::Type<TrackPlayerHeadPosition>& type);
    /// Its own local position from the target's, by the flags.
    static engine::Vec3 Followed(engine::Vec3 own, engine::Vec3 target, bool useX, bool useY, bool useZ);

    engine::Ref<engine::SceneObject> target;
    bool UseX = false;
    bool UseY = false;
    bool UseZ = false;
    float PosX = 0;
    float PosY = 0;
    float PosZ = 0;

private:
    void OnCreate() override;
    void OnUpdate() override;
};

/// Placed by the tracker each frame.
class SetPositionFromTracking final : public engine::Component {
public:
    static void Describe(engine::Type<SetPositionFromTracking>& type);
    engine::Ref<Object3D> m_tracker;

private:
    void OnUpdate() override;
};

/// Shows an object exactly while the tracker follows a face.
class SetActiveIfTrackerActive final : public engine::Component {
public:
    static void Describe(engine::Type<SetActiveIfTrackerActive>& type);
    engine::Ref<Object3D> m_tracker;
    engine::Ref<engine::SceneObject> m_gameObject;

private:
    void OnUpdate() override;
};

/// Sets the launch's face-tracking switch as it is made.
class ToggleFaceTracking final : public engine::Component {
public:
    static void Describe(engine::Type<ToggleFaceTracking>& type);
    /// True at each launch's start.
    static bool FaceTrackingEnabled();
    bool m_enableFaceTracking = true;

private:
    void OnCreate() override;
};

/// Particles while the mouth is open: started once as it opens, their emission stopped as it shuts.
class PlayParticlesFromFaceData final : public FaceController {
public:
    static void Describe(engine::Type<PlayParticlesFromFaceData>& type);
    engine::Ref<engine::ParticleSystem> m_target;

private:
    void updateFromFaceData(const FaceData& face) override;
};

/// A prop that falls out of the scene comes back: on a head soon, to its place on the head; elsewhere far below,
/// to `returnPos`.
class ReturnBanana final : public engine::Component {
public:
    static void Describe(engine::Type<ReturnBanana>& type);

    engine::Ref<engine::Rigidbody> m_target;  ///< With a constant force beside it.
    engine::Vec3 returnPos{0, 2, 0};

private:
    void OnUpdate() override;
};

}  // namespace Selfie

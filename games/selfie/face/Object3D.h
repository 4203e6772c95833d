#pragma once

#include <array>
#include <memory>
#include <vector>

#include "frameworks/variables/values/Types.h"
#include "games/selfie/face/FaceData.h"
#include "platform/core/math/Mat4.h"
#include "platform/scene/Component.h"

namespace engine {
class Camera;
class Image;
class Renderer;
class RectTransform;
}  // namespace engine

namespace Selfie {

/// Where the camera feed lies on a portrait screen beside the selfie panel, from the feed's and the screen's shapes.
struct FeedLayout {
    float stretch = 1;      ///< The feed's height over width, times the screen's height over width.
    float viewHeight = 1;   ///< The share of the screen's height that the object camera draws.
    float diff = 0;         ///< What the feed leaves of the screen's height, as a share.
    float margin = 0;       ///< Half of it.
    float panelOffset = 0;  ///< How far the panel pushes the view up, as a share of the screen's height.
    float viewBottom = 0;   ///< The object camera's viewport y.

    /// `panelBottom` and `panelTop` are the world y of the selfie panel's bottom-right and top-right corners.
    static FeedLayout Of(engine::Vec2 feed, engine::Vec2 screen, float panelBottom, float panelTop);
};

/// Between the app and the face tracker: it holds the face record and the tracking thresholds, says whether a face is
/// tracked, and when the tracker's feed starts lays out the feed, the cameras that film it and the face objects, the
/// panel's images and the recording marker. The tracker drives it (see `FaceTrackerFeed`); alone it does nothing.
class Object3D final : public engine::Component {
public:
    static void Describe(engine::Type<Object3D>& type);
    Object3D();

    bool IsTrackerActive() const { return m_isTrackerActive; }
    FaceData& faceData() { return *m_faceData; }
    const std::shared_ptr<FaceData>& faceRecord() const { return m_faceData; }
    int GetRot() const { return m_cameraRotation; }
    /// While a face is tracked, turns the target as the head is turned in the selfie picture, which is mirrored.
    /// Where the head lies is the scene's to say: the landmarks give it.
    void SetTransformFromTrackingData(engine::Transform& target) const;

    /// Called by the tracker, by name, once its feed runs. Refuses a landscape screen.
    void OnPreviewStart(engine::Texture& cameraFeed, int rotationInDegrees);
    /// The tracker's report of whether it sees a face; writes the tracker state.
    void SetTrackerActive(bool active);

    float m_focalLength = 1;
    engine::Ref<engine::Camera> m_objectCamera;
    engine::Ref<engine::Camera> m_passthroughCamera;
    engine::Ref<engine::Camera> m_hudCamera;
    engine::Ref<engine::Renderer> m_renderer;  ///< The feed quad, under a parent that carries the feed's rotation.
    Variables::GameStateField m_currentState;
    Variables::GameStateReference m_trackerActiveState;
    Variables::GameStateReference m_trackerInactiveState;
    Variables::FloatField m_hudPercent;
    std::vector<float> m_fovx{0};
    std::vector<float> m_fovy{0};
    std::array<float, 9> m_intrinsicCameraMatrix{1, 0, 0, 0, 1, 0, 0, 0, 1};
    engine::Mat4 m_adjustMatrix;
    engine::Mat4 m_transformationMatrix;  ///< The head's turn, as the tracker last saw it; none before.
    bool m_hasPreviewStarted = false;
    bool m_isTrackerActive = false;
    float mouthOpenThreshold = 35;
    float eyeOpenThreshold = 6;
    float mouthOpenHysteresis = 3;
    float eyeOpenHysteresis = 0.5f;
    std::vector<engine::Ref<engine::Image>> m_PanelImages;
    engine::Ref<engine::RectTransform> m_SelfiePanel;
    Variables::FloatField m_panelOffset;
    engine::Ref<engine::SceneObject> m_recordingPos;
    int m_cameraRotation = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    void WriteState(const Variables::GameStateReference& state);
    void PlaceFeed(int width, int height, int rotationInDegrees, const FeedLayout& layout);
    void PlaceRecordingMarker(const FeedLayout& layout);

    std::shared_ptr<FaceData> m_faceData = std::make_shared<FaceData>();
};

}  // namespace Selfie

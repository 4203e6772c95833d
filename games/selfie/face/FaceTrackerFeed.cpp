#include "games/selfie/face/FaceTrackerFeed.h"

#include <utility>

#include "games/selfie/camera/DeviceCameraController.h"
#include "games/selfie/face/Object3D.h"
#include "platform/core/math/Math.h"
#include "platform/core/math/Quat.h"
#include "platform/devices/CameraTexture.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"

namespace Selfie {
namespace {

using Point = FaceData::FaceTrackingPoint;

/// The landmarks of a still face, in face heights from its centre, x to the picture's right. The face's own left is
/// on the right of a picture that is not mirrored.
struct Landmark {
    Point point;
    engine::Vec2 at;
    bool onOutline;  ///< Ears and chin stay as the head turns; the features move across.
};
constexpr Landmark kStill[] = {
    {Point::RIGHT_EAR, {-0.44f, 0}, true},
    {Point::RIGHT_CHIN, {-0.3f, -0.38f}, true},
    {Point::CENTER_CHIN, {0, -0.5f}, true},
    {Point::LEFT_CHIN, {0.3f, -0.38f}, true},
    {Point::LEFT_EAR, {0.44f, 0}, true},
    {Point::RIGHT_BROW_RIGHT, {-0.24f, 0.16f}, false},
    {Point::RIGHT_BROW_LEFT, {-0.08f, 0.16f}, false},
    {Point::LEFT_BROW_RIGHT, {0.08f, 0.16f}, false},
    {Point::LEFT_BROW_LEFT, {0.24f, 0.16f}, false},
    {Point::NOSE_BRIDGE, {0, 0.06f}, false},
    {Point::NOSE_TIP, {0, -0.06f}, false},
    {Point::RIGHT_NOSE, {-0.05f, -0.08f}, false},
    {Point::CENTER_NOSE, {0, -0.09f}, false},
    {Point::LEFT_NOSE, {0.05f, -0.08f}, false},
    {Point::RIGHT_EYE_RIGHT, {-0.205f, 0.06f}, false},
    {Point::RIGHT_EYE_LEFT, {-0.115f, 0.06f}, false},
    {Point::LEFT_EYE_RIGHT, {0.115f, 0.06f}, false},
    {Point::LEFT_EYE_LEFT, {0.205f, 0.06f}, false},
    {Point::RIGHT_MOUTH, {-0.16f, -0.2f}, false},
    {Point::LEFT_MOUTH, {0.16f, -0.2f}, false},
    {Point::UPPER_MOUTH_RIGHT, {-0.07f, -0.175f}, false},
    {Point::UPPER_MOUTH_LEFT, {0.07f, -0.175f}, false},
    {Point::UPPER_MOUTH, {0, -0.175f}, false},
};
constexpr float kEyeY = 0.06f, kEyeX = 0.16f;
constexpr float kOpenEyeHalf = 0.06f, kShutEyeHalf = 0.004f;
constexpr float kShutMouthBottom = -0.225f, kMouthCentre = -0.2f, kMouthDrop = 0.12f;
constexpr float kFeaturesShiftPerDegree = 0.006f;
/// The face's scale does not depend on the feed's size: a face of this many pixels in a picture 1280 tall has scale 1.
constexpr float kFaceHeightAtScaleOne = 200, kPictureHeightForScale = 1280;

}  // namespace

std::vector<engine::Vec3> FaceLandmarks(const engine::Face& face, engine::Vec2 feedSize) {
    const engine::Vec2 centre{face.center.x * feedSize.x, face.center.y * feedSize.y};
    const float unit = face.height * feedSize.y;
    // A head turned to its own left shows its features towards the picture's right, as the camera's picture draws it.
    const engine::Vec2 shift = engine::Vec2{face.yaw, face.pitch} * kFeaturesShiftPerDegree;
    const engine::Quat lean = engine::Quat::Euler(0, 0, face.roll);

    std::vector<engine::Vec2> at(FaceData::kPointCount);
    for (const Landmark& mark : kStill) at[mark.point] = mark.at + (mark.onOutline ? engine::Vec2{} : shift);
    const auto eye = [&](Point upper, Point lower, float x, bool open) {
        const float half = open ? kOpenEyeHalf : kShutEyeHalf;
        at[upper] = engine::Vec2{x, kEyeY + half} + shift;
        at[lower] = engine::Vec2{x, kEyeY - half} + shift;
    };
    eye(Point::LEFT_EYE_UPPER, Point::LEFT_EYE_LOWER, kEyeX, face.leftEyeOpen);
    eye(Point::RIGHT_EYE_UPPER, Point::RIGHT_EYE_LOWER, -kEyeX, face.rightEyeOpen);
    const float drop = engine::Math::Clamp01(face.mouthOpen) * kMouthDrop;
    at[Point::CENTER_MOUTH] = engine::Vec2{0, kMouthCentre - drop} + shift;
    at[Point::LOWER_MOUTH_LEFT] = engine::Vec2{0.07f, kShutMouthBottom - drop} + shift;
    at[Point::LOWER_MOUTH_RIGHT] = engine::Vec2{-0.07f, kShutMouthBottom - drop} + shift;

    std::vector<engine::Vec3> points;
    points.reserve(at.size());
    for (const engine::Vec2 offset : at) {
        const engine::Vec3 turned = lean * engine::Vec3{offset.x, offset.y, 0} * unit;
        points.push_back({centre.x + turned.x, centre.y + turned.y, 0});
    }
    return points;
}

engine::Quat HeadTurnInSelfie(const engine::Face& face) {
    // The mirror turns a lean the other way; a face turned to its own left looks towards the mirror image's left. The
    // picture leans the turned face in its own plane, so the lean comes last: a hat then leans on the screen as much
    // as the face under it, however the head is turned.
    return engine::Quat::Euler(0, 0, -face.roll) * engine::Quat::Euler(face.pitch, face.yaw, 0);
}

void FaceTrackerFeed::Describe(engine::Type<FaceTrackerFeed>& type) {
    type.Field("m_cameraController", &FaceTrackerFeed::m_cameraController)
        .Field("m_worldCamera", &FaceTrackerFeed::m_worldCamera)
        .Field("m_worldDistance", &FaceTrackerFeed::m_worldDistance);
}

void FaceTrackerFeed::OnCreate() {
    object = GetComponent<Object3D>();
    if (object) FaceData::SetInstance(object->faceRecord());
}

void FaceTrackerFeed::OnUpdate() {
    if (!object || !m_cameraController) return;
    const engine::Ref<engine::CameraTexture> feed = m_cameraController->cameraTexture();
    if (!feed || !feed->HasPicture()) return;
    if (!std::exchange(feedStarted, true)) object->OnPreviewStart(*feed, feed->rotationAngle());
    if (const std::optional<engine::Face>& face = feed->face()) {
        Track(*face, feed->size());
    } else if (object->IsTrackerActive()) {
        object->SetTrackerActive(false);
    }
}

void FaceTrackerFeed::Track(const engine::Face& face, engine::Vec2 feedSize) {
    std::vector<engine::Vec3> points = FaceLandmarks(face, feedSize);
    std::vector<engine::Vec3> world = points;
    if (m_worldCamera) {
        for (engine::Vec3& point : world)
            point = m_worldCamera->ViewportToWorldPoint({point.x / feedSize.x, point.y / feedSize.y, m_worldDistance});
    }
    const float scale = face.height * kPictureHeightForScale / kFaceHeightAtScaleOne;
    FaceData& record = object->faceData();
    record.updateData(scale, std::move(points), std::move(world), object->m_trackerActiveState);
    record.updateThresholds(object->mouthOpenThreshold, object->eyeOpenThreshold, object->mouthOpenHysteresis,
                            object->eyeOpenHysteresis);
    object->m_transformationMatrix = engine::Mat4::Rotate(HeadTurnInSelfie(face));
    if (!object->IsTrackerActive()) object->SetTrackerActive(true);
}

}  // namespace Selfie

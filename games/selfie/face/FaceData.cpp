/*
 * Holds the latest face record and turns it into open flags, distances and blend shape weights. A
 * tracker publishes the record through a weak pointer, then refreshes it with `updateData` and
 * `updateThresholds`, in that order, because the flags are worked out from the points just stored.
 * Face controllers pick the record up in their own update and pass it to their subclass.
 */
#include "games/selfie/face/FaceData.h"

#include <cmath>

#include "games/selfie/face/Object3D.h"
#include "platform/core/PerLaunch.h"
#include "platform/core/math/Math.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/scene/SceneObject.h"

namespace Selfie {
namespace {

/// The tracker's record for this launch; its owner keeps it alive.
engine::PerLaunch<std::weak_ptr<FaceData>> published;

constexpr float kFullWeight = 100;

}  // namespace

// `lock` gives an empty pointer before the first publication and after the owner has gone, so
// callers must test the result.
std::shared_ptr<FaceData> FaceData::Instance() { return published->lock(); }
void FaceData::SetInstance(const std::shared_ptr<FaceData>& record) { *published = record; }

// The tracker may have given fewer points than the enum names, so the index is checked against the
// list's real size.
engine::Vec3 FaceData::Point(FaceTrackingPoint point) const {
    const auto index = static_cast<std::size_t>(point);
    return index < points.size() ? points[index] : engine::Vec3{};
}

float FaceData::getDistance(FaceTrackingPoint point1, FaceTrackingPoint point2) const {
    const engine::Vec3 a = Point(point1), b = Point(point2);
    return std::hypot(a.x - b.x, a.y - b.y);
}

// With threshold 10 and hysteresis 2, a closed feature opens at 12, and an open one stays open
// down to 8.
bool OpenWithHysteresis(bool wasOpen, float distance, float threshold, float hysteresis) {
    return distance >= (wasOpen ? threshold - hysteresis : threshold + hysteresis);
}

// Each flag's old value picks the bound it is tested against, so the flags carry over from call to
// call. Thresholds are in feed pixels, like `getDistance`.
void FaceData::updateThresholds(float mouthOpenThreshold, float eyeOpenThreshold, float mouthOpenHysteresis,
                                float eyeOpenHysteresis) {
    leftEyeOpen = OpenWithHysteresis(leftEyeOpen, getDistance(LEFT_EYE_UPPER, LEFT_EYE_LOWER), eyeOpenThreshold,
                                     eyeOpenHysteresis);
    rightEyeOpen = OpenWithHysteresis(rightEyeOpen, getDistance(RIGHT_EYE_UPPER, RIGHT_EYE_LOWER), eyeOpenThreshold,
                                      eyeOpenHysteresis);
    mouthOpen =
        OpenWithHysteresis(mouthOpen, getDistance(UPPER_MOUTH, CENTER_MOUTH), mouthOpenThreshold, mouthOpenHysteresis);
}

void FaceData::updateData(float newScale, std::vector<engine::Vec3> newPoints, std::vector<engine::Vec3> newWorldPoints,
                          Variables::GameStateReference newActiveState) {
    scale = newScale;
    points = std::move(newPoints);
    worldPoints = std::move(newWorldPoints);
    activeState = std::move(newActiveState);
}

// Distance 30 at scale 2 is 15 face scales; between bounds 10 and 20 that gives weight 50. Bounds
// in falling order reverse the slope. The equality test prevents a division by zero.
float BlendWeightFromDistance(float distance, float scale, float minValue, float maxValue) {
    if (minValue == maxValue) return 0;
    return kFullWeight * engine::Math::Clamp01((distance / scale - minValue) / (maxValue - minValue));
}

void FaceController::Describe(engine::Type<FaceController>& type) {
    type.Field("trackingObject", &FaceController::trackingObject);
}

void FaceController::OnUpdate() {
    // The local shared pointer keeps the record alive until the subclass has finished with it.
    if (const std::shared_ptr<FaceData> face = FaceData::Instance()) updateFromFaceData(*face);
}

void FaceController::SetBlendShapeFromPointDistance(float distance, float scale, float minValue, float maxValue,
                                                    int blendShapeIndex,
                                                    const engine::Ref<engine::SkinnedMeshRenderer>& renderer) {
    const float weight = BlendWeightFromDistance(distance, scale, minValue, maxValue);
    if (renderer) renderer->SetBlendShapeWeight(blendShapeIndex, weight);
}

void FaceController::SetBlendShapeFromPointIndices(FaceData::FaceTrackingPoint point1,
                                                   FaceData::FaceTrackingPoint point2, const FaceData& faceData,
                                                   float minValue, float maxValue, int blendShapeIndex,
                                                   const engine::Ref<engine::SkinnedMeshRenderer>& renderer) {
    SetBlendShapeFromPointDistance(faceData.getDistance(point1, point2), faceData.scale, minValue, maxValue,
                                   blendShapeIndex, renderer);
}

void FaceDebugController::Describe(engine::Type<FaceDebugController>& type) {
    type.Base<FaceController>().Field("m_debugTextParent", &FaceDebugController::m_debugTextParent);
}

void FaceDebugController::OnDisable() {
    if (m_debugTextParent) m_debugTextParent->SetActive(false);
}

}  // namespace Selfie

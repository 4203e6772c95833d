#pragma once

#include <memory>
#include <vector>

#include "frameworks/variables/values/Types.h"
#include "platform/core/math/Vec.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace Selfie {

class Object3D;

/// The face in front of the front camera, as the face tracker last reported it: 30 landmarks, a scale, and whether
/// each eye and the mouth are open. The flags change with hysteresis, so that they do not flicker.
///
/// The tracker owns the record and publishes it as `Instance()`; every `FaceController` reads it each frame.
class FaceData {
public:
    /// Indexes of `trackPoints` and `trackWorldPoints`.
    enum FaceTrackingPoint {
        RIGHT_EAR,
        RIGHT_CHIN,
        CENTER_CHIN,
        LEFT_CHIN,
        LEFT_EAR,
        RIGHT_BROW_RIGHT,
        RIGHT_BROW_LEFT,
        LEFT_BROW_RIGHT,
        LEFT_BROW_LEFT,
        NOSE_BRIDGE,
        NOSE_TIP,
        RIGHT_NOSE,
        CENTER_NOSE,
        LEFT_NOSE,
        RIGHT_EYE_RIGHT,
        RIGHT_EYE_UPPER,
        RIGHT_EYE_LEFT,
        RIGHT_EYE_LOWER,
        LEFT_EYE_RIGHT,
        LEFT_EYE_UPPER,
        LEFT_EYE_LEFT,
        LEFT_EYE_LOWER,
        RIGHT_MOUTH,
        UPPER_MOUTH_RIGHT,
        UPPER_MOUTH_LEFT,
        LEFT_MOUTH,
        LOWER_MOUTH_LEFT,
        LOWER_MOUTH_RIGHT,
        UPPER_MOUTH,
        CENTER_MOUTH,
    };
    static constexpr int kPointCount = 30;

    /// The record that face controllers read; absent until a tracker publishes one, and once its owner is gone.
    static std::shared_ptr<FaceData> Instance();
    static void SetInstance(const std::shared_ptr<FaceData>& record);

    /// In the x-y plane of `trackPoints`, in feed pixels; not divided by `scale`. A point the tracker did not give
    /// counts as the origin.
    float getDistance(FaceTrackingPoint point1, FaceTrackingPoint point2) const;
    void updateThresholds(float mouthOpenThreshold, float eyeOpenThreshold, float mouthOpenHysteresis,
                          float eyeOpenHysteresis);
    void updateData(float newScale, std::vector<engine::Vec3> points, std::vector<engine::Vec3> worldPoints,
                    Variables::GameStateReference activeState);

    bool isLeftEyeOpen() const { return leftEyeOpen; }
    bool isRightEyeOpen() const { return rightEyeOpen; }
    bool isMouthOpen() const { return mouthOpen; }
    const std::vector<engine::Vec3>& trackPoints() const { return points; }
    const std::vector<engine::Vec3>& trackWorldPoints() const { return worldPoints; }
    const Variables::GameStateReference& trackerActiveState() const { return activeState; }

    float scale = 1;
    engine::Ref<engine::Texture> feedTexture;  ///< A slot for the camera feed; the app leaves it alone.

private:
    engine::Vec3 Point(FaceTrackingPoint point) const;

    bool leftEyeOpen = false;
    bool rightEyeOpen = false;
    bool mouthOpen = false;
    std::vector<engine::Vec3> points;
    std::vector<engine::Vec3> worldPoints;
    Variables::GameStateReference activeState;
};

/// Whether a feature opens or closes: it opens at the threshold plus the hysteresis, and closes below the threshold
/// less it.
bool OpenWithHysteresis(bool wasOpen, float distance, float threshold, float hysteresis);

/// A blend shape's weight, 0 to 100, from a landmark distance measured in face scales between `minValue` and
/// `maxValue`. Equal bounds give 0.
float BlendWeightFromDistance(float distance, float scale, float minValue, float maxValue);

/// The base of everything that follows the face: each frame it hands the published record to its subclass.
class FaceController : public engine::Component {
public:
    static void Describe(engine::Type<FaceController>& type);

    engine::Ref<Object3D> trackingObject;  ///< Set in scenes; nothing reads it.

protected:
    virtual void updateFromFaceData(const FaceData& instance) = 0;
    void OnUpdate() override;

    static void SetBlendShapeFromPointDistance(float distance, float scale, float minValue, float maxValue,
                                               int blendShapeIndex,
                                               const engine::Ref<engine::SkinnedMeshRenderer>& renderer);
    static void SetBlendShapeFromPointIndices(FaceData::FaceTrackingPoint point1, FaceData::FaceTrackingPoint point2,
                                              const FaceData& faceData, float minValue, float maxValue,
                                              int blendShapeIndex,
                                              const engine::Ref<engine::SkinnedMeshRenderer>& renderer);
};

/// A face controller that draws nothing; its text parent goes away with it.
class FaceDebugController final : public FaceController {
public:
    static void Describe(engine::Type<FaceDebugController>& type);

    engine::Ref<engine::SceneObject> m_debugTextParent;

private:
    void updateFromFaceData(const FaceData&) override {}
    void OnDisable() override;
};

}  // namespace Selfie

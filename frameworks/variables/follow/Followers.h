#pragma once

#include <cstdint>
#include <vector>

#include "frameworks/variables/values/Types.h"
#include "platform/core/math/Quat.h"
#include "platform/scene/Component.h"

namespace engine {
class Camera;
}

namespace Variables {

/// The name under which scenes provide the object that followers copy: the tracked face's pose.
inline constexpr const char* kTrackedObjectName = "Tracked Object";

/// Copies the position and the rotation of a tracked object onto its own, axis by axis, scaled, offset and turned.
///
/// The selfie copy asks the app's shared objects for "Tracked Object" as it starts and on every frame that lacks it,
/// and copies the tracked object's world position; the match-3 copy looks for it once, as it is made, copies its local
/// position, and knows only the axis mappings 0 and 1.
class copyPositionAndOrientation final : public engine::Component {
public:
    static void Describe(engine::Type<copyPositionAndOrientation>& type);

    /// Where each copied axis goes: 0 as it is; 1 and 2 turn a tracker's axes into the scene's. Others copy nothing.
    std::int32_t mode = 0;
    bool usePosition = false;
    float positionScale = 1;
    engine::Vec3 offsetScale{1, 1, 1};
    float XOffset = 0;  ///< Added to the tracked position before it is scaled.
    float YOffset = 0;
    float ZOffset = 0;
    bool useRotation = false;
    engine::Vec3 rotationScale{1, 1, 1};
    bool flipXAxis = false;  ///< False adds half a turn to that angle.
    bool flipYAxis = true;
    bool flipZAxis = true;
    bool invertXAxis = true;  ///< False negates that angle.
    bool invertYAxis = true;
    bool invertZAxis = false;
    engine::Ref<engine::SceneObject> TrackedObject;
    bool asksSharedObjects = false;  ///< The selfie copy's way, above.

    /// The local position that a tracked position gives; none for a mode that copies nothing.
    std::optional<engine::Vec3> PositionFrom(engine::Vec3 tracked) const;
    /// The local Euler angles that a tracked object's Euler angles give; none for a mode that copies nothing.
    std::optional<engine::Vec3> AnglesFrom(engine::Vec3 tracked) const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    bool KnowsMode() const;
};

/// Shows its object exactly while the tracked object is active by its own flag. Once hidden, it no longer runs, so it
/// stays hidden until something else shows it.
class copyVisibility final : public engine::Component {
public:
    static void Describe(engine::Type<copyVisibility>& type);

    engine::Ref<engine::SceneObject> TrackedObject;

private:
    void OnUpdate() override;
};

/// Turns its object after the frame's updates. The match-3 copy faces it against the camera's view (along it when
/// `reverseFace` is set), with the camera's turn of `axis` as its up. The selfie copy tips it with the tracked object
/// instead: its local angles become (x, 0, -y) of the tracked object's.
class ObjectBillboard final : public engine::Component {
public:
    enum class Axis : std::int32_t { up = 0, down, left, right, forward, back };
    static void Describe(engine::Type<ObjectBillboard>& type);

    engine::Ref<engine::SceneObject> TrackedObject;  ///< The selfie copy's; "Tracked Object" when none is set.
    bool reverseFace = false;
    Axis axis = Axis::up;               ///< Any other number means up.
    bool followsTrackedObject = false;  ///< The selfie copy's way, above.

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    engine::Ref<engine::Camera> referenceCamera;  ///< The main camera when none is set.
};

/// Writes how far its object has turned over the last N frames, per Euler axis, every frame: the sum of the last N
/// frame-to-frame changes of its turn since it was enabled, each axis read in (-180, 180]. The window is sized once,
/// as it is made, and is kept across disabling; enabling takes the object's turn of that moment as the reference.
class GetAverageRotation final : public engine::Component {
public:
    static void Describe(engine::Type<GetAverageRotation>& type);

    IntReference m_numFrames;  ///< N, at least 2.
    Vector3Field m_deltaRotation;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

    std::int32_t m_currentIndex = 1;
    std::int32_t m_previousIndex = 0;
    std::vector<engine::Vec3> m_rotationValues;
    std::vector<engine::Vec3> m_deltaRotationValues;
    engine::Quat m_initialOrientation;
};

}  // namespace Variables

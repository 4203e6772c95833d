#pragma once

#include <string>
#include <vector>

#include <optional>

#include "games/kart/race/track/TrackRails.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace Zipwick {

class WaypointManager;

/// Where the race camera sits on one stretch of track: angles in degrees, offsets in world units (sideways, up, back).
/// An inactive frame keeps the one before it.
struct CameraFrame {
    static void Describe(engine::Type<CameraFrame>& type);

    /// Blends angles the shorter way round; the result is inactive.
    void SetValuesFromInterpolation(const CameraFrame& frame1, const CameraFrame& frame2, float t);

    float pitch = 0, yaw = 0, roll = 0;
    float xOffset = 0, yOffset = 0, zOffset = 0;
    bool isActive = false;
};

/// A place to put a kart back on the track.
struct WarpPoint {
    static void Describe(engine::Type<WarpPoint>& type);

    float distance = 0;  ///< Lap distance.
    float horizontal = 0;
    bool isActive = true;
};

/// One point of the ring that traces the middle of the road; its object's pose is the road's there.
class Waypoint final : public engine::Component {
public:
    static void Describe(engine::Type<Waypoint>& type);

    float railPos = 0;  ///< Orders the waypoints along the rail.
    engine::Ref<WaypointManager> manager;
    float minHeight = 0;
    float pushFactor = 1;
    bool useLerp = false;
    engine::Vec3 camPosOffset, camRotOffset;
    CameraFrame camFrame;
};

/// The track's ring of waypoints, on the object "Waypoints": the rail built from them, the lap length, the height
/// bands where the track passes over itself, the warp points and a camera frame for each section.
///
///     const WaypointManager& way = *SceneObject::Find("Waypoints")->GetComponent<WaypointManager>();
///     way.GetLinearDistance();  // the lap length
///     way.GetYSection(12);      // the band of that height
///
/// The last waypoint sits on the first and closes the ring. The rail is baked when the scene loads.
class WaypointManager final : public engine::Component {
public:
    static constexpr float MIN_RAIL_POS_DIFF = 0.01f;
    static void Describe(engine::Type<WaypointManager>& type);

    float GetLinearDistance() const;
    int GetYSection(float y) const;
    float GetYSectionHeight(float y) const;
    float GetYSectionY(float y) const;

    const WarpPoint& GetNextWarp(float distance) const;
    const WarpPoint& GetPrevWarp(float distance) const;
    const WarpPoint& GetWarp(int index) const;

    void ReloadCameraFrames();
    const std::vector<CameraFrame>& CameraFrames() const { return cameraFrames; }
    const std::vector<engine::Ref<Waypoint>>& Waypoints() const { return points; }
    const std::vector<float>& WaypointFrameIndex() const { return frameList; }
    const Spline& GetSpline() const { return spline; }
    /// The baked rail with the lap length, road width and bands, for the objects on the track.
    const TrackRails& rails() const;

    // Track preparation: the race calls none of these but `UpdateSpline`, which bakes the rail at load, once a launch
    // for each ring of waypoints.
    void UpdateSpline();
    void FixOrder();
    void AddWaypoint(Waypoint& waypoint);
    std::vector<engine::Ref<Waypoint>> RemoveRange(float start, float end);
    void RemoveWaypoint(float railPos) { RemoveRange(railPos, railPos); }
    bool WaypointExists(float railPos, bool exact) const;
    engine::Ref<Waypoint> GetNextWaypoint(const Waypoint& waypoint, int offset) const;
    /// The waypoints' own transforms, in lap order.
    std::vector<engine::Ref<engine::Transform>> GetTransforms() const;
    void AdjustOrientations();
    /// Sets each waypoint down on the road below it, at most 10 units down. The road is what the track's colliders on
    /// layer 9 are; a waypoint with none below stays.
    void AdjustHeight();
    /// Stands each waypoint upright on the road under it, still looking along the track, from 2 units above it to 10
    /// below.
    void AdjustNormals();

    /// What plays the rail's animation; may be absent. Giving another one measures its first clip.
    engine::Ref<engine::Animator> RailAnimator() const { return railAnimator; }
    void RailAnimator(engine::Ref<engine::Animator> animator);
    /// Seconds: the length of the rail animator's first clip, or 0.
    float GetRailLength() const { return railLength; }

    float trackWidth = 20;
    float goalDistance = 0;  ///< Lap distance of the finish line.
    float waterHeight = -500;
    float waypointYOffset = 0;                  ///< Track scenes set it; the race does not read it.
    engine::Ref<engine::SceneObject> railBone;  ///< Track scenes set it; the race does not read it.
    bool closed = true;
    std::vector<float> ySections;  ///< Ascending base heights.
    std::vector<WarpPoint> warpPoints;
    std::vector<engine::Ref<Waypoint>> points;  ///< In lap order.
    std::vector<float> frameList;               ///< The `railPos` of each waypoint.

private:
    void OnCreate() override { Init(); }
    void Init();

    std::vector<CameraFrame> cameraFrames;  ///< One a waypoint.
    engine::Ref<engine::Animator> railAnimator;
    float railLength = 0;
    Spline spline;
    std::optional<TrackRails> m_rails;
};

}  // namespace Zipwick

/*
 * Turns the scene's ring of waypoints into what a race reads: a baked spline, the lap length,
 * height bands, warp points and camera frames. Init repairs the lists, fills the camera frames,
 * bakes the spline and last bundles the results for `rails()`, which throws until then. Baked
 * splines are shared through a list that lasts for the launch. The remaining methods edit the
 * ring: they keep `points` and `frameList` in step, or move and turn the waypoints' transforms,
 * and leave the spline as it was until UpdateSpline runs again.
 */
#include "games/kart/race/track/Waypoints.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/core/PerLaunch.h"
#include "platform/core/Type.h"
#include "platform/physics/Physics.h"
#include "platform/scene/SceneObject.h"

namespace Zipwick {
namespace {

constexpr int kRoadLayer = 9;  ///< The track's own geometry, whose colliders the preparation tools cast rays at.
constexpr float kHeightReach = 10;
// The reach counts from the lifted start of the ray, so 12 with a lift of 2 ends 10 units below
// the waypoint.
constexpr float kNormalLift = 2, kNormalReach = 12;

/// The road under `from`, looking down its down direction from `lift` units above it.
std::optional<engine::RaycastHit> RoadBelow(const engine::Transform& from, float lift, float reach) {
    const engine::Vec3 up = from.up();
    return engine::Physics::Raycast({from.position() + up * lift, -up}, reach,
                                    {.layers = engine::Layers::Bit(kRoadLayer)});
}

/// A rail as its track lays it out, and as it was baked from that.
struct BakedRail {
    std::vector<SplineNode> controlPoints;
    Spline spline;
};

// A track's rail is baked on its first load in a launch, and every later race on the same ring takes those nodes.
engine::PerLaunch<std::vector<BakedRail>> s_bakedRails;

// Takes over an earlier result if both the control points and `closed` are equal, so moving one
// waypoint or changing its push factor leads to a new bake.
void Bake(Spline& spline) {
    for (const BakedRail& baked : *s_bakedRails) {
        if (baked.controlPoints == spline.points && baked.spline.closed == spline.closed) {
            spline = baked.spline;
            return;
        }
    }
    // Copied before ReIndex, so that the stored key is the ring as laid out, which is what the
    // next load compares with.
    std::vector<SplineNode> controlPoints = spline.points;
    spline.ReIndex();
    s_bakedRails->push_back({std::move(controlPoints), spline});
}

constexpr float kFullTurn = 360;
constexpr float kHalfTurn = 180;

/// From `from` to `to` the shorter way round, in degrees.
float ShortAngle(float from, float to, float t) {
    // From 350 to 10 the difference of -340 becomes 20, and halfway gives 360; from 10 to 350 it
    // becomes 340, then -20, and the end is -10. Results are therefore not wrapped into one turn.
    // Exactly half a turn goes the positive way.
    float delta = std::clamp(to - from - std::floor((to - from) / kFullTurn) * kFullTurn, 0.f, kFullTurn);
    if (delta > kHalfTurn) delta -= kFullTurn;
    return from + delta * t;
}

}  // namespace

void CameraFrame::Describe(engine::Type<CameraFrame>& type) {
    type.Field("pitch", &CameraFrame::pitch)
        .Field("yaw", &CameraFrame::yaw)
        .Field("roll", &CameraFrame::roll)
        .Field("xOffset", &CameraFrame::xOffset)
        .Field("yOffset", &CameraFrame::yOffset)
        .Field("zOffset", &CameraFrame::zOffset)
        .Field("isActive", &CameraFrame::isActive);
}

void CameraFrame::SetValuesFromInterpolation(const CameraFrame& frame1, const CameraFrame& frame2, float t) {
    // Outside 0 to 1 the blend stays at one of the two frames instead of running past it.
    const float tc = std::clamp(t, 0.f, 1.f);
    pitch = ShortAngle(frame1.pitch, frame2.pitch, tc);
    yaw = ShortAngle(frame1.yaw, frame2.yaw, tc);
    roll = ShortAngle(frame1.roll, frame2.roll, tc);
    xOffset = frame1.xOffset + (frame2.xOffset - frame1.xOffset) * tc;
    yOffset = frame1.yOffset + (frame2.yOffset - frame1.yOffset) * tc;
    zOffset = frame1.zOffset + (frame2.zOffset - frame1.zOffset) * tc;
    isActive = false;
}

void WarpPoint::Describe(engine::Type<WarpPoint>& type) {
    type.Field("distance", &WarpPoint::distance)
        .Field("horizontal", &WarpPoint::horizontal)
        .Field("isActive", &WarpPoint::isActive);
}

void Waypoint::Describe(engine::Type<Waypoint>& type) {
    type.Field("railPos", &Waypoint::railPos)
        .Field("manager", &Waypoint::manager)
        .Field("minHeight", &Waypoint::minHeight)
        .Field("pushFactor", &Waypoint::pushFactor)
        .Field("useLerp", &Waypoint::useLerp)
        .Field("camPosOffset", &Waypoint::camPosOffset)
        .Field("camRotOffset", &Waypoint::camRotOffset)
        .Field("camFrame", &Waypoint::camFrame);
}

// `railAnimator` is a property, not a field, so that setting it goes through the setter and
// `railLength` is measured with it.
void WaypointManager::Describe(engine::Type<WaypointManager>& type) {
    type.Field("trackWidth", &WaypointManager::trackWidth)
        .Field("goalDistance", &WaypointManager::goalDistance)
        .Field("waterHeight", &WaypointManager::waterHeight)
        .Field("waypointYOffset", &WaypointManager::waypointYOffset)
        .Field("railBone", &WaypointManager::railBone)
        .Field("closed", &WaypointManager::closed)
        .Field("ySections", &WaypointManager::ySections)
        .Field("warpPoints", &WaypointManager::warpPoints)
        .Field("points", &WaypointManager::points)
        .Field("frameList", &WaypointManager::frameList)
        .Property(
            "railAnimator", [](const WaypointManager& self) { return self.railAnimator; },
            [](WaypointManager& self, engine::Ref<engine::Animator> animator) { self.RailAnimator(animator); });
}

void WaypointManager::RailAnimator(engine::Ref<engine::Animator> animator) {
    // Giving the same animator again does not measure its clip anew.
    if (animator == railAnimator) return;
    railAnimator = animator;
    const auto clips = animator ? animator->Clips() : std::vector<engine::Ref<engine::AnimationClip>>{};
    railLength = !clips.empty() && clips.front() ? clips.front()->length : 0;
}

std::vector<engine::Ref<engine::Transform>> WaypointManager::GetTransforms() const {
    std::vector<engine::Ref<engine::Transform>> transforms;
    for (const engine::Ref<Waypoint>& point : points) {
        if (point) transforms.emplace_back(point->transform());
    }
    return transforms;
}

// The rail is baked here, once, from the ring as the scene holds it.
void WaypointManager::Init() {
    // Neither list may stay empty: the band lookup reads a base height even below the first band,
    // and the warp lookups fall back on the first or last entry.
    if (ySections.empty()) ySections = {0};
    if (warpPoints.empty()) warpPoints = {WarpPoint{}};
    // Absent waypoints must go before the steps below, which read through each reference without a
    // test.
    std::erase_if(points, [](const engine::Ref<Waypoint>& point) { return !point; });
    // Only the count is compared; a list of the right length is kept even if its values differ
    // from the waypoints' `railPos`.
    if (frameList.size() != points.size()) {
        frameList.clear();
        for (const engine::Ref<Waypoint>& point : points) frameList.push_back(point->railPos);
    }
    ReloadCameraFrames();
    if (points.size() > 1) UpdateSpline();
    // The rails refer to this component's own spline, so a later UpdateSpline shows through them.
    // Lap length, width and bands are copies taken now and do not follow later edits.
    m_rails.emplace(TrackRails{
        .spline = spline, .lapLength = GetLinearDistance(), .trackWidth = trackWidth, .ySections = ySections});
}

const TrackRails& WaypointManager::rails() const {
    if (!m_rails) throw engine::AbsentObject("The waypoints have not been read yet");
    return *m_rails;
}

// Adds up straight lines between neighbours, not the length of the curve. The leg back to the
// start counts because the last waypoint repeats the first. Fewer than two waypoints give 0.
float WaypointManager::GetLinearDistance() const {
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        length += engine::Distance(points[i - 1]->transform().position(), points[i]->transform().position());
    }
    return length;
}

int WaypointManager::GetYSection(float y) const { return rails().GetYSection(y); }
float WaypointManager::GetYSectionY(float y) const { return rails().GetYSectionY(y); }
float WaypointManager::GetYSectionHeight(float y) const { return rails().GetYSectionHeight(y); }

// Takes the first match in list order, so it is the nearest one only while the warp points ascend.
// With warps at 100 and 300, a distance of 100 gives 300, and 350 comes round to 100.
const WarpPoint& WaypointManager::GetNextWarp(float distance) const {
    const auto next = std::ranges::find_if(
        warpPoints, [distance](const WarpPoint& warp) { return warp.isActive && warp.distance > distance; });
    return next != warpPoints.end() ? *next : warpPoints.front();
}

const WarpPoint& WaypointManager::GetPrevWarp(float distance) const {
    for (auto warp = warpPoints.rbegin(); warp != warpPoints.rend(); ++warp) {
        // The margin of 1 passes over a warp point just behind: at 100.5 the one at 100 does not
        // count, as 100 is not below 99.5.
        if (warp->isActive && warp->distance < distance - 1) return *warp;
    }
    return warpPoints.back();
}

const WarpPoint& WaypointManager::GetWarp(int index) const {
    if (index >= 0 && index < static_cast<int>(warpPoints.size())) return warpPoints[static_cast<std::size_t>(index)];
    return warpPoints.front();
}

void WaypointManager::ReloadCameraFrames() {
    cameraFrames.clear();
    for (const engine::Ref<Waypoint>& point : points) {
        // The first waypoint's frame is taken even when inactive, since there is none before it to
        // repeat.
        if (point->camFrame.isActive || cameraFrames.empty()) {
            cameraFrames.push_back(point->camFrame);
        } else {
            CameraFrame repeated = cameraFrames.back();
            // The copy is marked inactive, so a reader can tell a repeated frame from one that its
            // waypoint sets.
            repeated.isActive = false;
            cameraFrames.push_back(repeated);
        }
    }
}

void WaypointManager::UpdateSpline() {
    spline.points.clear();
    for (const engine::Ref<Waypoint>& point : points) {
        const engine::Transform& pose = point->transform();
        spline.points.push_back({.position = pose.position(),
                                 .rotation = pose.rotation(),
                                 .tangent = engine::Vec3::Forward,
                                 .pushFactor = point->pushFactor,
                                 .useLerp = point->useLerp,
                                 .minHeight = point->minHeight,
                                 .camPosOffset = point->camPosOffset,
                                 .camRotOffset = point->camRotOffset});
    }
    // Dropping the repeated node relies on the spline closing itself, so this step and the next
    // belong together. The spline thus has one node fewer than there are waypoints or camera
    // frames.
    if (!spline.points.empty()) spline.points.pop_back();  // The closing waypoint repeats the first.
    spline.closed = true;
    Bake(spline);
}

// The two lists are sorted separately, yet still match by index afterwards as long as `frameList`
// holds exactly the waypoints' `railPos` values.
void WaypointManager::FixOrder() {
    std::ranges::sort(points, std::less{}, [](const engine::Ref<Waypoint>& point) { return point->railPos; });
    std::ranges::sort(frameList);
}

// Inserts before the first waypoint with a greater `railPos`, which needs `points` in ascending
// order. Between 1 and 2, a waypoint at 1.5 goes in at index 1, while one at 1.995 is dropped
// without notice, being less than 0.01 from the next.
void WaypointManager::AddWaypoint(Waypoint& waypoint) {
    const auto next = std::ranges::find_if(
        points, [&](const engine::Ref<Waypoint>& point) { return point->railPos > waypoint.railPos; });
    if (next == points.end()) {
        points.emplace_back(waypoint);
        frameList.push_back(waypoint.railPos);
        return;
    }
    // Only the following waypoint is compared.
    if ((*next)->railPos - waypoint.railPos < MIN_RAIL_POS_DIFF) return;
    const auto index = next - points.begin();
    points.insert(next, engine::Ref<Waypoint>(waypoint));
    // The index is capped because `frameList` may be shorter than `points`, and an insertion past
    // its end would be invalid.
    frameList.insert(frameList.begin() + std::min<std::ptrdiff_t>(index, std::ssize(frameList)), waypoint.railPos);
}

// Both ends are included, so equal ends remove exact matches, as RemoveWaypoint does. The answer
// runs from the last waypoint to the first.
std::vector<engine::Ref<Waypoint>> WaypointManager::RemoveRange(float start, float end) {
    std::vector<engine::Ref<Waypoint>> removed;
    // Going backwards, an erasure shifts only entries that have been visited already.
    for (auto i = std::ssize(points) - 1; i >= 0; --i) {
        // A copy, not a reference into `points`, since the entry is still needed while the list
        // changes.
        const engine::Ref<Waypoint> point = points[static_cast<std::size_t>(i)];
        if (point->railPos < start || point->railPos > end) continue;
        removed.push_back(point);
        if (const auto frame = std::ranges::find(frameList, point->railPos); frame != frameList.end())
            frameList.erase(frame);
        points.erase(points.begin() + i);
    }
    return removed;
}

bool WaypointManager::WaypointExists(float railPos, bool exact) const {
    return std::ranges::any_of(points, [&](const engine::Ref<Waypoint>& point) {
        return exact ? point->railPos == railPos : std::abs(point->railPos - railPos) < MIN_RAIL_POS_DIFF;
    });
}

engine::Ref<Waypoint> WaypointManager::GetNextWaypoint(const Waypoint& waypoint, int offset) const {
    const auto at = std::ranges::find_if(points, [&](const engine::Ref<Waypoint>& p) { return p.Get() == &waypoint; });
    if (at == points.end()) return nullptr;
    const auto count = std::ssize(points);
    // A step back from the first waypoint comes round to the last.
    const auto index = ((at - points.begin() + offset) % count + count) % count;
    return points[static_cast<std::size_t>(index)];
}

// Turns each waypoint towards the next about its own up axis, so a slope set by AdjustNormals is
// kept.
void WaypointManager::AdjustOrientations() {
    const auto face = [](engine::Transform& from, engine::Vec3 towards) {
        const engine::Vec3 up = from.up();
        const engine::Vec3 along = engine::ProjectOnPlane(towards - from.position(), up);
        // A target at the same place, or straight along the up axis, leaves no direction to look
        // in, so the rotation stays. This also covers a last waypoint that sits exactly on the
        // first.
        if (along.Length() > 0) from.SetRotation(engine::Quat::LookRotation(along, up));
    };
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        face(points[i]->transform(), points[i + 1]->transform().position());
    }
    if (closed && points.size() >= 2) face(points.back()->transform(), points.front()->transform().position());
}

// The ray starts at the waypoint and follows its own down axis, so a tilted waypoint also shifts
// sideways, and one that lies under the road does not find the surface above it.
void WaypointManager::AdjustHeight() {
    for (const engine::Ref<Waypoint>& point : points) {
        if (!point) continue;
        if (const auto road = RoadBelow(point->transform(), 0, kHeightReach))
            point->transform().SetPosition(road->point);
    }
}

void WaypointManager::AdjustNormals() {
    for (const engine::Ref<Waypoint>& point : points) {
        if (!point) continue;
        engine::Transform& place = point->transform();
        const auto road = RoadBelow(place, kNormalLift, kNormalReach);
        if (!road) continue;
        // The old forward direction is laid flat onto the road's plane, which keeps the heading
        // and changes only the tilt.
        const engine::Vec3 along = engine::ProjectOnPlane(place.forward(), road->normal);
        if (along.Length() > 0) place.SetRotation(engine::Quat::LookRotation(along, road->normal));
    }
}

}  // namespace Zipwick

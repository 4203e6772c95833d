#pragma once

#include <string>

#include "games/kart/race/track/TrackRails.h"
#include "games/kart/world/utils/DynamicPoints.h"
#include "games/kart/world/utils/Intervals.h"
#include "games/kart/world/utils/TrackValues.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace Pavo {
class MultiAudioSource;
}

namespace Zipwick {

class RailAgent;

/// Anything with a place on the track: zones, pickables, ramps, hazards, missiles and the karts. It is a box in
/// track coordinates: a lap distance, `horizontal` to the right of the centre line, `vertical` above the road or
/// the platform it stands on, `halfWidth` each side, `frontLength` ahead and `backLength` behind.
///
///     auto coin = std::make_unique<Pickable>(rails, object, 0.5f, 0.5f, 0.5f, 120, -2, 0);
///     coin->LocateSceneObject(true, true);  // after construction, so that the most derived placement runs
///
/// The scene object may be absent (a zone). Lengths are track units and times seconds.
class Interactable : public engine::Object {
public:
    static constexpr float kUnbounded = 9000;  ///< The height of nearly every box.

    Interactable(const TrackRails& rails, engine::Ref<engine::SceneObject> sceneObject, float halfWidth,
                 float frontLength, float backLength, float distance, float horizontal, float vertical,
                 float collisionHeight = kUnbounded);
    ~Interactable() override;

    float Distance() const { return lapDist.Value(); }
    /// Wraps into the lap, and finds the rail's section onward from the last one.
    void Distance(float distance);
    const CircularFloat& LapDist() const { return lapDist; }
    int SplineNode() const { return splineNode; }
    float Left() const { return horizontal - halfWidth; }
    float Right() const { return horizontal + halfWidth; }
    float LapFront() const { return lapDist.Value() + frontLength; }  ///< Not wrapped.
    float LapBack() const { return lapDist.Value() - backLength; }    ///< Not wrapped.
    float PlatformVertical() const;
    bool Deleted() const { return deleted; }

    virtual engine::Ref<Interactable> Platform() const { return currPlatform; }
    virtual void Platform(engine::Ref<Interactable> platform) { currPlatform = platform; }

    bool CollidesWith(const Interactable& o2) const { return CollidesWith(o2, lapDist, frontLength, backLength); }
    /// With this box's lap extent taken from the arguments: a moved or stretched copy of it.
    virtual bool CollidesWith(const Interactable& o2, const CircularFloat& lapDistance, float front, float back) const;
    /// Puts the scene object on the rail, at its height and sideways offset when asked.
    virtual void LocateSceneObject(bool alignHorizontal, bool alignVertical);
    virtual void Update(float deltaTime) { (void)deltaTime; }
    /// A rail agent has started to touch it. True makes the agent remember the contact; false tries again next frame.
    virtual bool StartCollision(RailAgent& agent);
    virtual void UpdateCollision(RailAgent& agent, float deltaTime);
    virtual void StopCollision(RailAgent& agent);
    /// Where a computer's kart between these lap distances, at this speed and reacting this late, must not go;
    /// none when there is nothing to avoid. The result is this object's own, overwritten by the next call.
    virtual const Rectangle* RectToAvoid(float distanceFront, float distanceBack, float speed, float timeDelay);

    void Delete();
    void DestroySceneObject();
    Zipwick::SplineNode GetRailNode() const { return GetRailNode(lapDist.Percentage()); }
    Zipwick::SplineNode GetRailNode(float railPos) const { return rails.spline.GetNode(railPos); }
    std::string ToString() const;

    const TrackRails& rails;
    engine::Ref<engine::SceneObject> sceneObject;
    /// What the object plays its sounds on, when it makes any.
    engine::Ref<Pavo::MultiAudioSource> audioSource;
    float halfWidth, frontLength, backLength;
    float horizontal, vertical;
    float collisionHeight;  ///< Above its base; 0.01 for floor zones that only touch what is on the ground.

protected:
    /// The test of `CollidesWith` with `o2` at the height `y2`.
    bool Overlaps(const Interactable& o2, const CircularFloat& lapDistance, float front, float back, float y2) const;

    /// `RectToAvoid` of an object that moves sideways on a timetable from `baseDistance`: where it will stand when
    /// the computer's kart reaches it, or none while it is harmless then.
    const Rectangle* TimetableRectToAvoid(const DynamicPoints& points, float timer, bool loop, float baseDistance,
                                          float distanceFront, float distanceBack, float speed, float timeDelay);

    Rectangle tempRectangle;

private:
    CircularFloat lapDist;
    int splineNode = 0;
    bool deleted = false;
    engine::Ref<Interactable> currPlatform;
};

}  // namespace Zipwick

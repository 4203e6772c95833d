#pragma once

#include <optional>
#include <string>
#include <vector>

#include "frameworks/pavo/sound/SAudioSource.h"
#include "platform/core/Type.h"

namespace Zipwick {

/// A sound that a track object plays on a cue, with its own roll-off when that has a `maxDistance`.
using PreplayData = Pavo::PreplayData;

/// A timetable of places for an object that moves by itself: at each point it waits, then travels to the next with
/// an easing. Given a time, it tells where the object is, whether its hitbox is on and how fast it moves sideways.
///
///     DynamicPoints path = marker.points;
///     path.ValidateData();
///     path.CalculateTotalTime();
///     const DynamicPoints::Place at = path.CalculatePosition(timer);  // seconds
///
/// Distances are added to the owner's own lap distance; heights and sideways offsets are the owner's.
class DynamicPoints {
public:
    enum class Curve { Linear = 0, Smooth = 1, Smoother = 2, Accel = 3, Deaccel = 4 };

    struct DynamicPoint {
        static void Describe(engine::Type<DynamicPoint>& type);

        float V = 0, D = 0, H = 0;
        float W = 0;  ///< Seconds of waiting at the point.
        float T = 0;  ///< Seconds of travel to the next.
        Curve C = Curve::Linear;
        bool X = false;  ///< The hitbox is on while at and leaving the point.
        std::string animState;
        PreplayData sfxTrigger;
    };

    /// Where the path is at a time.
    struct Place {
        float distance = 0, horizontal = 0, vertical = 0;
        bool hitbox = false;
        float speed = 0;     ///< The easing's rate of change on the way; 0 while waiting.
        float horDelta = 0;  ///< Sideways from this point to the next, on the way.
        int index = 0;
        float normT = 0;  ///< Since this point's slot began, on the way.
    };

    static void Describe(engine::Type<DynamicPoints>& type);

    /// Travel and waiting times that never stall the search: no negative travel, none after the end, and a point
    /// without any time waits a tenth of a second.
    void ValidateData();
    void CalculateTotalTime();
    float TotalTime() const { return totalTime; }
    bool Moves() const { return list.size() > 1; }
    /// Any time, wrapped into one run.
    Place CalculatePosition(float t) const;
    /// Where an object `timer` seconds into this timetable stands `ahead` seconds later; none once a timetable that
    /// does not loop has ended by then.
    std::optional<Place> PlaceAhead(float timer, float ahead, bool loop) const;

    /// Moves `timer` on by `deltaTime`, wrapped into one run when the timetable loops. False once a timetable that
    /// does not loop has ended: its object then goes.
    bool Advance(float& timer, float deltaTime, bool loop) const;
    /// The point whose stretch `at` lies in, when that is not `currentIndex`, which it then becomes.
    const DynamicPoint* Reached(const Place& at, int& currentIndex) const;
    /// How the points move an object: along the road when every point has the same distance (or there is only one),
    /// across it when every point has the same horizontal place, both otherwise.
    enum class Motion { Horizontal = 0, Vertical = 1, Other = 2 };
    Motion MotionOf() const;

    static float Interpolation(float value1, float value2, float t, Curve curve);
    static float Speed(float t, Curve curve);

    std::vector<DynamicPoint> list;
    bool isCircuit = false;

private:
    float totalTime = 0;
};

}  // namespace Zipwick

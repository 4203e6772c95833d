#pragma once

namespace Zipwick {

/// A place on a circle of circumference `max`: a lap distance, which wraps at the lap length. It says how far
/// behind or ahead another place lies, and which way is shorter.
///
///     CircularFloat kart(lapLength);
///     kart.Value(lapLength - 1);                             // just before the finish line
///     kart.Distance(3, CircularFloat::Side::RIGHT);          // 4: ahead, across the line
class CircularFloat {
public:
    enum class Side { LEFT, RIGHT, NONE };  ///< Behind, ahead, or neither.

    explicit CircularFloat(float circumference) : max(circumference) {}

    float Value() const { return value; }
    void Value(float x) { value = Modded(x); }
    operator float() const { return value; }
    float Percentage() const { return value / max; }
    float Max() const { return max; }

    float Modded(float x) const { return Modded(x, max); }
    /// Into [0, max).
    static float Modded(float value, float max);
    static int Modded(int value, int max);

    float Distance(float x, Side side) const;
    /// Whether `x` lies within `distance` behind, or else ahead.
    bool IsAtMostDistance(float x, float distance, bool orEqual) const;
    bool IsAtMostDistance(float x, Side side, float distance, bool orEqual) const;
    Side NearestSide(float x) const;
    /// The offset of `x` the shorter way round: negative behind; a tie is ahead.
    float MinSignedDistance(float x) const;
    float MinAbsDistance(float x) const;
    /// From `from` to `to` the shorter way round; a crossing of 0 may end at exactly `max`.
    float Lerp(float from, float to, float t) const;

private:
    float Behind(float x) const;
    float Ahead(float x) const;

    float max;  ///< More than 0.
    float value = 0;
};

/// A value that chases its target like a spring: the further away, the harder it pulls. In angle mode it goes the
/// shorter way round a circle of 360.
class ElasticFloat {
public:
    ElasticFloat(float mass, float maxVelocity) : mass(mass), maxVelocity(maxVelocity) {}

    void Update(float deltaTime);
    float Value() const { return currValue; }
    float Target() const { return targetValue; }
    void Target(float target);

    bool isAngle = false;

private:
    float GetSignedDistance() const { return SignedDistance(currValue, targetValue); }
    static float SignedDistance(float from, float to);

    float mass;
    float maxVelocity;
    float currValue = 0;
    float sign = 0;  ///< +1 or -1: the way to the target. 0 until an angle target is set.
    float targetValue = 0;
    float velocity = 0;
};

/// A value that moves towards its target at a constant acceleration, up to a speed, and stops on it.
class AcceleratedFloat {
public:
    AcceleratedFloat(float accel, float maxVelocity) : accel(accel), maxVelocity(maxVelocity) {}

    void Update(float deltaTime);
    float Value() const { return currValue; }
    float Target() const { return targetValue; }
    void Target(float target) { targetValue = target; }

private:
    float accel;
    float maxVelocity;
    float currValue = 0;
    float targetValue = 0;
    float velocity = 0;
};

}  // namespace Zipwick

#pragma once

#include "frameworks/pavo/util/CircularFloat.h"

namespace Zipwick {

/// Lap distances: the framework's place on a circle, which wraps every place that it measures to.
using Pavo::CircularFloat;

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

#pragma once

#include "platform/core/Random.h"
#include "platform/tween/Tween.h"

// The ways that are not a straight line to a goal. Private to this folder.
namespace engine {

/// Gives the value for a start value and a progress from 0 to 1.
using Course = std::function<Vec3(Vec3 start, float progress)>;

Course PunchCourse(Vec3 amount, float seconds, Swing swing);
Course ShakeCourse(Vec3 strength, float seconds, Swing swing, RandomStream& random);
Course PathCourse(std::span<const Vec3> points, PathShape shape);

}  // namespace engine

#pragma once

#include "frameworks/qzv/math/Line.h"
#include "platform/core/math/Quat.h"

/// Measures in the x-y plane. Angles are in degrees, from the x axis towards the y axis.
namespace QZV::MathHelper {

float DistBetweenPoints(const Point& p0, const Point& p1);
/// Of the way from `p1` to `p0`.
float AngleBetweenPoints(const Point& p0, const Point& p1);
float GetAngleFromVector(engine::Vec2 vector);
inline float GetAngleFromVector(engine::Vec3 vector) { return GetAngleFromVector(vector.xy()); }

/// From -180 to 180.
float NormalizeAngle(float angle);
int NormalizeAngle(int angle);
/// Which of so many sectors the angle lies in, counted anticlockwise from 1, which is centred on straight down.
int AngleToFaceMapping(float angle, int faces);
engine::Vec3 RotateAround(engine::Vec3 point, engine::Vec3 pivot, engine::Quat rotation);

/// Cuts towards minus infinity. `decimals` is a scale: 100 keeps two places.
float CleanFloat(float number, float decimals);

/// Where the point falls along the line: 0 at its origin, 1 at its end.
float PointProgress(const Point& point, const Line& line);
/// To the line extended beyond its end; infinite for a point behind its origin.
float PointToLineDistance(const Point& point, const Line& line);

int ManhattanDistance(int x0, int y0, int x1, int y1);
int ManhattanDistance(float x0, float y0, float x1, float y1);  ///< Rounded down.
int ManhattanDistance(IntPoint p0, IntPoint p1);
float ManhattanDistance(const Point& p0, const Point& p1);

}  // namespace QZV::MathHelper

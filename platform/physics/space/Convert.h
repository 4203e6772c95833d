#pragma once

#include <LinearMath/btTransform.h>

#include "platform/core/math/Quat.h"
#include "platform/core/math/Vec.h"

// Bullet's arithmetic holds in either handedness, so values cross over unchanged.
namespace engine::physics {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBullet(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

}  // namespace engine::physics

#pragma once

#include "platform/core/Routine.h"
#include "platform/core/math/Curve.h"
#include "platform/scene/Transform.h"

namespace Tressol::Nivra::Managers {

inline constexpr float kUsualGlideSeconds = 0.4f;
engine::Curve UsualGlideCurve();

/// A point in the world, asked for anew in each frame.
using GlideEnd = std::function<engine::Vec3()>;

/// Moves a curtain or a stage along a curve whose time runs from 0 to 1. It ends a frame after its last step.
engine::Routine Glide(engine::Ref<engine::Transform> moved, GlideEnd start, GlideEnd target, engine::Curve curve,
                      float seconds);

}  // namespace Tressol::Nivra::Managers

#pragma once

#include "platform/core/math/Vec.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

namespace com::lantermoss::kestroar {

/// The small moves of targets. Heights are local.
namespace TargetMotion {

engine::Tween MakeFlipTween(engine::Transform& t, bool up);
/// One unit up or down.
engine::Tween MakePopTween(engine::Transform& t, bool up);
/// Flattens it while it flips down, and gives the flip.
engine::Tween GetKnockdownTween(engine::Transform& t);
engine::Sequence MakeHangTween(engine::Transform& t, float downY);
engine::Tween MakeUnhangTween(engine::Transform& t, float upY);
/// To the goal's place and angles. `t` must have a parent.
engine::Sequence MakePopupMoveSeq(engine::Transform& t, const engine::Transform& goal);
/// A wiggle that ends where it began.
engine::Sequence MakeHitSeq(engine::Transform& t);
/// Out along `reach`, over to the other side, and back.
engine::Sequence MakeSwaySeq(engine::Transform& t, engine::Vec3 reach, float seconds);
/// Shows the carrier, swings it across and back, and pulls it up and away.
engine::Sequence MakeSwingSequence(engine::Transform& t);

/// Turns it about the vertical axis, to look towards a point.
void TurnTowards(engine::Transform& t, engine::Vec3 point);
void TurnAwayFrom(engine::Transform& t, engine::Vec3 point);

}  // namespace TargetMotion

}  // namespace com::lantermoss::kestroar

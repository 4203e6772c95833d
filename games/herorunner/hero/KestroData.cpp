/*
 * Registers a hero's tuning values by name and turns his three stored sound names into entries of
 * the audio table when they are asked for.
 */
#include "games/herorunner/hero/KestroData.h"

#include "frameworks/vyk/audio/AudioValue.h"

namespace Kestro::Player {

// A new tuning value needs a line here as well as its default in the class. The text is the name
// it is registered under, so it should change only together with the data that uses it.
void KestroData::Describe(engine::Type<KestroData>& type) {
    type.Field("jumpImpulse", &KestroData::jumpImpulse)
        .Field("doubleJumpImpulse", &KestroData::doubleJumpImpulse)
        .Field("inAirUpwardForce", &KestroData::inAirUpwardForce)
        .Field("inAirDownwardForce", &KestroData::inAirDownwardForce)
        .Field("slideDuration", &KestroData::slideDuration)
        .Field("slideCooldown", &KestroData::slideCooldown)
        .Field("moveSpeed", &KestroData::moveSpeed)
        .Field("changeLaneTime", &KestroData::changeLaneTime)
        .Field("laneWidth", &KestroData::laneWidth)
        .Field("hurtDuration", &KestroData::hurtDuration)
        .Field("glowRange", &KestroData::glowRange)
        .Field("magnetDuration", &KestroData::magnetDuration)
        .Field("magnetRadius", &KestroData::magnetRadius)
        .Field("magnetSpeed", &KestroData::magnetSpeed)
        .Field("magnetCurve", &KestroData::magnetCurve)
        .Field("webBallPrefab", &KestroData::webBallPrefab)
        .Field("onomatopeiaSfx", &KestroData::onomatopeiaSfx)
        .Field("collidingObstacleVo", &KestroData::collidingObstacleVo)
        .Field("collidingOpponentVo", &KestroData::collidingOpponentVo)
        .Field("tryAgainDelay", &KestroData::tryAgainDelay)
        .Field("collectedEnergyCurve", &KestroData::collectedEnergyCurve);
}

// Looked up at each call and not cached, so a changed name counts from the next call on. The
// caller does not own the result.
const VYK::AudioValue* KestroData::OnomatopeiaSfx() const { return VYK::AudioEnumTemplate::GetValue(onomatopeiaSfx); }

// StartHurt plays this for obstacles and walls.
const VYK::AudioValue* KestroData::CollidingObstacleVo() const {
    return VYK::AudioEnumTemplate::GetValue(collidingObstacleVo);
}

// StartHurt plays this for the boss's balls and for orbs.
const VYK::AudioValue* KestroData::CollidingOpponentVo() const {
    return VYK::AudioEnumTemplate::GetValue(collidingOpponentVo);
}

}  // namespace Kestro::Player

#pragma once

#include <string>

#include "games/herorunner/gameplay/Ranges.h"
#include "platform/core/math/Curve.h"
#include "platform/scene/Asset.h"
#include "platform/scene/SceneObject.h"

namespace VYK {
class AudioValue;
}

namespace Kestro::Player {

/// The tuning of one hero; each hero's template names its own.
class KestroData final : public engine::DataAsset {
public:
    static void Describe(engine::Type<KestroData>& type);

    // Each is the named sound of the audio table, or absent for a name that it lacks.
    const VYK::AudioValue* OnomatopeiaSfx() const;
    const VYK::AudioValue* CollidingObstacleVo() const;
    const VYK::AudioValue* CollidingOpponentVo() const;

    float jumpImpulse = 10;         ///< Upward speed of a first jump, units a second.
    float doubleJumpImpulse = 10;   ///< Of a second.
    float inAirUpwardForce = 25;    ///< Downward pull while rising; also the web sling's approach.
    float inAirDownwardForce = 25;  ///< While falling.
    float slideDuration = 1;
    float slideCooldown = 0.25f;
    float moveSpeed = 10;          ///< Forward, units a second.
    float changeLaneTime = 0.05f;  ///< Smoothing of the sideways move.
    float laneWidth = 4;           ///< Lane n is centred on x = n × laneWidth.
    float hurtDuration = 5;
    MinMax glowRange{0, 0.03f};
    float magnetDuration = 10;
    float magnetRadius = 3;
    float magnetSpeed = 3;  ///< Of a flight's progress, which ends at 1.
    engine::Curve magnetCurve = engine::Curve::Linear(0, 1, 1, 1);
    engine::Ref<engine::SceneObject> webBallPrefab;
    std::string onomatopeiaSfx;
    std::string collidingObstacleVo;
    std::string collidingOpponentVo;
    float tryAgainDelay = 0.5f;
    engine::Curve collectedEnergyCurve;
};

}  // namespace Kestro::Player

#pragma once

#include "games/party/minigames/dive/DiveRules.h"
#include "platform/core/math/Vec.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

namespace QEL::Dive {

/// The dive's tuning, on the scene object "Params". Seconds and world units; the world scrolls in -x.
class DiveParams final : public engine::Component {
public:
    static void Describe(engine::Type<DiveParams>& type);

    float totalTimer = 10;  ///< Until the goal comes.
    float spawnHazardBaseTime = 2;
    float spawnHazardRandomnessTime = 1;
    engine::Ref<engine::Transform> maxPos, minPos;  ///< The sideways range; hazards go behind `minPos`.
    float m_transitionSpeed = 1;                    ///< Of the closing camera move, a share a second.
    engine::Vec3 m_outroOffset;
    float diveTime = 0.75f;
    int maxLives = 3;
    float swimSpeed = 5;
    float hazardSpeed = 1;  ///< Sideways, of a moving hazard.
    float waveChance = 0.25f;
    float movingHazardChance = 0.25f;
    float sharkZSpeed = 3;  ///< Radians a second of the shark's sway.
    float sharkZ = 0.5f;
    float sharkAttackDelay = 0.5f;
    float hitTime = 0.25f;
    float xHazardSpawnOffset = 2;
    float hazardSinktime = 0.2f;
};

/// How the bots dive, on the first child of "AI".
class DiveAIParams final : public engine::Component {
public:
    static void Describe(engine::Type<DiveAIParams>& type);

    DiveBotTuning tuning;
};

}  // namespace QEL::Dive

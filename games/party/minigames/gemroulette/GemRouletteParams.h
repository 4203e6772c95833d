#pragma once

#include "platform/core/math/Vec.h"
#include "platform/scene/Component.h"

namespace QEL::GemRoulette {

/// The gem roulette's tuning, on the scene object "Params". Seconds, degrees and units.
class GemRouletteParams final : public engine::Component {
public:
    static void Describe(engine::Type<GemRouletteParams>& type);

    bool m_DebugShowTarget = false;  ///< A loaded cannon works out its target every frame.
    float totalTimer = 60;
    float rotateSpeed = 5;       ///< The swing's phase, radians a second.
    float maxAngle = 40;         ///< The swing to each side.
    float radiusSpacing = 1.5f;  ///< Of the outer ring of gems.
    float cannonSpawnRadius = 2;
    float bulletSpeed = 5;
    float bulletLerpSpeed = 5;
    engine::Vec3 bulletScale{0.75f, 0.75f, 0.75f};
    float secondWaveTime = 15;
    float specialGemsTime = 30;
    float missingRatioForSpecials = 0.3f;  ///< Special gems come early once fewer than this share of a wave is left.
};

/// How long the bots wait in a cannon before they fire, on the first child of "AI". Milliseconds.
class GemRouletteAIParams final : public engine::Component {
public:
    static void Describe(engine::Type<GemRouletteAIParams>& type);

    float randomWaitMin = 1000;
    float randomWaitMax = 5000;
};

}  // namespace QEL::GemRoulette

#pragma once

#include "games/party/minigames/fishing/FishingTaps.h"
#include "platform/scene/Component.h"

namespace QEL::Fishing {

/// Fishing's tuning, on the scene object "Params". Seconds.
class FishingParams final : public engine::Component {
public:
    static void Describe(engine::Type<FishingParams>& type);

    float totalTimer = 60;
    FishingTuning tuning;       ///< The scores and lock-outs.
    float spawnBaseTime = 3;    ///< The fixed part of the wait before a hint.
    float spawnRandomness = 2;  ///< Its random part.
    double fakeFishChance = 0.3;
    double bigFishChance = 0.2;
};

/// How the bots fish, on the first child of "AI". Milliseconds.
class FishingAIParams final : public engine::Component {
public:
    static void Describe(engine::Type<FishingAIParams>& type);

    int randomWaitMin = 200;
    int randomWaitMax = 600;
    double tapOnFakeChance = 0.5;
};

}  // namespace QEL::Fishing

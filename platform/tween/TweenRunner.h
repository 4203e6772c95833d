#pragma once

#include <vector>

#include "platform/core/Random.h"
#include "platform/core/Service.h"
#include "platform/tween/Playback.h"

namespace engine {

/// Owns every tween, and advances them once a frame in the order they were made. Private to this folder.
class TweenRunner final : public Service {
public:
    TweenRunner();

    Tween Start(Object& target, std::shared_ptr<Playback> playback);
    std::vector<Tween> AllOf(const Object& target) const;
    /// What shakes draw from, so that adding one leaves the game's own sequence alone. Each launch repeats it.
    RandomStream& shakes() { return shakeStream; }

    void OnPhase(Phase phase) override;
    void CleanUp() override;
    void Count(Census& census) const override;

private:
    std::vector<std::shared_ptr<Playback>> playbacks;
    RandomStream shakeStream;
};

}  // namespace engine

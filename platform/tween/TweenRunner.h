#pragma once

#include <vector>

#include "platform/core/Service.h"
#include "platform/tween/Playback.h"

namespace engine {

/// Owns every tween, and advances them once a frame in the order they were made. Private to this folder.
class TweenRunner final : public Service {
public:
    Tween Start(Object& target, std::shared_ptr<Playback> playback);
    std::vector<Tween> AllOf(const Object& target) const;

    void OnPhase(Phase phase) override;
    void CleanUp() override { playbacks.clear(); }
    void Count(Census& census) const override;

private:
    std::vector<std::shared_ptr<Playback>> playbacks;
};

}  // namespace engine

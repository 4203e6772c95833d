#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Service.h"

namespace engine {

class ParticleSystem;

/// Advances the enabled particle systems, after the late updates of each frame.
class ParticleService final : public Service {
public:
    void Add(ParticleSystem& system);
    void Remove(ParticleSystem& system);
    std::uint64_t NextSeed() { return ++lastSeed; }

    void OnPhase(Phase phase) override;
    void CleanUp() override { lastSeed = 0; }
    void Count(Census& census) const override;

private:
    std::vector<Ref<ParticleSystem>> systems;
    std::uint64_t lastSeed = 0;
};

}  // namespace engine

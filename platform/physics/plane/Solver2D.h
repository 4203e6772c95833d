#pragma once

#include <map>
#include <memory>
#include <span>
#include <vector>

#include "platform/physics/world/Solid.h"

namespace engine::physics {

/// Pushes solid things apart, with Box2D. It is handed the whole state for every step, and keeps only caches.
class Solver2D {
public:
    Solver2D();
    ~Solver2D();

    /// Updates the pose and the motion of the dynamic solids.
    std::vector<Touch> Step(std::span<Solid> solids, float seconds, const PairFilter& filter);

private:
    class Dynamics;
    class Mirror;

    void MirrorAll(std::span<const Solid> solids, float seconds);

    std::unique_ptr<Dynamics> dynamics;
    std::map<Id, std::unique_ptr<Mirror>> mirrors;
};

}  // namespace engine::physics

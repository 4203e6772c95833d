#pragma once

#include "platform/physics/space/Solver3D.h"
#include "platform/physics/world/World.h"

namespace engine::physics {

class World3D final : public World {
public:
    World3D() : World(kFastestMove) {}

private:
    /// Units a second: 12 units a step at 50 steps a second.
    static constexpr float kFastestMove = 600;

    std::vector<Touch> Solve(std::span<Solid> solids, float seconds, const PairFilter& filter) override;
    void DropSolver() override { solver.reset(); }
    void Tell(Component& listener, Stage stage, const Touch& touch, PhysicsShape& other) override;

    std::optional<Solver3D> solver;  ///< Made for the first dynamic body: many games have none.
};

}  // namespace engine::physics

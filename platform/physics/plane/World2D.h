#pragma once

#include "platform/physics/plane/Solver2D.h"
#include "platform/physics/world/World.h"

namespace engine::physics {

class World2D final : public World {
public:
    World2D() : World(kFastestMove) {}

private:
    /// Units a second: in a world measured in pixels, 200 a step at 50 steps a second.
    static constexpr float kFastestMove = 10000;

    std::vector<Touch> Solve(std::span<Solid> solids, float seconds, const PairFilter& filter) override;
    void DropSolver() override { solver.reset(); }
    void Tell(Component& listener, Stage stage, const Touch& touch, PhysicsShape& other) override;

    std::optional<Solver2D> solver;  ///< Made for the first dynamic body: many games have none.
};

}  // namespace engine::physics

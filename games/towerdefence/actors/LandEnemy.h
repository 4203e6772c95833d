#pragma once

#include "games/towerdefence/actors/BaseEnemy.h"

namespace Kz9Tower {

/// An enemy that walks the land paths of the graph, keeping to its lane's areas of the ground.
class LandEnemy : public BaseEnemy {
public:
    static constexpr int kLaneMasks[] = {129, 65, 257};  ///< Area 0 with area 7, 6 or 8.

    static void Describe(engine::Type<LandEnemy>& type);

    int lane = -1;  ///< 0 to 2; -1 lets the record decide.

protected:
    void OnStart() override;
    void GoToNextTarget() override;
    /// The agent's area mask, from the lane.
    virtual void GenerateMask();
};

}  // namespace Kz9Tower

#pragma once

#include <vector>

#include "platform/core/math/Vec.h"

namespace QEL::GemRoulette {

inline constexpr int kStayStepsToLoad = 74;  ///< Physics steps in contact after which a lingering ball is taken in.

/// Whether `a` and `b` make an angle of more than 90 degrees; false when either has no length to measure.
bool FacesAway(engine::Vec3 a, engine::Vec3 b);

/// The cannons around the field, in ring order: where each stands, where it points and who sits in it.
class CannonRing {
public:
    struct Cannon {
        engine::Vec3 position;
        engine::Vec3 forward;
        int playerId = -1;  ///< -1 while empty.
    };

    explicit CannonRing(std::vector<Cannon> cannons) : m_cannons(std::move(cannons)) {}

    /// The cannon nearest `position`. With `check`, only the empty ones facing away from `direction` by more than a
    /// right angle; without it, any cannon. -1 for none.
    int ClosestCannon(engine::Vec3 position, engine::Vec3 direction, bool check) const;
    /// Where a ball at `position` heading along `heading` goes when its cannon is taken: the nearest empty cannon
    /// behind it, else the nearest at all; `current` when there is none.
    int Retarget(engine::Vec3 position, engine::Vec3 heading, int current) const;

    /// What a ball does after its `stay`-th physics step in contact with `cannon`.
    enum class Stay { Wait, Load, Retarget };
    Stay OnStay(int cannon, int stay) const;

    void Load(int cannon, int playerId) { m_cannons.at(static_cast<std::size_t>(cannon)).playerId = playerId; }
    void Unload(int cannon) { Load(cannon, -1); }
    bool Empty(int cannon) const { return m_cannons.at(static_cast<std::size_t>(cannon)).playerId < 0; }
    const std::vector<Cannon>& cannons() const { return m_cannons; }

private:
    std::vector<Cannon> m_cannons;
};

}  // namespace QEL::GemRoulette

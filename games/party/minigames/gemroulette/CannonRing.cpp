/*
 * Chooses the cannon a ball goes to and what a lingering ball does, from the positions, directions
 * and occupancy in m_cannons, which Load and Unload keep current.
 */
#include "games/party/minigames/gemroulette/CannonRing.h"

namespace QEL::GemRoulette {
namespace {

constexpr float kUnmeasurable = 1e-15f;

}  // namespace

bool FacesAway(engine::Vec3 a, engine::Vec3 b) {
    // Squared lengths are held against a squared limit; a zero vector ends here and so never faces
    // away.
    if (a.SqrLength() * b.SqrLength() < kUnmeasurable * kUnmeasurable) return false;
    return engine::Dot(a, b) < 0;
}

int CannonRing::ClosestCannon(engine::Vec3 position, engine::Vec3 direction, bool check) const {
    int best = -1;
    float bestDistance = 0;
    for (std::size_t i = 0; i < m_cannons.size(); ++i) {
        const Cannon& cannon = m_cannons[i];
        if (check && (cannon.playerId >= 0 || !FacesAway(cannon.forward, direction))) continue;
        const float distance = engine::Distance(cannon.position, position);
        // The strict comparison keeps the first in ring order when two are equally near.
        if (best < 0 || distance < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = distance;
        }
    }
    return best;
}

int CannonRing::Retarget(engine::Vec3 position, engine::Vec3 heading, int current) const {
    int found = ClosestCannon(position, -heading, true);
    if (found < 0) found = ClosestCannon(position, -heading, false);
    return found < 0 ? current : found;
}

CannonRing::Stay CannonRing::OnStay(int cannon, int stay) const {
    // Step 74 still waits; step 75 is the first to act.
    if (stay <= kStayStepsToLoad) return Stay::Wait;
    // A cannon that someone sits in is not taken from them: the ball goes on to another.
    return Empty(cannon) ? Stay::Load : Stay::Retarget;
}

}  // namespace QEL::GemRoulette

/*
 * Works out how many coins fill a kart's turbo meter, and how full it is.
 */
#include "games/kart/world/components/TurboComponent.h"

#include <algorithm>

#include "games/kart/race/data/ConfigZazuvIvadad.h"
#include "games/kart/race/session/RailsGame.h"
#include "games/kart/world/vehicle/Vehicle.h"

namespace Zipwick {

float TurboComponent::GetMaxCharge() const {
    if (vehicle.isPlayer) return vehicle.Common().turboCoinsRequired;
    const auto race = RailsGame::instance();
    // The table must not be empty below: GetDistanceIndex reads it with at(), which throws.
    if (!race || race->Vehicles().empty() || race->Config().GetAiCoins().empty()) {
        return vehicle.Common().turboCoinsRequired;
    }
    const float gap = race->Vehicles().front()->TotalRaceDistance() - vehicle.TotalRaceDistance();
    // With entries {0, 100} and {50, 80}, a gap of 60 asks for 80 coins, while a gap of exactly 50
    // still asks for 100.
    return static_cast<float>(GetDistanceIndex(race->Config().GetAiCoins(), gap));
}

float TurboComponent::FillPercentage() const {
    const float max = GetMaxCharge();
    // A maximum of 0 counts as full, which also avoids dividing by it.
    return max > 0 ? std::clamp(currCharge / max, 0.f, 1.f) : 1;
}

}  // namespace Zipwick

#pragma once

#include "games/kart/race/data/ConfigZazuvIvadad.h"
#include "games/kart/race/input/VehicleInput.h"
#include "games/kart/race/save/SaveManager.h"
#include "games/kart/tests/KartModel.h"
#include "games/kart/tests/RaceTrack.h"
#include "games/kart/world/vehicle/Vehicle.h"

namespace Zipwick::testing {

/// Who drives a kart that a test makes, and whether it stands at the start yet.
struct Seat {
    const char* racer = "Bofflin";
    bool player = false;
    UpgradeData upgrades = {};
    bool atTheStart = true;  ///< `Init`: on the rail's start, its sounds ready and its turbo charged.
};

/// A kart on `track` with the values of `config`, in the body `model`, driven by `input`.
inline engine::Owned<Vehicle> NewKart(Track& track, const ConfigZazuvIvadad& config, engine::SceneObject& model,
                                      IVehicleInput& input, const Seat& seat = {}) {
    engine::Owned<Vehicle> kart = engine::MakeOwned<Vehicle>(
        track, config, model, input, *config.GetDataVehicle(seat.racer), seat.player, seat.upgrades);
    if (seat.atTheStart) kart->Init();
    return kart;
}

/// The same on the track and values of `race`.
inline engine::Owned<Vehicle> NewKart(RaceTrack& race, IVehicleInput& input, engine::SceneObject& model = KartModel(),
                                      const Seat& seat = {}) {
    return NewKart(*race.track, *race.common, model, input, seat);
}

}  // namespace Zipwick::testing

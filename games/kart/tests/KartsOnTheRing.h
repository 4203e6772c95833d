#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "games/kart/race/data/ConfigZazuvIvadad.h"
#include "games/kart/race/input/VehicleInput.h"
#include "games/kart/tests/KartConfig.h"
#include "games/kart/tests/KartModel.h"
#include "games/kart/tests/NewKart.h"
#include "games/kart/tests/RaceTrack.h"
#include "games/kart/world/vehicle/Vehicle.h"

namespace Zipwick::testing {

/// Computers' karts of a configuration that each fixture builds in its constructor, on a ring of 16 waypoints 100 from
/// the centre with a road 10 wide, stepped sixty times a second.
class KartsOnTheRing : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60;

    /// The shared kart values of the fixtures whose karts tumble.
    static engine::Json Tumbling() { return {{"speedAfterTumble", 0.5f}, {"tumbleDuration", 1}}; }

    /// The ring's racing values with `common` over their shared kart values, for a fixture to change further and
    /// build into `config`.
    KartConfig Values(const engine::Json& common = engine::Json::Object()) const {
        KartConfig values = race.kart;
        engine::Json shared = values.config.At("vehicleCommon");
        values.config.Set("vehicleCommon", shared.Merge(common));
        return values;
    }

    Vehicle& MakeKart(engine::SceneObject& model, const char* racer = "Bofflin", bool player = false,
                      UpgradeData upgrades = {}) {
        karts.push_back(
            NewKart(*race.track, *config, model, input, {.racer = racer, .player = player, .upgrades = upgrades}));
        return *karts.back();
    }
    /// A computer's kart `distance` along the road and `horizontal` from its middle.
    Vehicle& Kart(float distance, float horizontal = 0) {
        Vehicle& kart = MakeKart(KartModel());
        kart.Distance(distance);
        kart.horizontal = horizontal;
        return kart;
    }
    /// Bakes the ring anew with a second height band from `height` up, as where the road passes over itself; only
    /// karts made after it stand on the new rail.
    void PassOverItselfAt(float height) {
        engine::SceneObject& ring = *engine::SceneObject::Find("Waypoints");
        ring.GetComponent<WaypointManager>()->ySections = {0, height};
        engine::SceneObject& banded = engine::Clone(ring);
        engine::DestroyNow(ring);
        banded.SetName("Waypoints");
        race.waypoints = banded.GetComponent<WaypointManager>();
        race.track->Load();
    }
    void Run(Vehicle& kart, float seconds) {
        for (float t = 0; t < seconds; t += kFrame) kart.Update(kFrame);
    }

    RaceTrack race{16, 100, 0};
    std::optional<ConfigZazuvIvadad> config;
    AIInput input;
    std::vector<engine::Owned<Vehicle>> karts;
};

}  // namespace Zipwick::testing

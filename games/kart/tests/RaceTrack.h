#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "frameworks/pavo/Profile.h"
#include "games/kart/PavoProfile.h"
#include "games/kart/Register.h"
#include "games/kart/race/track/Track.h"
#include "games/kart/race/track/Waypoints.h"
#include "games/kart/tests/KartConfig.h"
#include "platform/scene/SceneObject.h"
#include "testing/fixture/TestEngine.h"

namespace Zipwick::testing {

/// The shared kart values of the tests that drive: those that crashes and drifts divide by.
inline engine::Json DrivingValues() {
    return {{"timeForDrift", 0.5f},         {"afterDriftTurnTime", 0.3f},
            {"timeForDriftBoost", 1},       {"speedAfterCrash", 0.9f},
            {"minSpeedAfterCrash", 0.6f},   {"crashDistanceStraight", 1.2f},
            {"crashDistanceTurning", 1.6f}, {"crashTurnDeaccelTime", 0.3f},
            {"overMaxSpeedDeaccel", 20},    {"timeForCrashInvincibility", 0.8f}};
}

/// A ring of `count` waypoints of radius `radius` on a new object, closed by one more on the first, with its manager.
inline WaypointManager& AddRing(const std::string& name, int count, float radius, float push = 1) {
    engine::SceneObject& root = engine::SceneObject::Create(name);
    std::vector<engine::Ref<Waypoint>> points;
    for (int i = 0; i <= count; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i % count) / static_cast<float>(count);
        engine::SceneObject& point = root.AddChild("W" + std::to_string(i));
        point.transform().SetPosition({radius * std::cos(angle), 0, radius * std::sin(angle)});
        point.transform().SetRotation(engine::Quat::LookRotation({-std::sin(angle), 0, std::cos(angle)}));
        Waypoint& waypoint = point.AddComponent<Waypoint>();
        waypoint.railPos = static_cast<float>(i);
        waypoint.pushFactor = push;
        points.emplace_back(waypoint);
    }
    return root.AddComponent<WaypointManager>([&](WaypointManager& manager) {
        manager.trackWidth = 10;
        manager.points = points;
    });
}

/// A loaded track in a scene: a ring of `count` waypoints of radius `radius` (and the closing one), anticlockwise
/// seen from above, each with the push factor `push`.
class RaceTrack {
public:
    /// `scenery` adds what else the track scene holds, before the track loads.
    explicit RaceTrack(int count = 16, float radius = 100, float push = 1, const std::function<void()>& scenery = {}) {
        engine::Json values = kart.config.At("vehicleCommon");
        kart.config.Set("vehicleCommon", values.Merge(DrivingValues()));
        common.emplace(kart.Build());
        waypoints = AddRing("Waypoints", count, radius, push);
        if (scenery) scenery();
        track = std::make_unique<Track>(common->VehicleCommon(), 0);
        track->Load();
    }

    rig::TestEngine test{Register};
    bool inZipwick = (Pavo::UseProfile(Zipwick::PavoProfile()), true);  ///< It reads numbers written as texts.
    KartConfig kart;
    std::optional<ConfigZazuvIvadad> common;
    engine::Ref<WaypointManager> waypoints;
    std::unique_ptr<Track> track;
};

}  // namespace Zipwick::testing

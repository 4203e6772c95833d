#include "games/kart/world/track/Zones.h"

#include <algorithm>

#include "games/kart/world/effects/EffectManager.h"
#include "games/kart/world/track/RailAgent.h"
#include "games/kart/world/vehicle/Vehicle.h"
#include "platform/scene/SceneObject.h"

namespace Zipwick {
namespace {

constexpr float kOffTheGround = 0.01f;

}  // namespace

bool AccelZone::StartCollision(RailAgent& agent) {
    agent.SetForcedAccel(accel);
    return true;
}

void AccelZone::StopCollision(RailAgent& agent) { agent.ClearForcedAccel(); }

bool CinematicZone::StartCollision(RailAgent& agent) {
    if (auto* vehicle = dynamic_cast<Vehicle*>(&agent)) {
        vehicle->Effects().RemoveEffectsForCinematicJump();
        vehicle->InCinematicJump = true;
    }
    return true;
}

void CinematicZone::StopCollision(RailAgent& agent) {
    if (auto* vehicle = dynamic_cast<Vehicle*>(&agent)) vehicle->InCinematicJump = false;
}

bool DropBeforeZone::StartCollision(RailAgent& agent) {
    agent.dropBeforeZone = *this;
    return true;
}

void DropBeforeZone::StopCollision(RailAgent& agent) { agent.dropBeforeZone = nullptr; }

bool FlyingZone::StartCollision(RailAgent& agent) {
    agent.IsGliding(true);
    return true;
}

void FlyingZone::StopCollision(RailAgent& agent) {
    if (!isContinue) agent.IsGliding(false);
}

bool FwdConveyor::StartCollision(RailAgent& agent) {
    agent.SetFwdConveyorSpeed(speed);
    return true;
}

void FwdConveyor::StopCollision(RailAgent& agent) { agent.SetFwdConveyorSpeed(0); }

bool SideConveyor::StartCollision(RailAgent& agent) {
    agent.SetConveyorPush(pushSpeed);
    return true;
}

void SideConveyor::StopCollision(RailAgent& agent) { agent.StopConveyorPush(); }

bool SpeedZone::StartCollision(RailAgent& agent) {
    if (speed >= 0 && accel > 0) agent.SetMinSpeed(speed, accel);
    if (gravityFactor >= 0) agent.SetGravityFactor(gravityFactor);
    return true;
}

void SpeedZone::StopCollision(RailAgent& agent) {
    agent.ResetMinSpeed();
    agent.ResetGravity();
}

bool NoShadowZone::StartCollision(RailAgent& agent) {
    auto* vehicle = dynamic_cast<Vehicle*>(&agent);
    if (!vehicle) return false;
    if (vehicle->shadow) vehicle->shadow->SetActive(false);
    return true;
}

void NoShadowZone::StopCollision(RailAgent& agent) {
    auto* vehicle = dynamic_cast<Vehicle*>(&agent);
    if (vehicle && vehicle->shadow) vehicle->shadow->SetActive(true);
}

bool Jumper::StartCollision(RailAgent& agent) {
    auto* vehicle = dynamic_cast<Vehicle*>(&agent);
    if (!vehicle || vehicle->vertical + vehicle->rampHeight > MAXIMUM_HEIGHT) return false;
    vehicle->currentSpeed = std::max(vehicle->currentSpeed, speedX);
    if (speedY > 0) {
        RailAgent& jumping = *vehicle;
        jumping.vertical = kOffTheGround;  // Off the ground, so that it falls back.
        jumping.ySpeed = std::max(jumping.ySpeed, speedY);
        jumping.OnJumpExit(false);
        if (!sfxJump.empty()) vehicle->PlaySfx(sfxJump);
    }
    return true;
}

}  // namespace Zipwick

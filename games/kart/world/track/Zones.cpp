/*
 * Applies the effects of track zones to the agents that cross them. Most work as a pair:
 * StartCollision sets a state on the agent and StopCollision takes it back, so the zone itself
 * keeps no record of who is inside. MoonTwist also works on each update, from the vehicle's
 * position. FxZone acts on the player only and holds state of its own, the last sound picked and
 * the running fades, which move on in Update. Jumper acts once, on entry, and has nothing to undo.
 */
#include "games/kart/world/track/Zones.h"

#include <algorithm>

#include "frameworks/pavo/actions/Actions.h"
#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/sound/SoundManager.h"
#include "frameworks/pavo/util/Common.h"
#include "games/kart/race/session/RailsGame.h"
#include "games/kart/race/track/Track.h"
#include "games/kart/world/effects/EffectManager.h"
#include "games/kart/world/track/RailAgent.h"
#include "games/kart/world/vehicle/Vehicle.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/SceneObject.h"

namespace Zipwick {
namespace {

constexpr float kOffTheGround = 0.01f;
constexpr float kFullTurn = -360;  ///< The twist's roll, one loop.
constexpr float kFadeDown = 0.5f, kFadeUp = 0.75f;

bool IsPlayer(const RailAgent& agent) {
    const auto* vehicle = dynamic_cast<const Vehicle*>(&agent);
    return vehicle && vehicle->isPlayer;
}

}  // namespace

bool AccelZone::StartCollision(RailAgent& agent) {
    agent.SetForcedAccel(accel);
    return true;
}

void AccelZone::StopCollision(RailAgent& agent) { agent.ClearForcedAccel(); }

// Accepts any agent but changes only vehicles, unlike NoShadowZone, which turns the others away.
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
    // The agent refers to the zone itself, so the drop point can be read from it later: a zone at
    // 50 reaching 5 back gives 45.
    agent.dropBeforeZone = *this;
    return true;
}

void DropBeforeZone::StopCollision(RailAgent& agent) { agent.dropBeforeZone = nullptr; }

bool FlyingZone::StartCollision(RailAgent& agent) {
    agent.IsGliding(true);
    return true;
}

void FlyingZone::StopCollision(RailAgent& agent) {
    // With isContinue set, gliding stays on and has to be ended elsewhere.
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
    // A speed of 0 is a valid floor, but without a positive accel no floor is set.
    if (speed >= 0 && accel > 0) agent.SetMinSpeed(speed, accel);
    // Zero is applied as a factor; only a negative value means unset.
    if (gravityFactor >= 0) agent.SetGravityFactor(gravityFactor);
    return true;
}

void SpeedZone::StopCollision(RailAgent& agent) {
    // Both are reset whichever of them was set on entry.
    agent.ResetMinSpeed();
    agent.ResetGravity();
}

bool NoShadowZone::StartCollision(RailAgent& agent) {
    auto* vehicle = dynamic_cast<Vehicle*>(&agent);
    if (!vehicle) return false;
    // A vehicle may have no shadow object; it still counts as inside.
    if (vehicle->shadow) vehicle->shadow->SetActive(false);
    return true;
}

void NoShadowZone::StopCollision(RailAgent& agent) {
    auto* vehicle = dynamic_cast<Vehicle*>(&agent);
    if (vehicle && vehicle->shadow) vehicle->shadow->SetActive(true);
}

bool MoonTwist::StartCollision(RailAgent& agent) { return dynamic_cast<Vehicle*>(&agent) != nullptr; }

void MoonTwist::UpdateCollision(RailAgent& agent, float /*deltaTime*/) {
    auto* vehicle = dynamic_cast<Vehicle*>(&agent);
    if (!vehicle) return;
    // The share of the zone crossed, from 0 at its rear to 1 at its front. It is a plain
    // difference that does not wrap around the lap.
    const float t = (vehicle->Distance() - (Distance() - backLength)) / (frontLength + backLength);
    if (t < 0 || t > 1) return;  // Across the finish line, on its far side.
    // Flat at both ends, so the roll starts and stops without a jerk: a quarter of the way gives
    // 0.156, which for 2 loops is -112.5 degrees.
    const float eased = t * t * (3 - 2 * t);
    vehicle->MoonTwist = eased * static_cast<float>(loops) * kFullTurn;
}

void MoonTwist::StopCollision(RailAgent& agent) {
    // A finished roll is a whole number of turns, so going back to 0 does not show.
    if (auto* vehicle = dynamic_cast<Vehicle*>(&agent)) vehicle->MoonTwist = 0;
}

// The track is kept by reference and must outlive the zone.
FxZone::FxZone(const TrackRails& rails, engine::Ref<engine::SceneObject> sceneObject, float halfWidth,
               float frontLength, float backLength, float distance, float horizontal, AudioConfig sfxData,
               engine::Ref<engine::ParticleSystem> vfx, Track& track)
    : Interactable(rails, sceneObject, halfWidth, frontLength, backLength, distance, horizontal, 0),
      sfxData(std::move(sfxData)),
      vfx(vfx),
      track(track) {}

void FxZone::Update(float deltaTime) { actMan.Update(deltaTime); }

bool FxZone::StartCollision(RailAgent& agent) {
    if (!IsPlayer(agent)) return true;
    if (HasSound()) {
        std::string sound = sfxData.audioId;
        // Variations take precedence: audioId is played only when there are none. The index is
        // kept, as the next pick is given the last one.
        if (!sfxData.variations.empty()) {
            lastSfxIndex = Pavo::Common::GetRandomArrayIndex(static_cast<int>(sfxData.variations.size()), lastSfxIndex);
            sound = sfxData.variations.at(static_cast<std::size_t>(lastSfxIndex));
        }
        // A spatial sound without a location falls back to plain playback.
        if (sfxData.isSpatial && sfxData.location) {
            track.PlayEnvSound(sound, sfxData.location->position(), 1, sfxData.config);
        } else {
            Pavo::SApplication::PlaySound(sound, 1);
        }
        if (sfxData.backgroundFade) Fade(1, kQuiet, kFadeDown);
    }
    if (vfx) vfx->Play();
    return true;
}

void FxZone::StopCollision(RailAgent& agent) {
    // The same conditions as for the fade on entry, so a zone that never lowered the volume does
    // not raise it.
    if (IsPlayer(agent) && sfxData.backgroundFade && HasSound()) Fade(kQuiet, 1, kFadeUp);
}

// Adds two tweens, one for the music and one for the effects. Both callbacks run after this call
// has returned, so they hold copies of level and its bounds. Halfway from 1 to 0.2 the level is
// 0.6.
void FxZone::Fade(float from, float to, float seconds) {
    const auto level = [from, to](float fraction) { return from + (to - from) * fraction; };
    actMan.AddAction(std::make_shared<Pavo::TweenAction>(
        seconds, Pavo::TweenAction::TweenCallback{this, [level](float f) {
                                                      // Looked up at each step, since the race may be gone
                                                      // before the fade ends.
                                                      if (const auto race = RailsGame::instance())
                                                          race->SetMusicVolumeFactor(RailsGame::ID_ENV_FACTOR,
                                                                                     level(f));
                                                  }}));
    actMan.AddAction(std::make_shared<Pavo::TweenAction>(
        seconds, Pavo::TweenAction::TweenCallback{this, [level](float f) {
                                                      if (const auto sounds = Pavo::SApplication::soundManager())
                                                          sounds->SetEffectsVolumeFactor(level(f));
                                                  }}));
}

bool Jumper::StartCollision(RailAgent& agent) {
    auto* vehicle = dynamic_cast<Vehicle*>(&agent);
    // Karts more than MAXIMUM_HEIGHT up, ramp included, pass over the pad.
    if (!vehicle || vehicle->vertical + vehicle->rampHeight > MAXIMUM_HEIGHT) return false;
    // Only ever raises the speed: with speedX 20, a kart at 12 goes to 20 and one at 25 keeps 25.
    vehicle->currentSpeed = std::max(vehicle->currentSpeed, speedX);
    // A pad without upward speed only pushes forward, with no jump and no sound.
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

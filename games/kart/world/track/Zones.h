#pragma once

#include <string>
#include <vector>

#include "frameworks/pavo/actions/ActionManager.h"
#include "frameworks/pavo/app/DataSound.h"
#include "games/kart/world/track/Interactable.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

// Stretches of track that change how the agents inside them move: they act as an agent enters and leaves.
namespace Zipwick {

class Track;

/// Forces an acceleration on every agent inside (a negative one slows it, never below the least forced speed).
class AccelZone final : public Interactable {
public:
    AccelZone(const TrackRails& rails, engine::Ref<engine::SceneObject> sceneObject, float halfWidth, float frontLength,
              float backLength, float distance, float horizontal, float accel)
        : Interactable(rails, sceneObject, halfWidth, frontLength, backLength, distance, horizontal, 0), accel(accel) {}

    bool StartCollision(RailAgent& agent) override;
    void StopCollision(RailAgent& agent) override;

    const float accel;
};

/// Where a kart flies through a scripted jump: only the effects that say so take hold, and no power-up is used.
class CinematicZone final : public Interactable {
public:
    using Interactable::Interactable;

    bool StartCollision(RailAgent& agent) override;
    void StopCollision(RailAgent& agent) override;
};

/// Where what an agent drops lands at the zone's start instead of under it: before a jump, say.
class DropBeforeZone final : public Interactable {
public:
    using Interactable::Interactable;

    float DropDist() const { return Distance() - backLength; }
    bool StartCollision(RailAgent& agent) override;
    void StopCollision(RailAgent& agent) override;
};

/// Karts glide while inside; one that `isContinue` goes on gliding after it.
class FlyingZone final : public Interactable {
public:
    FlyingZone(const TrackRails& rails, engine::Ref<engine::SceneObject> sceneObject, float halfWidth,
               float frontLength, float backLength, float distance, float horizontal, bool isContinue)
        : Interactable(rails, sceneObject, halfWidth, frontLength, backLength, distance, horizontal, 0),
          isContinue(isContinue) {}

    bool StartCollision(RailAgent& agent) override;
    void StopCollision(RailAgent& agent) override;

    const bool isContinue;
};

/// A belt on the road that carries what stands on it forward; its push lingers a moment after.
class FwdConveyor final : public Interactable {
public:
    FwdConveyor(const TrackRails& rails, engine::Ref<engine::SceneObject> sceneObject, float halfWidth,
                float frontLength, float backLength, float distance, float horizontal, float speed)
        : Interactable(rails, sceneObject, halfWidth, frontLength, backLength, distance, horizontal, 0, kOnTheFloor),
          speed(speed) {}

    static constexpr float kOnTheFloor = 0.01f;
    bool StartCollision(RailAgent& agent) override;
    void StopCollision(RailAgent& agent) override;

    const float speed;
};

/// A belt across the whole road that pushes karts sideways.
class SideConveyor final : public Interactable {
public:
    SideConveyor(const TrackRails& rails, engine::Ref<engine::SceneObject> sceneObject, float trackWidth,
                 float frontLength, float backLength, float distance, float pushSpeed)
        : Interactable(rails, sceneObject, trackWidth * 0.5f, frontLength, backLength, distance, 0, 0,
                       FwdConveyor::kOnTheFloor),
          pushSpeed(pushSpeed) {}

    bool StartCollision(RailAgent& agent) override;
    void StopCollision(RailAgent& agent) override;

    const float pushSpeed;
};

/// Holds a speed floor and a gravity of its own while inside; a negative `speed` or `gravityFactor` leaves that alone.
class SpeedZone final : public Interactable {
public:
    SpeedZone(const TrackRails& rails, engine::Ref<engine::SceneObject> sceneObject, float halfWidth, float frontLength,
              float backLength, float distance, float horizontal, float speed, float accel, float gravityFactor)
        : Interactable(rails, sceneObject, halfWidth, frontLength, backLength, distance, horizontal, 0),
          speed(speed),
          accel(accel),
          gravityFactor(gravityFactor) {}

    bool StartCollision(RailAgent& agent) override;
    void StopCollision(RailAgent& agent) override;

    const float speed, accel, gravityFactor;
};

/// Where a kart's shadow is hidden: under a bridge, in a tunnel.
class NoShadowZone final : public Interactable {
public:
    using Interactable::Interactable;

    bool StartCollision(RailAgent& agent) override;
    void StopCollision(RailAgent& agent) override;
};

/// A pad that throws the karts on the ground that touch it forward and up.
class Jumper final : public Interactable {
public:
    static constexpr float MAXIMUM_HEIGHT = 0.5f;

    Jumper(const TrackRails& rails, engine::Ref<engine::SceneObject> sceneObject, float halfWidth, float frontLength,
           float backLength, float distance, float horizontal, float vertical, float speedX, float speedY,
           std::string sfxJump)
        : Interactable(rails, sceneObject, halfWidth, frontLength, backLength, distance, horizontal, vertical),
          speedX(speedX),
          speedY(speedY),
          sfxJump(std::move(sfxJump)) {}

    bool StartCollision(RailAgent& agent) override;

    const float speedX, speedY;
    const std::string sfxJump;
};

/// Where the kart rolls through `loops` full turns as it crosses, starting and ending gently.
class MoonTwist final : public Interactable {
public:
    MoonTwist(const TrackRails& rails, engine::Ref<engine::SceneObject> sceneObject, float halfWidth, float frontLength,
              float backLength, float distance, float horizontal, float vertical, int loops)
        : Interactable(rails, sceneObject, halfWidth, frontLength, backLength, distance, horizontal, vertical),
          loops(loops) {}

    bool StartCollision(RailAgent& agent) override;
    void UpdateCollision(RailAgent& agent, float deltaTime) override;
    void StopCollision(RailAgent& agent) override;

    const int loops;
};

/// A stretch where the child's kart sets off a sound, one of several in turn, and an effect; it may quieten the
/// music and the other sounds while the kart is inside.
class FxZone final : public Interactable {
public:
    static constexpr float kQuiet = 0.2f;  ///< Of the music and the effects, inside a fading zone.

    struct AudioConfig {
        std::string audioId;
        std::vector<std::string> variations;
        bool backgroundFade = false;
        bool isSpatial = false;         ///< Played at `location`, by its distance from the camera.
        Pavo::DataSpatialSound config;  ///< Its roll-off there; the race's where it has no `maxDistance`.
        engine::Ref<engine::Transform> location;
    };

    FxZone(const TrackRails& rails, engine::Ref<engine::SceneObject> sceneObject, float halfWidth, float frontLength,
           float backLength, float distance, float horizontal, AudioConfig sfxData,
           engine::Ref<engine::ParticleSystem> vfx, Track& track);

    void Update(float deltaTime) override;
    bool StartCollision(RailAgent& agent) override;
    void StopCollision(RailAgent& agent) override;

private:
    bool HasSound() const { return !sfxData.audioId.empty() || !sfxData.variations.empty(); }
    /// Tweens the music and the effects from `from` to `to` over `seconds`.
    void Fade(float from, float to, float seconds);

    AudioConfig sfxData;
    engine::Ref<engine::ParticleSystem> vfx;
    Track& track;
    int lastSfxIndex = -1;
    Pavo::ActionManager actMan;
};

}  // namespace Zipwick

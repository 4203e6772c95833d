#pragma once

#include "games/lanedefence/board/Direction.h"
#include "games/lanedefence/session/GameState.h"
#include "platform/core/Event.h"
#include "platform/core/math/Quat.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace engine {
class ParticleSystem;
}

namespace Wobbletons {

/// A visual effect that the game's systems start, hold and end.
class IVFXPlayer {
public:
    virtual ~IVFXPlayer() = default;
    virtual void PlayVFX() = 0;
    virtual void Resume() = 0;
    virtual void Stop() = 0;
    virtual void Pause() = 0;
};

/// Whatever knows the lane that a move goes along.
class IDirection {
public:
    virtual ~IDirection() = default;
    virtual Direction direction() const = 0;
};

/// What a special aims at: the lassoed enemy, for one. Absent before an aim.
class ITarget {
public:
    virtual ~ITarget() = default;
    virtual engine::Ref<engine::Transform> target() const = 0;
};

/// The effect player on the object, or none.
IVFXPlayer* VFXPlayerOn(engine::SceneObject& object);

/// Effects are drawn pointing left; this turns one towards a lane.
engine::Quat TurnTowards(Direction direction);

/// Plays its effect at the world's origin, as a child of itself.
class BasicVFXPlayer final : public engine::Component, public IVFXPlayer {
public:
    static void Describe(engine::Type<BasicVFXPlayer>& type);

    void PlayVFX() override;
    void Resume() override;
    void Stop() override;
    void Pause() override;
    bool isPaused() const { return _isPaused; }

    engine::Ref<engine::SceneObject> _vfxTemplate;

private:
    bool _isPaused = false;
    engine::Ref<engine::SceneObject> _vfxReference;
};

/// Plays its effect where the `ITarget` beside it aims, on no parent; pausing and resuming drive its first particle
/// system only.
class TargetVFXPlayer final : public engine::Component, public IVFXPlayer {
public:
    static void Describe(engine::Type<TargetVFXPlayer>& type);

    void PlayVFX() override;
    void Resume() override;
    void Stop() override;
    void Pause() override;

    engine::Ref<engine::SceneObject> _vfxTemplate;

private:
    bool _isPaused = false;
    engine::Ref<engine::SceneObject> _vfxReference;
};

/// Plays its effect where it stands, turned towards the lane that the `IDirection` beside it names.
class DirectionalVFXPlayer final : public engine::Component, public IVFXPlayer {
public:
    static void Describe(engine::Type<DirectionalVFXPlayer>& type);

    void PlayVFX() override;
    void Resume() override;
    void Stop() override;
    void Pause() override;

    engine::Ref<engine::SceneObject> _vfxTemplate;

private:
    bool _isPaused = false;
};

/// Drives the particle systems already below it.
class VFXController final : public engine::Component, public IVFXPlayer {
public:
    static void Describe(engine::Type<VFXController>& type);

    void PlayVFX() override;
    void Resume() override;
    void Stop() override;
    void Pause() override;

private:
    bool _isPaused = false;
};

/// Makes its effect where it stands as a timeline turns it on, and may remove it as the timeline turns it off.
class TimelineVFXPlayer final : public engine::Component {
public:
    static void Describe(engine::Type<TimelineVFXPlayer>& type);

    bool _isVFXDestroyedOnDisable = true;
    engine::Ref<engine::SceneObject> _vfxTemplate;

private:
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<engine::SceneObject> _activeVFX;
};

/// The same, turned towards the lane of its direction parent, normally the playing sequence.
class TimelineDirectionalVFXPlayer final : public engine::Component, public IPausable {
public:
    static void Describe(engine::Type<TimelineDirectionalVFXPlayer>& type);

    void Pause() override;
    void Resume() override;

    bool _isVFXDestroyedOnDisable = true;
    engine::Ref<engine::SceneObject> _vfxTemplate;
    engine::Ref<engine::SceneObject> _directionParent;  ///< Carries an `IDirection`.

private:
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<engine::SceneObject> _activeVFX;
};

/// Pulls the particles of the systems handed to it towards itself, faster as their lives run out, and kills those
/// that come close enough.
class ParticleAttractor final : public engine::Component, public IPausable {
public:
    static constexpr int kMaxParticles = 1000;  ///< Of each system, the first so many are pulled.

    static void Describe(engine::Type<ParticleAttractor>& type);

    void AddParticleSystem(engine::ParticleSystem& particleSystem);
    void Pause() override { _isPaused = true; }
    void Resume() override { _isPaused = false; }

    float _destroyDistance = 0.1f;
    float _delta = 1;
    float _baseSpeed = 1;
    float _angleDelta = 360;  ///< Degrees a second.
    engine::Event<> EventParticleDestroyed;

private:
    void OnLateUpdate() override;
    void Pull(engine::ParticleSystem& system);

    bool _isPaused = false;
    std::vector<engine::Ref<engine::ParticleSystem>> _particleSystemList;
};

/// Lets its effect loose towards an attractor: it stays where it is when its owner goes.
class AttractorActivation final : public engine::Component {
public:
    static void Describe(engine::Type<AttractorActivation>& type);

    void Initialize(ParticleAttractor& attractor) { _attractor = attractor; }
    void Activate();

    engine::Ref<ParticleAttractor> _attractor;
    engine::Ref<engine::ParticleSystem> _vfxParticleActivation;
};

/// A developer's aid: as it starts, it lets its effect loose towards the scene's attractor, to try the pull out.
class ParticleAttractorTest final : public engine::Component {
public:
    static void Describe(engine::Type<ParticleAttractorTest>& type);

    engine::Ref<engine::ParticleSystem> _particleEffect;

private:
    void OnStart() override;
};

}  // namespace Wobbletons

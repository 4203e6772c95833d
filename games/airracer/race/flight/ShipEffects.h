#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/core/math/Color.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Component.h"

namespace TQVarlowRacer {

/// What comes out of one engine. Any of the three may be absent.
class PlayerEngineEffect final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerEngineEffect>& type);

    void ShowSmoke(bool smoking);  ///< In place of the trail.
    void SetGlow(engine::Color color);

    engine::Ref<engine::SceneObject> glow, trail, smoke;

private:
    void OnStart() override;
};

class ShakeTransform final : public engine::Component {
public:
    static void Describe(engine::Type<ShakeTransform>& type);

    void Shake() { timer = duration; }
    void ShakeFor(float seconds, float amount);

    engine::Ref<engine::Transform> shakeTransform;  ///< If absent, its own.
    float duration = 1, shakeAmount = 0.7f, decreaseFactor = 1;
    float timer = 0;  ///< Seconds left.

private:
    void OnEnable() override;
    void OnFixedUpdate() override;

    engine::Vec3 originalPos;
};

/// The sparks of a hit.
class DamageEffect final : public engine::Component {
public:
    static void Describe(engine::Type<DamageEffect>& type);

    void DoDamageHit();

    engine::Ref<engine::Transform> targetTransform;
    engine::Ref<engine::SceneObject> collisionParticles;
    engine::Ref<engine::ParticleSystem> crashParticles1, crashParticles2;

private:
    engine::Routine ShowSparks();
};

/// The engine's hum, which rises as the ship climbs.
class PlayerEngineSound final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerEngineSound>& type);

    void StartSound();
    void StopSound();
    void UpdatePitch(float altitude);  ///< From -1 to 1.

    float pitchMin = 1, pitchMax = 1.5f;
    engine::Ref<engine::AudioSource> engineAudio;  ///< Absent if the game has no "shipIdle".

private:
    void OnStart() override;
    void OnDestroy() override { Destroy(engineAudio); }

    float startingVolume = 0;
};

}  // namespace TQVarlowRacer

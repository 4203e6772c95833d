/*
 * Drives the ship's effects in flight: engine glow, trail and smoke, a shaking transform, the
 * sparks of a hit and the engine's hum. The components do not call one another; what outlasts a
 * call is carried by a countdown in fixed steps, a routine or a volume tween. OnStart fetches the
 * hum's source, and without one the sound methods do nothing.
 */
#include "games/airracer/race/flight/ShipEffects.h"

#include <array>
#include <utility>

#include "games/airracer/audio/AudioManager.h"
#include "games/airracer/shell/Utils.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/tween/Tween.h"

namespace TQVarlowRacer {

using namespace engine;

namespace {

constexpr float kSparkSeconds = 1;
// Corners of the box where sparks start, in local coordinates. Both have a y of 1, so just x and z
// vary.
constexpr Vec3 kSparksFrom{-3.5f, 1, -1};
constexpr Vec3 kSparksTo{3.5f, 1, 3};
constexpr float kHumFadeInSeconds = 1.5f;
constexpr float kHumFadeOutSeconds = 1;

}  // namespace

void PlayerEngineEffect::Describe(engine::Type<PlayerEngineEffect>& type) {
    type.Field("glow", &PlayerEngineEffect::glow)
        .Field("trail", &PlayerEngineEffect::trail)
        .Field("smoke", &PlayerEngineEffect::smoke);
}

void PlayerEngineEffect::OnStart() {
    // On a Kindle the trail is destroyed rather than hidden, because ShowSmoke(false) would switch
    // a hidden one on again.
    if (Utils::IsKindle()) Destroy(trail);
}

void PlayerEngineEffect::ShowSmoke(bool smoking) {
    if (smoke) smoke->SetActive(smoking);
    if (trail) trail->SetActive(!smoking);
}

void PlayerEngineEffect::SetGlow(Color color) {
    if (glow) glow->RequireComponent<ParticleSystem>().startColor = color;
}

void ShakeTransform::Describe(engine::Type<ShakeTransform>& type) {
    type.Field("shakeTransform", &ShakeTransform::shakeTransform)
        .Field("duration", &ShakeTransform::duration)
        .Field("shakeAmount", &ShakeTransform::shakeAmount)
        .Field("decreaseFactor", &ShakeTransform::decreaseFactor)
        .Field("timer", &ShakeTransform::timer)
        .Method("Shake", &ShakeTransform::Shake);
}

void ShakeTransform::OnEnable() {
    if (!shakeTransform) shakeTransform = transform();
    originalPos = shakeTransform->localPosition();
}

void ShakeTransform::ShakeFor(float seconds, float amount) {
    duration = seconds;
    shakeAmount = amount;
    Shake();
}

// The offset is added to the stored rest position, not to the current one, so the shake cannot
// drift. The timer loses decreaseFactor per second: a duration of 1 with a factor of 2 shakes for
// half a second. At rest the position is still rewritten in each step, which undoes other local
// moves of this transform.
void ShakeTransform::OnFixedUpdate() {
    if (timer > 0) {
        shakeTransform->SetLocalPosition(originalPos + Random::InsideSphere() * shakeAmount);
        timer -= Time::Delta() * decreaseFactor;
    } else {
        shakeTransform->SetLocalPosition(originalPos);
        timer = 0;
    }
}

void DamageEffect::Describe(engine::Type<DamageEffect>& type) {
    type.Field("targetTransform", &DamageEffect::targetTransform)
        .Field("collisionParticles", &DamageEffect::collisionParticles)
        .Field("crashParticles1", &DamageEffect::crashParticles1)
        .Field("crashParticles2", &DamageEffect::crashParticles2)
        .Method("DoDamageHit", &DamageEffect::DoDamageHit);
}

// A new hit first stops the earlier routine, which would otherwise switch the sparks off too soon.
// With hits at 0 and 0.6 seconds, they go out at 1.6, not at 1.
void DamageEffect::DoDamageHit() {
    StopAllRoutines();
    StartRoutine(ShowSparks());
}

Routine DamageEffect::ShowSparks() {
    const std::array sparks{crashParticles1, crashParticles2};
    for (const Ref<ParticleSystem>& system : sparks) {
        system->transform().SetLocalPosition(
            {Random::Range(kSparksFrom.x, kSparksTo.x), kSparksFrom.y, Random::Range(kSparksFrom.z, kSparksTo.z)});
        system->object().SetActive(true);
        system->Play();
    }
    co_await Seconds(kSparkSeconds);
    for (const Ref<ParticleSystem>& system : sparks) system->object().SetActive(false);
}

void PlayerEngineSound::Describe(engine::Type<PlayerEngineSound>& type) {
    type.RunOrder(-1)
        .Field("pitchMin", &PlayerEngineSound::pitchMin)
        .Field("pitchMax", &PlayerEngineSound::pitchMax)
        .Method("StartSound", &PlayerEngineSound::StartSound)
        .Method("StopSound", &PlayerEngineSound::StopSound)
        .Method("UpdatePitch", &PlayerEngineSound::UpdatePitch);
}

void PlayerEngineSound::OnStart() {
    engineAudio = AudioManager::Instance().PlayClipInstantiated("shipIdle", AudioManager::kOwnVolume, false);
    // The source's own volume is kept as the target of StartSound's fade, and the source stays
    // silent until then.
    if (engineAudio) startingVolume = std::exchange(engineAudio->volume, 0);
}

void PlayerEngineSound::StartSound() {
    if (!engineAudio) return;
    engineAudio->volume = 0;
    engineAudio->Play();
    Tween::Volume(*engineAudio, startingVolume, kHumFadeInSeconds);
}

void PlayerEngineSound::StopSound() {
    if (engineAudio) Tween::Volume(*engineAudio, 0, kHumFadeOutSeconds).OnComplete({*engineAudio, &AudioSource::Stop});
}

void PlayerEngineSound::UpdatePitch(float altitude) {
    // With the default pitches, an altitude of 0 gives 1.25.
    if (engineAudio) engineAudio->pitch = ExtensionMethods::Remap(altitude, -1, 1, pitchMin, pitchMax);
}

}  // namespace TQVarlowRacer

/*
 * Plays particle effects, either copied from a template or already below an object, and bends
 * particles towards an attractor. The players look up their target or direction at the moment of
 * play, through interfaces carried by a component, and pass pause, resume and stop to the drive
 * helpers. Players that keep a pause flag resume only when it is set. The attractor works apart
 * from them: systems are handed to it through AddParticleSystem, and it steers those that are
 * playing in each late update.
 */
#include "games/lanedefence/effects/VFXPlayers.h"

#include <numbers>

#include "platform/core/Time.h"
#include "platform/core/math/Quat.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Transform.h"

namespace Wobbletons {

IVFXPlayer* VFXPlayerOn(engine::SceneObject& object) {
    // The first match in component order wins, so a second player on the same object is not
    // reached through here.
    for (const engine::Ref<engine::Component>& found : object.GetComponents<engine::Component>())
        if (auto* player = found ? dynamic_cast<IVFXPlayer*>(found.Get()) : nullptr) return player;
    return nullptr;
}
namespace {

constexpr float kInFrontOfAttractor = 0.2f;
constexpr float kShortestHeading = 0.00001f;

enum class Drive { Play, Pause, Stop };

// Visits the whole tree, inactive objects included. Each system is driven without its children
// because the walk reaches those by itself; otherwise a nested system would be driven again for
// every system above it. An empty reference does nothing.
void DriveAll(const engine::Ref<engine::SceneObject>& top, Drive drive) {
    if (!top) return;
    for (const engine::Ref<engine::ParticleSystem>& system :
         top->GetComponentsInChildren<engine::ParticleSystem>(engine::Inactive::Include)) {
        if (!system) continue;
        switch (drive) {
            case Drive::Play: system->Play(engine::WithChildren::No); break;
            case Drive::Pause: system->Pause(engine::WithChildren::No); break;
            case Drive::Stop: system->Stop(engine::WithChildren::No); break;
        }
    }
}

/// The first particle system of an effect, alone.
void DriveFirst(const engine::Ref<engine::SceneObject>& top, Drive drive) {
    const engine::Ref<engine::ParticleSystem> first =
        top ? top->GetComponentInChildren<engine::ParticleSystem>(engine::Inactive::Include)
            : engine::Ref<engine::ParticleSystem>();
    // Systems further down the effect are left alone, since this drive does not pass to children
    // either.
    if (!first) return;
    switch (drive) {
        case Drive::Play: first->Play(engine::WithChildren::No); break;
        case Drive::Pause: first->Pause(engine::WithChildren::No); break;
        case Drive::Stop: first->Stop(engine::WithChildren::No); break;
    }
}

template <class Interface>
Interface* Carried(const engine::SceneObject* holder) {
    // A null holder is accepted, so callers can pass an unset reference and fall back to their
    // default.
    if (!holder) return nullptr;
    for (const engine::Ref<engine::Component>& found : holder->GetComponents<engine::Component>())
        if (auto* carried = found ? dynamic_cast<Interface*>(found.Get()) : nullptr) return carried;
    return nullptr;
}

/// Off its parent, so that it stays where it is, and playing, pulled by the attractor.
void LetLoose(engine::ParticleSystem& effect, ParticleAttractor& attractor) {
    effect.transform().SetParent({});
    effect.Play();
    attractor.AddParticleSystem(effect);
}

/// A copy of the template where the player stands, unturned, under the player, turned towards the lane.
engine::SceneObject& TurnedCopy(const engine::SceneObject& effect, engine::Transform& player, Direction direction) {
    engine::SceneObject& made =
        engine::Clone(effect, {.parent = player, .position = player.position(), .rotation = engine::Quat::Identity});
    made.transform().SetRotation(TurnTowards(direction));
    return made;
}

}  // namespace

engine::Quat TurnTowards(Direction direction) {
    // Indexed by the enum's value, so the order here must follow Direction. Left is 0, which suits
    // effects drawn facing left; Right, at index 3, gets 180.
    constexpr float kDegrees[] = {-90, 90, 0, 180};  // Up, down, left, right.
    // Keeps any value that is not a lane from indexing outside the table.
    if (!IsLaneDirection(direction)) return engine::Quat::Identity;
    return engine::Quat::AngleAxis(kDegrees[static_cast<int>(direction)], {0, 0, 1});
}

void BasicVFXPlayer::Describe(engine::Type<BasicVFXPlayer>& type) {
    type.Field("_vfxTemplate", &BasicVFXPlayer::_vfxTemplate)
        .Method("PlayVFX", &BasicVFXPlayer::PlayVFX)
        .Method("Stop", &BasicVFXPlayer::Stop);
}

void BasicVFXPlayer::PlayVFX() {
    // Without a template the earlier copy and its pause state stay as they were.
    if (!_vfxTemplate) return;
    _isPaused = false;
    engine::SceneObject& made = engine::Clone(*_vfxTemplate, transform());
    made.transform().SetPosition({});
    // Only the newest copy is remembered: Pause, Resume and Stop no longer reach one made by an
    // earlier play.
    _vfxReference = made;
}

void BasicVFXPlayer::Pause() {
    DriveAll(_vfxReference, Drive::Pause);
    _isPaused = true;
}

void BasicVFXPlayer::Resume() {
    // Guards against starting an effect that was stopped or has run out rather than paused.
    if (!_isPaused) return;
    DriveAll(_vfxReference, Drive::Play);
    _isPaused = false;
}

void BasicVFXPlayer::Stop() {
    DriveAll(_vfxReference, Drive::Stop);
    // Clearing the flag makes a Resume after Stop do nothing.
    _isPaused = false;
}

void TargetVFXPlayer::Describe(engine::Type<TargetVFXPlayer>& type) {
    type.Field("_vfxTemplate", &TargetVFXPlayer::_vfxTemplate)
        .Method("PlayVFX", &TargetVFXPlayer::PlayVFX)
        .Method("Stop", &TargetVFXPlayer::Stop);
}

void TargetVFXPlayer::PlayVFX() {
    // Cleared ahead of the checks, so a play that finds no target still ends the paused state.
    _isPaused = false;
    const ITarget* aim = Carried<ITarget>(&object());
    const engine::Ref<engine::Transform> target = aim ? aim->target() : engine::Ref<engine::Transform>();
    if (!target || !_vfxTemplate) return;
    // The copy gets no parent and takes the target's position once, so it does not follow a target
    // that moves on.
    _vfxReference = engine::Clone(*_vfxTemplate, {.position = target->position(), .rotation = engine::Quat::Identity});
}

void TargetVFXPlayer::Pause() {
    // Only the effect's first particle system is driven here, unlike in BasicVFXPlayer, which
    // drives them all.
    DriveFirst(_vfxReference, Drive::Pause);
    _isPaused = true;
}

void TargetVFXPlayer::Resume() {
    if (!_isPaused) return;
    DriveFirst(_vfxReference, Drive::Play);
    _isPaused = false;
}

void TargetVFXPlayer::Stop() {
    DriveFirst(_vfxReference, Drive::Stop);
    _isPaused = false;
}

void DirectionalVFXPlayer::Describe(engine::Type<DirectionalVFXPlayer>& type) {
    type.Field("_vfxTemplate", &DirectionalVFXPlayer::_vfxTemplate)
        .Method("PlayVFX", &DirectionalVFXPlayer::PlayVFX)
        .Method("Stop", &DirectionalVFXPlayer::Stop);
}

void DirectionalVFXPlayer::PlayVFX() {
    const IDirection* aim = Carried<IDirection>(&object());
    if (!_vfxTemplate) return;
    // No reference is kept: the copy becomes a child, and the other methods find it by walking
    // this object. An object that carries no direction plays towards the left.
    TurnedCopy(*_vfxTemplate, transform(), aim ? aim->direction() : Direction::Left);
}

void DirectionalVFXPlayer::Pause() {
    // Reaches the copies of all earlier plays still below this object, along with any systems of
    // its own.
    DriveAll(object(), Drive::Pause);
    _isPaused = true;
}

void DirectionalVFXPlayer::Resume() {
    if (!_isPaused) return;
    DriveAll(object(), Drive::Play);
    _isPaused = false;
}

void DirectionalVFXPlayer::Stop() {
    DriveAll(object(), Drive::Stop);
    _isPaused = false;
}

void VFXController::Describe(engine::Type<VFXController>& type) {
    type.Method("PlayVFX", &VFXController::PlayVFX).Method("Stop", &VFXController::Stop);
}

void VFXController::PlayVFX() {
    // Nothing is copied here; the systems already on or below the object are played.
    DriveAll(object(), Drive::Play);
    _isPaused = false;
}

void VFXController::Pause() {
    DriveAll(object(), Drive::Pause);
    _isPaused = true;
}

void VFXController::Resume() {
    if (_isPaused) DriveAll(object(), Drive::Play);
}

void VFXController::Stop() {
    DriveAll(object(), Drive::Stop);
    _isPaused = false;
}

void TimelineVFXPlayer::Describe(engine::Type<TimelineVFXPlayer>& type) {
    type.Field("_isVFXDestroyedOnDisable", &TimelineVFXPlayer::_isVFXDestroyedOnDisable)
        .Field("_vfxTemplate", &TimelineVFXPlayer::_vfxTemplate);
}

// Each enabling makes a fresh copy at the place where the object then stands. The copy has no
// parent, so moving or hiding this object afterwards does not carry over to it.
void TimelineVFXPlayer::OnEnable() {
    if (_vfxTemplate)
        _activeVFX =
            engine::Clone(*_vfxTemplate, {.position = transform().position(), .rotation = engine::Quat::Identity});
}

void TimelineVFXPlayer::OnDisable() {
    // With the flag off the copy is left in the scene. The reference is tested too, as there may
    // have been no template or the copy may be gone already.
    if (_isVFXDestroyedOnDisable && _activeVFX) engine::Destroy(*_activeVFX);
}

void TimelineDirectionalVFXPlayer::Describe(engine::Type<TimelineDirectionalVFXPlayer>& type) {
    type.Field("_isVFXDestroyedOnDisable", &TimelineDirectionalVFXPlayer::_isVFXDestroyedOnDisable)
        .Field("_vfxTemplate", &TimelineDirectionalVFXPlayer::_vfxTemplate)
        .Field("_directionParent", &TimelineDirectionalVFXPlayer::_directionParent);
}

void TimelineDirectionalVFXPlayer::OnEnable() {
    if (!_vfxTemplate) return;
    // The direction comes from a separate object set by the scene, not from this one; if that is
    // unset or carries none, the effect faces left.
    const IDirection* aim = Carried<IDirection>(_directionParent.Get());
    _activeVFX = TurnedCopy(*_vfxTemplate, transform(), aim ? aim->direction() : Direction::Left);
}

void TimelineDirectionalVFXPlayer::OnDisable() {
    if (_isVFXDestroyedOnDisable && _activeVFX) engine::Destroy(*_activeVFX);
}

// The copy is a child of this object, so driving from here covers it.
void TimelineDirectionalVFXPlayer::Pause() { DriveAll(object(), Drive::Pause); }
void TimelineDirectionalVFXPlayer::Resume() { DriveAll(object(), Drive::Play); }

void ParticleAttractor::Describe(engine::Type<ParticleAttractor>& type) {
    type.Field("_destroyDistance", &ParticleAttractor::_destroyDistance)
        .Field("_delta", &ParticleAttractor::_delta)
        .Field("_baseSpeed", &ParticleAttractor::_baseSpeed)
        .Field("_angleDelta", &ParticleAttractor::_angleDelta)
        .Field("EventParticleDestroyed", &ParticleAttractor::EventParticleDestroyed);
}

void ParticleAttractor::AddParticleSystem(engine::ParticleSystem& particleSystem) {
    // Nothing checks for duplicates: a system added twice is pulled twice in a frame and turns
    // twice as fast.
    _particleSystemList.emplace_back(particleSystem);
}

void ParticleAttractor::OnLateUpdate() {
    if (_isPaused) return;
    // Works on a copy, because Pull raises an event whose listener may add a system, and growing
    // the list would invalidate the loop. A system added that way is first pulled in the next
    // frame.
    const std::vector<engine::Ref<engine::ParticleSystem>> systems = _particleSystemList;
    for (const engine::Ref<engine::ParticleSystem>& system : systems)
        if (system && system->IsPlaying()) Pull(*system);
}

// Particles curve towards the attractor and hurry as their lives run out, so that they arrive about as they would
// have died; they are drawn just in front of it.
void ParticleAttractor::Pull(engine::ParticleSystem& system) {
    // A system simulated in its own space is pulled towards the attractor as seen from there.
    const engine::Vec3 at =
        system.worldSpace ? transform().position() : system.transform().InverseTransformPoint(transform().position());
    // Degrees per second become radians for this frame: 180 at a frame of 0.02 s is 3.6 degrees,
    // about 0.063.
    const float turn = _angleDelta * engine::Time::Delta() * std::numbers::pi_v<float> / 180;
    std::span<engine::Particle> particles = system.particles();
    // Particles beyond the limit are not steered and keep their own motion.
    const std::size_t count = std::min<std::size_t>(particles.size(), kMaxParticles);
    for (std::size_t index = 0; index < count; ++index) {
        engine::Particle& particle = particles[index];
        const engine::Vec3 towards = at - particle.position;
        if (towards.Length() <= _destroyDistance) {
            // An arrived particle is aged to its full lifetime instead of being taken out, so the
            // span and its indexes hold for the rest of the loop. Its remaining life is then 0,
            // which also gives a speed of 0 below.
            particle.age = particle.lifetime;
            EventParticleDestroyed.Raise();
        }
        engine::Vec3 velocity = engine::RotateTowards(particle.velocity, towards, turn, 0);
        const float remaining = particle.lifetime - particle.age;
        // Speed grows as life runs out: with _delta 0.5 and _baseSpeed 2, a particle with 2 s left
        // moves at 0.5 and one with 0.25 s left at 4. A spent particle gets 0 instead of a
        // division by zero.
        const float speed = remaining > 0 ? _delta / remaining * _baseSpeed : 0;
        // A velocity of almost no length has no heading to normalise, so it becomes zero. Where
        // the speed is not positive, the turned velocity stands as it is.
        if (speed > 0) velocity = velocity.Length() < kShortestHeading ? engine::Vec3{} : velocity.Normalized() * speed;
        particle.velocity = velocity;
        // Only the depth is overwritten, every frame: an attractor at depth 1 puts the particles
        // at 0.8. For a system in its own space this is depth as measured there.
        particle.position = {particle.position.x, particle.position.y, at.z - kInFrontOfAttractor};
    }
}

void AttractorActivation::Describe(engine::Type<AttractorActivation>& type) {
    type.Field("_attractor", &AttractorActivation::_attractor)
        .Field("_vfxParticleActivation", &AttractorActivation::_vfxParticleActivation)
        .Method("Activate", &AttractorActivation::Activate);
}

void AttractorActivation::Activate() {
    // Both must be set; otherwise the effect stays under its parent and is not played from here.
    if (_attractor && _vfxParticleActivation) LetLoose(*_vfxParticleActivation, *_attractor);
}

void ParticleAttractorTest::Describe(engine::Type<ParticleAttractorTest>& type) {
    type.Field("_particleEffect", &ParticleAttractorTest::_particleEffect);
}

void ParticleAttractorTest::OnStart() {
    // The search happens once, at the start, so an attractor that appears later is not picked up.
    const engine::Ref<ParticleAttractor> attractor = engine::FindComponent<ParticleAttractor>();
    if (_particleEffect && attractor) LetLoose(*_particleEffect, *attractor);
}

}  // namespace Wobbletons

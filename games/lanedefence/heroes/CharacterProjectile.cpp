/*
 * Flies a projectile outwards along its lane, damages what it touches and leaves its effects
 * behind when it ends. `Initialize` must run first, as it sets the lane and range and raises
 * `_isAlive`, without which updates and touches are ignored; pausing uses the same flag. Updates
 * move the object and measure its distance from the origin, while touches decide on hits and on
 * the end tile. On a hit the effects are detached before `End` destroys the object, which would
 * otherwise take them along.
 */
#include "games/lanedefence/heroes/CharacterProjectile.h"

#include "games/lanedefence/animation/AnimationListeners.h"
#include "games/lanedefence/board/TileActor.h"
#include "platform/core/math/Quat.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/SceneObject.h"

namespace Wobbletons {
namespace {

constexpr float kTrailEnd = 0.5f;    // Tiles before the range's end where the trail is left to fade.
constexpr float kEffectSeconds = 3;  // Long enough for a trail or an impact to play out.

// Degrees about z for a visual that points up when unturned.
float TurnOf(Direction direction) {
    switch (direction) {
        case Direction::Up: return 0;
        case Direction::Down: return 180;
        case Direction::Left: return 90;
        case Direction::Right: return -90;
    }
    return 0;
}

IDamageable* DamageableOf(engine::SceneObject& object) {
    // Each component is cast to find the interface; searching the parents lets a collider on a
    // child object count for its enemy.
    for (const engine::Ref<engine::Component>& found : object.GetComponentsInParent<engine::Component>())
        if (auto* damageable = found ? dynamic_cast<IDamageable*>(found.Get()) : nullptr) return damageable;
    return nullptr;
}

}  // namespace

void CharacterProjectile::Describe(engine::Type<CharacterProjectile>& type) {
    type.Field("_particles", &CharacterProjectile::_particles)
        .Field("_hitParticles", &CharacterProjectile::_hitParticles);
}

void CharacterProjectile::Initialize(Direction direction, int range, bool isPiercing) {
    _direction = direction;
    _range = range;
    _isPiercing = isPiercing;
    _isAlive = true;
    transform().SetPosition(transform().position() + engine::Vec3{0, kRaise, 0});
    transform().SetRotation(engine::Quat::Euler(0, 0, TurnOf(direction)));
}

void CharacterProjectile::OnUpdate() {
    if (!_isAlive) return;
    const engine::Vec2 step = Outwards(_direction) * kStep;
    transform().SetPosition(transform().position() + engine::Vec3{step.x, step.y, 0});
    const engine::Vec3 at = transform().position();
    const float reach = engine::Vec2{at.x, at.y}.Length();  // From the centre tile, at the world's origin.
    // For range 2 this holds from a distance of 1.5 on; later calls do nothing, because the first
    // one empties `_particles`.
    if (reach >= static_cast<float>(_range) - kTrailEnd) LeaveTrail();
    if (reach > kMaxReach) End();
}

void CharacterProjectile::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!_isAlive) return;
    if (IDamageable* target = DamageableOf(other.object())) {
        target->Damage(1);
        if (_isPiercing) return;
        LeaveTrail();
        LeaveImpact();
        End();
        return;
    }
    // Tiles of other lanes are flown over. With range 2 the lane's tile 1 lets it pass and tile 2
    // ends it; `>=` also stops it at tile 3 should the touch with tile 2 be missed.
    if (const engine::Ref<TileActor> tile = other.object().GetComponent<TileActor>();
        tile && tile->direction() == _direction && tile->range() >= _range) {
        LeaveTrail();
        End();
    }
}

// Both effects outlive the projectile where it left them, and go once they have played out.
void CharacterProjectile::LeaveTrail() {
    if (!_particles) return;
    if (const engine::Ref<engine::ParticleSystem> trail = _particles->GetComponent<engine::ParticleSystem>()) {
        trail->Stop();
        engine::Destroy(*_particles, kEffectSeconds);
    }
    _particles->transform().SetParent({});
    _particles = {};
}

void CharacterProjectile::LeaveImpact() {
    if (!_hitParticles) return;
    if (const engine::Ref<engine::ParticleSystem> impact = _hitParticles->GetComponent<engine::ParticleSystem>()) {
        impact->Play();
        engine::Destroy(*_hitParticles, kEffectSeconds);
    }
    _hitParticles->transform().SetParent({});
    _hitParticles = {};
}

void CharacterProjectile::End() {
    // Lowered first so that an update or touch arriving before the object is gone does nothing.
    _isAlive = false;
    engine::Destroy(object());
}

}  // namespace Wobbletons

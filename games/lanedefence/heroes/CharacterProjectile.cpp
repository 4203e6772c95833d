#include "games/lanedefence/heroes/CharacterProjectile.h"

#include "games/lanedefence/animation/AnimationListeners.h"
#include "games/lanedefence/board/TileActor.h"
#include "platform/core/math/Quat.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/SceneObject.h"

namespace Wobbletons {
namespace {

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
    for (const engine::Ref<engine::Component>& found : object.GetComponentsInParent<engine::Component>())
        if (auto* damageable = found ? dynamic_cast<IDamageable*>(found.Get()) : nullptr) return damageable;
    return nullptr;
}

}  // namespace

void CharacterProjectile::Describe(engine::Type<CharacterProjectile>&) {}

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
    if (engine::Vec2{at.x, at.y - kRaise}.Length() > kMaxReach) End();
}

void CharacterProjectile::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!_isAlive) return;
    if (IDamageable* target = DamageableOf(other.object())) {
        target->Damage(1);
        if (!_isPiercing) End();
        return;
    }
    if (const engine::Ref<TileActor> tile = other.object().GetComponent<TileActor>();
        tile && tile->direction() == _direction && tile->range() >= _range)
        End();
}

void CharacterProjectile::End() {
    _isAlive = false;
    engine::Destroy(object());
}

}  // namespace Wobbletons

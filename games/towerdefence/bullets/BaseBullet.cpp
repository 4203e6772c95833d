/*
 * Flies a tower's projectiles and turns their contacts into damage, buffs, effects and sound. A
 * bullet gets its data row, its owner and then a movement; `OnUpdate` steers it while it has a
 * target, and the physics callbacks go through `Contact`, which drops touches on the owner, into
 * `OnCollide`. The derived bullets replace the movement, the contact or the damage step: shells
 * are lobbed and burst over an area, bouncing bullets pass from enemy to enemy. An enemy may be
 * gone after `OnHit`, so a `Ref` to it is tested again before further use.
 */
#include "games/towerdefence/bullets/BaseBullet.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "frameworks/pavo/util/Common.h"
#include "frameworks/pavo/util/Effect.h"
#include "games/towerdefence/actors/BaseEnemy.h"
#include "games/towerdefence/core/CameraController.h"
#include "games/towerdefence/core/Constants.h"
#include "games/towerdefence/core/GameKZ9.h"
#include "games/towerdefence/core/World.h"
#include "games/towerdefence/data/FactoryBuff.h"
#include "games/towerdefence/data/Settings.h"
#include "games/towerdefence/tutorials/Tutorial.h"
#include "platform/core/Time.h"
#include "platform/core/Type.h"
#include "platform/physics/Physics.h"
#include "platform/scene/SceneObject.h"

namespace Kz9Tower {
namespace {

// Vectors this short count as zero, so that no direction or rotation is derived from them.
constexpr float kShortest = 0.00001f;
constexpr float kExplosiveGravityScale = 5;
constexpr float kLobHeight = 6;
constexpr float kGroundProbeAbove = 1;
constexpr float kGroundProbeLength = 6;
constexpr float kEnvSoundSeconds = 2;
constexpr float kArrived = 0.1f;       ///< A bouncing bullet this close to its target has hit it.
constexpr float kBounceHeight = 3.5f;  ///< The band of height that a bounce reaches, up and down.
/// The camera's shake when the hero's shell bursts: mostly sideways, and short.
constexpr struct {
    float ampX, ampY, periodX, periodY, seconds, delay;
} kBlastShake{1.5f, 0.5f, 0.1f, 1, 0.6f, 0.1f};

// Null when there is no game, so callers test the result before using it.
engine::Ref<World> LevelWorld() {
    const engine::Ref<GameKZ9> game = GameKZ9::instance();
    return game ? game->world() : nullptr;
}

/// The rotation that turns the world's up onto `normal`.
engine::Quat UpAlong(engine::Vec3 normal) {
    // The cross product is the axis to turn about. It vanishes when the normal is parallel to up,
    // and then no turn is made.
    const engine::Vec3 axis = engine::Cross(engine::Vec3::Up, normal);
    if (axis.Length() < kShortest) return engine::Quat::Identity;
    // Rounding can push the dot product slightly past 1, where `acos` gives NaN, hence the clamp.
    // A normal at right angles to up has a dot product of 0 and gives 90 degrees.
    const float degrees =
        std::acos(std::clamp(engine::Dot(engine::Vec3::Up, normal.Normalized()), -1.f, 1.f)) * engine::Math::kRadToDeg;
    return engine::Quat::AngleAxis(degrees, axis.Normalized());
}

bool OnGround(const engine::SceneObject& object) { return object.layer() == Constants::LAYER_MNTN_ROAD; }

// The collider that was touched may sit on the enemy's own object or on a child of it, so the
// parents are searched too.
engine::Ref<BaseEnemy> EnemyOf(const engine::SceneObject& object) {
    if (const auto enemy = object.GetComponent<BaseEnemy>()) return enemy;
    return object.GetComponentInParent<BaseEnemy>();
}

// An empty id means that the bullet leaves no buff.
void LeaveBuff(BaseEnemy& enemy, const std::string& buffId) {
    const DemoData* tables = Settings::data();
    if (buffId.empty() || !tables) return;
    enemy.AddGenericBuff(FactoryBuff(*tables).Create(buffId, enemy));
}

}  // namespace

void BaseBullet::Describe(engine::Type<BaseBullet>& type) {
    type.Field("seekSpeed", &BaseBullet::seekSpeed)
        .Field("lifeTime", &BaseBullet::lifeTime)
        .Field("gravityScale", &BaseBullet::gravityScale)
        .Field("hitFxName", &BaseBullet::hitFxName)
        .Field("idBuff", &BaseBullet::idBuff);
}

void BaseBullet::OnCreate() {
    body = GetComponent<engine::Rigidbody>();
    collider = GetComponent<engine::Collider>();
    // A collider on the bullet's own object wins; otherwise one from its children is taken.
    if (!collider) collider = object().GetComponentInChildren<engine::Collider>();
}

// Limits the life of a bullet that hits nothing.
void BaseBullet::OnStart() { engine::Destroy(object(), lifeTime); }

void BaseBullet::SetData(const DataBullet& row) {
    data = row;
    // The row's effect replaces whatever was set in the described field, even if the row's name is
    // empty.
    hitFxName = row.fxPrefabName;
}

void BaseBullet::SetOwner(engine::Ref<engine::SceneObject> newOwner) {
    const auto colliderOf = [](const engine::Ref<engine::SceneObject>& who) {
        return who ? who->GetComponentInChildren<engine::Collider>() : nullptr;
    };
    // Contact with the old owner is restored before `owner` is overwritten, because the lookup
    // needs the old value. Setting the same owner twice ends with contact ignored, as it should
    // be.
    if (collider) {
        if (const auto old = colliderOf(owner)) collider->IgnoreCollision(*old, false);
    }
    owner = newOwner;
    if (collider) {
        if (const auto fresh = colliderOf(owner)) collider->IgnoreCollision(*fresh, true);
    }
}

void BaseBullet::SetSeekTarget(engine::Ref<engine::Transform> newTarget) {
    target = newTarget;
    // Stays set when the target later disappears. `OnUpdate` uses it to tell a bullet that lost
    // its target, which is destroyed, from one that never sought any, which flies on.
    isSeeking = true;
    if (target) {
        const engine::Vec3 direction = target->position() - transform().position();
        if (direction.Length() > kShortest) transform().SetRotation(engine::Quat::LookRotation(direction));
    }
}

void BaseBullet::InitMovement(engine::Ref<engine::Transform> newTarget, engine::Vec3) { SetSeekTarget(newTarget); }

void BaseBullet::SetVelocity(engine::Vec3 velocity) {
    if (body) body->SetVelocity(velocity);
    // Kept for bullets without a rigidbody, which move themselves in `OnUpdate`. With a body,
    // `Velocity` reads the body instead, since physics changes its speed.
    ownVelocity = velocity;
}

engine::Vec3 BaseBullet::Velocity() const { return body ? body->velocity() : ownVelocity; }

// Signed, so downward gravity is negative: world gravity of -9.81 with a scale of 5 gives -49.05.
float BaseBullet::Gravity() const { return engine::Physics::gravity().y * gravityScale; }

void BaseBullet::OnFixedUpdate() {
    if (gravityScale == 0) return;
    const engine::Vec3 pull = engine::Physics::gravity() * gravityScale;
    // Multiplying by the mass cancels it out of the acceleration, so heavy and light bullets fall
    // alike and match the gravity the lob was computed with.
    if (body)
        body->AddForce(pull * body->mass);
    else
        ownVelocity = ownVelocity + pull * engine::Time::Delta();
}

void BaseBullet::OnUpdate() {
    if (target)
        SeekMovementModel(engine::Time::Delta());
    else if (isSeeking) {
        engine::Destroy(object());
        return;
    }
    // A body is moved by physics; without one the position has to be advanced here.
    if (!body) transform().SetPosition(transform().position() + ownVelocity * engine::Time::Delta());
}

void BaseBullet::SeekMovementModel(float) {
    // Aims afresh at the target's present position, at constant speed. On top of the target the
    // direction is zero, so the bullet stops and keeps its last rotation.
    const engine::Vec3 difference = target->position() - transform().position();
    const engine::Vec3 direction = difference.Length() > kShortest ? difference.Normalized() : engine::Vec3{};
    SetVelocity(direction * seekSpeed);
    if (difference.Length() > kShortest) transform().SetRotation(engine::Quat::LookRotation(difference));
}

void BaseBullet::OnTriggerEnter(engine::Collider& other) { Contact(other.object()); }

void BaseBullet::OnCollisionEnter(const engine::Collision& collision) {
    if (collision.collider) Contact(collision.collider->object());
}

void BaseBullet::Contact(engine::SceneObject& other) {
    // `SetOwner` ignores one collider of the owner; this test also covers its other parts, so a
    // tower does not stop its own shot.
    if (owner && (&other == owner.Get() || other.transform().IsInside(owner->transform()))) return;
    OnCollide(other);
}

void BaseBullet::OnCollide(engine::SceneObject& other) {
    const engine::Ref<BaseEnemy> enemy = EnemyOf(other);
    // A dead enemy does not use up the bullet, which flies on.
    if (!enemy || enemy->Hp() <= 0) return;
    enemy->OnHit(object(), damage, damageType, false);
    if (enemy && enemy->HitPosition()) CreateHitFx(*enemy->HitPosition());
    // `idBuff` is still read after this call, so the bullet must outlive it until the method
    // returns.
    engine::Destroy(object());
    if (enemy) LeaveBuff(*enemy, idBuff);
}

void BaseBullet::CreateHitFx(const engine::Transform& at) {
    const engine::Ref<World> world = LevelWorld();
    if (!world || hitFxName.empty()) return;
    // The effect appears halfway between the bullet and the hit position.
    world->CreateEffect(hitFxName, (at.position() + transform().position()) * 0.5f, nullptr, false, 1, -1);
}

void BaseBullet::LobbedShot(const engine::NavMeshAgent& agent, float height) {
    const engine::Vec3 start = transform().position();
    // The shot comes down at the height of the agent's own transform. The function passed on gives
    // the agent's predicted position after a number of seconds, so that the shot can lead a
    // walking target.
    const float landing = agent.transform().position().y;
    SetVelocity(LobVelocity(start, landing, height, Gravity(),
                            [&agent](float seconds) { return BaseNavigator::GetFuturePos(agent, seconds); }));
}

void BaseBullet::LobbedShot(engine::Vec3 point, float height) {
    const engine::Vec3 start = transform().position();
    // The landing height comes from the owner, not from `point`; without an owner it is the
    // bullet's own height.
    const float landing = owner ? owner->transform().position().y : start.y;
    SetVelocity(LobVelocity(start, landing, height, Gravity(), [point](float) { return point; }));
}

void BaseBullet::DirectShot(const engine::NavMeshAgent& agent, float speed) {
    // A direct shot flies straight: with a scale of 0, `OnFixedUpdate` adds no pull.
    gravityScale = 0;
    SetVelocity(DirectShotVelocity(transform().position(), agent.transform().position(), speed,
                                   [&agent](float seconds) { return BaseNavigator::GetFuturePos(agent, seconds); }));
}

void ExplosiveBullet::OnCreate() {
    BaseBullet::OnCreate();
    // Has to be set before `InitMovement`, because the lob's velocity is computed from
    // `Gravity()`.
    gravityScale = kExplosiveGravityScale;
}

void ExplosiveBullet::InitMovement(engine::Ref<engine::Transform> newTarget, engine::Vec3) {
    // The target is expected to be a hit position whose parent carries the agent. With an agent
    // the lob leads it; without one it goes to the target's present position. `target` itself
    // stays unset, so the base class does not steer the shell out of its arc.
    const engine::Ref<engine::Transform> holder = newTarget ? newTarget->parent() : nullptr;
    const auto agent = holder ? holder->object().GetComponent<engine::NavMeshAgent>() : nullptr;
    if (agent)
        LobbedShot(*agent, kLobHeight);
    else if (newTarget)
        LobbedShot(newTarget->position(), kLobHeight);
}

void ExplosiveBullet::OnUpdate() {
    BaseBullet::OnUpdate();
    const engine::Vec3 velocity = Velocity();
    // Points the shell along its arc.
    if (velocity.Length() > kShortest) transform().SetRotation(engine::Quat::LookRotation(velocity));
}

void ExplosiveBullet::OnCollide(engine::SceneObject& other) {
    // An enemy sets off the blast at its hit position, the road at the shell's own position.
    // Anything else that is touched is ignored.
    if (const engine::Ref<BaseEnemy> enemy = EnemyOf(other)) {
        TriggerExplosion(enemy->HitPosition() ? enemy->HitPosition()->position() : enemy->transform().position());
    } else if (OnGround(other)) {
        TriggerExplosion(transform().position());
    }
}

void ExplosiveBullet::TriggerExplosion(engine::Vec3 point) {
    const engine::Ref<World> world = LevelWorld();
    // Without a row there are no radii to work with, so the shell disappears without doing damage.
    if (!data || !world) {
        engine::Destroy(object());
        return;
    }
    if (!data->sfxHit.empty()) world->PlayEnvSound(data->sfxHit, point, kEnvSoundSeconds);
    if (const engine::Ref<Pavo::Effect> blast =
            world->CreateEffect(data->explosionFxName, point, nullptr, false, 1, -1)) {
        // Scales by the blast's diameter: an outer radius of 3 enlarges the effect 6 times.
        blast->transform().SetLocalScale(blast->transform().localScale() * (2 * data->outerRadius));
        // The ray starts 1 above the point, so that ground level with it is not missed, and with a
        // length of 6 reaches 5 below it. If road is found, the effect is tilted to its slope and
        // placed midway between ground and point.
        const engine::Ray down{point + engine::Vec3{0, kGroundProbeAbove, 0}, engine::Vec3{0, -1, 0}};
        if (const auto ground = engine::Physics::Raycast(down, kGroundProbeLength,
                                                         {.layers = engine::Layers::Bit(Constants::LAYER_MNTN_ROAD)})) {
            blast->transform().SetRotation(UpAlong(ground->normal));
            blast->transform().SetPosition((ground->point + point) * 0.5f);
        }
    }
    // Whoever is found in this smaller sphere as well takes full damage; the rest of the outer
    // sphere takes splash damage.
    const std::vector<engine::Ref<engine::Collider>> inner = engine::Physics::OverlapSphere(point, data->innerRadius);
    for (const engine::Ref<engine::Collider>& hit : engine::Physics::OverlapSphere(point, data->outerRadius)) {
        if (!hit) continue;
        const engine::Ref<BaseEnemy> enemy = EnemyOf(hit->object());
        if (!enemy || enemy->Hp() <= 0) continue;
        DamageEnemy(*enemy, std::find(inner.begin(), inner.end(), hit) != inner.end());
    }
    engine::Destroy(object());
}

void ExplosiveBullet::DamageEnemy(BaseEnemy& enemy, bool isInner) {
    const engine::Ref<BaseEnemy> alive = enemy;
    // With a damage of 10 and a splash factor of 0.5, an enemy in the inner sphere takes 10 and
    // one outside it takes 5.
    enemy.OnHit(object(), damage * (isInner ? 1 : data->splashFactor), damageType, false);
    if (alive) LeaveBuff(*alive, idBuff);
}

void DroneBullet::DamageEnemy(BaseEnemy& enemy, bool isInner) {
    // The roll is made per enemy, not per blast. With a chance of 0.2, a roll of 0.2 or more gives
    // the ordinary damage; a lower one gives a fixed critical damage that ignores the splash
    // factor and leaves no buff.
    if (Pavo::Common::Random() >= critChance) return ExplosiveBullet::DamageEnemy(enemy, isInner);
    // Read before the hit, which may remove the enemy.
    const engine::Vec3 at = enemy.transform().position();
    enemy.OnHit(object(), kCriticalDamage, DamageType::EXPLOSIVE, false);
    if (const engine::Ref<World> world = LevelWorld())
        world->CreateEffect("aniFxEnemyHitCritical", at, nullptr, false, 1, -1);
}

void BouncingBullet::Describe(engine::Type<BouncingBullet>& type) {
    type.Base<BaseBullet>()
        .Field("bounceSpeed", &BouncingBullet::bounceSpeed)
        .Field("bounceLimit", &BouncingBullet::bounceLimit);
}

void BouncingBullet::SeekMovementModel(float dt) {
    BaseBullet::SeekMovementModel(dt);
    const engine::Vec3 to = target->position(), from = transform().position();
    const float distance = (to - from).Length();
    const float step = seekSpeed * dt;
    // The step is cut off at the target, so the bullet cannot overshoot: at a distance of 0.3 a
    // step of 0.5 ends exactly on it. This branch also keeps a distance of 0 out of the division.
    transform().SetPosition(distance <= step ? to : from + (to - from) * (step / distance));
    // Arriving counts as touching.
    if ((target->position() - transform().position()).Length() < kArrived && target->parent())
        OnCollide(target->parent()->object());
}

void BouncingBullet::OnCollide(engine::SceneObject& other) {
    const engine::Ref<BaseEnemy> enemy = EnemyOf(other);
    // A bounce counts only on the enemy that is being sought, and only while it can be targeted.
    // Touching anything else ends the bullet with an effect but no damage.
    if (enemy && enemy->CanTarget(object()) && target && enemy->HitPosition().Get() == target.Get())
        return RegularCollision(*enemy);
    CreateHitFx(transform());
    engine::Destroy(object());
}

// Finds candidates in a sphere around the bullet, then keeps those within `reach` of `centre`,
// measured on the horizontal plane, and within the height band. An enemy with several colliders is
// listed once. The nearest to `centre` comes first, which `RegularCollision` relies on.
std::vector<engine::Ref<BaseEnemy>> BouncingBullet::LivingAround(float radius, engine::Vec3 centre, float reach,
                                                                 bool targetableOnly) const {
    std::vector<engine::Ref<BaseEnemy>> found;
    for (const engine::Ref<engine::Collider>& hit : engine::Physics::OverlapSphere(transform().position(), radius)) {
        const engine::Ref<BaseEnemy> enemy = hit ? EnemyOf(hit->object()) : nullptr;
        if (!enemy || enemy->Hp() <= 0 || (targetableOnly && !enemy->CanTarget(object()))) continue;
        const engine::Vec3 at = enemy->transform().position();
        const float dy = at.y - centre.y;
        if (std::hypot(at.x - centre.x, at.z - centre.z) > reach || std::fabs(dy) >= kBounceHeight) continue;
        if (std::find(found.begin(), found.end(), enemy) == found.end()) found.push_back(enemy);
    }
    std::stable_sort(found.begin(), found.end(), [centre](const auto& a, const auto& b) {
        const engine::Vec3 pa = a->transform().position(), pb = b->transform().position();
        return std::hypot(pa.x - centre.x, pa.z - centre.z) < std::hypot(pb.x - centre.x, pb.z - centre.z);
    });
    return found;
}

void BouncingBullet::RegularCollision(BaseEnemy& enemy) {
    const engine::Ref<BaseEnemy> hit = enemy;
    if (const engine::Ref<World> world = LevelWorld())
        world->PlayEnvSound(Constants::SND_BULLET_BOUNCE, enemy.transform().position(), kEnvSoundSeconds);
    // Undoes the registration with the enemy just reached; the next target gets its own at the end
    // of this method.
    enemy.RemoveSeekingBullet(*this);
    // Compares the count before this contact. With a limit of 2, contacts 0 and 1 may pass on and
    // the third is the last, so up to three hits are dealt.
    const int bounced = numBounces++;
    if (bounceLimit <= static_cast<float>(bounced)) return OnLastBounce(enemy);
    target = nullptr;
    seekSpeed = bounceSpeed;
    // The search sphere is centred on the bullet, so the bullet is moved to the hit position
    // first.
    if (enemy.HitPosition()) transform().SetPosition(enemy.HitPosition()->position());
    const float radius = data ? data->bounceRadius : 0;
    std::vector<engine::Ref<BaseEnemy>> next = LivingAround(radius, enemy.transform().position(), 2 * radius, true);
    // Leaves out the enemy just hit and the one before it. Between two enemies A and B the bullet
    // therefore ends at B, while with a third it can go A, B, C and back to A.
    std::erase_if(next, [&](const engine::Ref<BaseEnemy>& other) {
        return other.Get() == &enemy || (previousTarget && other.Get() == previousTarget.Get());
    });
    previousTarget = hit;
    // `OnLastBounce` deals the damage itself, so this must return before the hit below or the
    // enemy would be hit twice.
    if (next.empty()) return OnLastBounce(enemy);
    enemy.OnHit(object(), damage, damageType, false);
    if (hit && hit->HitPosition()) CreateHitFx(*hit->HitPosition());
    BaseEnemy& onward = *next.front();
    // Makes sure that the bullet can touch its next target, in case contact between the two was
    // being ignored.
    if (const auto theirs = onward.object().GetComponentInChildren<engine::Collider>(); theirs && collider)
        collider->IgnoreCollision(*theirs, false);
    SetSeekTarget(onward.HitPosition());
    onward.AddSeekingBullet(*this);
}

void BouncingBullet::OnLastBounce(BaseEnemy& enemy) {
    // The critical blast replaces the ordinary last hit; it is not added to it.
    if (isCritical) return CriticalCollision(enemy);
    const engine::Ref<BaseEnemy> hit = enemy;
    enemy.OnHit(object(), damage, damageType, false);
    if (hit && hit->HitPosition()) CreateHitFx(*hit->HitPosition());
    engine::Destroy(object());
}

void BouncingBullet::CriticalCollision(BaseEnemy& enemy) {
    // The list is complete before any damage is dealt. The enemy just reached is not left out, and
    // enemies that cannot be targeted are caught too.
    const std::vector<engine::Ref<BaseEnemy>> caught =
        LivingAround(critRadius, enemy.transform().position(), 2 * critRadius, false);
    if (const engine::Ref<World> world = LevelWorld())
        world->CreateEffect(hitFxName + "Critical", enemy.transform().position(), nullptr, false, 2 * critRadius, -1);
    for (const engine::Ref<BaseEnemy>& other : caught)
        if (other) other->OnHit(object(), critDamage, damageType, false);
    engine::Destroy(object());
}

void GorvikBullet::InitMovement(engine::Ref<engine::Transform>, engine::Vec3 targetPoint) {
    seekSpeed = kSpeed;
    // Flies straight to a fixed point and does not follow the target. If the point is where the
    // shell already is, there is no direction and the velocity is left as it was.
    const engine::Vec3 difference = targetPoint - transform().position();
    if (difference.Length() <= kShortest) return;
    SetVelocity(difference.Normalized() * kSpeed);
    transform().SetRotation(engine::Quat::LookRotation(difference));
}

void GorvikBullet::OnCollide(engine::SceneObject& other) {
    if (EnemyOf(other) || OnGround(other)) Blast();
}

void GorvikBullet::Blast() {
    // Ground and an enemy can both be touched in one step: the shell bursts once.
    if (std::exchange(burst, true)) return;
    const engine::Vec3 point = transform().position();
    const engine::Ref<World> world = LevelWorld();
    if (world && data) {
        if (!data->sfxHit.empty()) world->PlayEnvSound(data->sfxHit, point, kEnvSoundSeconds);
        if (const engine::Ref<Pavo::Effect> blast =
                world->CreateEffect(data->explosionFxName, point, nullptr, false, 1, -1))
            blast->transform().SetLocalScale(blast->transform().localScale() * (2 * data->outerRadius));
    }
    // Damage goes to the enemies listed in `targets`, wherever they stand now; the outer radius
    // only sizes the effect. It is dealt even when there is no world or row to show the blast
    // with.
    for (const engine::Ref<BaseEnemy>& enemy : targets) {
        if (!enemy || enemy->Hp() <= 0) continue;
        enemy->OnHit(object(), damage, damageType, false);
        if (enemy) LeaveBuff(*enemy, idBuff);
    }
    engine::Destroy(object());
    const engine::Ref<GameKZ9> game = GameKZ9::instance();
    if (world && world->camera() && world->camera()->CameraShaker())
        world->camera()->CameraShaker()->Shake(kBlastShake.ampX, kBlastShake.ampY, kBlastShake.periodX,
                                               kBlastShake.periodY, kBlastShake.seconds, kBlastShake.delay);
    if (game && game->tutorial()) game->tutorial()->OnBombardHit();
}

}  // namespace Kz9Tower

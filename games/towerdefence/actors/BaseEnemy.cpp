/*
 * Carries an enemy from its first frame to its removal. OnUpdate counts down the timers, sets the
 * walking speed from the record and the buffs, and checks for arrival; ReachedTarget then leads on
 * to the next point, through a portal, or to the goal, where a countdown ends in TakeSheep. Damage
 * from bullets, buffs and firewalls comes through OnHit, which may start a rage, a camouflage or
 * OnDefeat. Stops and animation freezes are counted, so overlapping causes must each be released.
 * Both ways out unlist the enemy from the manager and leave its danger zone before anything is
 * destroyed.
 */
#include "games/towerdefence/actors/BaseEnemy.h"

#include <algorithm>
#include <cmath>

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/util/Common.h"
#include "frameworks/pavo/util/Effect.h"
#include "games/towerdefence/actors/QMVBoss.h"
#include "games/towerdefence/buildings/BaseTower.h"
#include "games/towerdefence/bullets/BaseBullet.h"
#include "games/towerdefence/core/CameraController.h"
#include "games/towerdefence/core/Constants.h"
#include "games/towerdefence/core/EnemyManager.h"
#include "games/towerdefence/core/EnemyPoint.h"
#include "games/towerdefence/core/GameKZ9.h"
#include "games/towerdefence/core/Global.h"
#include "games/towerdefence/core/World.h"
#include "games/towerdefence/core/WorldMarkers.h"
#include "games/towerdefence/data/Settings.h"
#include "games/towerdefence/play/HealthBar.h"
#include "games/towerdefence/play/HpManager.h"
#include "games/towerdefence/play/TowerPoint.h"
#include "games/towerdefence/play/TrophyManager.h"
#include "games/towerdefence/tutorials/GorvikFirewall.h"
#include "games/towerdefence/tutorials/Tutorial.h"
#include "games/towerdefence/tutorials/TutorialZone.h"
#include "platform/core/Time.h"
#include "platform/core/Type.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"

namespace Kz9Tower {
namespace {

using namespace Constants;

constexpr float kAuraSeconds = 0.1f;
constexpr float kAuraHeight = 3.5f;
constexpr float kVanishingSpeed = 0.25f;  ///< Of the walking speed, while appearing or teleporting out.
constexpr float kEnvSoundSeconds = 2;
// Upper end of the boomer draw. As OnDefeat compares with a strict less-than, a boomerChance of 1
// still beats the highest draw, and a chance of 0 beats none.
constexpr float kHighestDraw = 0.99f;
constexpr int kAvoidsLeast = 1;
constexpr float kDestroyDelay = 2;
constexpr float kEnergyEffectDelay = 0.01f;
const engine::Vec3 kHitPositionOffset{0, 1, 0};

// Null when no game is running, so callers check the result. BoomerExplosion and SpawnChildren
// skip the check because OnDefeat has made it for them.
engine::Ref<World> LevelWorld() {
    const engine::Ref<GameKZ9> game = GameKZ9::instance();
    return game ? game->world() : nullptr;
}

// With no game or no tutorial the answer is true, so ordinary levels follow the normal rules.
bool TutorialFinished() {
    const engine::Ref<GameKZ9> game = GameKZ9::instance();
    return !game || !game->tutorial() || game->tutorial()->IsFinished();
}

/// Shows the energy that a defeat paid, a moment after the enemy has gone.
engine::Routine CreateEnergyEffect(int amount, engine::Vec3 position, engine::Ref<World> world, float delay) {
    // The arguments are taken by value and live in the routine itself, so the wait does not depend
    // on the enemy. The world is tested only after the wait, as it may have gone meanwhile.
    co_await engine::Seconds(delay);
    if (world) world->CreateEnergyDropEffect(amount, position);
}

}  // namespace

void BaseEnemy::Describe(engine::Type<BaseEnemy>& type) {
    type.Base<BaseNavigator>().Field("hpPercent", &BaseEnemy::hpPercent).Field("appear", &BaseEnemy::appear);
}

void BaseEnemy::OnCreate() {
    BaseNavigator::OnCreate();
    if (const engine::Ref<engine::Transform> bar = Pavo::Common::FindChild(transform(), "HealthBar")) {
        if (const auto canvas = bar->object().GetComponent<engine::Canvas>()) {
            if (const engine::Ref<World> world = LevelWorld(); world && world->camera())
                canvas->SetWorldCamera(world->camera()->Component());
        }
        m_hpBar = bar->object().GetOrAddComponent<HealthBar>();
    }
    skinRenderer = object().GetComponentInChildren<engine::SkinnedMeshRenderer>();
    // Kept so that SetFrozen and ReleaseFrozen can put the normal look back after the freeze
    // material.
    if (skinRenderer) originalMaterial = skinRenderer->sharedMaterial();
    buffComp = std::make_unique<BuffComponent>(buffEffects.On(*this));
    hitPosition = Pavo::Common::FindChild(transform(), "HitPosition");
    // A prefab without the marker gets one a unit above its origin, so the unfreeze effect still
    // has a place to appear.
    if (!hitPosition) {
        Pavo::SApplication::Warn("Enemy did not have HitPosition on prefab.");
        engine::SceneObject& stand = object().AddChild("HitPosition");
        stand.transform().SetLocalPosition(kHitPositionOffset);
        hitPosition = stand.transform();
    }
    // OnUpdate advances this timer before any stop or freeze check, so a halted shield enemy goes
    // on protecting its neighbours.
    timerComp.AddTimer(TM_AURA, kAuraSeconds, {this, &BaseEnemy::OnAuraTick}, {}, true, true);
}

// Keeps a pointer to the record, which must outlive the enemy. hpPercent is read here, so it has
// to be set earlier: with maxHp 200 and hpPercent 0.5 the enemy starts at 100.
void BaseEnemy::SetData(const DataEnemy& record) {
    data = &record;
    curHp = record.maxHp * hpPercent;
    if (navAgent) navAgent->speed = record.moveSpeed;
}

void BaseEnemy::OnStart() {
    // Set by SetSpawnPoint and cleared by SetFirstTarget. An enemy that was given a spawn point
    // picks its own way on from there; one that was given a target keeps it.
    if (needsInitialTarget) {
        BaseNavigator::SeekTarget(std::nullopt);
        GoToNextTarget();
    }
    if (m_hpBar && data) m_hpBar->SetValue(curHp / data->maxHp);
    stopped = objectFrozen = alreadyUsedCamouflage = isCamouflaged = false;
    appearTimer = data ? data->appearTime : 0;
    // Only kinds with a shield carry an aura; for the others OnAuraTick returns at once.
    buffId = data && data->HasShield() ? BUFF_SHIELDER : "";
    SetAnimatorInt("InitialWalk", Pavo::Common::RandomInt(0, 1));
    if (appear) {
        if (const engine::Ref<World> world = LevelWorld())
            world->CreateEffect("aniFxEnemyAppear", {}, object(), false, data ? data->fxScale : 1, -1);
    } else {
        SetAnimatorBool("Appear", false);
    }
    if (const engine::Ref<engine::Transform> form = object().transform().Find("SheepForm")) {
        sheepForm = form->object();
        sheepForm->SetActive(false);
    }
}

// Timers come first, then the way out, then movement, then buffs. The order matters because
// TakeSheep may destroy the enemy, and nothing after it should run in that frame.
void BaseEnemy::OnUpdate() {
    const float dt = engine::Time::Delta();
    timerComp.Update(dt);
    if (appearTimer > 0) appearTimer -= dt;
    if (disappearTimer > 0) {
        disappearTimer -= dt;
        if (disappearTimer <= 0) {
            TakeSheep();
            return;
        }
    }
    if (!stopped && !objectFrozen && navAgent && navAgent->enabled() && data) {
        // The modifier is a share added to 1. With moveSpeed 4 and a modifier of -0.5 the speed is
        // 2, and while the enemy is appearing or teleporting out it drops to a quarter of that,
        // 0.5.
        float speed = data->moveSpeed * (1 + (buffComp ? buffComp->GetModifierValue(MOD_SPEED) : 0));
        if (appearTimer + disappearTimer > 0) speed *= kVanishingSpeed;
        navAgent->speed = speed;
        // Camouflage time runs only while the enemy is free to walk, so a stop or a freeze
        // prolongs it.
        if (isCamouflaged) {
            camouflageTimer -= dt;
            if (camouflageTimer <= 0) Camouflage(false);
        }
        TestReached();
    }
    // Buffs keep running on an enemy that is merely stopped. Sleep and freeze buffs stop their
    // target, and would not run out if they waited for it to move.
    if (!objectFrozen && buffComp) buffComp->Update(dt);
}

void BaseEnemy::OnDestroy() { LeaveLevel(false); }

void BaseEnemy::SetSpawnPoint(EnemyPoint& point) {
    needsInitialTarget = true;
    currentTargetPoint = point;
}

void BaseEnemy::SetFirstTarget(EnemyPoint& point) {
    SeekTarget(point);
    needsInitialTarget = false;
}

void BaseEnemy::SeekTarget(engine::Ref<EnemyPoint> point) {
    currentTargetPoint = point;
    if (!point) {
        BaseNavigator::SeekTarget(std::nullopt);
        return;
    }
    BaseNavigator::SeekTarget(point->transform().position());
}

// The goal is tested before portals, so a goal point's portalTo is ignored.
void BaseEnemy::ReachedTarget() {
    if (!currentTargetPoint) return;
    if (currentTargetPoint->isGoal) {
        ReachedGoal();
        return;
    }
    if (const engine::Ref<EnemyPoint> exit = currentTargetPoint->portalTo) {
        // The agent is switched off before the transform is moved by hand. Bullets in flight are
        // destroyed too, so they don't chase the enemy across the map to the exit.
        if (navAgent) navAgent->SetEnabled(false);
        StopSeekingBullets();
        const engine::Ref<World> world = LevelWorld();
        if (world) world->PlayEnvSound(SND_PORTAL, transform().position(), kEnvSoundSeconds);
        transform().SetPosition(exit->transform().position());
        transform().SetRotation(exit->transform().rotation());
        // The exit becomes the current point, so that GoToNextTarget carries on from there and not
        // from the entrance.
        currentTargetPoint = exit;
        if (world)
            world->CreateEffect("aniFxEnemyPortalAppear01", transform().position(), nullptr, false,
                                data ? data->fxScale : 1, -1);
    }
    GoToNextTarget();
}

void BaseEnemy::StopSeekingBullets() {
    // The member list is emptied before the first bullet is destroyed, so a RemoveSeekingBullet
    // call made along the way cannot disturb this loop.
    for (const engine::Ref<BaseBullet>& bullet : std::exchange(seekingBullets, {}))
        if (bullet) engine::Destroy(bullet->object());
}

void BaseEnemy::ReachedGoal() {
    // An enemy can arrive again while its countdown is running; restarting it would put off the
    // theft.
    if (disappearTimer > 0 || !data) return;
    disappearTimer = data->disappearTime;
    SetAnimatorBool("Teleport", true);
    if (isCamouflaged) Camouflage(false);
    // Without a teleport-out of its own, the sheep is taken on the next frame.
    if (disappearTimer <= 0) disappearTimer = std::numeric_limits<float>::min();
}

// The hit points are charged first, because the result decides whether the enemy goes or stays.
// When it goes, it is off the manager's list before the game hears of it through OnEnemyDefeated.
// No energy is paid on this path.
void BaseEnemy::TakeSheep() {
    const engine::Ref<World> world = LevelWorld();
    if (!world || !world->hpManager()) return;
    world->hpManager()->EnemyTakeSheep(*this, 1);
    if (world->hpManager()->Hp() < 1) return;  // The loss takes over; the thief stays for its cutscene.
    if (world->enemyManager()) world->enemyManager()->RemoveEnemy(*this, false);
    transform().SetParent(nullptr);
    LeaveLevel(false);
    world->CreateEffect("aniFxEnemyDisappear", transform().position(), nullptr, false, 1, -1);
    engine::Destroy(object());
    if (const engine::Ref<GameKZ9> game = GameKZ9::instance()) game->OnEnemyDefeated();
}

// Can run twice, once on the way out and again from OnDestroy. Clearing the reference makes the
// second call do nothing.
void BaseEnemy::LeaveLevel(bool) {
    if (currentDangerZone) currentDangerZone->Remove(*this);
    currentDangerZone = nullptr;
}

void BaseEnemy::SetHp(float value) {
    if (value <= 0 && curHp == 0) return;
    curHp = std::clamp(value, 0.f, data ? data->maxHp : 0.f);
    if (m_hpBar && data) m_hpBar->SetValue(curHp / data->maxHp);
}

bool BaseEnemy::CanTarget(const engine::SceneObject&) const {
    return !IsFlier() && curHp > 0 && disappearTimer <= 0 && !isCamouflaged;
}

// Returns false when the hit had no effect: the enemy is already defeated, has no record, or is
// camouflaged and the damage is not SPECIAL. A SPECIAL hit ends the camouflage and then does its
// damage.
bool BaseEnemy::OnHit(engine::Ref<engine::SceneObject>, float damage, DamageType type, bool withoutEffects) {
    if (defeated || !data) return false;
    if (isCamouflaged) {
        if (type != DamageType::SPECIAL) return false;
        Camouflage(false);
    }
    SetHp(curHp - DamageTaken(*data, *buffComp, IsFlier(), false, damage, type, curHp));
    if (curHp <= 0) {
        OnDefeat(withoutEffects);
        return true;
    }
    if (!data->maxHp) return true;
    // Rage starts strictly below the threshold: with maxHp 200 and a threshold of 0.3, at 59 but
    // not at 60. It returns early, so the hit that starts a rage cannot also start a camouflage.
    if (!HasBuff(BUFF_BERZERKER) && curHp < data->berzerkerHpThreshold * data->maxHp) {
        SetAnimatorBool("Running", true);
        if (const DemoData* tables = Settings::data())
            AddGenericBuff(FactoryBuff(*tables).Create(BUFF_BERZERKER, *this));
        if (const engine::Ref<World> world = LevelWorld())
            world->PlayEnvSound(SND_EN_BED_FRENZY, transform().position(), kEnvSoundSeconds);
        if (navAgent) navAgent->avoidancePriority = kAvoidsLeast;
        return true;
    }
    // Once per enemy, since alreadyUsedCamouflage stays set after the camouflage ends. Sleepers
    // are left out, as SetAsleep also ends a camouflage: the two states are kept apart.
    if (data->CanCamouflage() && !alreadyUsedCamouflage && !isCamouflaged &&
        curHp < data->camoHpThreshold * data->maxHp && !HasBuff(BUFF_SLEEP))
        Camouflage(true);
    return true;
}

void BaseEnemy::Camouflage(bool active) {
    SetAnimatorBool("Disappear", active);
    isCamouflaged = active;
    if (active) {
        alreadyUsedCamouflage = true;
        camouflageTimer = data ? data->maxCamoTimer : 0;
    }
    if (sheepForm) sheepForm->SetActive(active);
    if (const engine::Ref<World> world = LevelWorld())
        world->CreateEffect("aniFxEnemyCamodata", transform().position(), nullptr, false, 1, -1);
}

// The level's multiplier is picked by the current challenge, and is 1 when no level record is
// found. The lookup uses at(), so a challenge outside the table throws.
float BaseEnemy::EnergyReward() const {
    const DemoData* tables = Settings::data();
    const DataLevel* level = tables ? tables->GetDataLevel(Global::Current().level) : nullptr;
    const float multiplier =
        level ? level->enemyEnergyMultiplier.at(static_cast<std::size_t>(Global::Current().challenge)) : 1;
    return static_cast<float>(EnergyDrop(multiplier, static_cast<float>(data ? data->energyDrop : 0)));
}

void BaseEnemy::OnDefeat(bool withoutEffects) {
    // A second call, for instance from another hit in the same frame, must not pay the energy or
    // count the defeat again.
    if (std::exchange(defeated, true)) return;
    const engine::Ref<GameKZ9> game = GameKZ9::instance();
    // The cast drops the fraction: a reward of 7.9 pays 7. PlayDefeatFxs cuts it the same way, so
    // the number shown matches the number paid.
    if (game) game->SetEnergy(game->Energy() + static_cast<int>(EnergyReward()));
    const engine::Ref<World> world = LevelWorld();
    if (!withoutEffects && world && data) {
        // Only one of the three shows: an explosion replaces the lava effect, and lava replaces
        // the record's own. A boomer that loses its draw falls through to the other two.
        if (data->CanExplode() && Pavo::Common::Random(0, kHighestDraw) < data->boomerChance) {
            BoomerExplosion();
        } else if (HasBuff(BUFF_LAVA)) {
            world->CreateEffect("aniFxEnemyDefeatLava", transform().position(), nullptr, false, data->fxScale, -1);
        } else if (!data->fxDefeat.empty()) {
            world->CreateEffect(data->fxDefeat, transform().position(), nullptr, false, 1, -1);
        }
        // Children are spawned while the parent is still listed and in place, as they take its
        // transform and its target.
        if (data->CanHaveChildren()) SpawnChildren();
    }
    if (world && world->enemyManager()) world->enemyManager()->RemoveEnemy(*this, true);
    if (const engine::Ref<TrophyManager> trophies = TrophyManager::instance()) trophies->OnEnemyDefeat();
    transform().SetParent(nullptr);
    LeaveLevel(true);
    if (sheepForm) sheepForm->SetActive(false);
    PreDestroy();
    const int id = data ? data->id : -1;
    // Only this component goes now; PreDestroy has already scheduled the whole object for later.
    // The id was copied out beforehand for the tutorial, which is told even when effects are off.
    engine::Destroy(*this);
    if (game && game->tutorial()) game->tutorial()->OnEnemyDied(id);
    if (withoutEffects) return;
    if (TutorialFinished() && game) game->OnEnemyDefeated();
    if (qmvBoss) qmvBoss->OnMinionDefeated();
}

// Disables at most one tower, the nearest. Needs a world and a record, which OnDefeat has checked.
void BaseEnemy::BoomerExplosion() {
    const engine::Ref<World> world = LevelWorld();
    const engine::Vec3 here = transform().position();
    engine::Ref<TowerPoint> nearest;
    // Serves as both the limit and the best distance so far. With a radius of 5 and towers at 4
    // and 3, the one at 3 is chosen; a tower at exactly 5 is out of reach.
    float best = data->boomerRadius;
    for (const engine::Ref<TowerPoint>& point : world->towerPoints()) {
        const engine::Ref<BaseTower> tower = point ? point->CurrentTower() : nullptr;
        // Towers that are already disabled are passed over, so the blast reaches the next nearest
        // one instead.
        if (!tower || tower->Disabled() || !point->TowerSlot()) continue;
        const engine::Vec3 slot = point->TowerSlot()->position();
        if (std::fabs(slot.y - here.y) >= BOOMER_EXPLOSION_MAX_HEIGHT) continue;
        // Distance is measured on the ground plane; height has had its own limit just above.
        const float distance = std::hypot(slot.x - here.x, slot.z - here.z);
        if (distance < best) nearest = point, best = distance;
    }
    if (const engine::Ref<Pavo::Effect> blast =
            world->CreateEffect("aniFxEnemyBoomerExplode", here, nullptr, false, 1, -1))
        blast->transform().SetLocalScale({data->boomerRadius, BOOMER_EXPLOSION_MAX_HEIGHT, data->boomerRadius});
    if (nearest) {
        const engine::Ref<BaseTower> tower = nearest->CurrentTower();
        // During the tutorial the tower is put out with DisableInfinite instead of the ordinary
        // way.
        if (TutorialFinished())
            tower->SetDisabled(true);
        else
            tower->DisableInfinite();
    }
    world->PlayEnvSound(SND_EN_DISABLE_EXP, here, kEnvSoundSeconds);
}

void BaseEnemy::SpawnChildren() {
    const engine::Ref<World> world = LevelWorld();
    const engine::Ref<GameKZ9> game = GameKZ9::instance();
    for (int i = 0; i < data->childrenCount; ++i) {
        const engine::Ref<BaseEnemy> child = world->SpawnChild(data->childrenId, transform());
        if (!child) continue;
        child->SeekTarget(currentTargetPoint);
        // Without this, the child's OnStart would drop the inherited target and choose another.
        child->needsInitialTarget = false;
        // A level-wide sleep also covers children born during it, for just the time left: with 3
        // seconds on sleepTimer the child sleeps for 3.
        if (game && game->sleepTimer > 0) {
            if (const DemoData* tables = Settings::data()) {
                std::unique_ptr<Buff> sleep = FactoryBuff(*tables).Create(BUFF_SLEEP, *child);
                if (sleep) sleep->duration = game->sleepTimer;
                child->AddGenericBuff(std::move(sleep));
            }
        }
    }
}

void BaseEnemy::PlayDefeatFxs() {
    const engine::Ref<World> world = LevelWorld();
    if (!world || !data) return;
    const int amount = static_cast<int>(EnergyReward());
    if (amount > 0 && world->camera()) {
        const engine::Vec3 at = m_hpBar ? m_hpBar->transform().position() : transform().position();
        // On the camera, which outlives the enemy.
        world->camera()->StartRoutine(CreateEnergyEffect(amount, at, world, kEnergyEffectDelay));
    }
    if (!data->sfxDefeat.empty()) world->PlayEnvSound(data->sfxDefeat, transform().position(), kEnvSoundSeconds);
}

// The object lingers for kDestroyDelay, so whatever makes it visible, solid or animated is
// switched off at once.
void BaseEnemy::PreDestroy() {
    engine::Destroy(object(), kDestroyDelay);
    if (m_hpBar) m_hpBar->object().SetActive(false);
    if (animator) animator->SetEnabled(false);
    if (const auto collider = GetComponent<engine::Collider>()) collider->SetEnabled(false);
    if (skinRenderer) skinRenderer->SetEnabled(false);
    if (hitPosition) engine::Destroy(hitPosition->object());
    if (navAgent) engine::Destroy(*navAgent);
    if (buffComp) buffComp->Free();
}

// Takes ownership, and ignores a null buff, so a factory result can be passed straight in. The
// scale is set before the buff is moved away.
void BaseEnemy::AddGenericBuff(std::unique_ptr<Buff> buff) {
    if (!buff || !buffComp) return;
    if (buff->fxScaling && data) buff->fxScale = data->fxScale;
    buffComp->AddBuff(std::move(buff));
}

engine::Ref<Pavo::Effect> BaseEnemy::BuffEffectOf(std::string_view id) const {
    if (!buffComp) return nullptr;
    return buffEffects.Find(buffComp->EffectOf(id));
}

void BaseEnemy::RemoveBuff(int rootBuffId) {
    if (buffComp) buffComp->RemoveBuff(rootBuffId);
}

void BaseEnemy::AddSeekingBullet(BaseBullet& bullet) { seekingBullets.emplace_back(bullet); }

void BaseEnemy::RemoveSeekingBullet(BaseBullet& bullet) {
    const auto found = std::find_if(seekingBullets.begin(), seekingBullets.end(),
                                    [&](const engine::Ref<BaseBullet>& listed) { return listed.Get() == &bullet; });
    if (found != seekingBullets.end()) seekingBullets.erase(found);
}

// Counts the causes of a stop. If a freeze and a sleep overlap the count is 2, and ending one
// leaves 1, so the enemy stays put. A surplus release is held at 0 and cannot cancel a later stop.
void BaseEnemy::StopObject(bool stop) {
    counterStop = std::max(0, counterStop + (stop ? 1 : -1));
    stopped = counterStop > 0;
    if (navAgent && navAgent->enabled()) navAgent->isStopped = stopped || !CurrentTarget();
    if (navAgent && !stopped && currentTargetPoint) navAgent->isStopped = false;
}

// Has its own count, because sleep stops the walk but leaves the animation playing.
void BaseEnemy::FreezeAnimation(bool freeze) {
    counterFreeze = std::max(0, counterFreeze + (freeze ? 1 : -1));
    SetAnimatorSpeed(counterFreeze < 1 ? 1.f : 0.f);
}

void BaseEnemy::FreezeObject(bool active) {
    StopObject(active);
    FreezeAnimation(active);
    objectFrozen = active;
}

void BaseEnemy::SetFrozen(bool freeze) {
    StopObject(freeze);
    FreezeAnimation(freeze);
    const engine::Ref<World> world = LevelWorld();
    if (freeze) {
        if (skinRenderer && originalMaterial) {
            // The frozen look is found by name: a material called "Wolf" needs a "Wolf_freeze"
            // beside the common assets. If there is none, the enemy keeps its normal look but is
            // still halted.
            if (const auto frozen = Pavo::AssetManager::Load<engine::Material>(Pavo::AssetType::COMMON,
                                                                               originalMaterial->name() + "_freeze"))
                skinRenderer->SetSharedMaterial(frozen);
        }
        if (world) world->PlayEnvSound(SND_LASER_FREEZE, transform().position(), kEnvSoundSeconds);
        return;
    }
    if (world && hitPosition)
        world->CreateEffect("aniFxUnfreeze", hitPosition->position(), nullptr, false, data ? data->fxScale : 1, -1);
    if (skinRenderer && originalMaterial) skinRenderer->SetSharedMaterial(originalMaterial);
    if (world) world->PlayEnvSound(SND_LASER_UNFREEZE, transform().position(), kEnvSoundSeconds);
}

// Undoes SetFrozen without the unfreeze effect and sound.
void BaseEnemy::ReleaseFrozen() {
    StopObject(false);
    FreezeAnimation(false);
    if (skinRenderer && originalMaterial) skinRenderer->SetSharedMaterial(originalMaterial);
}

void BaseEnemy::SetAsleep(bool value) {
    // The sheep form is dropped first, so a sleeper can be aimed at again.
    if (value && isCamouflaged) Camouflage(false);
    StopObject(value);
    SetAnimatorBool("Sleep", value);
}

// Sets the agent directly and leaves the stop count alone, so a later StopObject call can override
// it.
void BaseEnemy::TutorialFreeze() {
    if (navAgent) navAgent->isStopped = true;
    SetAnimatorTrigger("Freeze");
}

void BaseEnemy::OnAuraTick() {
    if (buffId.empty() || !data) return;
    const engine::Ref<World> world = LevelWorld();
    const DemoData* tables = Settings::data();
    if (!world || !tables) return;
    for (const engine::Ref<BaseEnemy>& other :
         world->GetEnemiesInRange(transform().position(), data->shieldRadius, kAuraHeight, kAuraHeight)) {
        // Shield carriers are skipped, and with them this enemy itself, so carriers don't shield
        // one another.
        if (other && !other->Data().HasShield()) other->AddGenericBuff(FactoryBuff(*tables).Create(buffId, *other));
    }
}

void BaseEnemy::OnTriggerEnter(engine::Collider& other) {
    if (IsFlier()) return;
    // Holds one danger zone at a time. The first one entered is kept until LeaveLevel, which also
    // takes the enemy off the zone's list.
    if (!currentDangerZone) {
        if (const engine::Ref<DangerZone> zone = other.object().GetComponent<DangerZone>()) {
            zone->Add(*this);
            currentDangerZone = zone;
        }
    }
    // In an unfinished tutorial the zone removes the enemy outright: no energy is paid and no
    // defeat is reported.
    if (other.object().GetComponent<TutorialZone>() && !TutorialFinished()) {
        engine::Destroy(object());
        return;
    }
    if (other.object().GetComponentInParent<GorvikFirewall>()) WalkIntoFirewall(other.object());
}

void BaseEnemy::WalkIntoFirewall(engine::SceneObject& wall) {
    // The wall slows an enemy once: one already slowed walks through unharmed.
    const DemoData* tables = Settings::data();
    if (HasBuff(BUFF_FIREWALL_SLOW) || !tables) return;
    AddGenericBuff(FactoryBuff(*tables).Create(BUFF_FIREWALL_SLOW, *this));
    // Position and world are read before the hit, which may defeat the enemy and take it apart.
    // The slow buff is already on by then, so the wall won't count the same enemy twice.
    const engine::Vec3 at = transform().position();
    const engine::Ref<World> world = LevelWorld();
    OnHit(wall, tables->GameData().firewallDamage, DamageType::SPECIAL, false);
    if (!world) return;
    world->CreateEffect(FX_ENEMY_FIREWALL_HIT, at, nullptr, false, 1, -1);
    world->PlayEnvSound(SND_FIREWALL_HIT, at, kEnvSoundSeconds);
}

void BaseEnemy::SetAnimatorInt(std::string_view key, int value) {
    if (animator) animator->SetInteger(key, value);
}
void BaseEnemy::SetAnimatorBool(std::string_view key, bool value) {
    if (animator) animator->SetBool(key, value);
}
void BaseEnemy::SetAnimatorTrigger(std::string_view key) {
    if (animator) animator->SetTrigger(key);
}
void BaseEnemy::SetAnimatorSpeed(float speed) {
    if (animator) animator->speed = speed;
    // The sheep form has an animator of its own, which must stop and resume along with the
    // enemy's.
    if (sheepForm)
        if (const auto form = sheepForm->GetComponent<engine::Animator>()) form->speed = speed;
}

}  // namespace Kz9Tower

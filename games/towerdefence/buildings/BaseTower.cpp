/*
 * Runs a tower as a state machine moved on by both frame updates and animator callbacks. OnUpdate
 * dispatches on `state`: RegularUpdate gathers targets, turns the turret and asks for ShootIn, and
 * the end of that animation, reported by TowerBehavior, releases the shot or lets the laser burn.
 * The way back to ACTIVE also waits for an animation to end. Upgrades finish by having the world
 * put a new tower in place, and an add-on purchase hands the ModManager on to it. The laser tower
 * overrides the shooting half and keeps its beam, effects and heat in step with the same states.
 */
#include "games/towerdefence/buildings/BaseTower.h"

#include <algorithm>
#include <cmath>

#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/util/Common.h"
#include "frameworks/pavo/util/Effect.h"
#include "games/towerdefence/actors/BaseEnemy.h"
#include "games/towerdefence/buildings/ModManager.h"
#include "games/towerdefence/bullets/BaseBullet.h"
#include "games/towerdefence/core/Constants.h"
#include "games/towerdefence/core/Factories.h"
#include "games/towerdefence/core/GameKZ9.h"
#include "games/towerdefence/core/Motion.h"
#include "games/towerdefence/core/World.h"
#include "games/towerdefence/data/FactoryBuff.h"
#include "games/towerdefence/data/Settings.h"
#include "games/towerdefence/play/HudGame.h"
#include "games/towerdefence/play/TowerPoint.h"
#include "games/towerdefence/tutorials/Tutorial.h"
#include "platform/core/Time.h"
#include "platform/core/Type.h"
#include "platform/physics/Physics.h"
#include "platform/scene/SceneObject.h"

namespace Kz9Tower {
namespace {

using namespace Constants;

constexpr float kQuickTurnSeconds = 0.3f;
constexpr float kFirstShotDelay = 0.1f;
constexpr float kSearchHeight = 5;
constexpr float kRangeHeight = 6;
// Scales Range() at the moment of firing: a target taken within 10 units may still be shot at up
// to 15, because it moves on while ShootIn plays.
constexpr float kShotLeavesRange = 1.5f;
constexpr float kTurnDegreesPerSecond = 270;
constexpr float kLockedDegrees = 1.5f;
constexpr float kLaserTickSeconds = 0.75f;
constexpr std::string_view kTickTimer = "tm_tick";  ///< The laser's add-ons act on this beat while it fires.
using Stat = BaseMod::Stat;
// Rotations whose dot is above this count as equal. The cut-off is about 0.16 degrees, well inside
// the 1.5 that counts as locked.
constexpr float kAligned = 0.999999f;
constexpr int kTowerDisableGroup = BUFF_TOWER_BOOMER_ID;

// The order must match AniState, because AniStateNamed casts the index: "ShootIn" at index 3
// becomes AniState::ShootIn.
constexpr std::array<std::string_view, 15> kAniStateNames = {
    "Appear",      "Stand",   "Idle",       "ShootIn",      "ShootLoop",   "ShootOut", "DisabledIn", "DisabledLoop",
    "DisabledOut", "Upgrade", "CooldownIn", "CooldownLoop", "CooldownOut", "LaunchIn", "LaunchOut"};

// Null when there is no game instance, so callers test the result.
engine::Ref<World> LevelWorld() {
    const engine::Ref<GameKZ9> game = GameKZ9::instance();
    return game ? game->world() : nullptr;
}

// The absolute value is needed because q and -q are the same rotation. A dot of 0.7071 gives 2 *
// 45 = 90 degrees. The early return also keeps a dot rounded above 1 away from acos.
float AngleBetween(engine::Quat a, engine::Quat b) {
    const float dot = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
    if (dot > kAligned) return 0;
    return 2 * std::acos(std::min(dot, 1.f)) * engine::Math::kRadToDeg;
}

}  // namespace

void BaseTower::Describe(engine::Type<BaseTower>& type) {
    type.Field("numTargets", &BaseTower::numTargets).Field("wasUpgraded", &BaseTower::wasUpgraded);
}

std::optional<BaseTower::AniState> BaseTower::AniStateNamed(std::string_view name) {
    for (std::size_t i = 0; i < kAniStateNames.size(); ++i)
        if (kAniStateNames[i] == name) return static_cast<AniState>(i);
    return std::nullopt;
}

void BaseTower::OnCreate() {
    clickable = true;
    accumulatedCost = 0;
    buffComp = std::make_unique<BuffComponent>(buffEffects.On(*this));
    // Must come before InitModel, which plays the construction sound; PlayTowerSound stays silent
    // without this component.
    mMultiAudioSources = object().GetOrAddComponent<Pavo::MultiAudioSource>();
    mMultiAudioSources->data.maxDistance = SOUND_MAX_DISTANCE;
    mMultiAudioSources->data.minDistance = SOUND_MIN_DISTANCE;
    if (const engine::Ref<engine::Transform> found = Pavo::Common::FindChild(transform(), "Model"))
        InitModel(found->object());
}

void BaseTower::InitModel(engine::SceneObject& newModel) {
    model = newModel;
    model->transform().SetParent(transform(), engine::Keep::Local);
    model->transform().SetLocalPosition({});
    model->transform().SetLocalRotation(engine::Quat::Identity);
    // These parts may be missing: without "turret" the tower fires without aiming, and without
    // "BulletSpawn" it skips the line-of-sight test and makes no bullets.
    rotatingBody = Pavo::Common::FindChild(model->transform(), "turret");
    bulletSpawn = Pavo::Common::FindChild(model->transform(), "BulletSpawn");
    animator = model->GetComponentInChildren<engine::Animator>();
    BindBehaviours();
    PlayTowerSound(SND_CONSTRUCTING);
}

// Gives the animator's behaviours their way back to this tower. A behaviour without it drops its
// events, and `state` would then wait for an animation end that is not reported. It is repeated at
// start and on enable to cover the behaviours the animator holds by then.
void BaseTower::BindBehaviours() {
    if (!animator) return;
    for (const engine::Ref<TowerBehavior>& behaviour : animator->Behaviours<TowerBehavior>()) behaviour->tower = *this;
}

void BaseTower::PlayTowerSound(std::string_view id) {
    if (mMultiAudioSources && !id.empty()) mMultiAudioSources->PlaySound(id);
}

// Keeps a pointer to the row, so the row must outlive the tower. The cost is added, not set: a
// second call on the same tower would count both rows.
void BaseTower::SetData(const DataTower& row) {
    data = &row;
    accumulatedCost += row.energyCost;
    resetTargetsPerShot = row.targetType == 1;
}

void BaseTower::OnStart() {
    BindBehaviours();
    // A flag left over from OnEnable would swallow the end of Appear, and that end is what makes
    // the tower ACTIVE.
    m_forcedAnim = false;
    // A manager already given through SetMods is kept, and with it the levels bought on the tower
    // before.
    if (!modMan && data) modMan = std::make_shared<ModManager>(*this, data->availableMods);
    critComp = std::make_unique<CritHitComponent>(0.f, -1.f);
    // UpdateOrientation steps this timer itself, because it also aims while SHOOTING, when
    // timerComp.Update does not run.
    timerComp.AddTimer(TM_ROT_ADJUST, kQuickTurnSeconds, {this, &BaseTower::QuickRotationOver}).separateUpdate = true;
    timer = kFirstShotDelay;
    state = State::STANDBY;
    currTargets.clear();
    if (const engine::Ref<World> world = LevelWorld())
        world->CreateEffect(wasUpgraded ? "aniFxTowerUpgrade" : "aniFxTowerBuild", transform().position(), nullptr,
                            false, 1, -1);
    if (const auto cylinder = Pavo::AssetManager::Load<engine::SceneObject>(Pavo::AssetType::GAME_COMMON, "cylinder")) {
        debugRange = engine::Clone(
            *cylinder, {.parent = transform(), .position = transform().position(), .rotation = transform().rotation()});
        // Range() counts the add-ons here because modMan is set above. The scale is taken once and
        // does not follow later changes.
        debugRange->transform().SetLocalScale(debugRange->transform().localScale() * Range());
        debugRange->SetActive(false);
    }
    m_ceasefire = m_frozen = false;
}

// Puts the animator back to the state and time that OnUpdate last recorded. The forced flag is
// raised first, so that an exit caused by this jump is not taken for a finished animation; a
// restored tower could otherwise fire or change state.
void BaseTower::OnEnable() {
    if (!animator || !data) return;
    BindBehaviours();
    m_forcedAnim = true;
    GoToAnimation(m_aniState);
    if (!m_lastAnimatorInfo.name.empty()) animator->Play(m_lastAnimatorInfo.name, 0, m_lastAnimatorInfo.normalizedTime);
}

void BaseTower::OnUpdate() {
    // A freeze also stops the cooldown and the time of a running disable, since both are counted
    // below.
    if (m_frozen || !data) return;
    const float dt = engine::Time::Delta();
    switch (state) {
        case State::ACTIVE: RegularUpdate(dt); break;
        case State::SHOOTING: ShootingUpdate(dt); break;
        case State::DISABLED: DisabledUpdate(dt); break;
        case State::COOLDOWN:
            // The clamp makes the exact comparison with 0 dependable. STANDBY then lasts until
            // CooldownOut ends, and the zeroed shot timer lets the tower fire as soon as it has
            // locked on.
            cooldownTimer = std::max(cooldownTimer - dt, 0.f);
            if (cooldownTimer == 0) {  // Out of the cooldown.
                state = State::STANDBY;
                GoToAnimation(AniState::CooldownOut);
                timer = 0;
                PlayTowerSound(SND_EXIT_COOLDOWN);
            }
            break;
        default: break;
    }
    const engine::Ref<GameKZ9> game = GameKZ9::instance();
    if (debugRange) debugRange->SetActive(game && game->debugDraw);
    if (animator) m_lastAnimatorInfo = animator->CurrentState(0);
}

// The order matters: stale targets go first, so that their places can be filled in the same frame,
// then the turret turns to the first target, and the shot is decided on the fresh lock.
void BaseTower::RegularUpdate(float dt) {
    if (critComp) critComp->Update(dt);
    timerComp.Update(dt);
    timer = std::max(timer - dt, 0.f);
    UpdateTargetStatus();
    if (!m_ceasefire && static_cast<int>(currTargets.size()) < numTargets) SearchTarget();
    if (!currTargets.empty() && currTargets.front()) {
        if (const auto aim = currTargets.front()->HitPosition()) UpdateOrientation(dt, *aim);
        // A tower without a turret never sets lockedOn, so it must not wait for it.
        if (timer <= 0 && (!rotatingBody || lockedOn)) {
            StartShootingSequence();
            // The interval runs from the start of ShootIn and goes on during SHOOTING. A rate of 2
            // gives 0.5 s; if the shooting animations take 0.3 s, 0.2 s of waiting remain.
            timer = 1 / FireRate();
        }
    }
    // The add-ons go on also while nothing is in reach: a lava loop ends with its last pool.
    if (modMan) modMan->OnUpdate(dt);
}

// Keeps turning to the target while the animation plays. Targets are not checked again here;
// ShootTarget makes the last test when the shot leaves.
void BaseTower::ShootingUpdate(float dt) {
    if (!currTargets.empty() && currTargets.front())
        if (const auto aim = currTargets.front()->HitPosition()) UpdateOrientation(dt, *aim);
    timer = std::max(timer - dt, 0.f);
    if (modMan) modMan->OnShootingUpdate(dt);
}

// The buffs are stepped here alone, so a disable's time runs only in this state. Its end callback
// leads back to OnTowerDisable(false).
void BaseTower::DisabledUpdate(float dt) {
    if (buffComp) buffComp->Update(dt);
}

void BaseTower::UpdateTargetStatus() {
    // In this mode targets are held until the next shot is due and then dropped together, so that
    // each shot searches afresh. The add-ons are not told of targets leaving.
    if (resetTargetsPerShot) {
        if (timer <= 0) currTargets.clear();
        return;
    }
    // Goes backwards so that erasing does not skip an entry. The target is erased before
    // OnTargetLeaveRange, so whoever is told already sees the shorter list.
    for (std::size_t i = currTargets.size(); i-- > 0;) {
        const engine::Ref<BaseEnemy> target = currTargets[i];
        if (target && IsValidTarget(*target, 1)) continue;
        currTargets.erase(currTargets.begin() + static_cast<std::ptrdiff_t>(i));
        if (target) OnTargetLeaveRange(*target);
    }
}

void BaseTower::SearchTarget() {
    const engine::Ref<World> world = LevelWorld();
    if (!world) return;
    std::vector<engine::Ref<BaseEnemy>> candidates;
    for (const engine::Ref<BaseEnemy>& enemy :
         world->GetEnemiesInRange(transform().position(), Range(), kSearchHeight, kSearchHeight))
        if (enemy && IsValidTarget(*enemy, 1)) candidates.push_back(enemy);
    TargetPriorityClosest(candidates);
    std::vector<engine::Ref<BaseEnemy>> taken;
    for (const engine::Ref<BaseEnemy>& enemy : candidates) {
        if (static_cast<int>(currTargets.size() + taken.size()) >= numTargets) break;
        taken.push_back(enemy);
    }
    // Skipped when nothing was taken, because OnTargetChange restarts the quick turn and this
    // search can run every frame.
    if (!taken.empty()) OnTargetChange(taken);
}

// A target needs a hit position, a clear line from the muzzle through the environment layer, its
// own consent and a place in range. The length test avoids normalizing a zero vector when muzzle
// and target coincide.
bool BaseTower::IsValidTarget(const BaseEnemy& enemy, float rangeScale) const {
    if (!enemy.HitPosition()) return false;
    if (bulletSpawn) {
        const engine::Vec3 from = bulletSpawn->position(), to = enemy.HitPosition()->position();
        const engine::Vec3 line = to - from;
        if (line.Length() > 0 &&
            engine::Physics::Raycast({from, line.Normalized()}, line.Length(),
                                     {.layers = engine::Layers::Bit(LAYER_ENVIRONMENT), .hitsTriggers = false}))
            return false;
    }
    return enemy.CanTarget(object()) && IsWithinRange(enemy, rangeScale);
}

bool BaseTower::IsWithinRange(const BaseEnemy& enemy, float rangeScale) const {
    const engine::Vec3 offset = enemy.transform().position() - transform().position();
    // Range is a flat circle with a separate height limit. With range 10, an offset of (6, 5, 8)
    // is 10 away on the ground and 5 high, so it counts; at height 6 it would not. The scale
    // widens the circle, not the height.
    return std::hypot(offset.x, offset.z) <= Range() * rangeScale && std::fabs(offset.y) < kRangeHeight;
}

// Reads through each entry, so the list must hold no empty references; SearchTarget filters them
// out. Enemies at equal distance keep the order they came in.
void BaseTower::TargetPriorityClosest(std::vector<engine::Ref<BaseEnemy>>& targets) const {
    // By true distance: a comparison of whole units would not be a strict order.
    const engine::Vec3 here = transform().position();
    std::stable_sort(
        targets.begin(), targets.end(), [&](const engine::Ref<BaseEnemy>& a, const engine::Ref<BaseEnemy>& b) {
            return (a->transform().position() - here).Length() < (b->transform().position() - here).Length();
        });
}

void BaseTower::OnTargetChange(const std::vector<engine::Ref<BaseEnemy>>& newTargets) {
    currTargets.insert(currTargets.end(), newTargets.begin(), newTargets.end());
    if (modMan) modMan->OnTargetChange(newTargets);
    if (!rotatingBody) return;
    // Starts an eased turn from the present rotation. The start is stored because the turret
    // itself moves while UpdateOrientation blends from it.
    m_quickRotAdjust = true;
    m_oRot = rotatingBody->rotation();
    timerComp.ActivateTimer(TM_ROT_ADJUST, true, true);
}

void BaseTower::UpdateOrientation(float dt, const engine::Transform& target) {
    if (!rotatingBody) return;
    // Height is left out so that the turret turns level. A target straight above or below gives no
    // direction, and then rotation and lockedOn stay as they were.
    const engine::Vec3 towards{target.position().x - transform().position().x, 0,
                               target.position().z - transform().position().z};
    if (towards.Length() <= 0) return;
    const engine::Quat look = engine::Quat::LookRotation(towards, transform().up());
    if (m_quickRotAdjust) {
        const float progress = std::max(0.f, timerComp.GetTimerProgress(TM_ROT_ADJUST));
        rotatingBody->SetRotation(engine::Lerp(m_oRot, look, Easings::CubicEaseInOut(progress)));
        // When this timer runs out, QuickRotationOver clears the flag and the steady turn below
        // takes over.
        timerComp.UpdateSingleTimer(TM_ROT_ADJUST, dt);
    } else {
        // Turns at a constant speed: with dt 0.02 the step is 5.4 degrees, so at 54 degrees off
        // the blend is 0.1. The cap at 1 prevents overshoot, and an angle of 0 is skipped to avoid
        // dividing by it.
        const float angle = AngleBetween(rotatingBody->rotation(), look);
        if (angle != 0)
            rotatingBody->SetRotation(engine::SlerpUnclamped(rotatingBody->rotation(), look,
                                                             std::min(1.f, kTurnDegreesPerSecond * dt / angle)));
    }
    // Measured after the turn, so RegularUpdate can fire in the very frame the turret arrives.
    lockedOn = AngleBetween(rotatingBody->rotation(), look) < kLockedDegrees;
}

// Nothing is fired yet: the shot leaves when OnAnimationEnd receives the end of ShootIn.
void BaseTower::StartShootingSequence() {
    GoToAnimation(AniState::ShootIn);
    state = State::SHOOTING;
}

void BaseTower::OnEnterCooldown() {
    state = State::COOLDOWN;
    GoToAnimation(AniState::CooldownIn);
    cooldownTimer = data->cooldownTime;
    // Told before the targets are cleared, so the add-ons can still ask for them.
    if (modMan) modMan->OnEnterCooldown();
    currTargets.clear();
    PlayTowerSound(SND_ENTER_COOLDOWN);
}

void BaseTower::ShootTargets() {
    if (!modMan) return ShootTargetsInternal();
    // The local copy keeps the manager alive for the whole call, even if modMan is changed
    // meanwhile. The callback lets the manager decide whether the tower's own shot goes out.
    const std::shared_ptr<ModManager> manager = modMan;
    manager->ShootTargets([this] { ShootTargetsInternal(); });
}

void BaseTower::ShootTargetsInternal() {
    if (!currTargets.empty() && currTargets.front()) ShootTarget(*currTargets.front());
}

void BaseTower::OnTargetLeaveRange(BaseEnemy& target) {
    if (modMan) modMan->OnTargetLeaveRange(target);
}

void BaseTower::ModifyBullet(BaseBullet& bullet) {
    if (modMan) modMan->OnModifyBullet(bullet);
}

void BaseTower::ShootTarget(BaseEnemy& target) {
    if (m_ceasefire) return;
    if (!target.HitPosition() || !IsWithinRange(target, kShotLeavesRange)) {
        // The shot is given up without costing an interval: the tower may fire again as soon as it
        // is ACTIVE and locked on.
        timer = 0;
        return;
    }
    const DataBullet* bullet = BulletData();
    if (!bullet || !bulletSpawn) return;
    PlayTowerSound(bullet->soundId);
    const engine::Ref<engine::SceneObject> made =
        FactoryBullet::Create(bullet->id, bulletSpawn->position(), engine::Quat::Identity, object());
    const engine::Ref<BaseBullet> shot = made ? made->GetComponent<BaseBullet>() : nullptr;
    if (!shot) return;
    shot->damageType = data->damageType;
    // Damage() already holds the add-ons' attack factor. ModifyBullet must follow these
    // assignments, which would overwrite its changes, and it comes before the bullet starts to
    // move.
    shot->damage = Damage();
    ModifyBullet(*shot);
    shot->InitMovement(target.HitPosition(), {});
    target.AddSeekingBullet(*shot);
}

// This is a request: m_aniState changes when the animator really enters the state and
// OnAnimationStart is called.
void BaseTower::GoToAnimation(AniState value) {
    if (animator) animator->SetInteger("state", static_cast<int>(value));
}

void BaseTower::OnAnimationStart(AniState value) {
    m_aniState = value;
    // The follow-up is requested as soon as Upgrade begins, so that the animator moves on by
    // itself; leaving Upgrade is what completes the purchase.
    if (value == AniState::Upgrade) GoToAnimation(AniState::Stand);
    if (value == AniState::DisabledIn) GoToAnimation(AniState::DisabledLoop);
}

// Returns false when the end was ignored, which tells an override to ignore it too.
bool BaseTower::OnAnimationEnd(AniState value) {
    // Uses up one exit that was forced. An upgrade asked for during Stand cuts Stand off, and that
    // exit is swallowed here; the next one, from Upgrade, carries out the purchase.
    if (std::exchange(m_forcedAnim, false)) return false;
    // A disable cuts the running animation short. Without this test an interrupted ShootIn would
    // still fire, and an interrupted ShootOut would make the tower ACTIVE again.
    if (state == State::DISABLED) return false;
    const engine::Ref<GameKZ9> game = GameKZ9::instance();
    switch (value) {
        case AniState::Appear:
            state = State::ACTIVE;
            if (game && game->tutorial()) {
                game->tutorial()->OnTowerBuildFinished();
                game->tutorial()->OnTowerUpgradeFinished();
            }
            break;
        case AniState::ShootIn: ShootTargets(); break;
        case AniState::ShootOut:
            GoToAnimation(AniState::Stand);
            state = State::ACTIVE;
            // Switched after the shot, so the other barrel serves the next one.
            if (hasAlternatingFire) AlternateBarrels();
            break;
        case AniState::DisabledOut:
        case AniState::CooldownOut: state = State::ACTIVE; break;
        case AniState::Upgrade:
            if (upgradeData.isMod)
                InternalUpgradeMod();
            else
                InternalUpgradeTower();
            break;
        default: break;
    }
    return true;
}

void BaseTower::UpgradeTower(TowerPoint& towerPoint) {
    if (!data || data->nextUpgrades.empty()) return;
    upgradeData = {false, data->nextUpgrades.front(), towerPoint};
    GoToAnimation(AniState::Upgrade);
    m_forcedAnim = true;
    // OnUpdate does no aiming or firing in STANDBY, so the tower rests while Upgrade plays.
    state = State::STANDBY;
}

void BaseTower::InternalUpgradeTower() {
    const int cost = data->energyCost;
    const engine::Ref<World> world = LevelWorld();
    if (!world || !upgradeData.towerPoint) return;
    const engine::Ref<BaseTower> next = world->CreateTower(*upgradeData.towerPoint, upgradeData.upgradeId, "");
    if (!next) return;
    // Must be set before the new tower's OnStart, which chooses between the build and the upgrade
    // effect by it.
    next->wasUpgraded = true;
    next->AddAccumulatedCost(cost);
}

void BaseTower::AlternateBarrels() {
    if (!animator || !model) return;
    // Flips between 0 and 1: from 0, (0 + 1) mod 2 = 1 selects "BulletSpawn2"; from 1, (1 + 1) mod
    // 2 = 0 selects "BulletSpawn" again.
    const float blend = std::fmod(animator->GetFloat("shootBlend") + 1, 2.f);
    animator->SetFloat("shootBlend", blend);
    bulletSpawn = Pavo::Common::FindChild(model->transform(), blend > 0 ? "BulletSpawn2" : "BulletSpawn");
}

void BaseTower::UpgradeMod(int index) {
    upgradeData = {true, index, nullptr};
    GoToAnimation(AniState::Upgrade);
    m_forcedAnim = true;
    state = State::STANDBY;
}

void BaseTower::InternalUpgradeMod() {
    const engine::Ref<World> world = LevelWorld();
    const std::shared_ptr<ModManager> manager = modMan;
    if (!manager || !world) return;
    // The level is raised before the world is asked for the new tower, so the manager already
    // holds the purchase by then. The new tower then shares this manager and becomes its owner.
    manager->UpgradeMod(upgradeData.upgradeId);
    const engine::Ref<BaseTower> next = world->ModTower(*this);
    if (!next) return;
    next->wasUpgraded = true;
    next->SetMods(manager);
    manager->SetOwner(*next);
}

bool BaseTower::CanUpgradeMod(int index) const { return modMan && modMan->CanUpgradeMod(index); }

int BaseTower::ModCost(int index) const { return modMan ? modMan->GetModCost(index) : 0; }

const DataMod* BaseTower::GetModData(int index) const { return modMan ? modMan->GetDataMod(index, 1) : nullptr; }

int BaseTower::GetSellValue() const { return SellValue(accumulatedCost, modMan ? modMan->GetTotalCost() : 0); }

// Needs a row to be set. A row damage of 20 with an attack factor of 1.5 gives 30; without a
// manager the factor is 1.
float BaseTower::Damage() const { return data->damage * (modMan ? modMan->GetStatModifier(Stat::ATK) : 1); }

float BaseTower::FireRate() const { return data->fireRate * (modMan ? modMan->GetStatModifier(Stat::ATK_SPEED) : 1); }

const DataBullet* BaseTower::BulletData() const {
    if (const DataBullet* fitted = modMan ? modMan->GetBulletData() : nullptr) return fitted;
    // Null when neither the add-ons nor the row name a bullet, so callers test it. The pointer
    // leads into the row and is not theirs to free.
    return data->dataBullet ? &*data->dataBullet : nullptr;
}

bool BaseTower::IsClickable() const {
    // m_aniState starts as Appear, so a new tower cannot be tapped until its animator has entered
    // another state.
    return m_aniState != AniState::Appear && m_aniState != AniState::Upgrade && state != State::DISABLED && clickable;
}

engine::Ref<TowerPoint> BaseTower::GetTowerPoint() const { return object().GetComponentInParent<TowerPoint>(); }

void BaseTower::SetDisabled(bool value) { OnTowerDisable(value, nullptr); }

void BaseTower::DisableInfinite() {
    const DemoData* tables = Settings::data();
    // Without the tables no buff is made, and the disable then lasts until SetDisabled(false).
    OnTowerDisable(true, tables ? FactoryBuff(*tables).Create(BUFF_TOWER_BOOMER_INFINITE) : nullptr);
}

void BaseTower::BossDisable() {
    const DemoData* tables = Settings::data();
    std::unique_ptr<Buff> buff = tables ? FactoryBuff(*tables).Create(BUFF_BOSS_DISABLE) : nullptr;
    // A working tower takes the normal way, so the boss's disable is also refused while the tower
    // appears or upgrades.
    if (!disabled) {
        OnTowerDisable(true, std::move(buff));
    } else if (buff) {
        // Already disabled: the boss's disable takes the place of the one running, and lasts its own time.
        const engine::Ref<BaseTower> self = *this;
        buff->SetEndCallback([self](Buff&) {
            if (self) self->OnTowerDisable(false, nullptr);
        });
        buffComp->AddBuff(std::move(buff));
        if (const engine::Ref<HudGame> hud = HudGame::Instance()) hud->HideActionsMenu(*this);
    }
    // Its look, when it was put on, takes its animators back to their rest as it goes.
    if (const engine::Ref<Pavo::Effect> look = buffEffects.Find(buffComp->EffectOf(BUFF_BOSS_DISABLE)))
        look->hasAnimator = true;
}

void BaseTower::OnTowerDisable(bool value, std::unique_ptr<Buff> specialBuff) {
    if (value) {
        // Interrupting Upgrade would lose the purchase, because OnAnimationEnd ignores exits of a
        // disabled tower. A second plain disable changes nothing and does not prolong the first.
        if (!IsInterruptible() || state == State::DISABLED) return;
        // Only a disable that applies marks the tower, so an ignored one never leaves it immune or untappable.
        disabled = true;
        currTargets.clear();
        // Set before the animation changes, so that the exit of the interrupted one already finds
        // the tower DISABLED.
        state = State::DISABLED;
        GoToAnimation(AniState::DisabledIn);
        std::unique_ptr<Buff> buff = std::move(specialBuff);
        if (!buff)
            if (const DemoData* tables = Settings::data()) buff = FactoryBuff(*tables).Create(BUFF_TOWER_BOOMER);
        if (buff) {
            const engine::Ref<BaseTower> self = *this;
            // The callback holds a reference and tests it, since the tower may be gone when the
            // buff ends.
            buff->SetEndCallback([self](Buff&) {
                if (self) self->OnTowerDisable(false, nullptr);
            });
            buffComp->AddBuff(std::move(buff));
        }
        PlayTowerSound(SND_WEAPON_DISABLE);
        if (const engine::Ref<HudGame> hud = HudGame::Instance()) hud->HideActionsMenu(*this);
        return;
    }
    if (state != State::DISABLED) return;
    disabled = false;
    clickable = true;
    // Changed before the buff is removed: should the removal run the end callback, the nested call
    // stops at the state test above. ACTIVE follows when DisabledOut ends.
    state = State::STANDBY;
    buffComp->RemoveBuff(kTowerDisableGroup);
    GoToAnimation(AniState::DisabledOut);
}

void BaseTower::Freeze(bool value) {
    m_frozen = value;
    // Stopping the animator holds back the animation ends as well, so a shot being prepared waits
    // for the thaw.
    if (animator) animator->speed = value ? 0.f : 1.f;
}

void BaseTower::CeaseFire(bool cease) {
    // RegularUpdate stops searching, and ShootTarget refuses a shot whose animation had already
    // begun.
    m_ceasefire = cease;
    if (cease) currTargets.clear();
}

// Gives 0 without a row, because OnStart scales the debug cylinder whether or not data is set.
float BaseTower::Range() const { return data ? data->range * (modMan ? modMan->GetStatModifier(Stat::RANGE) : 1) : 0; }

engine::Ref<BaseEnemy> BaseTower::GetTarget(int index) const {
    if (index < 0 || index >= static_cast<int>(currTargets.size())) return nullptr;
    return currTargets[static_cast<std::size_t>(index)];
}

void BaseTower::OnDefeat() { engine::Destroy(object()); }

void FocusLaserTower::InitModel(engine::SceneObject& newModel) {
    BaseTower::InitModel(newModel);
    // The "turret" turns sideways and this part pitches, so the two are moved separately.
    towerCannon = Pavo::Common::FindChild(newModel.transform(), "cannon");
}

void FocusLaserTower::OnStart() {
    // Must run first: it makes the manager that BulletData asks for an add-on's bullet below.
    BaseTower::OnStart();
    if (bulletSpawn) m_cannonScale = bulletSpawn->worldScale();
    // Stepped at the end of ShootingUpdate alone, so the 0.75 s beat counts burning time and
    // pauses while the beam is off.
    tickTimer.AddTimer(kTickTimer, kLaserTickSeconds, {this, &FocusLaserTower::OnTick}, {}, true, true);
    if (const DataBullet* bullet = BulletData())
        laserPrefab = Pavo::AssetManager::Load<engine::SceneObject>(Pavo::AssetType::GAME_COMMON, bullet->prefabName);
}

// The beam is cloned without a parent, so it has to be destroyed explicitly when the tower goes.
void FocusLaserTower::OnDestroy() { ResetLaser(); }

void FocusLaserTower::RegularUpdate(float dt) {
    BaseTower::RegularUpdate(dt);
    // activeTime serves as heat and falls as fast as it rose: 3 s of burning and 2 s of rest leave
    // 1 s.
    activeTime = std::max(activeTime - dt, 0.f);
}

bool FocusLaserTower::OnAnimationEnd(AniState value) {
    if (!BaseTower::OnAnimationEnd(value)) return false;
    if (value == AniState::ShootIn) {
        // The base call has already run ShootTargets, but this tower's own shot is empty; the beam
        // starts in ShootingUpdate once this flag is set.
        inShootPosition = true;
        if (mMultiAudioSources && !mMultiAudioSources->IsPlaying(SND_INIT_LASER)) PlayTowerSound(SND_INIT_LASER);
    } else if (value == AniState::ShootLoop) {
        inShootPosition = false;
    }
    return true;
}

void FocusLaserTower::StopShooting() {
    GoToAnimation(AniState::ShootOut);
    state = State::STANDBY;
}

void FocusLaserTower::ShootingUpdate(float dt) {
    UpdateTargetStatus();
    UpdateLaser();
    if (m_ceasefire) {
        ResetShootingState();
        return StopShooting();
    }
    if (currTargets.empty() || !currTargets.front()) {
        // Clears the old beam and lock before searching. If another target is found, the tower
        // stays in its shooting pose and turns to it without playing ShootIn again.
        ResetShootingState();
        SearchTarget();
        if (currTargets.empty()) return StopShooting();
    }
    const engine::Ref<BaseEnemy> target = currTargets.front();
    if (target->HitPosition()) UpdateOrientation(dt, *target->HitPosition());
    // The add-ons' attack speed lengthens the burn here: an activeTime of 4 with a factor of 1.5
    // overheats after 6 s.
    if (activeTime >= data->activeTime * (modMan ? modMan->GetStatModifier(Stat::ATK_SPEED) : 1))
        return OnEnterCooldown();
    if ((rotatingBody && !lockedOn) || !inShootPosition) {
        // The laser cools while it still turns or takes up its pose, since the beam is not burning
        // then.
        activeTime = std::max(activeTime - dt, 0.f);
        return;
    }
    EnableHitFx(true);
    if (!laser) {
        if (const DataBullet* bullet = BulletData(); bullet && mMultiAudioSources)
            mMultiAudioSources->PlaySound(bullet->soundId, true);
        CreateLaser();
    }
    // Damage is per second here: a value of 50 at dt 0.02 takes 1 in this frame.
    target->OnHit(object(), Damage() * dt, data->damageType, false);
    activeTime += dt;
    tickTimer.Update(dt);
    if (modMan) modMan->OnShootingUpdate(dt);
}

void FocusLaserTower::OnTick() {
    if (modMan) modMan->OnTick();
}

void FocusLaserTower::UpdateOrientation(float dt, const engine::Transform& target) {
    BaseTower::UpdateOrientation(dt, target);
    if (!towerCannon || !bulletSpawn) return;
    // The cannon pitches so that the line from its muzzle meets the target.
    const engine::Vec3 cannon = towerCannon->position(), aim = target.position();
    const float distance = (aim - cannon).Length();
    if (distance <= 0) return;
    // The clamp keeps acos defined when the target is nearer than the muzzle's offset, where the
    // ratio would exceed 1.
    const auto arc = [](float cosine) { return std::acos(std::clamp(cosine, -1.f, 1.f)); };
    // `muzzle` is the angle at the cannon between its own up direction and the aim line, `drop`
    // the one between straight down and that line. With a scaled muzzle height of 1, a distance of
    // 10 and the target 5 below, the pitch is 180 - 84.3 - 60 = 35.7 degrees.
    const float muzzle = arc(bulletSpawn->localPosition().y * m_cannonScale.y / distance);
    const float drop = arc((cannon.y - aim.y) / distance);
    towerCannon->SetLocalRotation(
        engine::Quat::Euler({(engine::Math::kPi - muzzle - drop) * engine::Math::kRadToDeg, 0, 0}));
}

void FocusLaserTower::UpgradeTower(TowerPoint& towerPoint) {
    BaseTower::UpgradeTower(towerPoint);
    // The beam must go now, since ShootingUpdate, which tends it, no longer runs once the tower is
    // in STANDBY.
    ResetLaser();
}

void FocusLaserTower::UpgradeMod(int index) {
    BaseTower::UpgradeMod(index);
    ResetLaser();
}

void FocusLaserTower::UpdateLaser() {
    const engine::Ref<BaseEnemy> target = GetTarget(0);
    // Losing the target, its hit position, the lock or the muzzle takes the beam down at once;
    // otherwise both of its ends are moved to follow.
    if (!target || !target->HitPosition() || (rotatingBody && !lockedOn) || !bulletSpawn) return ResetLaser();
    const engine::Vec3 from = bulletSpawn->position(), to = target->HitPosition()->position();
    for (const engine::Ref<engine::LineRenderer>& line : laserRenderers)
        if (line) line->positions = {from, to};
    if (laserHitFx) laserHitFx->transform().SetPosition(to);
}

void FocusLaserTower::CreateLaser() {
    if (!laser && laserPrefab) {
        // Placed at the origin and unrotated, because UpdateLaser writes world positions into the
        // lines.
        laser = engine::Clone(*laserPrefab, {.position = engine::Vec3{}, .rotation = engine::Quat::Identity});
        laserRenderers = laser->GetComponentsInChildren<engine::LineRenderer>();
    }
    UpdateLaser();
}

void FocusLaserTower::EnableHitFx(bool enable) {
    const DataBullet* bullet = BulletData();
    const engine::Ref<World> world = LevelWorld();
    if (enable) {
        // Called on every burning frame, so an effect already running must stop it from making
        // another.
        if (laserHitFx || !bullet || !world) return;
        const engine::Ref<BaseEnemy> target = GetTarget(0);
        const engine::Vec3 at =
            target && target->HitPosition() ? target->HitPosition()->position() : transform().position();
        laserHitFx = world->CreateEffect(bullet->fxPrefabName, at, nullptr, true, 1, -1);
        if (bulletSpawn)
            laserGlowFx = world->CreateEffect(bullet->prefabName + "Glow", {}, bulletSpawn->object(), true, 1, -1);
        return;
    }
    if (laserHitFx) laserHitFx->Delete(2.5f);
    if (laserGlowFx) laserGlowFx->Delete(2);
    // Dropped right after Delete, so that the next burning frame makes new effects while the old
    // ones run out.
    laserHitFx = nullptr;
    laserGlowFx = nullptr;
}

// Also called when no beam exists, so every part is tested first. The sound is stopped by the id
// that ShootingUpdate started it with, read again from BulletData.
void FocusLaserTower::ResetLaser() {
    if (laser) engine::Destroy(*laser);
    laser = nullptr;
    laserRenderers.clear();
    EnableHitFx(false);
    if (const DataBullet* bullet = BulletData(); bullet && mMultiAudioSources)
        mMultiAudioSources->StopSound(bullet->soundId);
}

void FocusLaserTower::ResetShootingState() {
    currTargets.clear();
    ResetLaser();
    // Without this the beam could burn at the next target before the turret has turned to it.
    lockedOn = false;
}

void FocusLaserTower::OnEnterCooldown() {
    BaseTower::OnEnterCooldown();
    activeTime = 0;
    // The base call has cleared the targets, so this finds none and takes the beam, its effects
    // and its sound away.
    UpdateLaser();
}

void FocusLaserTower::OnTargetLeaveRange(BaseEnemy& target) {
    BaseTower::OnTargetLeaveRange(target);
    // Ends the effects at the lost target, so that the next one gets its own.
    EnableHitFx(false);
}

void FocusLaserTower::OnTowerDisable(bool value, std::unique_ptr<Buff> specialBuff) {
    BaseTower::OnTowerDisable(value, std::move(specialBuff));
    // The base may refuse the disable, and the state shows whether it applied. The flag is cleared
    // by hand because the exit from ShootLoop is ignored while DISABLED.
    if (value && state == State::DISABLED) {
        inShootPosition = false;
        ResetShootingState();
    }
}

void FocusLaserTower::CeaseFire(bool cease) {
    m_ceasefire = cease;
    if (!cease) return;
    currTargets.clear();
    ResetLaser();
    // Leaves the shooting pose if it was reached. A tower still SHOOTING is also stopped by the
    // ceasefire test in its next ShootingUpdate.
    if (inShootPosition) GoToAnimation(AniState::ShootOut);
}

void TowerBehavior::OnStateEnter(engine::Animator&, const engine::StateInfo& state) {
    if (!tower) return;
    // Animator states whose names are not in the table are ignored.
    if (const auto value = BaseTower::AniStateNamed(state.name)) tower->OnAnimationStart(*value);
}

// An exit is reported for a state that was cut off as well as for one that finished;
// BaseTower::OnAnimationEnd tells them apart by its flag and state.
void TowerBehavior::OnStateExit(engine::Animator&, const engine::StateInfo& state) {
    if (!tower) return;
    if (const auto value = BaseTower::AniStateNamed(state.name)) tower->OnAnimationEnd(*value);
}

}  // namespace Kz9Tower

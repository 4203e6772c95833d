/*
 * Runs a drone as a small state machine, together with the tower that feeds it. The tower hands a
 * target to a free drone, which flies over it, drops a bomb, waits and gives the target back,
 * until its charges are gone and it flies home. There it sets the tower's pending flag, and the
 * tower's regular update turns that into a launch. The bullet that touches the drone adds a charge
 * and, below the limit, asks for the next one. Freeze and cease-fire go through the tower, which
 * passes them on to its drones.
 */
#include "games/towerdefence/buildings/DroneTower.h"

#include <algorithm>
#include <array>

#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/util/Common.h"
#include "frameworks/pavo/util/Effect.h"
#include "games/towerdefence/actors/BaseEnemy.h"
#include "games/towerdefence/buildings/ModManager.h"
#include "games/towerdefence/bullets/BaseBullet.h"
#include "games/towerdefence/core/Constants.h"
#include "games/towerdefence/core/Factories.h"
#include "games/towerdefence/core/GameKZ9.h"
#include "games/towerdefence/core/World.h"
#include "platform/core/Time.h"
#include "platform/core/Type.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/SceneObject.h"

namespace Kz9Tower {
namespace {

using namespace Constants;

// The order has to follow Drone::AniState, because DroneStateNamed casts the index of a name to
// that enum: "ShootIn" sits at index 2, the value of AniState::ShootIn.
constexpr std::array<std::string_view, 4> kDroneStates = {"Stand", "Idle", "ShootIn", "ShootOut"};
constexpr char kDroneTemplate[] = "TowerBombMod1_Drone";
constexpr char kAppearFx[] = "aniFxDroneAppear";
constexpr float kBombSpacing = 0.3f;  ///< Between the bombs that hang under the drone.
constexpr float kAmmoRise = 0.5f;     ///< The ammunition's lob rises this much over the drone's catch point.
constexpr float kEnvSoundSeconds = 2;
const engine::Quat kFacingDown = engine::Quat::Euler({90, 0, 0});

// Null without a game instance, so callers test the result before they use it.
engine::Ref<World> LevelWorld() {
    const engine::Ref<GameKZ9> game = GameKZ9::instance();
    return game ? game->world() : nullptr;
}

void ShowAppearFx(engine::Vec3 at) {
    if (const engine::Ref<World> world = LevelWorld()) world->CreateEffect(kAppearFx, at, nullptr, false, 1, -1);
}

// A name outside the table gives nullopt, so the animator may have further states that the drone
// is not told about.
std::optional<Drone::AniState> DroneStateNamed(std::string_view name) {
    for (std::size_t i = 0; i < kDroneStates.size(); ++i)
        if (kDroneStates[i] == name) return static_cast<Drone::AniState>(i);
    return std::nullopt;
}

}  // namespace

// The drone.

void Drone::Describe(engine::Type<Drone>& type) {
    type.Field("maxCharges", &Drone::maxCharges).Field("moveSpeed", &Drone::moveSpeed);
}

void Drone::OnCreate() {
    animator = object().GetComponentInChildren<engine::Animator>();
    collider = object().GetComponentInChildren<engine::Collider>();
    // Off until the drone first waits for ammunition, in Resupply or Appear, so it can't catch
    // anything before that.
    if (collider) collider->SetEnabled(false);
    bulletPos = Pavo::Common::FindChild(transform(), "BulletSpawn");
    // Without such a child the drone's own transform serves both as the drop point and as the
    // point the ammunition is lobbed to.
    if (!bulletPos) bulletPos = transform();
    m_docked = true;
}

// DroneBehavior ignores state changes while its drone is null, so this link has to be in place
// before they count. Binding again in OnEnable merely writes the same drone.
void Drone::BindBehaviours() {
    if (!animator) return;
    for (const engine::Ref<DroneBehavior>& behaviour : animator->Behaviours<DroneBehavior>()) behaviour->drone = *this;
}

// Reads tower and maxCharges, which SpawnDrone fills in after it adds the component. Until this
// has run, moveState is EXIT_TOWER, for which OnUpdate has no move.
void Drone::OnStart() {
    m_forcedAnim = false;
    BindBehaviours();
    const DataMod* row = tower ? tower->GetDroneData() : nullptr;
    timerComp.AddTimer(TM_ATK_WAIT, row ? row->droneWait : 1, {this, &Drone::OnAttackWaitEnd});
    // The models must be there before SetCharges, which switches them on or off by the count.
    InitCarriedBombs();
    SetCharges(maxCharges);
    moveState = State::IDLE;
}

void Drone::OnEnable() {
    if (!animator) return;
    BindBehaviours();
    GoToAnimation(m_aniState);
    // The name stays empty until an update has stored a state. After that the animation goes on
    // from the point it had reached when the drone was switched off.
    if (!m_lastAnimatorInfo.name.empty()) animator->Play(m_lastAnimatorInfo.name, 0, m_lastAnimatorInfo.normalizedTime);
}

// Without a bullet row or a model the list stays empty. The charge count works the same then, and
// the drone just shows no bombs.
void Drone::InitCarriedBombs() {
    const DataBullet* bullet = tower ? tower->BulletData() : nullptr;
    const auto model =
        bullet ? Pavo::AssetManager::Load<engine::SceneObject>(Pavo::AssetType::GAME_COMMON, bullet->prefabName)
               : nullptr;
    if (!model || !bulletPos) return;
    for (int i = 0; i < MAX_CARRIED_BOMBS; ++i) {
        engine::SceneObject& bomb = engine::Clone(*model, {.parent = bulletPos});
        // A bomb that hangs is only a picture: nothing hits it.
        for (const engine::Ref<engine::Collider>& part : bomb.GetComponentsInChildren<engine::Collider>())
            engine::DestroyNow(*part);
        if (const auto body = bomb.GetComponent<engine::Rigidbody>()) engine::DestroyNow(*body);
        bomb.transform().SetRotation(kFacingDown);
        // The three bombs sit at local heights 0, 0.3 and 0.6.
        bomb.transform().SetLocalPosition({0, kBombSpacing * static_cast<float>(i), 0});
        carriedBombs.push_back(bomb);
    }
}

// The bomb at index i shows while the count is above i. With 5 charges all three show, and the
// first to vanish is index 2, once the count has dropped to 2.
void Drone::SetCharges(int value) {
    charges = value;
    for (std::size_t i = 0; i < carriedBombs.size(); ++i)
        if (carriedBombs[i]) carriedBombs[i]->SetActive(charges > static_cast<int>(i));
}

// Without a tower the drone's own position counts as home, so a flight home ends where it began.
engine::Vec3 Drone::Anchor() const { return tower ? tower->GetDroneAnchorPoint() : transform().position(); }

// The timers run first, then a flight home, then the choice of the next move, so a wait that ends
// now can lead to a new approach in the same update. Freezing skips the timers too, and an attack
// wait goes on later from where it stopped.
void Drone::OnUpdate() {
    if (m_frozen) return;
    const float dt = engine::Time::Delta();
    timerComp.Update(dt);
    if (simpleMovTarget && FlyTowards(*simpleMovTarget, dt)) OnFlightEnd();
    switch (moveState) {
        case State::MOVE_TOWER:
            if (target) {
                ApproachTarget();
            } else if (charges < maxCharges) {
                ReturnToRecharge();
            }
            break;
        case State::MOVE_ATTACK:
            // The target was released or is gone in mid-flight. The next update chooses again from
            // IDLE.
            if (!target) {
                moveState = State::IDLE;
                break;
            }
            // The goal is taken from the enemy's position anew on each update, so the drone
            // follows one that walks.
            if (FlyTowards(target->transform().position() + engine::Vec3{0, kAbove, 0}, dt)) OnFlightEnd();
            break;
        case State::IDLE:
            // A target comes first, then a refill, then the way back to the hover point. A drone
            // with 2 of 3 charges and nothing to attack therefore flies home to refill, although
            // it is not empty.
            if (target)
                ApproachTarget();
            else if (charges < maxCharges)
                ReturnToRecharge();
            else if (!m_docked)
                ReturnToTower();
            break;
        case State::RETURN_TOWER:
            // With a charge left the drone breaks off its way home for a new target. With none it
            // has to go on.
            if (target && charges > 0) ApproachTarget();
            break;
        default: break;
    }
    if (animator) m_lastAnimatorInfo = animator->CurrentState(0);
}

// Lands exactly on the goal once the rest is no longer than a step, which makes the exact
// comparison work and keeps a distance of 0 out of the division. At speed 4 and dt 0.1 the step is
// 0.4: from 2 away the drone covers a fifth of the way, from 0.3 away it is put on the goal.
bool Drone::FlyTowards(engine::Vec3 to, float dt) {
    const engine::Vec3 from = transform().position();
    const float distance = (to - from).Length();
    const float step = moveSpeed * dt;
    transform().SetPosition(distance <= step ? to : from + (to - from) * (step / distance));
    return transform().position() == to;
}

void Drone::OnFlightEnd() {
    // Cleared first, because ReturnToRecharge below may set a new goal that has to survive.
    simpleMovTarget.reset();
    switch (moveState) {
        case State::MOVE_TOWER:
            m_docked = true;
            moveState = State::IDLE;
            break;
        case State::MOVE_ATTACK:
            GoToAnimation(AniState::ShootIn);
            // The drop spends the charge, so it comes before the test of what is left. Three
            // charges go to 2, 1 and 0: the first two drops start the wait, the third sends the
            // drone home.
            if (target) DropBomb(*target);
            if (charges > 0) {
                moveState = State::WAIT_ATTACK;
                timerComp.ActivateTimer(TM_ATK_WAIT, true, true);
            } else {
                ReturnToRecharge();
            }
            break;
        case State::RETURN_TOWER: Resupply(); break;
        default: break;
    }
}

void Drone::ApproachTarget() {
    // Ends a flight home. Left in place, OnUpdate would move the drone towards the tower and
    // towards the enemy in the same update.
    simpleMovTarget.reset();
    m_docked = false;
    moveState = State::MOVE_ATTACK;
}

void Drone::ReturnToRecharge() {
    moveState = State::RETURN_TOWER;
    simpleMovTarget = Anchor();
}

// Flies the same way as ReturnToRecharge. The state makes the difference on arrival, where
// OnFlightEnd lets the drone idle instead of asking for ammunition.
void Drone::ReturnToTower() {
    moveState = State::MOVE_TOWER;
    simpleMovTarget = Anchor();
}

// OnUpdate has no case for WAIT_AMMO, so a target doesn't draw the drone away while it is being
// filled. OnReceiveAmmo ends the state with the last charge.
void Drone::Resupply() {
    moveState = State::WAIT_AMMO;
    m_docked = true;
    if (collider) collider->SetEnabled(true);
    if (tower) tower->QueueLaunchingSequence();
}

// The target is given back after each wait, so the tower's list loses it as well and the next bomb
// needs a new assignment.
void Drone::OnAttackWaitEnd() {
    moveState = State::IDLE;
    if (tower) tower->DeselectTarget(target);
}

void Drone::DropBomb(BaseEnemy& enemy) {
    // Spent before the data is looked up, so the attack cycle moves on towards the refill even
    // when no bomb can be made.
    SetCharges(charges - 1);
    const DataBullet* bullet = tower ? tower->BulletData() : nullptr;
    const DataMod* row = tower ? tower->GetDroneData() : nullptr;
    if (!bullet || !row || !bulletPos) return;
    // The drone's own object goes along here, and OnTriggerEnter compares a bullet's owner with
    // it.
    const engine::Ref<engine::SceneObject> made =
        FactoryBullet::Create(bullet->id, bulletPos->position(), kFacingDown, object());
    const engine::Ref<DroneBullet> bomb = made ? made->GetComponent<DroneBullet>() : nullptr;
    if (!bomb) return;
    bomb->idBuff = row->idBuff;
    bomb->SetDamageAndType(row->droneDmg, DamageType::EXPLOSIVE);
    // ModManager gives the same -1 for a tower without a fusion.
    bomb->critChance = tower->Mods() ? tower->Mods()->GetCriticalChance() : -1;
    if (const auto agent = enemy.object().GetComponent<engine::NavMeshAgent>())
        bomb->LobbedShot(*agent, 0);
    else
        bomb->LobbedShot(enemy.transform().position(), 0);
    if (const engine::Ref<World> world = LevelWorld())
        world->PlayEnvSound(SND_DRONE_DROP, transform().position(), kEnvSoundSeconds);
}

void Drone::OnTriggerEnter(engine::Collider& other) {
    // The tower's ammunition: every explosive bullet that reaches the drone once it has waited for some is one bomb
    // more. Its own bombs leave from inside it, and are not caught again.
    const engine::Ref<ExplosiveBullet> ammo = other.object().GetComponentInParent<ExplosiveBullet>();
    if (!ammo || ammo->Owner().Get() == &object()) return;
    // A full drone catches nothing, so it never carries more than its charges.
    if (charges >= maxCharges) return;
    OnReceiveAmmo(ammo->transform().rotation());
    engine::Destroy(ammo->object());
}

// Each catch below the limit asks for the next piece. From 0 to 3 charges, Resupply asks for the
// first, catches one and two ask again, and the third sets the drone to IDLE. A target assigned in
// the meantime is given back.
void Drone::OnReceiveAmmo(engine::Quat) {
    SetCharges(charges + 1);
    if (tower) tower->DeselectTarget(target);
    if (charges != maxCharges) {
        if (tower) tower->QueueLaunchingSequence();
    } else {
        moveState = State::IDLE;
    }
}

// Leaves IDLE and no target behind, which Appear relies on for a full drone. The charges are kept.
void Drone::Disappear() {
    ShowAppearFx(transform().position());
    simpleMovTarget.reset();
    moveState = State::IDLE;
    target = nullptr;
    object().SetActive(false);
}

void Drone::Appear() {
    // Moved while it is still switched off, so it doesn't show at the place where it vanished.
    transform().SetPosition(Anchor());
    ShowAppearFx(Anchor());
    object().SetActive(true);
    m_docked = true;
    // A full drone is ready as it stands. One that lacks bombs is already at its anchor, so it
    // skips the flight and waits for ammunition at once.
    if (charges >= maxCharges) return;
    moveState = State::WAIT_AMMO;
    if (collider) collider->SetEnabled(true);
    if (tower) tower->QueueLaunchingSequence();
}

void Drone::CeaseFire(bool cease) {
    if (cease)
        Disappear();
    else
        Appear();
}

void Drone::Freeze(bool value) {
    m_frozen = value;
    if (animator) animator->speed = value ? 0.f : 1.f;
}

// A hit of 15 on 10 hit points is clamped to 0 and defeats the drone. Further hits at 0 end at the
// first test, so the defeat isn't run twice.
bool Drone::OnHit(engine::Ref<engine::SceneObject>, float hit, DamageType) {
    const float left = curHp - hit;
    if (curHp == 0 && left <= 0) return true;
    curHp = std::clamp(left, 0.f, maxHp);
    if (curHp == 0) OnDefeat();
    return true;
}

void Drone::OnDefeat() { engine::Destroy(object()); }

void Drone::GoToAnimation(AniState value) {
    if (animator) animator->SetInteger("state", static_cast<int>(value));
}

bool Drone::OnAnimationEnd(AniState value) {
    if (std::exchange(m_forcedAnim, false)) return false;
    if (value == AniState::ShootOut) GoToAnimation(AniState::Stand);
    return true;
}

// The drone tower.

void DroneTower::Describe(engine::Type<DroneTower>& type) {
    type.Base<BaseTower>().Field("numDrones", &DroneTower::numDrones).Field("canShoot", &DroneTower::canShoot);
}

void DroneTower::OnCreate() {
    BaseTower::OnCreate();
    numTargets = numDrones;
    drones.clear();
    m_launchPending = false;
    ammoSpawn = Pavo::Common::FindChild(transform(), "AmmoSpawn");
}

void DroneTower::OnStart() {
    BaseTower::OnStart();
    // Set after the base start, so it holds whatever value that one leaves.
    resetTargetsPerShot = false;
}

void DroneTower::OnDestroy() {
    // SpawnDrone clones them without a parent, so they have to be destroyed along with the tower
    // by hand.
    for (const engine::Ref<Drone>& drone : drones)
        if (drone) engine::Destroy(drone->object());
    drones.clear();
}

engine::Vec3 DroneTower::GetDroneAnchorPoint() const {
    const bool fused = modMan && modMan->IsFusion();
    return transform().position() + engine::Vec3{0, fused ? kFusedAnchorHeight : kAnchorHeight, 0};
}

// Slot 1 is the drone add-on, and offset 0 asks for its current level. Callers have to expect
// null.
const DataMod* DroneTower::GetDroneData() const { return modMan ? modMan->GetDataMod(1, 0) : nullptr; }

// Whoever asks this tower for its range gets the drone's reach while there is a row for it.
float DroneTower::Range() const {
    const DataMod* row = GetDroneData();
    return row ? row->droneRange : BaseTower::Range();
}

// The drone passes its own target field by reference, and OnTargetLeaveRange sets that field to
// null. Nothing may read `enemy` after that call.
void DroneTower::DeselectTarget(const engine::Ref<BaseEnemy>& enemy) {
    if (!enemy) return;
    const auto held = std::find(currTargets.begin(), currTargets.end(), enemy);
    if (held == currTargets.end()) return;
    currTargets.erase(held);
    OnTargetLeaveRange(*enemy);
}

// With launch animations, the ammunition leaves when LaunchIn ends, and the end of LaunchOut makes
// the tower ACTIVE again.
bool DroneTower::OnAnimationEnd(AniState value) {
    if (!BaseTower::OnAnimationEnd(value)) return false;
    switch (value) {
        case AniState::Appear: SpawnDrone(); break;
        case AniState::LaunchIn:
            if (!drones.empty() && drones.front()) LaunchAmmo(*drones.front());
            break;
        case AniState::LaunchOut:
            GoToAnimation(AniState::Stand);
            state = State::ACTIVE;
            break;
        default: break;
    }
    return true;
}

void DroneTower::SpawnDrone() {
    // One drone to a tower object.
    if (!drones.empty()) return;
    const auto model = Pavo::AssetManager::Load<engine::SceneObject>(Pavo::AssetType::GAME_COMMON, kDroneTemplate);
    const DataMod* row = GetDroneData();
    if (!model || !row) return;
    const engine::Vec3 anchor = GetDroneAnchorPoint();
    engine::SceneObject& made = engine::Clone(*model, {.position = anchor, .rotation = engine::Quat::Identity});
    ShowAppearFx(anchor);
    Drone& drone = made.AddComponent<Drone>();
    drone.moveSpeed = row->droneSpeed;
    drone.fireRate = data->fireRate;
    drone.maxCharges = row->droneCharges;
    drone.rechargeTime = data->cooldownTime;
    drone.tower = *this;
    drones.push_back(drone);
}

void DroneTower::RegularUpdate(float dt) {
    // A pending request takes the place of the regular update. LaunchAmmo clears it once a bullet
    // is made, so a launch that finds no bullet or falls into a cease-fire stays requested.
    if (m_launchPending) return StartLaunchSequence();
    BaseTower::RegularUpdate(dt);
}

void DroneTower::StartLaunchSequence() {
    GoToAnimation(AniState::LaunchIn);
    state = State::LAUNCHING;
    // A model without a launch animation lobs at once.
    if (!animator || !animator->HasState("LaunchIn")) {
        if (!drones.empty() && drones.front()) LaunchAmmo(*drones.front());
        state = State::ACTIVE;
    }
}

void DroneTower::LaunchAmmo(Drone& drone) {
    if (m_ceasefire) return;
    const DataBullet* bullet = BulletData();
    const engine::Ref<engine::Transform> catcher = drone.GetAmmoPoint();
    if (!bullet || !catcher) return;
    const engine::Vec3 from = ammoSpawn ? ammoSpawn->position() : transform().position();
    const engine::Ref<engine::SceneObject> made =
        FactoryBullet::Create(bullet->id, from, engine::Quat::Identity, object());
    const engine::Ref<BaseBullet> ammo = made ? made->GetComponent<BaseBullet>() : nullptr;
    if (!ammo) return;
    // The bullet is a delivery, so it carries no damage.
    ammo->SetDamageAndType(0, data->damageType);
    const engine::Vec3 to = catcher->position();
    // The goal is the point below the drone at launch height, and the rise does the climbing. From
    // height 1 to a catch point at 8 the rise is 7.5, which puts the top of the lob at 8.5.
    ammo->LobbedShot(engine::Vec3{to.x, from.y, to.z}, to.y - from.y + kAmmoRise);
    // Kept so that CeaseFire can remove a piece that is still in flight.
    m_ammo = made;
    m_launchPending = false;
    PlayTowerSound(SND_DRONE_LAUNCH);
}

void DroneTower::StartShootingSequence() {
    if (canShoot) BaseTower::StartShootingSequence();
}

void DroneTower::OnTargetChange(const std::vector<engine::Ref<BaseEnemy>>& newTargets) {
    BaseTower::OnTargetChange(newTargets);
    auto free = drones.begin();
    for (const engine::Ref<BaseEnemy>& enemy : newTargets) {
        // The search starts again at the drone found last, which has a target by now and is passed
        // over. Enemies beyond the number of free drones are given to none.
        free = std::find_if(free, drones.end(), [](const engine::Ref<Drone>& d) { return d && !d->Target(); });
        if (free == drones.end()) return;
        (*free)->SetTarget(enemy);
    }
}

// A drone on its way to this enemy finds no target at its next update and falls back to IDLE.
void DroneTower::OnTargetLeaveRange(BaseEnemy& enemy) {
    BaseTower::OnTargetLeaveRange(enemy);
    for (const engine::Ref<Drone>& drone : drones)
        if (drone && drone->Target().Get() == &enemy) drone->SetTarget(nullptr);
}

void DroneTower::Freeze(bool value) {
    BaseTower::Freeze(value);
    for (const engine::Ref<Drone>& drone : drones)
        if (drone) drone->Freeze(value);
}

void DroneTower::CeaseFire(bool cease) {
    m_ceasefire = cease;
    // The list is emptied directly, without OnTargetLeaveRange, since each drone drops its own
    // target in Disappear.
    if (cease) currTargets.clear();
    for (const engine::Ref<Drone>& drone : drones)
        if (drone) drone->CeaseFire(cease);
    // A piece in flight is removed at the end of a cease-fire as well as at its start. A drone
    // that still lacks bombs asks for a new one in Appear.
    if (!m_ammo) return;
    ShowAppearFx(m_ammo->transform().position());
    engine::Destroy(*m_ammo);
    m_ammo = nullptr;
}

// The state recorded here is the one that OnEnable sets again after the drone was switched off.
void DroneBehavior::OnStateEnter(engine::Animator&, const engine::StateInfo& state) {
    if (!drone) return;
    if (const auto value = DroneStateNamed(state.name)) drone->OnAnimationStart(*value);
}

void DroneBehavior::OnStateExit(engine::Animator&, const engine::StateInfo& state) {
    if (!drone) return;
    if (const auto value = DroneStateNamed(state.name)) drone->OnAnimationEnd(*value);
}

}  // namespace Kz9Tower

/*
 * Keeps a tower's add-ons: a level and an object for each slot, and one fusion once the owned
 * slots match a fusion row. An upgrade raises the level, rebuilds the slot's object from the new
 * row and then looks for a fusion. The slot objects and the fusion share one list, allMods,
 * through which the tower's events reach them. Stat factors multiply over the slots, while the
 * bullet, the prefab name and the shot itself can be taken over by an add-on.
 */
#include "games/towerdefence/buildings/ModManager.h"

#include <algorithm>
#include <functional>

#include "frameworks/pavo/util/Common.h"
#include "frameworks/pavo/util/Effect.h"
#include "games/towerdefence/actors/BaseEnemy.h"
#include "games/towerdefence/actors/GroundHazard.h"
#include "games/towerdefence/buildings/BaseTower.h"
#include "games/towerdefence/bullets/BaseBullet.h"
#include "games/towerdefence/core/Constants.h"
#include "games/towerdefence/core/GameKZ9.h"
#include "games/towerdefence/core/World.h"
#include "games/towerdefence/data/FactoryBuff.h"
#include "games/towerdefence/data/Settings.h"

namespace Kz9Tower {
namespace {

using namespace Constants;

constexpr float kWaveHeight = 5;

engine::Ref<World> LevelWorld() {
    const engine::Ref<GameKZ9> game = GameKZ9::instance();
    return game ? game->world() : nullptr;
}

/// The buff of `id` made for the enemy, its effect scaled to the enemy's size when it asks for that.
void GiveBuff(BaseEnemy& enemy, const std::string& id) {
    const DemoData* tables = Settings::data();
    // A defeated enemy gets none: its buff holder has gone with it.
    if (!tables || id.empty() || enemy.Hp() <= 0) return;
    std::unique_ptr<Buff> buff = FactoryBuff(*tables).Create(id, enemy);
    if (!buff) return;
    // The scale is set before the buff is handed over, because the move leaves nothing here to
    // change afterwards.
    if (buff->fxScaling) buff->fxScale = enemy.Data().fxScale;
    enemy.AddGenericBuff(std::move(buff));
}

void Shockwave(BaseTower& tower, float range, const std::string& idBuff) {
    const engine::Ref<World> world = LevelWorld();
    if (!world) return;
    const engine::Vec3 centre = tower.transform().position();
    // Gathered before the first hit, so the loop runs over a fixed list even if hits remove
    // enemies from the level.
    const std::vector<engine::Ref<BaseEnemy>> enemies =
        world->GetEnemiesInRange(centre, range, kWaveHeight, kWaveHeight);
    // The effect grows with the reach: a local scale of 1 becomes 3 at range 3.
    if (const engine::Ref<Pavo::Effect> wave = world->CreateEffect("aniFxBombWave", centre, nullptr, false, 1, -1))
        wave->transform().SetLocalScale(wave->transform().localScale() * range);
    for (const engine::Ref<BaseEnemy>& enemy : enemies) {
        if (!enemy || enemy->Hp() <= 0) continue;
        enemy->OnHit(tower.object(), tower.Damage(), DamageType::EXPLOSIVE, false);
        // The hit may have removed the enemy, so the reference is tested again. One that is
        // defeated but still there is turned down in GiveBuff.
        if (enemy) GiveBuff(*enemy, idBuff);
    }
}

}  // namespace

AbstractMod::AbstractMod(BaseTower& tower) : tower(tower) { InitializeOverrideMap(); }

// The listed actions start as not overridden. A subclass that takes one over says so in its own
// constructor, which runs after this one, as WaveMod does for SHOOT.
void AbstractMod::InitializeOverrideMap() {
    for (const Actions act : {Actions::TICK, Actions::SHOOT, Actions::UPDATE, Actions::ENTER_COOLDOWN})
        actionOverrideMap[act] = false;
}

BaseMod::BaseMod(const DataMod& data, BaseTower& tower, int modLevel)
    : AbstractMod(tower), data(data), m_modLevel(modLevel) {}

// A negative number in the row means that the add-on leaves the bullet alone, while 0 counts as an
// id.
std::optional<int> BaseMod::GetBulletId() const {
    return data.overrideBullet >= 0 ? std::optional(data.overrideBullet) : std::nullopt;
}

float BaseMod::GetStatModifier(Stat stat) const {
    switch (stat) {
        case Stat::ATK: return data.damageMult;
        case Stat::RANGE: return data.rangeMult;
        case Stat::ATK_SPEED: return data.frequencyMult;
    }
    // A neutral factor, because the manager multiplies the results of its slots.
    return 1;
}

// Bullets of another kind pass unchanged.
void BounceMod::OnModifyBullet(BaseBullet& bullet) {
    if (auto* bouncing = dynamic_cast<BouncingBullet*>(&bullet))
        bouncing->bounceLimit = static_cast<float>(data.numBounces);
}

// Acts on the first target alone, and hands it the buff anew on each call.
void StunMod::OnShootingUpdate(float) {
    if (!tower) return;
    if (const engine::Ref<BaseEnemy> target = tower->GetTarget(0)) GiveBuff(*target, data.idBuff);
}

LavaMod::LavaMod(const DataMod& data, BaseTower& tower, int modLevel) : BaseMod(data, tower, modLevel) {
    // The timers belong to the add-on, so the callback never outlives it.
    timerComp.AddTimer(TM_LAVA_SPAWN, kSpawnSeconds,
                       Pavo::TimerItem::Callback::Unowned([this](auto&&...) { CreateLavaFx(); }), {}, false, true);
}

// The spawn timer advances here and not in OnUpdate, so pools are made just while the tower is
// shooting. It is switched only when its state and the firing disagree, so a running timer isn't
// activated again on each call.
void LavaMod::OnShootingUpdate(float dt) {
    UpdateLavaSound();
    timerComp.Update(dt);
    const bool firing = tower && tower->GetTarget(0);
    if (firing != timerComp.IsTimerActive(TM_LAVA_SPAWN)) timerComp.ActivateTimer(TM_LAVA_SPAWN, firing, false);
}

// Pools can outlast the shooting, so the loop sound has to be looked after here too.
void LavaMod::OnUpdate(float) { UpdateLavaSound(); }

void LavaMod::CreateLavaFx() {
    const engine::Ref<BaseEnemy> target = tower ? tower->GetTarget(0) : nullptr;
    const engine::Ref<World> world = LevelWorld();
    if (!target || !world) return;
    const engine::Ref<Pavo::Effect> pool =
        world->CreateEffect("LavaProjector", {}, tower->object(), true, 1, data.lavaDuration);
    if (!pool) return;
    // Placed once, so the pool stays where the target was when the timer fired and doesn't follow
    // it.
    pool->transform().SetPosition(target->transform().position());
    GroundHazard& hazard = pool->object().AddComponent<GroundHazard>();
    hazard.duration = data.lavaDuration;
    hazard.dps = data.lavaDps;
    hazard.accumulateBuff = true;
    hazard.buffId = BUFF_LAVA;
    // The list serves the sound and the fusion, which asks it for the enemies in the lava.
    m_lavaHazards.push_back(hazard);
}

void LavaMod::UpdateLavaSound() {
    // References to pools that are gone are dropped first, so an empty list means that no lava is
    // left.
    std::erase_if(m_lavaHazards, [](const engine::Ref<GroundHazard>& hazard) { return !hazard; });
    const engine::Ref<Pavo::MultiAudioSource> sound = tower ? tower->AudioSource() : nullptr;
    if (!sound) return;
    if (m_lavaHazards.empty())
        sound->StopSound(SND_LAVA_LOOP);
    else if (!sound->IsPlaying(SND_LAVA_LOOP))
        sound->PlaySound(SND_LAVA_LOOP);
}

// An enemy that stands in two pools is listed twice, so callers must cope with duplicates.
std::vector<engine::Ref<BaseEnemy>> LavaMod::GetEnemiesAffected() const {
    std::vector<engine::Ref<BaseEnemy>> affected;
    for (const engine::Ref<GroundHazard>& hazard : m_lavaHazards) {
        if (!hazard) continue;
        const std::vector<engine::Ref<BaseEnemy>> standing = hazard->GetEnemiesAffected();
        affected.insert(affected.end(), standing.begin(), standing.end());
    }
    return affected;
}

WaveMod::WaveMod(const DataMod& data, BaseTower& tower, int modLevel) : BaseMod(data, tower, modLevel) {
    // Makes ModManager::ShootTargets leave out the tower's own shot, and the wave takes its place.
    SetActionOverride(Actions::SHOOT, true);
}

void WaveMod::OnShootTargets() {
    if (tower) tower->PlaySound(SND_CANNON_MOD1);
    WaveAttack(data.idBuff);
}

float WaveMod::GetRange() const {
    if (!tower) return 0;
    const std::shared_ptr<ModManager> manager = tower->Mods();
    if (manager && manager->IsFusion()) return tower->Data().range * manager->GetStatModifier(BaseMod::Stat::RANGE);
    return tower->Range();
}

void WaveMod::WaveAttack(const std::string& idBuff) {
    if (tower) Shockwave(*tower, GetRange(), idBuff);
}

FusionMod::FusionMod(const DataModFusion& data, BaseTower& tower, std::vector<std::shared_ptr<BaseMod>> childMods)
    : AbstractMod(tower), data(data), m_childMods(std::move(childMods)) {}

std::optional<int> FusionMod::GetBulletId() const {
    return data.overrideBullet >= 0 ? std::optional(data.overrideBullet) : std::nullopt;
}

// Empty slots are left out, so the list can be shorter than the number of slots. Children at
// levels 0 and 2 give {0, 2}.
float FusionMod::GetCriticalChance() const {
    std::vector<int> levels;
    for (const std::shared_ptr<BaseMod>& child : m_childMods)
        if (child) levels.push_back(child->GetModLevel());
    return data.CriticalChance(levels);
}

void BulletFusionMod::OnModifyBullet(BaseBullet& bullet) {
    auto* bouncing = dynamic_cast<BouncingBullet*>(&bullet);
    if (!bouncing || !tower) return;
    const std::shared_ptr<ModManager> manager = tower->Mods();
    // Rolled for each bullet: at a chance of 0.2 a roll of 0.15 is critical and one of 0.3 is not.
    // Radius and damage are filled in either way.
    bouncing->isCritical = Pavo::Common::Random() <= GetCriticalChance();
    bouncing->critRadius = data.bulletCritRadius;
    // Built from the table damage and not from the bullet's own: factor 2, damage 10 and an attack
    // factor of 1.5 give 30.
    bouncing->critDamage =
        data.bulletCritDmgFactor * tower->Data().damage * (manager ? manager->GetStatModifier(BaseMod::Stat::ATK) : 1);
}

LaserFusionMod::LaserFusionMod(const DataModFusion& data, BaseTower& tower,
                               std::vector<std::shared_ptr<BaseMod>> childMods)
    : FusionMod(data, tower, {}) {
    // The base gets an empty list, since its constructor knows nothing of lavaMod and stunMod.
    // This call fills the list and both pointers together.
    UpdateChildMods(childMods);
}

// The order of the slots matters: lava is expected first and stun second. A slot that is empty or
// holds another kind leaves its pointer null.
void LaserFusionMod::UpdateChildMods(const std::vector<std::shared_ptr<BaseMod>>& mods) {
    FusionMod::UpdateChildMods(mods);
    lavaMod = mods.size() > 0 ? std::dynamic_pointer_cast<LavaMod>(mods[0]) : nullptr;
    stunMod = mods.size() > 1 ? std::dynamic_pointer_cast<StunMod>(mods[1]) : nullptr;
}

// One roll decides for all enemies in the lava, not one for each. The HasBuff test passes over
// those that already have the buff, which matters as the list can name an enemy twice.
void LaserFusionMod::OnTick() {
    if (!lavaMod || Pavo::Common::Random() > GetCriticalChance()) return;
    for (const engine::Ref<BaseEnemy>& enemy : lavaMod->GetEnemiesAffected())
        if (enemy && !enemy->HasBuff(BUFF_FREEZE)) GiveBuff(*enemy, BUFF_FREEZE);
}

// The manager.

ModManager::ModManager(BaseTower& tower, std::vector<int> ids)
    : modLevels(ids.size(), -1),
      modIds(std::move(ids)),
      mods(modIds.size()),
      numMods(static_cast<int>(modIds.size())),
      tower(tower) {}

// A slot that isn't owned has level -1, so offset 1 asks for level 0, the first one to buy. Null
// means a bad index, no tables or no such row, and CanUpgradeMod reads it as the end of the
// upgrades.
const DataMod* ModManager::GetDataMod(int index, int levelOffset) const {
    const DemoData* tables = Settings::data();
    if (!tables || index < 0 || index >= numMods) return nullptr;
    const auto slot = static_cast<std::size_t>(index);
    return tables->GetDataMod(modIds[slot], modLevels[slot] + levelOffset);
}

// 0 also stands for "no further level", so CanUpgradeMod has to tell that apart from an upgrade
// that costs nothing.
int ModManager::GetModCost(int index) const {
    const DataMod* next = GetDataMod(index, 1);
    return next ? next->energyCost : 0;
}

bool ModManager::CanUpgradeMod(int index) const { return GetDataMod(index, 1) != nullptr; }

int ModManager::GetModLevel(int index) const {
    return index >= 0 && index < numMods ? modLevels[static_cast<std::size_t>(index)] : -1;
}

void ModManager::UpgradeMod(int index) {
    if (index < 0 || index >= numMods || !tower) return;
    const auto slot = static_cast<std::size_t>(index);
    ++modLevels[slot];
    const DataMod* row = GetDataMod(index, 0);
    if (!row) return;
    // The object of the former level has to leave the shared list, or both levels would receive
    // the tower's events.
    if (mods[slot]) std::erase(allMods, mods[slot]);
    mods[slot] = CreateMod(*row, modLevels[slot]);
    if (mods[slot]) allMods.push_back(mods[slot]);
    totalCost += row->energyCost;
    // Runs after the new object is in its slot, because a fusion made here copies the slot list.
    CheckModFusion();
    // A fusion holds its own copy of the children. Without this it would keep working with the
    // object of the former level.
    if (fusionMod) fusionMod->UpdateChildMods(mods);
}

// The double shot and the drone need no hooks of their own and get a plain BaseMod, which supplies
// their factors: SetOwner switches the first on, DroneTower runs the second. An unknown id gives
// null, and the slot stays empty.
std::shared_ptr<BaseMod> ModManager::CreateMod(const DataMod& data, int modLevel) {
    switch (data.modId) {
        case ID_BULLET_BOUNCE: return std::make_shared<BounceMod>(data, *tower, modLevel);
        case ID_LASER_LAVA: return std::make_shared<LavaMod>(data, *tower, modLevel);
        case ID_LASER_STUN: return std::make_shared<StunMod>(data, *tower, modLevel);
        case ID_BOMB_WAVE: return std::make_shared<WaveMod>(data, *tower, modLevel);
        case ID_BULLET_DOUBLE:
        case ID_BOMB_DRONE: return std::make_shared<BaseMod>(data, *tower, modLevel);
        default: return nullptr;
    }
}

// A fusion is made once and kept, and later upgrades merely refresh its children.
void ModManager::CheckModFusion() {
    const DemoData* tables = Settings::data();
    if (!tables || fusionMod) return;
    std::vector<int> owned;
    for (int i = 0; i < numMods; ++i)
        if (modLevels[static_cast<std::size_t>(i)] >= 0) owned.push_back(modIds[static_cast<std::size_t>(i)]);
    // Ids are passed in slot order, and levels play no part beyond being owned. No row means that
    // these add-ons don't fuse.
    const DataModFusion* row = tables->GetDataModFusion(owned);
    if (!row) return;
    fusionMod = CreateFusionMod(*row);
    if (fusionMod) allMods.push_back(fusionMod);
}

std::shared_ptr<FusionMod> ModManager::CreateFusionMod(const DataModFusion& data) {
    switch (data.fusionId) {
        case ID_BULLET_FUSION: return std::make_shared<BulletFusionMod>(data, *tower, mods);
        case ID_BOMB_FUSION: return std::make_shared<FusionMod>(data, *tower, mods);
        case ID_LASER_FUSION: return std::make_shared<LaserFusionMod>(data, *tower, mods);
        default: return nullptr;
    }
}

// Factors of 1.5 and 1.2 give 1.8, and without add-ons the result is 1. The fusion is not asked,
// as it isn't in `mods`.
float ModManager::GetStatModifier(BaseMod::Stat stat) const {
    float factor = 1;
    for (const std::shared_ptr<BaseMod>& mod : mods)
        if (mod) factor *= mod->GetStatModifier(stat);
    return factor;
}

// The comparison is strict, so among equal priorities the one earlier in allMods wins: with 0, 1
// and 1 it is the second. The list owns the result, so it must not be kept across an upgrade.
const AbstractMod* ModManager::HighestPriority(bool (*offers)(const AbstractMod&)) const {
    const AbstractMod* chosen = nullptr;
    for (const std::shared_ptr<AbstractMod>& mod : allMods)
        if (mod && offers(*mod) && (!chosen || mod->GetPriority() > chosen->GetPriority())) chosen = mod.get();
    return chosen;
}

// Null when no add-on replaces the bullet, or when the tables aren't loaded.
const DataBullet* ModManager::GetBulletData() const {
    const AbstractMod* chosen = HighestPriority([](const AbstractMod& mod) { return mod.GetBulletId().has_value(); });
    const DemoData* tables = Settings::data();
    return chosen && tables ? tables->GetDataBullet(*chosen->GetBulletId()) : nullptr;
}

std::string ModManager::GetPrefabName() const {
    const AbstractMod* chosen = HighestPriority([](const AbstractMod& mod) { return !mod.GetPrefabName().empty(); });
    return chosen ? chosen->GetPrefabName() : std::string();
}

// A fusion stands for the whole set. Before that the first owned slot counts, and -1 means that
// nothing is owned.
int ModManager::GetModId() const {
    if (fusionMod) return fusionMod->Data().fusionId;
    for (int i = 0; i < numMods; ++i)
        if (modLevels[static_cast<std::size_t>(i)] >= 0) return modIds[static_cast<std::size_t>(i)];
    return -1;
}

// Takes the first offer in list order and doesn't weigh priorities, unlike GetBulletData.
int ModManager::GetBulletId(int defaultId) const {
    for (const std::shared_ptr<AbstractMod>& mod : allMods)
        if (mod && mod->GetBulletId()) return *mod->GetBulletId();
    return defaultId;
}

float ModManager::GetCriticalChance() const { return fusionMod ? fusionMod->GetCriticalChance() : -1; }

// The add-ons keep a reference to the tower of their own, so each has to be told when the owner
// changes.
void ModManager::SetOwner(BaseTower& owner) {
    tower = owner;
    for (const std::shared_ptr<AbstractMod>& mod : allMods)
        if (mod) mod->SetOwner(owner);
    bool doubled = false;
    for (const std::shared_ptr<BaseMod>& mod : mods)
        if (mod && mod->Data().modId == ID_BULLET_DOUBLE) doubled = true;
    // Written in both cases, so a new owner doesn't keep an old value. UpgradeMod doesn't set it,
    // so a double shot bought later takes effect here with the next SetOwner.
    owner.hasAlternatingFire = doubled;
}

template <typename F>
void ModManager::ForEach(F&& call) {
    // Runs over a copy, so a hook that leads to an upgrade can't upset the loop, and the shared
    // pointers keep a replaced add-on alive until its call is done.
    const std::vector<std::shared_ptr<AbstractMod>> all = allMods;
    for (const std::shared_ptr<AbstractMod>& mod : all)
        if (mod) call(*mod);
}

void ModManager::OnUpdate(float dt) {
    ForEach([dt](AbstractMod& mod) { mod.OnUpdate(dt); });
}
void ModManager::OnShootingUpdate(float dt) {
    ForEach([dt](AbstractMod& mod) { mod.OnShootingUpdate(dt); });
}
void ModManager::OnTick() {
    ForEach([](AbstractMod& mod) { mod.OnTick(); });
}
void ModManager::OnEnterCooldown() {
    ForEach([](AbstractMod& mod) { mod.OnEnterCooldown(); });
}
void ModManager::OnModifyBullet(BaseBullet& bullet) {
    ForEach([&bullet](AbstractMod& mod) { mod.OnModifyBullet(bullet); });
}
void ModManager::OnTargetLeaveRange(BaseEnemy& enemy) {
    ForEach([&enemy](AbstractMod& mod) { mod.OnTargetLeaveRange(enemy); });
}
void ModManager::OnTargetChange(const std::vector<engine::Ref<BaseEnemy>>& newTargets) {
    ForEach([&newTargets](AbstractMod& mod) { mod.OnTargetChange(newTargets); });
}

// One add-on that overrides SHOOT is enough to suppress the tower's own shot, but OnShootTargets
// still goes to all of them. baseMethod must hold a function, as calling an empty std::function
// throws.
void ModManager::ShootTargets(const std::function<void()>& baseMethod) {
    const bool overridden = std::ranges::any_of(allMods, [](const std::shared_ptr<AbstractMod>& mod) {
        return mod && mod->OverridesAction(AbstractMod::Actions::SHOOT);
    });
    if (!overridden) baseMethod();
    ForEach([](AbstractMod& mod) { mod.OnShootTargets(); });
}

}  // namespace Kz9Tower

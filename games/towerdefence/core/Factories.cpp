/*
 * Builds bullets, enemies and towers in the same steps: look up the id, clone the model that the
 * row names, add the behaviour for the row's kind, then hand it the row. The overloads with a
 * parent call those without one and attach the result. A missing row or model ends the build with
 * a null reference, so callers have to check what they get. Enemies made for a spawn point also
 * pass through the running game's enemy manager, which supplies the point and lists them.
 */
#include "games/towerdefence/core/Factories.h"

#include "frameworks/pavo/bundles/AssetManager.h"
#include "games/towerdefence/actors/FlyingEnemy.h"
#include "games/towerdefence/actors/LandEnemy.h"
#include "games/towerdefence/buildings/BaseTower.h"
#include "games/towerdefence/buildings/DroneTower.h"
#include "games/towerdefence/buildings/ModManager.h"
#include "games/towerdefence/bullets/BaseBullet.h"
#include "games/towerdefence/core/EnemyManager.h"
#include "games/towerdefence/core/GameKZ9.h"
#include "games/towerdefence/core/World.h"
#include "games/towerdefence/data/Settings.h"

namespace Kz9Tower {
namespace {

// Gives the loaded template itself; callers clone it and leave the template unchanged.
engine::Ref<engine::SceneObject> Model(const std::string& name) {
    return Pavo::AssetManager::Load<engine::SceneObject>(Pavo::AssetType::GAME_COMMON, name);
}

// Null while no game is running or its world is not yet set.
engine::Ref<EnemyManager> Enemies() {
    const engine::Ref<GameKZ9> game = GameKZ9::instance();
    return game && game->world() ? game->world()->enemyManager() : nullptr;
}

/// The enemy class of the row's path; the swarm is a flier of its own kind.
BaseEnemy& AddBehaviour(engine::SceneObject& enemy, const DataEnemy& row) {
    constexpr int kSwarm = 6;
    using Path = DataEnemy::EnemyPath;
    switch (row.path) {
        case Path::LAND_SHORTCUT: return enemy.AddComponent<LandShortcutEnemy>();
        case Path::SHORTCUT_MAKER: return enemy.AddComponent<ShortcutMakerEnemy>();
        case Path::FLYING:
            // The id counts only on the flying path; the other paths choose their class without
            // looking at it.
            if (row.id == kSwarm) return enemy.AddComponent<FlyingSwarmEnemy>();
            return enemy.AddComponent<FlyingEnemy>();
        default: return enemy.AddComponent<LandEnemy>();
    }
}

// Neither lists the enemy with the manager nor gives it a spawn point; that is left to the
// callers.
engine::Ref<BaseEnemy> Build(const DataEnemy& row, engine::Vec3 position, engine::Quat rotation) {
    const engine::Ref<engine::SceneObject> model = Model(row.prefabName);
    if (!model) return nullptr;
    engine::SceneObject& enemy = engine::Clone(*model, {.position = position, .rotation = rotation});
    BaseEnemy& behaviour = AddBehaviour(enemy, row);
    behaviour.SetData(row);
    return behaviour;
}

}  // namespace

engine::Ref<engine::SceneObject> FactoryBullet::Create(int bulletId, engine::Vec3 position, engine::Quat rotation,
                                                       engine::Ref<engine::SceneObject> owner) {
    const DemoData* tables = Settings::data();
    const DataBullet* row = tables ? tables->GetDataBullet(bulletId) : nullptr;
    // A model is looked up only for a row that exists, so a model in hand also means that `row`
    // can be read below.
    const engine::Ref<engine::SceneObject> model = row ? Model(row->prefabName) : nullptr;
    if (!model) return nullptr;
    engine::SceneObject& bullet = engine::Clone(*model, {.position = position, .rotation = rotation});
    BaseBullet* behaviour = nullptr;
    switch (row->type) {
        case DataBullet::BulletType::SPLASH: behaviour = &bullet.AddComponent<ExplosiveBullet>(); break;
        // Leaves `behaviour` null, so the step that hands over row and owner is skipped and the
        // plain clone is returned.
        case DataBullet::BulletType::FOCUS: break;
        case DataBullet::BulletType::GORVIK: behaviour = &bullet.AddComponent<GorvikBullet>(); break;
        case DataBullet::BulletType::BOUNCE: behaviour = &bullet.AddComponent<BouncingBullet>(); break;
        case DataBullet::BulletType::DRONE: behaviour = &bullet.AddComponent<DroneBullet>(); break;
        default: behaviour = &bullet.AddComponent<BaseBullet>(); break;
    }
    if (behaviour) {
        behaviour->SetData(*row);
        behaviour->SetOwner(owner);
    }
    return bullet;
}

engine::Ref<BaseEnemy> FactoryEnemy::CreateEnemy(int enemyId, const engine::Transform& place) {
    const DemoData* tables = Settings::data();
    const DataEnemy* row = tables ? tables->GetDataEnemy(enemyId) : nullptr;
    return row ? Build(*row, place.position(), place.rotation()) : nullptr;
}

engine::Ref<BaseEnemy> FactoryEnemy::CreateEnemy(int enemyId, int spawnPoint) {
    const DemoData* tables = Settings::data();
    const DataEnemy* row = tables ? tables->GetDataEnemy(enemyId) : nullptr;
    const engine::Ref<EnemyManager> manager = Enemies();
    // Row, manager and point are all checked before Build, so a refused request leaves no stray
    // clone in the scene.
    if (!row || !manager) return nullptr;
    const engine::Ref<EnemyPoint> point = manager->GetEnemySpawnPoint(row->path, spawnPoint);
    if (!point) return nullptr;
    const engine::Ref<BaseEnemy> enemy = Build(*row, point->transform().position(), point->transform().rotation());
    if (!enemy) return nullptr;
    // The spawn point is set before the enemy is listed, so whoever finds it through the manager
    // finds it with its point.
    enemy->SetSpawnPoint(*point);
    manager->AddEnemy(*enemy);
    return enemy;
}

engine::Ref<BaseEnemy> FactoryEnemy::Create(int enemyId, int spawnPoint, engine::Transform& parent) {
    const engine::Ref<BaseEnemy> enemy = CreateEnemy(enemyId, spawnPoint);
    // The enemy was placed in world coordinates, so they are kept when it goes under the parent.
    if (enemy) enemy->transform().SetParent(parent, engine::Keep::World);
    return enemy;
}

engine::Ref<BaseEnemy> FactoryEnemy::Create(int enemyId, const engine::Transform& place, engine::Transform& parent) {
    const engine::Ref<BaseEnemy> enemy = CreateEnemy(enemyId, place);
    if (!enemy) return nullptr;
    enemy->transform().SetParent(parent, engine::Keep::World);
    // Without a manager the enemy is still returned but stands in no list, so FreezeEnemies and
    // DestroyAllEnemies do not reach it.
    if (const engine::Ref<EnemyManager> manager = Enemies()) manager->AddEnemy(*enemy);
    return enemy;
}

BaseTower& FactoryTower::CreateTowerComponent(engine::SceneObject& object, const DataTower& row) {
    // Asked before the bullet, so a focus laser gets its class whatever bullet its row names.
    if (row.type == DataTower::TowerType::FOCUS_LASER) return object.AddComponent<FocusLaserTower>();
    // A row without a bullet counts as not explosive and ends as a plain BaseTower.
    const bool explosive = row.dataBullet && row.dataBullet->type == DataBullet::BulletType::SPLASH;
    if (explosive) return object.AddComponent<BombTower>();
    return object.AddComponent<BaseTower>();
}

engine::Ref<BaseTower> FactoryTower::Create(int towerId, engine::Vec3 position, engine::Quat rotation,
                                            const std::string& model) {
    const DemoData* tables = Settings::data();
    const DataTower* row = tables ? tables->GetTowerData(towerId) : nullptr;
    // `model` changes the look alone; the class and the data still come from the row.
    const engine::Ref<engine::SceneObject> original = row ? Model(model.empty() ? row->prefabName : model) : nullptr;
    if (!original) return nullptr;
    engine::SceneObject& tower = engine::Clone(*original, {.position = position, .rotation = rotation});
    BaseTower& behaviour = CreateTowerComponent(tower, *row);
    behaviour.SetData(*row);
    return behaviour;
}

engine::Ref<BaseTower> FactoryTower::CreateModded(const BaseTower& tower, engine::Vec3 position,
                                                  engine::Quat rotation) {
    const DemoData* tables = Settings::data();
    // The row is fetched afresh from the tables by id, so the new tower starts from the table's
    // values and not from the data that the old tower holds.
    const DataTower* row = tables ? tables->GetTowerData(tower.Data().id) : nullptr;
    const std::shared_ptr<ModManager>& mods = tower.Mods();
    // A tower without add-ons has no modded version, so the result is none.
    if (!row || !mods) return nullptr;
    const std::string name = mods->GetPrefabName();
    const engine::Ref<engine::SceneObject> original = Model(name.empty() ? row->prefabName : name);
    if (!original) return nullptr;
    engine::SceneObject& modded = engine::Clone(*original, {.position = position, .rotation = rotation});
    const int kind = mods->GetModId();
    const bool fused = mods->IsFusion();
    BaseTower* behaviour = nullptr;
    // The add-on id is compared with the fusion ids when the add-ons are fused and with the single
    // ids otherwise, so the id must be read together with `fused`.
    if (fused ? kind == ModManager::ID_BOMB_FUSION : kind == ModManager::ID_BOMB_DRONE) {
        // With the fusion the drone tower also fires itself.
        DroneTower& drones = modded.AddComponent<DroneTower>();
        drones.canShoot = fused;
        behaviour = &drones;
    } else if (!fused && kind == ModManager::ID_BULLET_DOUBLE) {
        // Takes BaseTower whatever the row's bullet is; CreateTowerComponent could have given a
        // BombTower or a FocusLaserTower here.
        behaviour = &modded.AddComponent<BaseTower>();
    } else {
        // The remaining add-ons and fusions change the model but keep the class that the plain
        // tower would have.
        behaviour = &CreateTowerComponent(modded, *row);
    }
    // Hands over the table row alone; the add-ons themselves are not passed on here.
    behaviour->SetData(*row);
    return *behaviour;
}

engine::Ref<BaseTower> FactoryTower::Create(int towerId, engine::Transform& parent, const std::string& model) {
    // Starts at the parent's own position and rotation, then keeps that pose when attached.
    const engine::Ref<BaseTower> tower = Create(towerId, parent.position(), parent.rotation(), model);
    if (tower) tower->transform().SetParent(parent, engine::Keep::World);
    return tower;
}

}  // namespace Kz9Tower

#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/core/math/Quat.h"
#include "platform/scene/SceneObject.h"

// Turn table ids into live objects. Models come from the common gameplay assets; a missing row or model is reported
// by the tables or gives none.
namespace Kz9Tower {

class BaseBullet;
class BaseEnemy;
class BaseTower;
struct DataTower;

struct FactoryBullet {
    /// With the behaviour of the row's kind (none for a focus laser), its own copy of the row, and `owner`.
    static engine::Ref<engine::SceneObject> Create(int bulletId, engine::Vec3 position, engine::Quat rotation,
                                                   engine::Ref<engine::SceneObject> owner);
};

struct FactoryEnemy {
    /// At the place, not yet known to the enemy manager.
    static engine::Ref<BaseEnemy> CreateEnemy(int enemyId, const engine::Transform& place);
    /// At the spawn point of its kind, which becomes its first target, and known to the enemy manager.
    static engine::Ref<BaseEnemy> CreateEnemy(int enemyId, int spawnPoint);
    static engine::Ref<BaseEnemy> Create(int enemyId, int spawnPoint, engine::Transform& parent);
    /// At the place, known to the manager, with no spawn point: it starts from where it is.
    static engine::Ref<BaseEnemy> Create(int enemyId, const engine::Transform& place, engine::Transform& parent);
};

struct FactoryTower {
    /// `model` replaces the row's template when it is not empty.
    static engine::Ref<BaseTower> Create(int towerId, engine::Vec3 position, engine::Quat rotation,
                                         const std::string& model = {});
    static engine::Ref<BaseTower> Create(int towerId, engine::Transform& parent, const std::string& model = {});
    /// The add-on version of the tower: the model that its add-ons name, and the class of their kind.
    static engine::Ref<BaseTower> CreateModded(const BaseTower& tower, engine::Vec3 position, engine::Quat rotation);
    /// The tower class of the row's kind.
    static BaseTower& CreateTowerComponent(engine::SceneObject& object, const DataTower& row);
};

}  // namespace Kz9Tower

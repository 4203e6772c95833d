#pragma once

#include <vector>

#include "platform/physics/Collider.h"
#include "platform/physics/WheeledVehicle.h"
#include "platform/scene/Component.h"
#include "platform/tween/TweenAnimation.h"

namespace QBTrundleLine {

class PicnicCollectableItem;

/// Scatters picnic items over a box: `area`'s world position is its centre and its local scale its size. Each item
/// that is collected is replaced, so a race always has `amountToSpawn` of them.
class PicnicItemSpawner final : public engine::Component {
public:
    static void Describe(engine::Type<PicnicItemSpawner>& type);

    void SpawnAll() { SpawnItem(amountToSpawn); }
    void SpawnItem(int amount);
    /// Every item goes, also those that fly into the vehicle.
    void RemoveAllItems();
    void Reposition(engine::SceneObject& item);
    engine::Vec3 GetRandomPosition() const;
    void ItemCollected();

    engine::Ref<engine::Transform> area;
    engine::Vec3 center, size;
    engine::Ref<PicnicCollectableItem> templateToSpawn;
    int amountToSpawn = 20;
    bool drawAreaGizmo = true;
    std::vector<engine::Ref<engine::SceneObject>> items;  ///< Every item it ever made, in order.
    int listAmount = 0;                                   ///< Those alive.

private:
    void OnEnable() override;
    void OnUpdate() override;
};

/// A picnic item: for its first seconds anything that touches it moves it elsewhere in the box, so none sits inside
/// the vehicle or the scenery; after that the vehicle collects it for points.
class PicnicCollectableItem final : public engine::Component {
public:
    static void Describe(engine::Type<PicnicCollectableItem>& type);

    void SetSpawnerReference(PicnicItemSpawner& owner) { spawner = owner; }

    engine::Ref<engine::SceneObject> holder;
    engine::Ref<engine::TweenAnimation> hoverTween;
    engine::Ref<engine::SceneObject> burstParticle;
    bool collected = false;
    engine::Ref<engine::SceneObject> target;
    engine::Ref<engine::SceneObject> itemGo;
    engine::Ref<engine::BoxCollider> boxCollider;
    engine::Ref<PicnicItemSpawner> spawner;
    bool isRepositionable = true;
    float timeToBeRepositionable = 3;  ///< Seconds.

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void Collect(engine::SceneObject& by);
    engine::Routine SettleAfter(float seconds);
    engine::Routine Replace();

    bool wasEnabled = false;
};

/// A pad that boosts a vehicle once each time it drives on.
class BoostTrigger final : public engine::Component {
public:
    static void Describe(engine::Type<BoostTrigger>& type);

    float boostMultiplier = 10;
    float boostDuration = 1;  ///< Seconds.
    bool disableGravity = true;
    bool triggerReady = true;
    float previousBoostAmount = 0;

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    engine::Routine EndBoost(engine::Ref<engine::WheeledVehicle> held);

    engine::Ref<engine::WheeledVehicle> boosted;
};

}  // namespace QBTrundleLine

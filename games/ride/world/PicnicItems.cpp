/*
 * Fills a box with collectable items and runs their life until each is replaced, and also boosts
 * vehicles that drive onto a pad. The spawner clones items as its own children and gives each a
 * reference back to itself. An item asks the spawner for a new place while it settles; once a
 * vehicle has collected it, it flies towards the vehicle, destroys itself and reports back, which
 * brings the next item. The boost pad is independent of them: it raises the vehicle's boost factor
 * and restores it after a wait.
 */
#include "games/ride/world/PicnicItems.h"

#include <utility>

#include "container/Debug.h"
#include "games/ride/audio/AudioManager.h"
#include "games/ride/global/GameManager.h"
#include "games/ride/vehicle/DriveSchemes.h"
#include "platform/core/Random.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/core/math/Math.h"
#include "platform/input/Input.h"
#include "platform/render/MeshRenderer.h"

namespace QBTrundleLine {

using namespace engine;

namespace {
constexpr float kFlightSeconds = 0.3f;
constexpr float kFlightPull = 3;  ///< Shares of the remaining way a second.

// The parents are searched too, since a vehicle's collider may sit on a child of the object that
// carries the controller.
bool IsVehicle(const Collider& collider) {
    return static_cast<bool>(collider.object().GetComponentInParent<VehicleController>());
}
}  // namespace

void PicnicItemSpawner::Describe(Type<PicnicItemSpawner>& type) {
    type.Field("area", &PicnicItemSpawner::area)
        .Field("templateToSpawn", &PicnicItemSpawner::templateToSpawn)
        .Field("amountToSpawn", &PicnicItemSpawner::amountToSpawn)
        .Field("drawAreaGizmo", &PicnicItemSpawner::drawAreaGizmo)
        .Method("SpawnAll", &PicnicItemSpawner::SpawnAll)
        .Method("SpawnItem", &PicnicItemSpawner::SpawnItem)
        .Method("RemoveAllItems", &PicnicItemSpawner::RemoveAllItems)
        .Method("ItemCollected", &PicnicItemSpawner::ItemCollected);
}

void PicnicItemSpawner::OnEnable() {
    if (!area) return;
    // The box is read here only, so moving or scaling `area` later has no effect until the spawner
    // is enabled again.
    center = area->position();
    size = area->localScale();
}

// Both ends of each axis can be drawn.
Vec3 PicnicItemSpawner::GetRandomPosition() const {
    // The box is centred: a centre of 10 and a width of 4 give positions from 8 to 12 on that
    // axis.
    const auto along = [](float width) { return Random::Range(-width / 2, width / 2); };
    return center + Vec3{along(size.x), along(size.y), along(size.z)};
}

void PicnicItemSpawner::SpawnItem(int amount) {
    if (!templateToSpawn) return;
    for (int i = 0; i < amount; ++i) {
        // Parenting the clone to the spawner is what lets `RemoveAllItems` find it.
        PicnicCollectableItem& item =
            Clone(*templateToSpawn, Placement{transform(), GetRandomPosition(), Quat::Identity});
        // Without this reference the item could neither be moved while it settles nor be replaced
        // after it is collected.
        item.spawner = *this;
        items.emplace_back(item.object());
        ++listAmount;
    }
}

void PicnicItemSpawner::RemoveAllItems() {
    // Goes by the children and not by `items`, so anything else parented to the spawner is
    // destroyed as well. `items` keeps its entries.
    for (const Ref<Transform>& child : transform().Children()) Destroy(child->object());
    listAmount = 0;
}

void PicnicItemSpawner::Reposition(SceneObject& item) { item.transform().SetPosition(GetRandomPosition()); }

void PicnicItemSpawner::ItemCollected() {
    // One leaves and one comes: 20 drops to 19, and `SpawnItem` brings it back to 20.
    --listAmount;
    SpawnItem(1);
}

// A developer's key.
void PicnicItemSpawner::OnUpdate() {
    if (Input::KeyUp(Key::Q)) SpawnItem(1);
}

void PicnicCollectableItem::Describe(Type<PicnicCollectableItem>& type) {
    type.Field("holder", &PicnicCollectableItem::holder)
        .Field("hoverTween", &PicnicCollectableItem::hoverTween)
        .Field("burstParticle", &PicnicCollectableItem::burstParticle)
        .Field("boxCollider", &PicnicCollectableItem::boxCollider)
        .Field("isRepositionable", &PicnicCollectableItem::isRepositionable)
        .Field("timeToBeRepositionable", &PicnicCollectableItem::timeToBeRepositionable);
}

// The last look of the list is drawn only when it is the only one.
void PicnicCollectableItem::OnEnable() {
    // The look is chosen and the settling time started once; a later enabling changes neither.
    if (std::exchange(wasEnabled, true)) return;
    boxCollider = GetComponent<BoxCollider>();
    // The item's own mesh gives way to the look that is cloned under `holder`.
    if (const Ref<MeshRenderer> mesh = GetComponent<MeshRenderer>()) mesh->SetEnabled(false);
    const Ref<GameManager> manager = GameManager::Instance();
    if (manager && manager->contentData && holder) {
        const auto& looks = manager->contentData->picnicItemTemplates;
        if (!looks.empty()) {
            const int index = Random::Range(0, static_cast<int>(looks.size()) - 1);
            if (const Ref<SceneObject> look = looks.at(static_cast<std::size_t>(index))) {
                itemGo = Clone(*look, holder->transform());
            }
        }
    }
    StartRoutine(SettleAfter(timeToBeRepositionable));
}

Routine PicnicCollectableItem::SettleAfter(float seconds) {
    co_await Seconds(seconds);
    isRepositionable = false;
}

void PicnicCollectableItem::OnTriggerEnter(Collider& other) {
    // A collected item stays in the scene while it flies, and a further touch must not give points
    // again.
    if (collected) return;
    const bool byVehicle = IsVehicle(other);
    // While the item settles, any collider moves it, and the return keeps a vehicle from
    // collecting it in the same touch. An item without a spawner skips this and can be collected
    // from the start.
    if (isRepositionable && spawner) {
        if (byVehicle)
            Debug::Log("Picnic item collided with Vehicle: " + engine::Strings::Excerpt(other.object().name()));
        spawner->Reposition(object());
        return;
    }
    if (byVehicle) Collect(other.object());
}

// Ends the item's normal life in one go: effects, points, then the flight that `OnUpdate` steers
// while `Replace` waits for its end.
void PicnicCollectableItem::Collect(SceneObject& by) {
    AudioManager::Instance().PlaySFX("Collectable");
    // Made without a parent, so the burst outlives the item, which is destroyed after
    // `kFlightSeconds`.
    if (burstParticle) Clone(*burstParticle, Placement{{}, transform().position(), Quat::Identity});
    if (boxCollider) boxCollider->SetEnabled(false);
    // The tween is ended before `OnUpdate` begins to move the item, so the two don't compete for
    // it.
    if (hoverTween) hoverTween->Kill();
    target = by;
    collected = true;
    // Without a manager or progress the item is still collected and replaced, only without points.
    if (const Ref<GameManager> manager = GameManager::Instance(); manager && manager->playerProgress) {
        manager->playerProgress->data.AddPoints(manager->pointsPerPicnicItem);
        manager->playerProgress->Save();
    }
    StartRoutine(Replace());
}

// A removal of all items in the meantime ends this routine with its item, so no replacement comes.
Routine PicnicCollectableItem::Replace() {
    co_await Seconds(kFlightSeconds);
    Destroy(object());
    if (spawner) spawner->ItemCollected();
}

void PicnicCollectableItem::OnUpdate() {
    // A target that is gone leaves the item where it is until `Replace` removes it.
    if (!collected || !target) return;
    // At 60 frames a second the share is 3 / 60 = 0.05, so in the 0.3 seconds of flight the item
    // covers about 60 % of the way to a target at rest. The cap matters for frames longer than a
    // third of a second, which would otherwise carry it past the target.
    const float share = std::min(kFlightPull * Time::Delta(), 1.f);
    transform().SetPosition(Lerp(transform().position(), target->transform().position(), share));
}

void BoostTrigger::Describe(Type<BoostTrigger>& type) {
    type.Field("boostMultiplier", &BoostTrigger::boostMultiplier)
        .Field("boostDuration", &BoostTrigger::boostDuration)
        .Field("disableGravity", &BoostTrigger::disableGravity)
        .Field("triggerReady", &BoostTrigger::triggerReady);
}

// The vehicle's boost factor stands for its boost force; its own boost runs out after the same time.
void BoostTrigger::OnTriggerEnter(Collider& other) {
    const Ref<WheeledVehicle> vehicle = other.object().GetComponentInParent<WheeledVehicle>();
    // A vehicle that is already boosting is passed over, since its raised factor would be
    // remembered as the normal one: with a factor of 2 and a multiplier of 10, a second pad would
    // store 20.
    if (!vehicle || vehicle->isBoosting() || !triggerReady) return;
    previousBoostAmount = vehicle->boostFactor;
    const Ref<Rigidbody> body = vehicle->GetComponent<Rigidbody>();
    if (disableGravity && body) body->useGravity = false;
    vehicle->boostFactor = previousBoostAmount * boostMultiplier;
    vehicle->Boost(boostDuration);
    // Stays false until a vehicle leaves the pad, so its further colliders entering don't start
    // another boost.
    triggerReady = false;
    boosted = vehicle;
    StartRoutine(EndBoost(vehicle));
}

Routine BoostTrigger::EndBoost(Ref<WheeledVehicle> held) {
    co_await Seconds(boostDuration);
    // The vehicle may have been removed during the wait, and then there is nothing to restore.
    if (!held) co_return;
    held->boostFactor = previousBoostAmount;
    // Gravity is switched on here, not put back to a remembered value.
    if (const Ref<Rigidbody> body = held->GetComponent<Rigidbody>(); disableGravity && body) body->useGravity = true;
}

// Leaving arms the pad even while the boost still runs; a quick return is then held off by
// `isBoosting` in `OnTriggerEnter`.
void BoostTrigger::OnTriggerExit(Collider& other) {
    if (other.object().GetComponentInParent<WheeledVehicle>()) triggerReady = true;
}

}  // namespace QBTrundleLine

/*
 * Sets up the objects that rooms carry and limits which pick-ups stay on. Creation records the
 * owning room and the starting pose, and enabling counts orbers against the level's meter through
 * the shared LevelManager.
 */
#include "games/herorunner/level/RoomObject.h"

#include <stdexcept>

#include "frameworks/vyk/audio/AudioManager.h"
#include "games/herorunner/level/LevelManager.h"
#include "platform/core/Strings.h"
#include "platform/scene/SceneObject.h"

namespace Kestro {

void RoomObject::Describe(engine::Type<RoomObject>&) {}

void RoomObject::OnCreate() {
    room = object().GetComponentInParent<Room>(engine::Inactive::Include);
    originalPosition = transform().position();
    originalRotation = transform().rotation();
    // Once the last normal room is placed, later room objects switch themselves off as they are
    // created.
    if (LevelManager::Exists() && LevelManager::Instance()->EndRoomSpawned()) object().SetActive(false);
}

void Collectible::Describe(engine::Type<Collectible>& type) {
    type.Base<RoomObject>()
        .Field("type", &Collectible::type)
        .Field("collectSfx", &Collectible::collectSfx)
        .Field("collectFx", &Collectible::collectFx);
}

const VYK::AudioValue* Collectible::CollectSfx() const { return VYK::AudioEnumTemplate::GetValue(collectSfx); }

void Collectible::OnCreate() {
    RoomObject::OnCreate();
    myCollider = object().GetComponentInChildren<engine::Collider>(engine::Inactive::Include);
    if (myCollider) myCollider->isTrigger = true;
}

void Collectible::OnEnable() {
    if (CollectibleType() != Type::ZaptorOrber || !LevelManager::Exists()) return;
    const engine::Ref<LevelManager> level = LevelManager::Instance();
    if (!level->LevelData) return;
    // With a meter of 3, the first three enablings count and the fourth switches its object off.
    // Enabling the same orber again counts again.
    if (level->ZaptorOrberSpawnedAmount >= level->LevelData->zaptorSorberMeterMax) {
        object().SetActive(false);
        return;
    }
    ++level->ZaptorOrberSpawnedAmount;
}

void Collectible::OnTriggerEnter(engine::Collider& other) {
    if (CollectibleType() == Type::Coin || !collectFx) return;
    engine::SceneObject& effect =
        engine::Clone(*collectFx, engine::Placement{nullptr, transform().position(), engine::Quat{}});
    // Zeroing the local position after the change of parent moves the effect onto whatever
    // entered, and it then follows that object.
    effect.transform().SetParent(&other.object().transform());
    effect.transform().SetLocalPosition({});
    effect.SetActive(true);
    // A second entry copies the effect itself, as the first made it.
    collectFx = &effect;
}

// The match is exact and case matters; another string throws, so a misspelt kind shows itself when
// CountItemsOf or OnEnable asks for it.
Collectible::Type Collectible::CollectibleType() const {
    if (type == "WebCanister") return Type::WebCanister;
    if (type == "ZaptorOrber") return Type::ZaptorOrber;
    if (type == "Coin") return Type::Coin;
    throw std::invalid_argument("There is no collectible kind " + engine::Strings::Excerpt(type));
}

}  // namespace Kestro

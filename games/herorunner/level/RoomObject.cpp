#include "games/herorunner/level/RoomObject.h"

#include "games/herorunner/level/RoomBuilder.h"
#include "platform/scene/SceneObject.h"

namespace Kestro {

void RoomObject::Describe(engine::Type<RoomObject>&) {}

void RoomObject::OnCreate() {
    room = object().GetComponentInParent<Room>(engine::Inactive::Include);
    originalPosition = transform().position();
    originalRotation = transform().rotation();
    if (RoomBuilder::EndRoomSpawned()) object().SetActive(false);
}

void Collectible::Describe(engine::Type<Collectible>& type) {
    type.Base<RoomObject>().Field("type", &Collectible::type).Field("collectSfx", &Collectible::collectSfx);
}

Collectible::Type Collectible::CollectibleType() const {
    if (type == "WebCanister") return Type::WebCanister;
    if (type == "ZaptorOrber") return Type::ZaptorOrber;
    return Type::Coin;
}

}  // namespace Kestro

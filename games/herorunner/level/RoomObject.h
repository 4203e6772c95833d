#pragma once

#include "games/herorunner/level/Room.h"
#include "platform/core/math/Quat.h"
#include "platform/scene/Component.h"

namespace Kestro {

/// What is placed in rooms: it remembers its room and pose. Things in rooms laid after the level's last normal room
/// switch themselves off.
class RoomObject : public engine::Component {
public:
    static void Describe(engine::Type<RoomObject>& type);

    engine::Ref<Room> room;
    engine::Vec3 originalPosition;
    engine::Quat originalRotation;

protected:
    void OnCreate() override;
};

/// A pick-up of a room: a bolt, a web canister or a zaptor orber.
class Collectible final : public RoomObject {
public:
    enum class Type { Coin = 0, WebCanister = 1, ZaptorOrber = 2 };

    static void Describe(engine::Type<Collectible>& type);

    /// `type` read as a kind; an unknown name is a coin.
    Type CollectibleType() const;

    std::string type = "Coin";
    std::string collectSfx;
};

}  // namespace Kestro

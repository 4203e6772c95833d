#pragma once

#include "games/herorunner/level/Room.h"
#include "platform/core/math/Quat.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Component.h"

namespace VYK {
class AudioValue;
}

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

/// A pick-up of a room: a bolt, a web canister or a zaptor orber. The hero takes it; a level shows no more zaptor
/// orbers than its meter holds, counted as they appear.
class Collectible final : public RoomObject {
public:
    enum class Type { Coin = 0, WebCanister = 1, ZaptorOrber = 2 };

    static void Describe(engine::Type<Collectible>& type);

    /// `type` read as a kind; an unknown name is a coin.
    Type CollectibleType() const;
    /// The named sound of the audio table; absent for a name that it lacks.
    const VYK::AudioValue* CollectSfx() const;

    std::string type = "Coin";
    std::string collectSfx;
    engine::Ref<engine::Collider> myCollider;
    engine::Ref<engine::SceneObject> collectFx;  ///< Made on whatever enters; never for coins.

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace Kestro

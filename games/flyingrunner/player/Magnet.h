#pragma once

#include "frameworks/qzv/tween/GameObjectTween.h"
#include "platform/render/Material.h"

namespace Jetvane {

class Pickup;
class Player;

/// A trigger that runs ahead of the flyer while the magnet lasts, and sends it the coins that it meets.
class MagnetCollider final : public engine::Component {
public:
    void Activate(Player& flyer);
    void Deactivate();
    bool IsCatching() const { return static_cast<bool>(player); }

private:
    void OnUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Ref<Player> player;  ///< Absent while it is off.
};

/// The rope and claw on the flyer, which reach for each caught coin and come back with it. They are only for show.
class MagnetGrabber final : public engine::Component {
public:
    static void Describe(engine::Type<MagnetGrabber>& type);

    void Grab(Pickup& pickup);

    engine::Ref<QZV::GameObjectTween> head;
    engine::Ref<QZV::GameObjectTween> rope;  ///< One unit long along z, and centred.
    engine::Ref<engine::Material> ropeMaterial;

private:
    void OnCreate() override { rope->SetScaleZ(0); }
    void OnUpdate() override;
    engine::Vec3 ToTarget() const;
    void ReachOut(float dt);
    void Retract(float dt);
    void Stretch(engine::Vec3 direction, float length);

    engine::Ref<Pickup> target;  ///< Absent while it retracts.
    float progress = 0;
    engine::Vec3 lastDirection;
};

}  // namespace Jetvane

#pragma once

#include <vector>

#include "games/herorunner/hero/KestroData.h"
#include "games/herorunner/level/RoomObject.h"
#include "platform/core/Event.h"
#include "platform/core/Routine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Renderer.h"

namespace Kestro {
class LevelData;
class HudWindow;
class KestroCamera;
class KestroHudCamera;
}  // namespace Kestro

namespace Kestro::Player {

class KestroHealth;
class KestroMovement;
class KestroWebSling;
class KestroAnimation;
class KestroMagnet;

/// The hero of a level: one object with a body, colliders and its five modules. It measures the ground under it every
/// frame, counts the web canisters and zaptor orbers it takes, and sorts out whatever its trigger volumes touch:
/// pick-ups, targets, the boss's balls, web-jump markers, the end room and the finish line. The level manager makes it
/// from the chosen hero's template, and everything else reaches it there.
class Kestro final : public engine::Component {
public:
    struct Ground {
        float distance = 0;
        float height = 0;
        engine::Vec3 normal{0, 1, 0};
    };

    static void Describe(engine::Type<Kestro>& type);

    bool IsGrounded() const { return GroundInfo.distance <= kGroundedDistance; }
    engine::Ref<LevelData> LevelData() const;
    engine::Ref<KestroData> Data() const { return data; }
    engine::Ref<engine::Renderer> Visual() const { return visual; }
    engine::Ref<engine::SceneObject> Bones() const { return bones; }
    /// Ignores the pair for good with a duration of 0.
    void IgnoreCollider(engine::Collider& contact, float duration);
    /// The run slows to a stop and the body freezes.
    void Stop();
    /// One web ball at `target` after `delay`; with no target it flies straight ahead.
    engine::Routine ThrowWebDelayed(engine::Ref<engine::Transform> target, float delay);

    static constexpr float kGroundedDistance = 0.05f;

    engine::Ref<engine::Renderer> visual;
    engine::Ref<engine::SceneObject> bones;
    engine::Ref<KestroData> data;
    engine::Ref<KestroHealth> HealthModule;
    engine::Ref<KestroMovement> MovementModule;
    engine::Ref<KestroWebSling> WebSlingModule;
    engine::Ref<KestroAnimation> AnimationModule;
    engine::Ref<KestroMagnet> KestroMagnet;
    engine::Ref<engine::Collider> Body;
    engine::Ref<engine::Rigidbody> Rigidbody;
    engine::Ref<::Kestro::KestroCamera> KestroCamera;
    engine::Ref<::Kestro::KestroHudCamera> KestroHudCamera;
    engine::Event<engine::Collider&, engine::Vec3, engine::Vec3> OnCollision;  ///< Contact point and its normal.
    engine::Event<engine::Collider&> OnTrigger;
    engine::Event<> OnLanded;
    engine::Event<Collectible&> OnCollect;
    engine::Event<> OnThrowWeb;
    Ground GroundInfo;
    int WebCanisters = 0;
    int ZaptorOrbers = 0;
    engine::Ref<HudWindow> Hud;
    std::vector<engine::Ref<engine::Collider>> colliders;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    bool HitTarget(engine::Collider& other);
    void Collect(engine::Collider& other);
    void PassWebJump(engine::Collider& other);
    engine::Routine IgnoreFor(engine::Ref<engine::Collider> contact, float duration);
};

/// What the four hero modules share: the hero on their object, found as they are made.
class KestroModule : public engine::Component {
public:
    static void Describe(engine::Type<KestroModule>& type);

    engine::Ref<Player::Kestro> Kestro() const { return kestro; }
    engine::Ref<KestroData> Data() const;
    engine::Ref<engine::Rigidbody> Rigidbody() const;

protected:
    void OnCreate() override;

private:
    engine::Ref<Player::Kestro> kestro;
};

}  // namespace Kestro::Player

/*
 * Collects the hero's modules at creation, then measures the ground under the body each frame and
 * raises OnLanded when the hero comes within the grounded distance. Trigger contacts run through a
 * chain of tests in which the first match ends the handling, while collisions are passed on as an
 * event that the health module judges. Work that has to wait, such as a web ball's launch or the
 * end of an ignored collision, runs in routines. The small module base at the end gives the other
 * modules their way back to the hero and, through it, to his data and rigidbody.
 */
#include "games/herorunner/hero/Kestro.h"

#include "frameworks/vyk/audio/AudioManager.h"
#include "games/herorunner/app/Names.h"
#include "games/herorunner/boss/Projectiles.h"
#include "games/herorunner/cameras/KestroCamera.h"
#include "games/herorunner/gameplay/Breakables.h"
#include "games/herorunner/gameplay/KestroUtils.h"
#include "games/herorunner/hero/KestroAnimation.h"
#include "games/herorunner/hero/KestroHealth.h"
#include "games/herorunner/hero/KestroMagnet.h"
#include "games/herorunner/hero/KestroMovement.h"
#include "games/herorunner/hero/KestroWebSling.h"
#include "games/herorunner/level/GameplayManager.h"
#include "games/herorunner/level/LevelManager.h"
#include "games/herorunner/ui/HudWindow.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace Kestro::Player {
namespace {

const engine::Vec3 kStartPosition{0, 1, 5};
// Seconds from taking a canister to the ball's appearance. OnThrowWeb does not wait for this, so
// the throw's sound and animation get a head start.
constexpr float kWebThrowDelay = 0.12f;
const engine::Vec3 kWebBallOffset{0, 0.5f, 0.6f};  ///< Above and ahead of the hero.

}  // namespace

void Kestro::Describe(engine::Type<Kestro>& type) {
    type.Field("visual", &Kestro::visual)
        .Field("bones", &Kestro::bones)
        .Field("data", &Kestro::data)
        .Field("OnLanded", &Kestro::OnLanded)
        .Field("OnThrowWeb", &Kestro::OnThrowWeb)
        .Method("Stop", &Kestro::Stop);
}

// Null without a level manager, so callers test the result before reading a level's tuning from
// it.
engine::Ref<::Kestro::LevelData> Kestro::LevelData() const {
    return LevelManager::Exists() ? LevelManager::Instance()->LevelData : nullptr;
}

// The modules subscribe to one another through these references in their own OnStart, so the
// references have to be filled here, one stage earlier. A module may be absent; code that uses one
// tests it first.
void Kestro::OnCreate() {
    HealthModule = object().GetComponent<KestroHealth>();
    MovementModule = object().GetComponent<KestroMovement>();
    WebSlingModule = object().GetComponent<KestroWebSling>();
    AnimationModule = object().GetComponent<KestroAnimation>();
    KestroMagnet = object().GetComponent<Player::KestroMagnet>();
    Body = object().GetComponentInChildren<engine::Collider>(engine::Inactive::Include);
    Rigidbody = object().GetComponent<engine::Rigidbody>();
    colliders = object().GetComponentsInChildren<engine::Collider>(engine::Inactive::Include);
}

// Either camera reference may stay empty, which only costs the shake in StartHurt.
void Kestro::OnStart() {
    transform().SetPosition(kStartPosition);
    if (const engine::Ref<engine::Camera> main = engine::Camera::Main()) {
        KestroCamera = main->object().GetComponentInParent<::Kestro::KestroCamera>();
    }
    if (const engine::Ref<engine::SceneObject> camera = engine::SceneObject::Find("Camera")) {
        KestroHudCamera = camera->GetComponent<::Kestro::KestroHudCamera>();
    }
}

// Landing is the step from above the limit to within it, not the state of being down: 0.30 then
// 0.04 raises OnLanded, 0.04 then 0.02 does not. The distance starts at 0, which counts as
// grounded, so a first measurement at ground level raises nothing.
void Kestro::OnUpdate() {
    const float previous = GroundInfo.distance;
    // Without a body the box has no size, and the probe starts at the object's own position. With
    // one, it starts under the middle of the box at its lowest height.
    const engine::Bounds box = Body ? Body->bounds() : engine::Bounds{transform().position(), {}};
    const engine::Vec3 probe{box.center.x, box.min().y, box.center.z};
    const KestroUtils::GroundResult ground = KestroUtils::GroundInfo(probe);
    GroundInfo = {ground.distance, ground.groundHeight, ground.normal};
    if (previous > kGroundedDistance && GroundInfo.distance <= kGroundedDistance) OnLanded.Raise();
}

// OnTrigger goes out before the sorting, so its listeners also hear of contacts that match none of
// the tests. The target test comes first: an object that is both a target and a collectible is
// hit, not collected.
void Kestro::OnTriggerEnter(engine::Collider& other) {
    OnTrigger.Raise(other);
    if (HitTarget(other)) return;
    engine::SceneObject& what = other.object();
    if (what.tag() == KestroUtils::COLLECTIBLE_TAG) return Collect(other);
    const KestroTag::TagEnum tag = KestroTag::GetTag(what);
    if (tag == KestroTag::TagEnum::ZaptorProjectile) {
        // The ball is destroyed even when StartHurt returns early because the hero is already
        // hurt.
        if (HealthModule) HealthModule->StartHurt(KestroHealth::HurtType::zaptor);
        if (const engine::Ref<ZaptorProjectile> ball = what.GetComponentInParent<ZaptorProjectile>()) ball->Destroy();
        return;
    }
    if (what.tag() == KestroUtils::WEBJUMP_TAG) return PassWebJump(other);
    if (tag == KestroTag::TagEnum::EndRoomEntered) {
        if (MovementModule) MovementModule->BlockInput = true;
        return;
    }
    if (what.tag() == KestroUtils::ENDLINE_TAG && GameplayManager::Exists()) GameplayManager::Instance()->EndGame(true);
}

// True means that the collider belonged to a target, which ends the sorting in OnTriggerEnter. An
// orb hurts the hero and does not get a Hit call; other targets do.
bool Kestro::HitTarget(engine::Collider& other) {
    const engine::Ref<ITargetable> target = other.object().GetComponent<ITargetable>();
    if (!target) return false;
    const engine::Ref<Destructible> breakable = other.object().GetComponent<Destructible>();
    if (breakable && breakable->DestructibleType() == Destructible::Type::orb) {
        if (HealthModule) HealthModule->StartHurt(KestroHealth::HurtType::orb);
        return true;
    }
    // Compares the two objects' origins, not their surfaces: a hero at 1.2 over a target at 1.0
    // jumps on it, while equal heights count as running into it.
    const bool jumpOn = transform().position().y > other.transform().position().y;
    target->Hit(std::string(KestroUtils::PLAYER_TAG), jumpOn);
    return true;
}

// An object with the collectible tag but no Collectible component is left as it is. Otherwise it
// is switched off rather than destroyed, so OnCollect's listeners can still read it.
void Kestro::Collect(engine::Collider& other) {
    const engine::Ref<Collectible> collectible = other.object().GetComponent<Collectible>();
    if (!collectible) return;
    const VYK::AudioValue* sound = collectible->CollectSfx();
    if (sound && !sound->IsNone() && VYK::AudioManager::Exists()) VYK::AudioManager::Instance()->Play(*sound);
    switch (collectible->CollectibleType()) {
        case Collectible::Type::ZaptorOrber: ++ZaptorOrbers; break;
        case Collectible::Type::WebCanister: {
            // Chosen now and not at the launch, so the ball goes for the target that was closest
            // when the canister was taken.
            const engine::Ref<engine::Transform> target =
                LevelManager::Exists() ? LevelManager::Instance()->GetClosestTargetable() : nullptr;
            if (VYK::AudioManager::Exists()) VYK::AudioManager::Instance()->Play("UI_Gameplay_WebBall_Collision");
            StartRoutine(ThrowWebDelayed(target, kWebThrowDelay));
            // The count rises after this event, so a listener that reads WebCanisters here does
            // not see the new canister yet. OnCollect below comes after the count.
            OnThrowWeb.Raise();
            ++WebCanisters;
            break;
        }
        case Collectible::Type::Coin:
            if (HealthModule) HealthModule->GiveBolts(1);
            break;
    }
    other.object().SetActive(false);
    OnCollect.Raise(*collectible);
}

// The marker acts on the room after its own. A hero who is not swinging starts to swing if that
// room is for swinging, and otherwise jumps if the movement module allows it. A hero who is
// swinging stops only if the next room exists and is not for swinging, so two such rooms in a row
// are crossed in one swing.
void Kestro::PassWebJump(engine::Collider& other) {
    const engine::Ref<Room> room = other.object().GetComponentInParent<Room>(engine::Inactive::Include);
    const engine::Ref<Room> next = room ? room->NextRoom : nullptr;
    if (!WebSlingModule || !MovementModule) return;
    if (!WebSlingModule->IsActive) {
        if (next && next->IsWebSwingRoom()) {
            WebSlingModule->StartWebSling();
        } else if (MovementModule->EnableJump()) {
            MovementModule->OnPrimaryTouchSwipe(InputUtils::Direction::up, true);
        }
        return;
    }
    if (next && !next->IsWebSwingRoom()) WebSlingModule->StopWebSling(KestroWebSling::kStopDelay);
}

void Kestro::OnCollisionEnter(const engine::Collision& collision) {
    if (!collision.collider) return;
    OnCollision.Raise(*collision.collider, collision.point, collision.normal);
}

void Kestro::IgnoreCollider(engine::Collider& contact, float duration) { StartRoutine(IgnoreFor(contact, duration)); }

// Holds references because the contact or the body may be gone when the wait ends, which is why
// both are tested again before collisions are turned back on.
engine::Routine Kestro::IgnoreFor(engine::Ref<engine::Collider> contact, float duration) {
    if (!Body || !contact) co_return;
    Body->IgnoreCollision(*contact, true);
    if (duration == 0) co_return;
    co_await engine::Seconds(duration);
    if (contact && Body) Body->IgnoreCollision(*contact, false);
}

// The animator stays at speed 0 until something sets it again, as EnableWebSwing does.
void Kestro::Stop() {
    if (MovementModule) MovementModule->Stop();
    if (AnimationModule) AnimationModule->SetSpeed(0);
}

engine::Routine Kestro::ThrowWebDelayed(engine::Ref<engine::Transform> target, float delay) {
    co_await engine::Seconds(delay);
    if (!data || !data->webBallPrefab) co_return;
    // The position is read after the wait, so the ball leaves from where the hero is by then: at
    // (4, 1, 20) it appears at (4, 1.5, 20.6).
    engine::SceneObject& ball = engine::Clone(
        *data->webBallPrefab, engine::Placement{nullptr, transform().position() + kWebBallOffset, engine::Quat{}});
    ball.SetActive(true);
    if (const engine::Ref<KestroProjectile> projectile = ball.GetComponent<KestroProjectile>()) {
        projectile->Throw(target);
    }
}

void KestroModule::Describe(engine::Type<KestroModule>&) {}

// A module that overrides OnCreate has to call this one too, or its hero stays empty and Data()
// and Rigidbody() give null.
void KestroModule::OnCreate() { kestro = object().GetComponent<Player::Kestro>(); }

engine::Ref<KestroData> KestroModule::Data() const { return kestro ? kestro->data : nullptr; }

// Read through the hero at each call, so it does not matter which of the two components was
// created first.
engine::Ref<engine::Rigidbody> KestroModule::Rigidbody() const { return kestro ? kestro->Rigidbody : nullptr; }

}  // namespace Kestro::Player

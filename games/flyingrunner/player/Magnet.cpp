/*
 * Catches coins ahead of the flyer and shows a claw fetching them. The collider keeps itself in
 * front of the player it was given; a coin that enters is sent towards the player and handed to
 * the player's grabber. The grabber then stretches its rope to that coin each frame until the coin
 * is collected, and afterwards draws the rope back in.
 */
#include "games/flyingrunner/player/Magnet.h"

#include "games/flyingrunner/app/Motion.h"
#include "games/flyingrunner/collidables/Pickups.h"
#include "games/flyingrunner/player/Player.h"
#include "platform/core/Type.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace Jetvane {

using namespace engine;

namespace {
constexpr float kCatchAhead = 10;
constexpr float kShortestReach = 1;
constexpr float kLongestReach = 20;
constexpr float kReachesPerSecond = 3;
constexpr float kRetractsPerSecond = 4;
constexpr Vec3 kRestingHead{0, 180, 35};
}  // namespace

void MagnetCollider::Activate(Player& flyer) { player = flyer; }

void MagnetCollider::Deactivate() { player = nullptr; }

void MagnetCollider::OnUpdate() {
    if (!player) return;
    // Zeroing x keeps the trigger on the middle of the track whichever lane the flyer is in, while
    // its height follows the flyer.
    RequireComponent<Rigidbody>().MovePosition(player->transform().position().WithX(0) + Vec3::Forward * kCatchAhead);
}

void MagnetCollider::OnTriggerEnter(Collider& other) {
    const Ref<Coin> coin = other.GetComponent<Coin>();
    if (!player || !coin) return;
    player->MagnetGrab(*coin);
    coin->SeekPlayer(player->transform());
    Events().eventMagnetGrab.Raise(*coin);
}

void MagnetGrabber::Describe(Type<MagnetGrabber>& type) {
    type.Field("head", &MagnetGrabber::head)
        .Field("rope", &MagnetGrabber::rope)
        .Field("ropeMaterial", &MagnetGrabber::ropeMaterial);
}

void MagnetGrabber::Grab(Pickup& pickup) {
    // A new coin replaces the one being reached for, and the reach starts again from its shortest.
    target = pickup;
    progress = 0;
}

void MagnetGrabber::OnUpdate() {
    if (target && target->IsCollected()) {
        // The direction has to be read before the target is cleared, because ToTarget follows it.
        // Full progress lets the retraction start from the whole length.
        lastDirection = ToTarget();
        progress = 1;
        target = nullptr;
    }
    if (target) {
        ReachOut(StepTime());
    } else {
        Retract(StepTime());
    }
}

Vec3 MagnetGrabber::ToTarget() const { return target->transform().position() - transform().position(); }

void MagnetGrabber::ReachOut(float dt) {
    progress = Math::Clamp01(progress + kReachesPerSecond * dt);
    const Vec3 direction = ToTarget();
    if (direction.Length() > kLongestReach) {
        target = nullptr;
        return;
    }
    // Aims one unit short of the coin. For a coin 11 units away, 0.1 seconds after the grab,
    // progress is 0.3 and the length is 10 * 0.3 = 3.
    Stretch(direction, (direction.Length() - kShortestReach) * progress);
}

void MagnetGrabber::Retract(float dt) {
    progress = Math::Clamp01(progress - kRetractsPerSecond * dt);
    if (progress > 0) return Stretch(lastDirection, lastDirection.Length() * progress);
    // A rope of no length is invisible, so this is the resting state; from full progress it is
    // reached in a quarter of a second.
    rope->SetScaleZ(0);
    rope->SetPos({});
    head->SetPos({});
    head->transform().SetLocalEulerAngles(kRestingHead);
}

void MagnetGrabber::Stretch(Vec3 direction, float length) {
    const float reach = Math::Clamp(length, kShortestReach, kLongestReach);
    const Vec3 origin = transform().position();
    const Vec3 span = direction.Normalized() * reach;
    head->transform().SetPosition(origin + span);
    head->transform().LookAt(origin + direction);
    // The rope is centred on its own origin, so it sits halfway along the span and is scaled to
    // the full reach.
    rope->transform().SetPosition(origin + span * 0.5f);
    rope->transform().LookAt(origin + direction);
    rope->SetScaleZ(reach);
}

}  // namespace Jetvane

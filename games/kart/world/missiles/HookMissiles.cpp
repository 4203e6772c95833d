/*
 * Flies a hook or tongue on a rope and keeps the rope drawn through each stage of its life. While
 * it flies, the missile draws the rope from its owner's anchor to itself. A hit passes the scene
 * object to a stuck hook, and a tumble of the owner passes it to a loose rope; both are registered
 * with the race as temporary objects. Whoever passes the object on clears its own reference, so
 * that one of them at a time moves it and draws its line.
 */
#include "games/kart/world/missiles/HookMissiles.h"

#include <algorithm>

#include "frameworks/pavo/util/Common.h"
#include "games/kart/race/session/RailsGame.h"
#include "games/kart/race/track/Spline.h"
#include "games/kart/world/effects/EffectManager.h"
#include "games/kart/world/presentation/VfxController.h"
#include "games/kart/world/vehicle/Vehicle.h"
#include "platform/core/math/Math.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/SceneObject.h"

namespace Zipwick {
namespace {

using Side = CircularFloat::Side;

constexpr engine::Vec3 kStuckOnTheBack{0, 0.363f, -1.494f};  ///< Where the hook sits, in the victim's body.
constexpr int kLookedAtPoint = 30;                           ///< The rope point that a stuck hook turns towards.
constexpr float kTiny = 1e-6f;

float HeightOf(const Interactable& object) { return object.PlatformVertical(); }

/// The components of `offset` along an axis, 0 along one of no length.
float Along(engine::Vec3 offset, engine::Vec3 axis) {
    // Dividing by the length makes the result independent of the axis's scale: an offset of 2
    // along an axis of length 2 gives 4 / 2 = 2.
    const float length = axis.Length();
    return length < kTiny ? 0 : engine::Dot(offset, axis) / length;
}

void Register(engine::Owned<Interactable> object) {
    // The race takes ownership here; without a current race nothing is registered.
    if (const auto race = RailsGame::instance()) race->AddTemporaryObject(std::move(object));
}

}  // namespace

engine::Ref<engine::LineRenderer> Rope::LineOf(const engine::Ref<engine::SceneObject>& object) {
    const auto line = object ? Pavo::Common::FindChild(object->transform(), "Line") : nullptr;
    const auto renderer = line ? line->object().GetComponent<engine::LineRenderer>() : nullptr;
    if (!renderer) return nullptr;
    renderer->useWorldSpace = true;
    // One point more than the rail's 40 leaves room for the extra end point. The points stay at
    // zero until the first `Draw`.
    renderer->positions.assign(NUM_OF_POINTS + 1, engine::Vec3::Zero);
    return renderer;
}

void Rope::Draw(engine::LineRenderer& line, const TrackRails& rails, End back, End front,
                std::optional<engine::Vec3> before, std::optional<engine::Vec3> after) {
    const float lap = rails.lapLength;
    const auto fraction = [&](float distance) {
        // Wraps a distance into one lap, also from below zero: on a lap of 100, 130 gives 0.3 and
        // -10 gives first -0.1, then 0.9. A back end just behind the start line therefore works.
        const float f = std::fmod(distance / lap, 1.f);
        return f < 0 ? f + 1 : f;
    };
    std::vector<SplineNode> nodes =
        rails.spline.GetNodes(fraction(back.distance), fraction(front.distance), NUM_OF_POINTS - 1);
    // The loop below reads exactly 40 nodes, so a shorter answer is padded with its last node, or
    // with default nodes if it is empty.
    nodes.resize(NUM_OF_POINTS, nodes.empty() ? SplineNode{} : nodes.back());
    std::vector<engine::Vec3>& points = line.positions;
    points.resize(NUM_OF_POINTS + 1);
    // With `before`, the rail's points fill 1 to 40; without it they fill 0 to 39 and leave 40 for
    // `after`. If neither is given, the last point keeps its old value.
    const std::size_t first = before ? 1 : 0;
    if (before) points.front() = *before;
    for (int i = 0; i < NUM_OF_POINTS; ++i) {
        const float t = engine::Math::Clamp01(static_cast<float>(i) / (NUM_OF_POINTS - 1));
        const SplineNode& node = nodes[static_cast<std::size_t>(i)];
        // Height and side are measured in the node's own frame, so the rope leans with the track.
        // They blend evenly from the back end at t = 0 to the front end at t = 39 / 39 = 1.
        points[first + static_cast<std::size_t>(i)] =
            node.position +
            (node.rotation * engine::Vec3::Up) * engine::Math::LerpUnclamped(back.height, front.height, t) +
            (node.rotation * engine::Vec3::Right) * engine::Math::LerpUnclamped(back.side, front.side, t);
    }
    if (after) points.back() = *after;
}

Rope::End Rope::AnchorOf(const Vehicle& owner) {
    float side = 0, up = 0, forward = 0;
    owner.GetHookshotEnd(side, up, forward);
    // The anchor's offsets are added in rail terms: forward to the distance, up to the height and
    // side to the horizontal place.
    return {owner.Distance() + forward, HeightOf(owner) + up, owner.horizontal + side};
}

HookshotMissile::HookshotMissile(Vehicle& owner, engine::Ref<engine::SceneObject> sceneObject, float halfWidth,
                                 float frontLength, float backLength, float distance, float horizontal, float speed,
                                 float maxDistance, const DataProjectile& data, Powerup powerupId, float handling,
                                 float visionForward)
    : HomingMissile(owner, sceneObject, halfWidth, frontLength, backLength, distance, horizontal, speed, maxDistance,
                    data, powerupId, handling, visionForward),
      lineRenderer(Rope::LineOf(sceneObject)) {}

void HookshotMissile::Init(const RailAgent& parent, engine::Vec3, engine::Quat, float) {
    // Calls the rail agent's `Init` directly and so skips the one in `Missile`, which would set
    // the missile's gravity factor and start the glide from the hand.
    RailAgent::Init(parent);
    LocateSceneObject(alignRelativePos, false);
}

void HookshotMissile::Update(float deltaTime) {
    if (owner.Tumbling()) {  // The rope is let go, and whips on for a second.
        // The rope's length is the way forward from the owner to the hook, measured around the
        // lap, so a hook beyond the start line still gives a short length.
        const float length = owner.LapDist().Distance(Distance(), Side::RIGHT);
        Register(engine::MakeOwned<LooseHookshot>(rails, sceneObject, halfWidth, frontLength, backLength, Distance(),
                                                  horizontal, HeightOf(*this), length, owner.horizontal,
                                                  HeightOf(owner)));
        // Cleared before `Disappear`, because the loose rope now uses the object and this missile
        // must not take it along when it is deleted.
        sceneObject = nullptr;
        Disappear(false);
        return;
    }
    HomingMissile::Update(deltaTime);
    // Drawn after the move, so that the front end matches this frame's place. If the move ended in
    // a hit, the object is gone and `DrawRope` returns at once.
    DrawRope();
}

void HookshotMissile::DrawRope() {
    if (!lineRenderer || !sceneObject || Deleted()) return;
    Rope::Draw(*lineRenderer, rails, Rope::AnchorOf(owner),
               {Distance(), HeightOf(*this) + Rope::kHookHeight, horizontal}, owner.HookshotEnd(), std::nullopt);
}

// The hook sticks and pulls even when a shield spared the rival.
void HookshotMissile::HitVehicle(Vehicle& vehicle) {
    // The base call deals the hit and its effects while this missile still has its scene object.
    Missile::HitVehicle(vehicle);
    // `StuckHookshot::Update` deletes the hook as soon as the owner lacks this effect, so it has
    // to be applied before the stuck hook's first update.
    owner.Effects().ApplyEffect("HookshotAfterHit", powerupId);
    owner.Vfx().Set("aniFxHookBoost");
    Register(engine::MakeOwned<StuckHookshot>(rails, sceneObject, halfWidth, frontLength, backLength, Distance(),
                                              horizontal, HeightOf(*this), vehicle, owner));
    // `OnCollidedVehicle` calls `Disappear` right after this; with the reference cleared, the
    // object stays with the stuck hook.
    sceneObject = nullptr;
}

// Goes past the hook's version, so no pull effect starts and no stuck hook takes the object.
void TongueMissile::HitVehicle(Vehicle& vehicle) { Missile::HitVehicle(vehicle); }

void TongueMissile::Disappear(bool showFx) {
    // Runs for a hit, for the end of the range and for a tumble of the owner, since these endings
    // go through `Disappear`.
    owner.TongueEnd();
    Missile::Disappear(showFx);
}

StuckHookshot::StuckHookshot(const TrackRails& rails, engine::Ref<engine::SceneObject> sceneObject, float halfWidth,
                             float frontLength, float backLength, float distance, float horizontal, float vertical,
                             Vehicle& victim, Vehicle& owner)
    : Interactable(rails, sceneObject, halfWidth, frontLength, backLength, distance, horizontal, vertical),
      lineRenderer(Rope::LineOf(sceneObject)),
      victim(victim),
      owner(owner) {
    if (!sceneObject || !victim.car || !victim.carCenter) return;
    // The position is set first and kept in world terms while parenting, so the hook stays at this
    // point of the car and then moves with the car's centre.
    sceneObject->transform().SetPosition(victim.car->transform().TransformPoint(kStuckOnTheBack));
    sceneObject->transform().SetParent(victim.carCenter->transform(), engine::Keep::World);
}

void StuckHookshot::Update(float) {
    // Either kart may be gone by now, so both references are tested before use.
    const bool pulling = owner && victim && owner->Effects().HasEffect("HookshotAfterHit");
    // Until the owner's front reaches the victim's back.
    if (!pulling || owner->LapDist().MinSignedDistance(victim->Distance() - victim->backLength) < owner->frontLength) {
        if (!Deleted()) Delete();
        return;
    }
    if (!lineRenderer || !sceneObject) return;
    float side = 0, up = 0, forward = 0;
    // Measures how far the hook sits from the victim's body, so that the rope ends at the hook and
    // not at the kart's place on the rail. Without a body the offsets stay 0.
    if (victim->relativeY) {
        const engine::Transform& body = victim->relativeY->transform();
        const engine::Vec3 offset = sceneObject->transform().position() - body.position();
        side = Along(offset, body.right());
        up = Along(offset, body.up());
        forward = Along(offset, body.forward());
    }
    Rope::Draw(*lineRenderer, rails, Rope::AnchorOf(*owner),
               {victim->Distance() + forward, HeightOf(*victim) + Rope::kHookHeight + up, victim->horizontal + side},
               owner->HookshotEnd(), std::nullopt);
    engine::Transform& hook = sceneObject->transform();
    // Uses the points just written by `Draw`. When the owner's point comes first, index 30 is rail
    // point 29, about three quarters of the way to the victim; the rope's extra height is taken
    // off again.
    hook.LookAt(lineRenderer->positions.at(kLookedAtPoint) - engine::Vec3{0, Rope::kHookHeight, 0});
    // Half a turn makes the hook face away from the rope instead of along it.
    hook.Rotate({0, 180, 0});
}

LooseHookshot::LooseHookshot(const TrackRails& rails, engine::Ref<engine::SceneObject> sceneObject, float halfWidth,
                             float frontLength, float backLength, float distance, float horizontal, float vertical,
                             float startLength, float backHorizontal, float backVertical)
    : Interactable(rails, sceneObject, halfWidth, frontLength, backLength, distance, horizontal, vertical),
      lineRenderer(Rope::LineOf(sceneObject)),
      startLength(startLength),
      startHorizontal(backHorizontal),
      startVertical(backVertical),
      backHorizontal(backHorizontal),
      backVertical(backVertical),
      length(startLength) {}

void LooseHookshot::Update(float deltaTime) {
    timer += deltaTime;
    if (timer > LIFETIME) {
        if (!Deleted()) Delete();
        return;
    }
    Distance(Distance() + SPEED * deltaTime);
    LocateSceneObject(true, true);
    // A start length of 10 gives 6 after half a second and 2 at the end of the lifetime.
    length = engine::Math::LerpUnclamped(startLength, startLength / 5, engine::Math::Clamp01(timer));
    // The share falls from 1 to 0.2 with the length and moves the back end from the owner's old
    // side and height towards the hook's. A start length of 0 gives 0, which avoids dividing by
    // it.
    const float f = startLength > 0 ? engine::Math::Clamp01(length / startLength) : 0;
    backHorizontal = engine::Math::LerpUnclamped(horizontal, startHorizontal, f);
    backVertical = engine::Math::LerpUnclamped(HeightOf(*this), startVertical, f);
    if (!lineRenderer || !sceneObject) return;
    // The extra point comes last here: the front ends at the object itself, while the back end
    // hangs free on the rail.
    Rope::Draw(*lineRenderer, rails, {Distance() - length, backVertical + Rope::kHookHeight, backHorizontal},
               {Distance(), HeightOf(*this) + Rope::kHookHeight, horizontal}, std::nullopt,
               sceneObject->transform().position());
}

}  // namespace Zipwick

/*
 * Moves a hazard along a timetable of points and lets it collide only while the path has its
 * hitbox on. The constructors end in Prepare, which sets up the sound, readies and classifies the
 * path and runs a first Update of zero seconds, so the hazard stands in place from the start. Each
 * Update derives the whole position anew from Timer and BaseDistance, then switches effects and
 * cues to match. The path's type decides how RectToAvoid answers computer drivers. Bumper runs on
 * the same timetable, always looping, but replaces the hit with a sideways push.
 */
#include "games/kart/world/hazards/DynamicHazard.h"

#include <algorithm>
#include <cmath>

#include "frameworks/pavo/sound/MultiAudioSource.h"
#include "games/kart/race/data/ConfigZazuvIvadad.h"
#include "games/kart/race/session/Global.h"
#include "games/kart/race/session/RailsGame.h"
#include "games/kart/race/track/Track.h"
#include "games/kart/world/components/Emitters.h"
#include "games/kart/world/effects/EffectManager.h"
#include "games/kart/world/markers/EditorHazards.h"
#include "games/kart/world/missiles/Missile.h"
#include "games/kart/world/vehicle/Vehicle.h"
#include "platform/animation/Animator.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/SceneObject.h"

namespace Zipwick {
namespace {

using Side = CircularFloat::Side;

constexpr int kAnimLayer = 1;
constexpr float kLoopReach = 1.3f, kLoopMidVolume = 1.2f;

}  // namespace

DynamicHazard::DynamicHazard(Track& track, engine::Ref<engine::SceneObject> sceneObject, float halfWidth,
                             float frontLength, float backLength, float distance, float horizontal, float vertical,
                             bool breakableByVehicles, bool breakableByMissiles, std::string hitFx, bool hfxTrackBundle,
                             std::string explodeFx, std::string explodeSfx, bool efxTrackBundle, std::string vehicleFx,
                             DynamicPoints points, bool loop, float timeOffset,
                             engine::Ref<engine::Animator> horizontalBySpeed,
                             engine::Ref<engine::ParticleSystem> hitboxFx,
                             engine::Ref<engine::ParticleSystem> noHitboxFx, std::string sfxLoop)
    : HitboxHazard(track, sceneObject, halfWidth, frontLength, backLength, distance, horizontal, vertical,
                   breakableByVehicles, breakableByMissiles, std::move(hitFx), hfxTrackBundle, std::move(explodeFx),
                   std::move(explodeSfx), efxTrackBundle, std::move(vehicleFx), false),
      sfxLoop(std::move(sfxLoop)),
      Timer(timeOffset),
      BaseDistance(distance),
      HorizontalBySpeed(horizontalBySpeed),
      HitboxFx(hitboxFx),
      NoHitboxFx(noHitboxFx),
      loop(loop),
      points(std::move(points)) {
    Prepare();
}

// The marker gives its place as a fraction of the lap and its full width: 0.25 on a lap of 800
// becomes distance 200, and a width of 3 a half width of 1.5.
DynamicHazard::DynamicHazard(Track& track, const EditorDynamicHazard& marker, bool loop)
    : DynamicHazard(track, marker.object(), marker.width * 0.5f, marker.frontLength, marker.backLength,
                    marker.splinePos * track.TotalLapDistance(), marker.horizontal, marker.vertical,
                    marker.breakByVehicles, marker.breakByMissiles, marker.hitFx, marker.hfxTrackBundle,
                    marker.explodeFx, marker.explodeSfx, marker.efxTrackBundle, marker.vehicleFx, marker.points, loop,
                    marker.timeOffset, marker.horizontalBySpeed, marker.hitboxFx, marker.noHitboxFx, marker.sfxLoop) {
    StdAnimator = marker.stdAnimator;
}

// Starts from BaseDistance, not the present distance, because Update adds the path's offset again.
// With a base of 100 and an offset of 5 the original stands at 105; copying 105 would put the new
// one at 110. The copied Timer keeps both in step.
DynamicHazard::DynamicHazard(engine::Ref<engine::SceneObject> sceneObject, const DynamicHazard& original)
    : HitboxHazard(original.track, sceneObject, original.halfWidth, original.frontLength, original.backLength,
                   original.BaseDistance, original.horizontal, original.vertical, original.BreakableByVehicles,
                   original.BreakableByMissiles, original.hitFx, original.hfxTrackBundle, original.explodeFx,
                   original.explodeSfx, original.efxTrackBundle, original.vehicleFx, false),
      sfxLoop(original.sfxLoop),
      Timer(original.Timer),
      BaseDistance(original.BaseDistance),
      HorizontalBySpeed(original.HorizontalBySpeed),
      HitboxFx(original.HitboxFx),
      NoHitboxFx(original.NoHitboxFx),
      loop(original.loop),
      points(original.points) {
    // Set before Prepare, whose first Update may already play a point's animation.
    StdAnimator = original.StdAnimator;
    Prepare();
}

// A moving hazard sounds from where it is; one with a loop is heard further off than the race's other sounds.
void DynamicHazard::Prepare() {
    // Without a race or a scene object there is no audio source, so later code checks for one
    // before it plays a sound.
    const auto race = RailsGame::instance();
    if (sceneObject && race) {
        // A copy, so widening the curve for a looping sound leaves the race's settings alone. A
        // maxDistance of 30 becomes 39 here.
        DataSpatialSound curve = race->Config().GetSpatialSoundConfig();
        if (!sfxLoop.empty()) {
            curve.maxDistance *= kLoopReach;
            curve.midDistance *= kLoopReach;
            curve.midDistanceVol *= kLoopMidVolume;
        }
        // Made even without a loop, because the points of the path can have sounds of their own.
        audioSource = AddEmitter(*sceneObject, curve);
        if (!sfxLoop.empty()) audioSource->PlaySound(sfxLoop, true);
    }
    // The points are checked and their total time worked out before the type and the first Update
    // read them.
    points.ValidateData();
    points.CalculateTotalTime();
    type = TypeOf(points);
    // The minimum and maximum of an empty list are undefined, so an empty path leaves `avoid` as
    // it was.
    if (!points.list.empty()) {
        const auto [shortest, longest] = std::ranges::minmax(points.list, {}, &DynamicPoints::DynamicPoint::D);
        const float h0 = points.list.front().H;
        // Spans the full run along the road: with a base of 100, offsets from 0 to 10 and lengths
        // of 1, it reaches from 99 to 111. The sides come from the first point alone, which is
        // enough because RectToAvoid uses this only for paths that do not move sideways.
        avoid = {.left = h0 - halfWidth,
                 .right = h0 + halfWidth,
                 .top = BaseDistance + shortest.D - backLength,
                 .bottom = BaseDistance + longest.D + frontLength};
    }
    // Puts the hazard at its place for the starting Timer, so it has a valid position and hitbox
    // state before the first real step.
    DynamicHazard::Update(0);
}

// The cast relies on MotionOf's result having the same numeric values as Type, so neither can be
// renumbered alone.
DynamicHazard::Type DynamicHazard::TypeOf(const DynamicPoints& points) { return static_cast<Type>(points.MotionOf()); }

void DynamicHazard::Update(float deltaTime) {
    // The path is over: the hazard deletes itself once and keeps its last position, since nothing
    // below runs.
    if (!points.Advance(Timer, deltaTime, loop)) {
        if (!Deleted()) Delete();
        return;
    }
    const DynamicPoints::Place at = points.CalculatePosition(Timer);
    vertical = at.vertical;
    activeHitbox = at.hitbox;
    // The animator gets a signed speed: 3 towards negative horizontal becomes -3. Standing still
    // sideways counts as positive.
    if (HorizontalBySpeed) HorizontalBySpeed->SetFloat("Speed", at.speed * (at.horDelta >= 0 ? 1.f : -1.f));
    // A hazard that shows when it hits is heard only then, too.
    const auto loudness = [this](float factor) {
        if (!sfxLoop.empty() && audioSource) audioSource->SetVolumeFactor(factor);
    };
    // Acts only when the effect and the hitbox disagree, so a running effect is not restarted on
    // each update. Volume changes hang on this effect too; without HitboxFx the loop keeps its
    // volume.
    if (HitboxFx) {
        if (!activeHitbox && HitboxFx->IsPlaying()) {
            HitboxFx->Stop();
            loudness(0);
        }
        if (activeHitbox && !HitboxFx->IsPlaying()) {
            HitboxFx->Play();
            loudness(1);
        }
    }
    // The counterpart of HitboxFx, playing while the hazard is harmless.
    if (NoHitboxFx) {
        if (activeHitbox && NoHitboxFx->IsPlaying()) NoHitboxFx->Stop();
        if (!activeHitbox && !NoHitboxFx->IsPlaying()) NoHitboxFx->Play();
    }
    // Null means no cue this time. For a point, sound and animation are independent, and an empty
    // name skips just that one.
    if (const DynamicPoints::DynamicPoint* reached = points.Reached(at, currIndex)) {
        const DynamicPoints::DynamicPoint& point = *reached;
        if (!point.sfxTrigger.sound.empty() && audioSource) PlayCue(*audioSource, point.sfxTrigger);
        if (!point.animState.empty() && StdAnimator) StdAnimator->Play(point.animState, kAnimLayer);
    }
    // Set from the base and not added to the last position, so rounding errors cannot build up
    // over many loops. The scene object is placed last, when distance, horizontal and vertical all
    // hold the new values.
    Distance(BaseDistance + at.distance);
    horizontal = at.horizontal;
    LocateSceneObject(true, true);
}

// While the hitbox is off, agents pass through and the base class is not asked at all.
bool DynamicHazard::StartCollision(RailAgent& agent) { return activeHitbox && HitboxHazard::StartCollision(agent); }

std::optional<DynamicPoints::Place> DynamicHazard::Predict(float timeAhead) const {
    return points.PlaceAhead(Timer, timeAhead, loop);
}

// A path along the road is avoided as a whole, wherever the hazard is on it just now. One that
// moves sideways is looked up in its timetable for the time of passing, and a mixed one gets the
// general answer of Interactable.
const Rectangle* DynamicHazard::RectToAvoid(float distanceFront, float distanceBack, float speed, float timeDelay) {
    switch (type) {
        case Type::Vertical: return &avoid;
        case Type::Other: return Interactable::RectToAvoid(distanceFront, distanceBack, speed, timeDelay);
        case Type::Horizontal: break;
    }
    return TimetableRectToAvoid(points, Timer, loop, BaseDistance, distanceFront, distanceBack, speed, timeDelay);
}

Bumper::Bumper(Track& track, const EditorDynamicHazard& marker, float forcePush, bool tumble, PushSide pushSide)
    : DynamicHazard(track, marker.object(), marker.width * 0.5f, marker.frontLength, marker.backLength,
                    marker.splinePos * track.TotalLapDistance(), marker.horizontal, marker.vertical,
                    marker.breakByVehicles, marker.breakByMissiles, marker.hitFx, marker.hfxTrackBundle,
                    marker.explodeFx, "", marker.efxTrackBundle, marker.vehicleFx, marker.points, true,
                    marker.timeOffset, marker.horizontalBySpeed, marker.hitboxFx, marker.noHitboxFx, marker.sfxLoop),
      forcePush(forcePush),
      tumble(tumble),
      pushSide(pushSide) {}

// Follows the same rule as HitVehicle, so the answer matches the push. In Relative mode an equal
// horizontal counts as left.
bool Bumper::ToTheRight(const Interactable& interactable) const {
    return pushSide == PushSide::Relative ? horizontal < interactable.horizontal : pushSide == PushSide::Right;
}

void Bumper::HitVehicle(Vehicle& vehicle) {
    // The side is settled before the sidestep changes the kart's place. With the bumper at 0, a
    // kart at 0.2 is pushed right and lands at 0.7 at once.
    const bool right = pushSide == PushSide::Relative ? vehicle.horizontal > horizontal : pushSide == PushSide::Right;
    vehicle.horizontal += right ? kSidestep : -kSidestep;
    // A shield does not stop the sidestep above, but it spares the kart the push, the tumble and
    // the sound.
    if (vehicle.Effects().HasShield()) return;
    vehicle.SetCrashPushSpeed(forcePush, right);
    if (tumble) vehicle.Tumble();
    if (vehicle.sceneObject && sceneObject) {
        const engine::Vec3 middle =
            (vehicle.sceneObject->transform().position() + sceneObject->transform().position()) / 2;
        track.PlayEnvSound(Global::SND_SPRING_PUSHER, middle);
    }
}

void Bumper::HitMissile(Missile& missile) {
    const float side = pushSide == PushSide::Relative ? (missile.horizontal > horizontal ? 1.f : -1.f)
                       : pushSide == PushSide::Right  ? 1.f
                                                      : -1.f;
    // Sets the missile edge to edge with the bumper instead of shifting it by a fixed amount. With
    // the bumper at 2, half widths of 1 and 0.25 put it at 3.25 or 0.75.
    missile.horizontal = horizontal + side * (halfWidth + missile.halfWidth);
}

}  // namespace Zipwick

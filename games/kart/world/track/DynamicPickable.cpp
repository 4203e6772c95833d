/*
 * Moves a pickable along a timetable of points and tells computer karts what to avoid. The
 * constructor validates the points, sorts the path by how it moves and places the object once.
 * Each update then advances Timer, reads the place from the points and writes it into the lap
 * distance and the sideways offset before the scene object is moved. That place also opens or
 * shuts the hitbox, which StartCollision asks first.
 */
#include "games/kart/world/track/DynamicPickable.h"

#include <algorithm>
#include <cmath>

#include "frameworks/pavo/sound/MultiAudioSource.h"
#include "games/kart/race/data/ConfigZazuvIvadad.h"
#include "games/kart/race/session/RailsGame.h"
#include "games/kart/race/track/Track.h"
#include "games/kart/world/components/Emitters.h"
#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"

namespace Zipwick {
namespace {

using Side = CircularFloat::Side;

constexpr float kLoopReach = 1.3f, kLoopMidVolume = 1.2f;

}  // namespace

DynamicPickable::DynamicPickable(Track& track, engine::Ref<engine::SceneObject> sceneObject, float halfWidth,
                                 float frontLength, float backLength, float distance, float horizontal, float vertical,
                                 float refreshTime, Type type, bool aiVisible, DynamicPoints points, bool loop,
                                 float timeOffset, engine::Ref<engine::Animator> horizontalBySpeed, std::string sfxLoop)
    : Pickable(track.rails(), sceneObject, halfWidth, frontLength, backLength, distance, horizontal, vertical,
               refreshTime, type, aiVisible),
      Timer(timeOffset),
      BaseDistance(distance),
      HorizontalBySpeed(horizontalBySpeed),
      loop(loop),
      points(std::move(points)) {
    const auto race = RailsGame::instance();
    DataSpatialSound curve = race ? race->Config().GetSpatialSoundConfig() : DataSpatialSound{};
    this->points.ValidateData();
    this->points.CalculateTotalTime();
    dType = TypeOf(this->points);
    // A path along the road is avoided whole: its offsets as they stand, the open choice taken in lap distances.
    if (dType == DynamicType::Vertical) {
        // With a base of 100, D from 0 to 20 and lengths of 0.5, the strip runs from 99.5 to
        // 120.5. RectToAvoid hands it out as it stands, so nothing may overwrite tempRectangle for
        // this type.
        const auto [shortest, longest] = std::ranges::minmax(this->points.list, {}, &DynamicPoints::DynamicPoint::D);
        const float h0 = this->points.list.front().H;
        tempRectangle = {.left = h0 - halfWidth,
                         .right = h0 + halfWidth,
                         .top = BaseDistance + shortest.D - backLength,
                         .bottom = BaseDistance + longest.D + frontLength};
    }
    if (!sfxLoop.empty()) {
        this->sfxLoop = std::move(sfxLoop);
        // The curve is a local copy, and it has to be scaled before AddEmitter takes it. A
        // maxDistance of 10 becomes 13.
        curve.maxDistance *= kLoopReach;
        curve.midDistance *= kLoopReach;
        curve.midDistanceVol *= kLoopMidVolume;
    }
    if (sceneObject && race) {
        audioSource = AddEmitter(*sceneObject, curve);
        if (!this->sfxLoop.empty()) audioSource->PlaySound(this->sfxLoop, true);
    }
    DynamicPickable::Update(0);
}

DynamicPickable::DynamicType DynamicPickable::TypeOf(const DynamicPoints& points) {
    // The cast keeps the number, so MotionOf has to number its kinds as DynamicType does.
    return static_cast<DynamicType>(points.MotionOf());
}

void DynamicPickable::Update(float deltaTime) {
    UpdateRefreshTimer(deltaTime);
    // Updates may go on after the path has ended, and Delete warns when it is called twice, so
    // Deleted is asked first.
    if (!points.Advance(Timer, deltaTime, loop)) {
        if (!Deleted()) Delete();
        return;
    }
    const DynamicPoints::Place at = points.CalculatePosition(Timer);
    activeHitbox = at.hitbox;
    // The sign carries the direction: a speed of 3 with a negative horDelta is sent as -3, and a
    // horDelta of zero counts as positive.
    if (HorizontalBySpeed) HorizontalBySpeed->SetFloat("Speed", at.speed * (at.horDelta >= 0 ? 1.f : -1.f));
    if (const DynamicPoints::DynamicPoint* reached = points.Reached(at, currIndex)) {
        const DynamicPoints::DynamicPoint& point = *reached;
        if (!point.sfxTrigger.sound.empty() && audioSource) PlayCue(*audioSource, point.sfxTrigger);
    }
    // The offset is added to the fixed base, not to the last place, so frames do not add up to a
    // drift.
    Distance(BaseDistance + at.distance);
    horizontal = at.horizontal;
    LocateSceneObject(true, true);
}

// While the hitbox is shut this returns false, so a kart that is still touching can take the
// object once it opens.
bool DynamicPickable::StartCollision(RailAgent& agent) { return activeHitbox && Pickable::StartCollision(agent); }

std::optional<DynamicPoints::Place> DynamicPickable::Predict(float timeAhead) const {
    return points.PlaceAhead(Timer, timeAhead, loop);
}

const Rectangle* DynamicPickable::RectToAvoid(float distanceFront, float distanceBack, float speed, float timeDelay) {
    switch (dType) {
        case DynamicType::Vertical: return &tempRectangle;
        case DynamicType::Other: return Interactable::RectToAvoid(distanceFront, distanceBack, speed, timeDelay);
        case DynamicType::Horizontal: break;
    }
    return TimetableRectToAvoid(points, Timer, loop, BaseDistance, distanceFront, distanceBack, speed, timeDelay);
}

}  // namespace Zipwick

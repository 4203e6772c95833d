/*
 * Keeps a box placed on the track and tests it against others along the lap, sideways and in
 * height. The Distance setter is the one way to move it along the lap, because it keeps the rail
 * node in step; LocateSceneObject then brings the scene object to that place. The collision hooks
 * here refuse contact and do nothing, for subclasses to override. The avoidance rectangles share
 * tempRectangle, so a result lasts only until the next one is made.
 */
#include "games/kart/world/track/Interactable.h"

#include "frameworks/pavo/app/AppLog.h"
#include "platform/scene/SceneObject.h"

namespace Zipwick {

using Side = CircularFloat::Side;

Interactable::Interactable(const TrackRails& rails, engine::Ref<engine::SceneObject> sceneObject, float halfWidth,
                           float frontLength, float backLength, float distance, float horizontal, float vertical,
                           float collisionHeight)
    : rails(rails),
      sceneObject(sceneObject),
      halfWidth(halfWidth),
      frontLength(frontLength),
      backLength(backLength),
      horizontal(horizontal),
      vertical(vertical),
      collisionHeight(collisionHeight),
      lapDist(rails.lapLength) {
    // Until now lapDist knows only the lap length; the setter fills in the value and the rail node
    // together.
    Distance(distance);
}

Interactable::~Interactable() = default;

void Interactable::Distance(float distance) {
    lapDist.Value(distance);
    splineNode = rails.spline.GetLastNodeId(lapDist.Percentage(), splineNode);
}

float Interactable::PlatformVertical() const { return vertical + (currPlatform ? currPlatform->vertical : 0); }

bool Interactable::CollidesWith(const Interactable& o2, const CircularFloat& lapDistance, float front,
                                float back) const {
    return Overlaps(o2, lapDistance, front, back, o2.PlatformVertical());
}

bool Interactable::Overlaps(const Interactable& o2, const CircularFloat& lapDistance, float front, float back,
                            float y2) const {
    const float y1 = PlatformVertical();
    // Boxes that meet along the lap touch; boxes that meet sideways do not.
    const bool alongTheLap = lapDistance.IsAtMostDistance(o2.Distance(), Side::RIGHT, o2.backLength + front, true) ||
                             lapDistance.IsAtMostDistance(o2.Distance(), Side::LEFT, o2.frontLength + back, true);
    const bool sideways = Left() < o2.Right() && Right() > o2.Left();
    // An unbounded box would otherwise reach everything above it, so both heights must fall in the
    // same Y section.
    const bool oneBand = rails.GetYSection(y1) == rails.GetYSection(y2);
    // The other base may not be lower than this one, so swapping the boxes can change the answer.
    // With a base of 1 and a height of 0.01, 1.005 touches, while 0.9 and 1.02 do not.
    const bool inHeight = y1 <= y2 && y2 <= y1 + collisionHeight;
    return alongTheLap && sideways && oneBand && inHeight;
}

void Interactable::LocateSceneObject(bool alignHorizontal, bool alignVertical) {
    if (!sceneObject) return;
    const Zipwick::SplineNode node = GetRailNode();
    engine::Transform& transform = sceneObject->transform();
    // Position and rotation start afresh from the rail, so the offsets below do not pile up over
    // repeated calls.
    transform.SetPosition(node.position);
    transform.SetRotation(node.rotation);
    if (alignVertical) transform.Translate({0, PlatformVertical(), 0});
    if (alignHorizontal) transform.Translate({horizontal, 0, 0});
}

bool Interactable::StartCollision(RailAgent&) { return false; }
void Interactable::UpdateCollision(RailAgent&, float) {}
void Interactable::StopCollision(RailAgent&) {}

const Rectangle* Interactable::RectToAvoid(float, float, float, float) {
    tempRectangle = {.left = Left(), .right = Right(), .top = LapBack(), .bottom = LapFront()};
    return &tempRectangle;
}

void Interactable::Delete() {
    if (deleted) {
        Pavo::AppLog::Warn("Interactable temporary object deleted twice");
        return;
    }
    // Only the flag is set here; the scene object stays until DestroySceneObject is called.
    deleted = true;
}

void Interactable::DestroySceneObject() {
    if (sceneObject) engine::Destroy(sceneObject);
}

std::string Interactable::ToString() const { return sceneObject ? sceneObject->name() : "?"; }

const Rectangle* Interactable::TimetableRectToAvoid(const DynamicPoints& points, float timer, bool loop,
                                                    float baseDistance, float distanceFront, float distanceBack,
                                                    float speed, float timeDelay) {
    // The time until the kart reaches the back edge, less its delay: a gap of 30.5 with a
    // backLength of 0.5 at speed 20 and a delay of 0.5 gives 30 / 20 - 0.5 = 1 s. At zero or less
    // there is nothing to forecast, and the present box is used.
    const float t = (LapDist().Distance(distanceFront, Side::LEFT) - backLength) / speed - timeDelay;
    if (t <= 0) return Interactable::RectToAvoid(distanceFront, distanceBack, speed, timeDelay);
    const std::optional<DynamicPoints::Place> then = points.PlaceAhead(timer, t, loop);
    // By then the path may have ended or the hitbox may be shut; either way the kart can drive
    // straight through.
    if (!then || !then->hitbox) return nullptr;
    tempRectangle = {.left = then->horizontal - halfWidth,
                     .right = then->horizontal + halfWidth,
                     .top = baseDistance + then->distance - backLength,
                     .bottom = baseDistance + then->distance + frontLength};
    return &tempRectangle;
}

}  // namespace Zipwick

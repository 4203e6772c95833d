#include "games/kart/race/track/Track.h"

#include "games/kart/race/data/DataVehicle.h"
#include "games/kart/race/track/Waypoints.h"
#include "games/kart/world/track/Interactable.h"
#include "platform/scene/SceneObject.h"

namespace Zipwick {
namespace {

engine::Ref<engine::Transform> TransformOf(std::string_view name) {
    const engine::Ref<engine::SceneObject> object = engine::SceneObject::Find(name);
    return object ? engine::Ref<engine::Transform>(object->transform()) : nullptr;
}

}  // namespace

Track::Track(const DataVehicleCommon& common, int difficulty)
    : common(common),
      difficulty(difficulty),
      effectContainer(TransformOf("FxContainer")),
      sfxContainer(TransformOf("SfxContainer")) {}

Track::~Track() = default;

void Track::Load() {
    if (const engine::Ref<engine::SceneObject> object = engine::SceneObject::Find("Waypoints")) {
        waypointManager = object->GetComponent<WaypointManager>();
    }
    if (!waypointManager) throw engine::AbsentObject("The track has no waypoints");
    trackWidth = waypointManager->trackWidth;
    waterHeight = waypointManager->waterHeight;
    sectionsIndex.emplace(waypointManager->GetSpline(), TotalLapDistance());
}

void Track::Update(float deltaTime) {
    for (const std::unique_ptr<Interactable>& object : staticObjects) object->Update(deltaTime);
}

float Track::TotalLapDistance() const { return rails().lapLength; }

float Track::GoalDistance() const { return waypointManager->goalDistance; }

const TrackRails& Track::rails() const {
    if (!waypointManager) throw engine::AbsentObject("The track is not loaded");
    return waypointManager->rails();
}

float Track::CurvePush(int nodeId) const {
    return sectionsIndex->CurvePush(nodeId, common.curveCounterHandling.at(static_cast<std::size_t>(difficulty)));
}

void Track::DrawDebugGizmos() {
    for (const std::unique_ptr<Interactable>& object : staticObjects) object->DrawDebugGizmos();
}

}  // namespace Zipwick

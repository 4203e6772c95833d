#include "games/kart/race/track/Track.h"

#include <deque>

#include "games/kart/race/data/DataVehicle.h"
#include "games/kart/race/track/Waypoints.h"
#include "games/kart/world/markers/EditorStaticObject.h"
#include "games/kart/world/track/BoostPad.h"
#include "games/kart/world/track/Interactable.h"
#include "games/kart/world/track/Pickable.h"
#include "games/kart/world/track/TutorialZone.h"
#include "platform/scene/SceneObject.h"

namespace Zipwick {
namespace {

engine::Ref<engine::Transform> TransformOf(std::string_view name) {
    const engine::Ref<engine::SceneObject> object = engine::SceneObject::Find(name);
    return object ? engine::Ref<engine::Transform>(object->transform()) : nullptr;
}

}  // namespace

Track::Track(const DataVehicleCommon& common, int difficulty, int mode)
    : common(common),
      difficulty(difficulty),
      mode(mode),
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
    InitTrackObjects(KeptMarkers());
}

// Breadth first: a marker is kept or dropped whole, and what lies below it is its own.
std::vector<engine::Ref<EditorStaticObject>> Track::KeptMarkers() const {
    std::vector<engine::Ref<EditorStaticObject>> kept;
    const engine::Ref<engine::SceneObject> root = engine::SceneObject::Find("TrackObjects");
    if (!root) return kept;
    std::deque<engine::Ref<engine::Transform>> queue{root->transform()};
    while (!queue.empty()) {
        const engine::Ref<engine::Transform> next = queue.front();
        queue.pop_front();
        if (!next) continue;
        for (const engine::Ref<engine::Transform>& child : next->Children()) {
            const auto marker = child->object().GetComponent<EditorStaticObject>();
            if (!marker) {
                queue.push_back(child);
            } else if (marker->BelongsTo(mode, difficulty)) {
                for (const engine::Ref<engine::Transform>& part : child->Children()) part->object().SetActive(true);
                kept.push_back(marker);
            } else {
                engine::Destroy(child->object());
            }
        }
    }
    return kept;
}

void Track::InitTrackObjects(const std::vector<engine::Ref<EditorStaticObject>>& markers) {
    for (const engine::Ref<EditorStaticObject>& marker : markers) {
        if (std::unique_ptr<Interactable> object = Build(*marker)) FileStatic(std::move(object));
        engine::Destroy(*marker);  // Its scene object stays, as the object's picture.
    }
}

// Coins, power-up boxes, boost pads and the tutorial zone are the objects that the race has so far; the other markers
// are removed without one.
std::unique_ptr<Interactable> Track::Build(const EditorStaticObject& marker) const {
    using Type = EditorStaticObject::Type;
    constexpr float kCoinRespawn = 2.5f, kBoxRespawn = 1;
    const float halfWidth = marker.width * 0.5f;
    const float distance = marker.splinePos * TotalLapDistance();
    const auto pickable = [&](float respawn, Pickable::Type kind, bool aiVisible) {
        return std::make_unique<Pickable>(rails(), marker.object(), halfWidth, marker.frontLength, marker.backLength,
                                          distance, marker.horizontal, marker.vertical, respawn, kind, aiVisible);
    };
    switch (marker.type) {
        case Type::Coin: return pickable(kCoinRespawn, Pickable::Type::Coin, false);
        case Type::CoinAi: return pickable(kCoinRespawn, Pickable::Type::Coin, true);
        case Type::PowerupBox: return pickable(kBoxRespawn, Pickable::Type::Powerup, false);
        case Type::TutorialZone:
            return std::make_unique<TutorialZone>(rails(), marker.object(), halfWidth, marker.frontLength,
                                                  marker.backLength, distance, marker.horizontal);
        case Type::BoostPad: {
            const auto* pad = dynamic_cast<const EditorBoostPad*>(&marker);
            return std::make_unique<BoostPad>(rails(), marker.object(), halfWidth, marker.frontLength,
                                              marker.backLength, distance, marker.horizontal, marker.vertical,
                                              pad && pad->isTurboRing);
        }
        default: return nullptr;
    }
}

void Track::FileStatic(std::unique_ptr<Interactable> object) {
    object->LocateSceneObject(true, true);
    sectionsIndex->File(object->LapBack(), object->LapFront());
    staticObjects.push_back(std::move(object));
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

#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "games/kart/race/track/TrackRails.h"
#include "games/kart/race/track/TrackSections.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace engine {
class Transform;
}

namespace Zipwick {

class EditorStaticObject;
class Interactable;
class WaypointManager;
struct DataVehicleCommon;

/// The loaded track of one race: its waypoints and rail, its fixed objects filed by stretches of the lap, and how
/// hard each bend pushes karts outwards at the race's difficulty.
///
///     Track track(Settings::data().VehicleCommon(), Global::Race().difficulty);
///     track.Load();  // after the track scene is in place
///     for (int index : track.StaticNearby(kart.LapBack(), kart.LapFront())) Touch(track.GetStatic(index));
///
/// It lives as long as the race; the scene objects it finds belong to the track scene.
class Track final : public engine::Object {
public:
    static constexpr float STATIC_SEGMENT_LENGTH = TrackSections::STATIC_SEGMENT_LENGTH;
    static constexpr float kDefaultWidth = 20;
    static constexpr float kDefaultWaterHeight = -500;

    /// `common` outlives the track; `difficulty` picks its counter-steering in bends, and with `mode` (a `RaceMode`)
    /// the objects that the race keeps.
    Track(const DataVehicleCommon& common, int difficulty, int mode = 0);
    ~Track() override;

    /// Reads the waypoints of the scene object "Waypoints", and turns the markers below "TrackObjects" that belong to
    /// the race into its objects. Throws `engine::AbsentObject` without waypoints: a track cannot be raced without
    /// its lap.
    void Load();
    void Update(float deltaTime);

    float TrackWidth() const { return trackWidth; }
    float WaterHeight() const { return waterHeight; }
    float TotalLapDistance() const;
    const WaypointManager& Waypoints() const { return *waypointManager; }
    float GoalDistance() const;
    const TrackRails& rails() const;
    const TrackSections& sections() const { return *sectionsIndex; }

    Interactable& GetStatic(int staticIndex) const { return *staticObjects.at(static_cast<std::size_t>(staticIndex)); }
    /// The fixed objects filed in the segments from `back` to `front`, once each. The list is reused by every call.
    const std::vector<int>& StaticNearby(float back, float front) { return sectionsIndex->StaticNearby(back, front); }
    float CurvePush(int nodeId) const;

    engine::Ref<engine::Transform> FxContainer() const { return effectContainer; }
    void DrawDebugGizmos();

private:
    std::vector<engine::Ref<EditorStaticObject>> KeptMarkers() const;
    void InitTrackObjects(const std::vector<engine::Ref<EditorStaticObject>>& markers);
    std::unique_ptr<Interactable> Build(const EditorStaticObject& marker) const;
    void FileStatic(std::unique_ptr<Interactable> object);

    const DataVehicleCommon& common;
    int difficulty;
    int mode;
    float trackWidth = kDefaultWidth;
    float waterHeight = kDefaultWaterHeight;
    engine::Ref<WaypointManager> waypointManager;
    engine::Ref<engine::Transform> effectContainer, sfxContainer;
    std::optional<TrackSections> sectionsIndex;
    std::vector<std::unique_ptr<Interactable>> staticObjects;  ///< The index in it is the static index.
};

}  // namespace Zipwick

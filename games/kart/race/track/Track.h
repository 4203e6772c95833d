#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "frameworks/pavo/bundles/BundleTraits.h"
#include "games/kart/race/track/TrackRails.h"
#include "games/kart/race/track/TrackSections.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/math/Vec.h"

namespace engine {
class Transform;

}

namespace Pavo {
class Effect;
class MultiAudioSource;
struct DataSpatialSound;
}  // namespace Pavo

namespace Zipwick {

class EditorStaticObject;
class HitboxHazard;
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
    static constexpr float kEnvSoundSeconds = 2;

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
    /// How hard the bends push at the race's difficulty, or as the developers' panel sets it while there is one.
    float CurvePushFactor() const;
    /// The static indices of the fixed ramps.
    const std::vector<int>& Ramps() const { return ramps; }

    engine::Ref<engine::Transform> FxContainer() const { return effectContainer; }
    /// A copy of the effect template `fxName` of the bundle of `assetType`, under `parent` (or the effect container)
    /// at `localPosition` (a world position without parent), scaled. A one-off effect ends with its particles; a
    /// looping one after `lifetime` seconds, never when it is below 0. Absent, with an error, without the template.
    engine::Ref<Pavo::Effect> CreateEffect(Pavo::AssetType assetType, std::string_view fxName,
                                           std::optional<engine::Vec3> localPosition,
                                           engine::Transform* parent = nullptr, bool loops = false, float scale = 1,
                                           float lifetime = -1);
    engine::Ref<Pavo::Effect> CreateEffect(std::string_view fxName, std::optional<engine::Vec3> localPosition,
                                           engine::Transform* parent = nullptr, bool loops = false, float scale = 1,
                                           float lifetime = -1);
    /// A sound of the track at a world position, played once at `volume` by an object of its own that fades it out
    /// with the distance as the race's sound settings say (their distances times `reach`), and that goes after
    /// `lifetime` seconds when that is above 0. Absent outside a race.
    engine::Ref<Pavo::MultiAudioSource> PlayEnvSound(std::string_view soundId, engine::Vec3 position, float volume = 1,
                                                     float reach = 1, float lifetime = kEnvSoundSeconds);
    /// The same with a roll-off of its own; the race's is used where `rolloff` has no `maxDistance`.
    engine::Ref<Pavo::MultiAudioSource> PlayEnvSound(std::string_view soundId, engine::Vec3 position, float volume,
                                                     const Pavo::DataSpatialSound& rolloff,
                                                     float lifetime = kEnvSoundSeconds);
    /// Before the podium: the coins and power-up boxes go from sight.
    void HideCoinsAndPowerupBoxes();

private:
    engine::Ref<Pavo::MultiAudioSource> PlaySoundAt(std::string_view soundId, engine::Vec3 position, float volume,
                                                    const Pavo::DataSpatialSound& rolloff, float lifetime);
    std::vector<engine::Ref<EditorStaticObject>> KeptMarkers() const;
    void InitTrackObjects(const std::vector<engine::Ref<EditorStaticObject>>& markers);
    std::unique_ptr<Interactable> Build(EditorStaticObject& marker);
    std::unique_ptr<Interactable> BuildMagicalSecretTrigger(EditorStaticObject& marker) const;
    /// A hazard that can break joins the race's objects, which can lose it; one that cannot is a fixed object.
    std::unique_ptr<Interactable> FileHazard(std::unique_ptr<HitboxHazard> hazard);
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
    std::vector<int> ramps;
};

}  // namespace Zipwick

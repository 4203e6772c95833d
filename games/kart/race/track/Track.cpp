/*
 * Turns the markers placed in the track's scene into live objects along the lap, and plays effects
 * and sounds on the track. Loading finds the waypoints first, since lap length, rails and the
 * segment index all come from them, then collects the markers that fit the mode and difficulty,
 * builds an object from each and files it. Filed objects are owned here and stepped by Update,
 * while breakable hazards go to the running race instead. Whatever reads the rails or the segment
 * index needs Load to have succeeded.
 */
#include "games/kart/race/track/Track.h"

#include <deque>

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/util/Effect.h"
#include "games/kart/race/data/ConfigZazuvIvadad.h"
#include "games/kart/race/data/DataVehicle.h"
#include "games/kart/race/session/RailsGame.h"
#include "games/kart/race/session/SandboxManager.h"
#include "games/kart/race/track/GameCamera.h"
#include "games/kart/race/track/Waypoints.h"
#include "games/kart/world/components/Emitters.h"
#include "games/kart/world/hazards/DynamicHazard.h"
#include "games/kart/world/hazards/HazardSpawners.h"
#include "games/kart/world/markers/EditorHazards.h"
#include "games/kart/world/markers/EditorMagicalSecrets.h"
#include "games/kart/world/markers/EditorStaticObject.h"
#include "games/kart/world/track/BoostPad.h"
#include "games/kart/world/track/DynamicPickable.h"
#include "games/kart/world/track/HazardFloor.h"
#include "games/kart/world/track/Interactable.h"
#include "games/kart/world/track/MagicalSecretTriggers.h"
#include "games/kart/world/track/Pickable.h"
#include "games/kart/world/track/Ramps.h"
#include "games/kart/world/track/TutorialZone.h"
#include "games/kart/world/track/Zones.h"
#include "platform/core/Strings.h"
#include "platform/scene/SceneObject.h"

namespace Zipwick {
namespace {

constexpr float kLongestLap = 100'000;  ///< Units; the longest tracks lap in a few thousand.

// Gives null when the scene has no object of that name. The constructor looks up both containers
// once through this, so they must exist by then; without them, effects and sounds are simply left
// without a container.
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

engine::Ref<Pavo::Effect> Track::CreateEffect(std::string_view fxName, std::optional<engine::Vec3> localPosition,
                                              engine::Transform* parent, bool loops, float scale, float lifetime) {
    return CreateEffect(Pavo::AssetType::GAME_COMMON, fxName, localPosition, parent, loops, scale, lifetime);
}

engine::Ref<Pavo::Effect> Track::CreateEffect(Pavo::AssetType assetType, std::string_view fxName,
                                              std::optional<engine::Vec3> localPosition, engine::Transform* parent,
                                              bool loops, float scale, float lifetime) {
    // A missing asset is reported and answered with null, so callers must test the result before
    // using the effect.
    const auto original = Pavo::AssetManager::Load<engine::SceneObject>(assetType, fxName);
    if (!original) {
        Pavo::SApplication::Error(fmt::format("The effect {} is not in its bundle", engine::Strings::Excerpt(fxName)));
        return nullptr;
    }
    engine::SceneObject& copy = parent ? engine::Clone(*original, *parent) : engine::Clone(*original);
    Pavo::Effect& effect = copy.AddComponent<Pavo::Effect>();
    // An effect without a parent of its own is gathered under effectContainer. Keep::World holds
    // its place in the world while it changes parent, so the container's own transform does not
    // shift it.
    engine::Transform* under = parent ? parent : effectContainer.Get();
    if (under) copy.transform().SetParent(*under, engine::Keep::World);
    if (localPosition) {
        if (parent) {
            copy.transform().SetLocalPosition(*localPosition);
        } else {
            // Despite the parameter's name, the position counts as a world position when there is
            // no parent. With no position given, the copy stays where cloning put it.
            copy.transform().SetPosition(*localPosition);
        }
    }
    // The scale multiplies the one the asset was authored with: an asset at 2 with scale 1.5 ends
    // at 3. It comes after SetParent, which may rewrite the local scale to keep the world one.
    copy.transform().SetLocalScale(copy.transform().localScale() * scale);
    // A looping effect has no end to be deleted on, so it lasts until its lifetime or its owner
    // removes it.
    effect.deleteOnEnd = !loops;
    effect.lifetime = lifetime;
    return effect;
}

engine::Ref<Pavo::MultiAudioSource> Track::PlayEnvSound(std::string_view soundId, engine::Vec3 position, float volume,
                                                        float reach, float lifetime) {
    const auto race = RailsGame::instance();
    // The default rolloff curve comes from the race's configuration, so without a running race
    // nothing is played and the caller gets null.
    if (!race) return nullptr;
    DataSpatialSound curve = race->Config().GetSpatialSoundConfig();
    // Both distances are stretched on a local copy, so the race's configuration keeps its values.
    // A reach of 2 makes the sound carry twice as far, and 1 leaves the curve as configured.
    curve.midDistance *= reach;
    curve.maxDistance *= reach;
    return PlaySoundAt(soundId, position, volume, Rolloff(curve), lifetime);
}

engine::Ref<Pavo::MultiAudioSource> Track::PlayEnvSound(std::string_view soundId, engine::Vec3 position, float volume,
                                                        const Pavo::DataSpatialSound& rolloff, float lifetime) {
    // A rolloff with no positive maxDistance counts as not set and falls back to the race's curve
    // at reach 1. That fallback needs a running race; a rolloff that is set plays without one.
    if (rolloff.maxDistance <= 0) return PlayEnvSound(soundId, position, volume, 1, lifetime);
    return PlaySoundAt(soundId, position, volume, rolloff, lifetime);
}

// Each sound gets a scene object of its own, named after the sound, so that it can be placed and
// destroyed independently of the others.
engine::Ref<Pavo::MultiAudioSource> Track::PlaySoundAt(std::string_view soundId, engine::Vec3 position, float volume,
                                                       const Pavo::DataSpatialSound& rolloff, float lifetime) {
    engine::SceneObject& object = engine::SceneObject::Create(std::string(soundId));
    if (sfxContainer) object.transform().SetParent(*sfxContainer, engine::Keep::World);
    // The world position is set after the parent, so it holds wherever sfxContainer stands.
    object.transform().SetPosition(position);
    // The rolloff is handed over in the initialiser, so the source already has its data by the
    // time PlaySound is called.
    const engine::Ref<Pavo::MultiAudioSource> emitter =
        object.AddComponent<Pavo::MultiAudioSource>([&](Pavo::MultiAudioSource& fresh) { fresh.data = rolloff; });
    emitter->PlaySound(soundId, false, volume);
    // With a lifetime of 0 or less no removal is scheduled here, and ending the sound is left to
    // whoever holds the returned source.
    if (lifetime > 0) engine::Destroy(object, lifetime);
    return emitter;
}

// The order matters: the waypoints must be found before the lap can be measured, trackWidth must
// be set before the markers are built because side conveyors take it, and the index must exist
// before the first object is filed.
void Track::Load() {
    if (const engine::Ref<engine::SceneObject> object = engine::SceneObject::Find("Waypoints")) {
        waypointManager = object->GetComponent<WaypointManager>();
    }
    // Nothing on the track can be placed without waypoints, so their absence ends the load instead
    // of leaving a half-built track.
    if (!waypointManager) throw engine::AbsentObject("The track has no waypoints");
    trackWidth = waypointManager->trackWidth;
    waterHeight = waypointManager->waterHeight;
    // Fixed objects are filed by segments of the lap, as many as the lap is long.
    const float lap = TotalLapDistance();
    // Written as a negated range so that a NaN lap is refused too, since every comparison with NaN
    // is false. The upper bound also limits the number of segments the index is asked for: a lap
    // of 100000 passes, while 0 and 100001 throw.
    if (!(lap > 0 && lap <= kLongestLap))
        throw engine::FormatError(
            fmt::format("The track's waypoints make a lap {} long, outside 0 to {}", lap, kLongestLap));
    // Must come before InitTrackObjects, because FileStatic writes into this index.
    sectionsIndex.emplace(waypointManager->GetSpline(), lap);
    InitTrackObjects(KeptMarkers());
}

// Breadth first: a marker is kept or dropped whole, and what lies below it is its own.
std::vector<engine::Ref<EditorStaticObject>> Track::KeptMarkers() const {
    std::vector<engine::Ref<EditorStaticObject>> kept;
    const engine::Ref<engine::SceneObject> root = engine::SceneObject::Find("TrackObjects");
    // A scene without this root is accepted and yields a track with no objects.
    if (!root) return kept;
    std::deque<engine::Ref<engine::Transform>> queue{root->transform()};
    while (!queue.empty()) {
        const engine::Ref<engine::Transform> next = queue.front();
        queue.pop_front();
        if (!next) continue;
        // Only children are tested for a marker, so one on the root itself is not seen. Plain
        // objects are queued as folders to search further; a marker's children are not, so a
        // marker nested below another is never collected.
        for (const engine::Ref<engine::Transform>& child : next->Children()) {
            const auto marker = child->object().GetComponent<EditorStaticObject>();
            if (!marker) {
                queue.push_back(child);
            } else if (marker->BelongsTo(mode, difficulty)) {
                // Switches on the marker's direct children, so parts that were saved inactive in
                // the scene show up once the marker is kept.
                for (const engine::Ref<engine::Transform>& part : child->Children()) part->object().SetActive(true);
                kept.push_back(marker);
            } else {
                // Takes the whole scene object with all that lies below it, so a marker for
                // another mode or difficulty leaves no picture behind.
                engine::Destroy(child->object());
            }
        }
    }
    return kept;
}

// Build may give null, either because the race took the object over or because nothing could be
// made from the marker; neither is filed. The marker goes in every case, so a built object must
// not count on reading it later.
void Track::InitTrackObjects(const std::vector<engine::Ref<EditorStaticObject>>& markers) {
    for (const engine::Ref<EditorStaticObject>& marker : markers) {
        if (std::unique_ptr<Interactable> object = Build(*marker)) FileStatic(std::move(object));
        engine::Destroy(*marker);  // Its scene object stays, as the object's picture.
    }
}

// Makes the live object for one marker. A case that returns has settled the marker, even with
// null; a case that breaks out of the switch found a marker whose class does not carry the
// settings its type calls for, and ends at the warning below.
std::unique_ptr<Interactable> Track::Build(EditorStaticObject& marker) {
    using Type = EditorStaticObject::Type;
    constexpr float kCoinRespawn = 2.5f, kBoxRespawn = 1;
    // Markers store the full width and the objects take half of it, measured from their centre: a
    // width of 4 is passed on as 2.
    const float halfWidth = marker.width * 0.5f;
    // splinePos is a fraction of the lap, while the objects work in units along it: 0.25 on a lap
    // of 2000 becomes 500.
    const float distance = marker.splinePos * TotalLapDistance();
    const auto pickable = [&](float respawn, Pickable::Type kind, bool aiVisible) {
        return std::make_unique<Pickable>(rails(), marker.object(), halfWidth, marker.frontLength, marker.backLength,
                                          distance, marker.horizontal, marker.vertical, respawn, kind, aiVisible);
    };
    switch (marker.type) {
        case Type::Coin: return pickable(kCoinRespawn, Pickable::Type::Coin, false);
        // Differs from a plain coin only in the last argument, which lets the AI drivers see it.
        case Type::CoinAi: return pickable(kCoinRespawn, Pickable::Type::Coin, true);
        case Type::PowerupBox: return pickable(kBoxRespawn, Pickable::Type::Powerup, false);
        case Type::MagicalSecret: return pickable(kCoinRespawn, Pickable::Type::MagicalSecret, false);
        case Type::CoinMagicalSecret: return pickable(kCoinRespawn, Pickable::Type::CoinMagicalSecret, false);
        case Type::TriggerMagicalSecret:
        case Type::TriggerSmirkle:
        case Type::TriggerPopUpMagicalSecret:
        case Type::TriggerInstantiateVFX:
        case Type::TriggerDiscoSpotLight:
            // Null means the marker lacked its settings, and the break then leads to the shared
            // warning.
            if (auto trigger = BuildMagicalSecretTrigger(marker)) return trigger;
            break;
        case Type::TutorialZone:
            return std::make_unique<TutorialZone>(rails(), marker.object(), halfWidth, marker.frontLength,
                                                  marker.backLength, distance, marker.horizontal);
        case Type::BoostPad: {
            // Unlike most cases, this one does not need the derived class: a marker of another
            // class still becomes a pad, just not a turbo ring.
            const auto* pad = dynamic_cast<const EditorBoostPad*>(&marker);
            return std::make_unique<BoostPad>(rails(), marker.object(), halfWidth, marker.frontLength,
                                              marker.backLength, distance, marker.horizontal, marker.vertical,
                                              pad && pad->isTurboRing);
        }
        case Type::HitboxHazard:
            if (const auto* hazard = dynamic_cast<const EditorHitboxHazard*>(&marker)) {
                auto built = std::make_unique<HitboxHazard>(
                    *this, marker.object(), halfWidth, marker.frontLength, marker.backLength, distance,
                    marker.horizontal, marker.vertical, hazard->breakByVehicles, hazard->breakByMissiles, hazard->hitFx,
                    hazard->hfxTrackBundle, hazard->explodeFx, hazard->explodeSfx, hazard->efxTrackBundle,
                    hazard->vehicleFx, false);
                // Set before FileHazard, which may give the hazard away to the race.
                built->StdAnimator = hazard->stdAnimator;
                // Null here means that the race owns the hazard now, so it is returned directly
                // and raises no warning.
                return FileHazard(std::move(built));
            }
            break;
        case Type::DynamicHazard:
            if (const auto* hazard = dynamic_cast<const EditorDynamicHazard*>(&marker)) {
                return FileHazard(std::make_unique<DynamicHazard>(*this, *hazard, true));
            }
            break;
        case Type::Bumper:
            // The side is converted by its number, so the marker's values must stay in step with
            // Bumper::PushSide. The same holds for the wall's orientation, the hazard floor's
            // path, the moving pickable's type and the pet's type.
            if (const auto* bumper = dynamic_cast<const EditorBumper*>(&marker)) {
                return FileHazard(std::make_unique<Bumper>(*this, *bumper, bumper->forcePush, bumper->tumble,
                                                           static_cast<Bumper::PushSide>(bumper->pushSide)));
            }
            break;
        case Type::PeriodicSpawn:
            // The prototype to spawn is required as well as the right class, because it is
            // dereferenced below. A marker without one gets the warning and builds nothing.
            if (auto* spawn = dynamic_cast<EditorPeriodicSpawn*>(&marker); spawn && spawn->toSpawn) {
                return std::make_unique<PeriodicSpawn>(*this, marker.object(), halfWidth, marker.frontLength,
                                                       marker.backLength, distance, marker.horizontal, marker.vertical,
                                                       *spawn->toSpawn, spawn->minTime, spawn->maxTime,
                                                       spawn->multipleSimultaneous);
            }
            break;
        case Type::TriggerSpawn:
            // Needs its prototype for the same reason as the periodic spawn. The three lap
            // switches are packed in lap order, the first lap at index 0.
            if (auto* spawn = dynamic_cast<EditorTriggerSpawn*>(&marker); spawn && spawn->toSpawn) {
                auto trigger = std::make_unique<TriggerSpawn>(
                    *this, marker.object(), halfWidth, marker.frontLength, marker.backLength, distance,
                    marker.horizontal, marker.vertical, *spawn->toSpawn, spawn->multipleSimultaneous,
                    std::array{spawn->lap1, spawn->lap2, spawn->lap3}, spawn->onlyFirstEachLap);
                trigger->sfxAppear = spawn->sfxAppear;
                return trigger;
            }
            break;
        case Type::Ramp:
            if (const auto* ramp = dynamic_cast<const EditorRamp*>(&marker)) {
                return std::make_unique<Ramp>(rails(), marker.object(), halfWidth, marker.frontLength,
                                              marker.backLength, distance, marker.horizontal, marker.vertical,
                                              ramp->sAngle, ramp->sMaxSpeedY);
            }
            break;
        case Type::DynamicRamp:
            if (const auto* ramp = dynamic_cast<const EditorDynamicRamp*>(&marker)) {
                return std::make_unique<DynamicRamp>(rails(), marker.object(), halfWidth, marker.frontLength,
                                                     marker.backLength, distance, marker.horizontal, ramp->sIniAngle,
                                                     ramp->sEndAngle, ramp->sSwitchTime, ramp->sTransitionTime,
                                                     ramp->sTimeOffset, ramp->onIniAngle);
            }
            break;
        case Type::Platform:
            return std::make_unique<Platform>(rails(), marker.object(), halfWidth, marker.frontLength,
                                              marker.backLength, distance, marker.horizontal, marker.vertical);
        case Type::Wall:
            if (const auto* wall = dynamic_cast<const EditorWall*>(&marker)) {
                return std::make_unique<Wall>(rails(), marker.object(), halfWidth, marker.frontLength,
                                              wall->sMiddleLength, marker.backLength, distance, marker.horizontal,
                                              marker.vertical, static_cast<Wall::Orientation>(wall->orientation));
            }
            break;
        case Type::SideConveyor:
            if (const auto* belt = dynamic_cast<const EditorSideConveyor*>(&marker)) {
                // The belt takes trackWidth, so neither the width nor the horizontal offset of the
                // marker has an effect on it.
                return std::make_unique<SideConveyor>(rails(), marker.object(), trackWidth, marker.frontLength,
                                                      marker.backLength, distance, belt->pushSpeed);
            }
            break;
        case Type::FwdConveyor:
            if (const auto* belt = dynamic_cast<const EditorFwdConveyor*>(&marker)) {
                return std::make_unique<FwdConveyor>(rails(), marker.object(), halfWidth, marker.frontLength,
                                                     marker.backLength, distance, marker.horizontal, belt->speed);
            }
            break;
        case Type::AccelZone:
            if (const auto* zone = dynamic_cast<const EditorAccelZone*>(&marker)) {
                return std::make_unique<AccelZone>(rails(), marker.object(), halfWidth, marker.frontLength,
                                                   marker.backLength, distance, marker.horizontal, zone->accel);
            }
            break;
        case Type::SpeedZone:
            if (const auto* zone = dynamic_cast<const EditorSpeedZone*>(&marker)) {
                return std::make_unique<SpeedZone>(rails(), marker.object(), halfWidth, marker.frontLength,
                                                   marker.backLength, distance, marker.horizontal, zone->speed,
                                                   zone->accel, zone->gravityFactor);
            }
            break;
        case Type::FlyingZone:
            if (const auto* zone = dynamic_cast<const EditorFlyingZone*>(&marker)) {
                return std::make_unique<FlyingZone>(rails(), marker.object(), halfWidth, marker.frontLength,
                                                    marker.backLength, distance, marker.horizontal, zone->isContinue);
            }
            break;
        case Type::Jumper:
            if (const auto* pad = dynamic_cast<const EditorJumper*>(&marker)) {
                return std::make_unique<Jumper>(rails(), marker.object(), halfWidth, marker.frontLength,
                                                marker.backLength, distance, marker.horizontal, marker.vertical,
                                                pad->sSpeedX, pad->sSpeedY, pad->sfxJump);
            }
            break;
        case Type::MoonTwist:
            if (const auto* twist = dynamic_cast<const EditorMoonTwist*>(&marker)) {
                return std::make_unique<MoonTwist>(rails(), marker.object(), halfWidth, marker.frontLength,
                                                   marker.backLength, distance, marker.horizontal, marker.vertical,
                                                   twist->sLoops);
            }
            break;
        case Type::FxZone:
            if (const auto* zone = dynamic_cast<const EditorFxZone*>(&marker)) {
                return std::make_unique<FxZone>(
                    rails(), marker.object(), halfWidth, marker.frontLength, marker.backLength, distance,
                    marker.horizontal,
                    FxZone::AudioConfig{zone->audioId, zone->variations, zone->backgroundFade, zone->isSpatial,
                                        zone->config, zone->location},
                    zone->vfx, *this);
            }
            break;
        case Type::CinematicZone:
            return std::make_unique<CinematicZone>(rails(), marker.object(), halfWidth, marker.frontLength,
                                                   marker.backLength, distance, marker.horizontal, marker.vertical);
        case Type::DropBeforeZone:
            return std::make_unique<DropBeforeZone>(rails(), marker.object(), halfWidth, marker.frontLength,
                                                    marker.backLength, distance, marker.horizontal, marker.vertical);
        case Type::HazardFloor:
            if (const auto* floor = dynamic_cast<const EditorHazardFloor*>(&marker)) {
                return std::make_unique<HazardFloor>(rails(), marker.object(), halfWidth, marker.frontLength,
                                                     marker.backLength, distance, marker.horizontal,
                                                     static_cast<HazardFloor::PathType>(floor->pathType));
            }
            break;
        case Type::DynamicPickable:
            if (const auto* moving = dynamic_cast<const EditorDynamicPickable*>(&marker)) {
                // Moving pickables use the coin's respawn time whatever their type, a powerup
                // included.
                return std::make_unique<DynamicPickable>(
                    *this, marker.object(), halfWidth, marker.frontLength, marker.backLength, distance,
                    marker.horizontal, marker.vertical, kCoinRespawn, static_cast<Pickable::Type>(moving->pickableType),
                    false, moving->points, true, moving->timeOffset, moving->horizontalBySpeed, moving->sfxLoop);
            }
            break;
        case Type::NoShadowZone:
            return std::make_unique<NoShadowZone>(rails(), marker.object(), halfWidth, marker.frontLength,
                                                  marker.backLength, distance, marker.horizontal, marker.vertical);
        // Types with no case above are passed over silently; InitTrackObjects still removes their
        // markers.
        default: return nullptr;
    }
    // Reached only by a break, so the message always concerns a known type. The load goes on
    // without the object.
    Pavo::SApplication::Warn(
        fmt::format("The track object {} lacks its settings", engine::Strings::Excerpt(marker.object().name())));
    return nullptr;
}

// Handles the trigger types that Build forwards. Null tells Build that the marker's class did not
// match its type, and Build gives the warning for both.
std::unique_ptr<Interactable> Track::BuildMagicalSecretTrigger(EditorStaticObject& marker) const {
    using Type = EditorStaticObject::Type;
    const float halfWidth = marker.width * 0.5f;
    const float distance = marker.splinePos * TotalLapDistance();
    // Each trigger's own settings follow its box on the track.
    const auto make = [&]<class T>(auto&&... settings) {
        // The box arguments are the same for every trigger, so a trigger type needs a constructor
        // that takes them first and in this order. T appears in no parameter and cannot be
        // deduced, which is why the calls below name it through operator().
        return std::make_unique<T>(rails(), marker.object(), halfWidth, marker.frontLength, marker.backLength, distance,
                                   marker.horizontal, marker.vertical, std::forward<decltype(settings)>(settings)...);
    };
    switch (marker.type) {
        case Type::TriggerMagicalSecret:
            if (const auto* door = dynamic_cast<const EditorTriggerMagicalSecret*>(&marker)) {
                return make.operator()<TriggerMagicalSecret>(TriggerMagicalSecret::Scenery{
                    door->tpAnimators, door->tpCoinsMagicalSecret, door->tpPortalToMagicalSecret,
                    door->tpChangeMaterial, door->tpHazardsToHide, door->tpParticleSystems,
                    door->objectsToShowAndHidde});
            }
            break;
        case Type::TriggerSmirkle:
            if (const auto* pet = dynamic_cast<const EditorTriggerSmirkle*>(&marker)) {
                return make.operator()<TriggerSmirkle>(pet->smirkle,
                                                       static_cast<TriggerSmirkle::TypeOfPet>(pet->typePet));
            }
            break;
        case Type::TriggerPopUpMagicalSecret:
            // The cast only checks the marker's class; this trigger has no settings of its own to
            // read.
            if (dynamic_cast<const EditorTriggerPopUpMagicalSecret*>(&marker)) {
                return make.operator()<TriggerPopUpMagicalSecret>();
            }
            break;
        case Type::TriggerInstantiateVFX:
            if (const auto* effects = dynamic_cast<const EditorTriggerInstantiateVFX*>(&marker)) {
                return make.operator()<TriggerInstantiateVFX>(effects->sObjectsToInstantiate);
            }
            break;
        case Type::TriggerDiscoSpotLight:
            if (dynamic_cast<const EditorTriggerDiscoSpotLight*>(&marker)) {
                return make.operator()<TriggerDiscoSpotLight>();
            }
            break;
        default: break;
    }
    return nullptr;
}

// Decides who owns a hazard. One that cannot break, or that is built with no race running, returns
// to the caller and is filed as a static object. A breakable one goes to the race, and the null
// returned keeps it out of staticObjects and the index, so it is never owned twice.
std::unique_ptr<Interactable> Track::FileHazard(std::unique_ptr<HitboxHazard> hazard) {
    const auto race = RailsGame::instance();
    if (!hazard->Breakable() || !race) return hazard;
    // release gives up ownership in the same expression in which engine::Owned takes it over.
    race->AddTemporaryObject(engine::Owned<Interactable>(hazard.release()));
    return nullptr;
}

void Track::FileStatic(std::unique_ptr<Interactable> object) {
    // Read before the push below, so the size is the index this object is about to get: with 7
    // objects filed, a ramp is noted as 7. These indices hold only as long as staticObjects is
    // neither reordered nor shortened.
    if (dynamic_cast<const Ramp*>(object.get())) ramps.push_back(static_cast<int>(staticObjects.size()));
    object->LocateSceneObject(true, true);
    // The index receives the lap span alone, without the object. There is one call for each push,
    // so the two must stay paired and in the same order.
    sectionsIndex->File(object->LapBack(), object->LapFront());
    staticObjects.push_back(std::move(object));
}

// Steps the filed objects in the order they were filed. Breakable hazards that were handed to the
// race are not among them.
void Track::Update(float deltaTime) {
    for (const std::unique_ptr<Interactable>& object : staticObjects) object->Update(deltaTime);
}

float Track::TotalLapDistance() const { return rails().lapLength; }

float Track::GoalDistance() const { return waypointManager->goalDistance; }

// Everything that needs the lap length passes through here, so asking for it before Load throws
// AbsentObject instead of reading through an empty reference.
const TrackRails& Track::rails() const {
    if (!waypointManager) throw engine::AbsentObject("The track is not loaded");
    return waypointManager->rails();
}

// Needs the index that Load creates. The factor is fetched anew on each call, so a change in the
// sandbox acts at once.
float Track::CurvePush(int nodeId) const { return sectionsIndex->CurvePush(nodeId, CurvePushFactor()); }

float Track::CurvePushFactor() const {
    const auto sandbox = SandboxManager::instance();
    // A running sandbox overrides the vehicle data. Otherwise the difficulty picks the entry, and
    // at refuses one outside the table; a negative difficulty turns into a huge index in the cast
    // and is refused as well.
    return sandbox ? sandbox->CurvePush() : common.curveCounterHandling.at(static_cast<std::size_t>(difficulty));
}

void Track::HideCoinsAndPowerupBoxes() {
    for (const std::unique_ptr<Interactable>& object : staticObjects) {
        // Covers pickables of every type, magical secrets included, and skips those whose scene
        // object is gone. Only the scene object is switched off: the pickable stays in
        // staticObjects and Update goes on stepping it.
        if (dynamic_cast<const Pickable*>(object.get()) && object->sceneObject) object->sceneObject->SetActive(false);
    }
}

}  // namespace Zipwick

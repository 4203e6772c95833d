#pragma once

#include <limits>
#include <string>
#include <vector>

#include "games/kart/world/markers/EditorStaticObject.h"
#include "games/kart/world/utils/DynamicPoints.h"
#include "platform/core/Ref.h"

namespace engine {
class Animator;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace Zipwick {

/// A hazard's marker: whether karts or missiles break it, and its effects and sounds.
class EditorHitboxHazard : public EditorStaticObject {
public:
    static void Describe(engine::Type<EditorHitboxHazard>& type);

    bool breakByVehicles = false, breakByMissiles = false;
    std::string hitFx;
    bool hfxTrackBundle = false;  ///< The hit effect comes from the track's bundle.
    std::string explodeFx, explodeSfx;
    bool efxTrackBundle = false;
    std::string vehicleFx;
    engine::Ref<engine::Animator> stdAnimator;
};

/// A moving hazard's marker: its timetable, and what shows whether it hits.
class EditorDynamicHazard : public EditorHitboxHazard {
public:
    static void Describe(engine::Type<EditorDynamicHazard>& type);

    DynamicPoints points;
    float timeOffset = 0;  ///< Seconds into the timetable at the start.
    engine::Ref<engine::Animator> horizontalBySpeed;
    engine::Ref<engine::ParticleSystem> hitboxFx, noHitboxFx;
    std::string sfxLoop;
};

/// A bumper's marker.
class EditorBumper final : public EditorDynamicHazard {
public:
    static void Describe(engine::Type<EditorBumper>& type);

    float forcePush = 5;
    bool tumble = false;
    int pushSide = 2;  ///< Left, right, or away from its middle.
};

/// A spawner's marker that puts a copy of a moving hazard on the road every so often.
class EditorPeriodicSpawn final : public EditorStaticObject {
public:
    static void Describe(engine::Type<EditorPeriodicSpawn>& type);

    engine::Ref<EditorDynamicHazard> toSpawn;
    bool multipleSimultaneous = false;
    float minTime = 1, maxTime = 2;
};

/// A spawner's marker that puts a copy of a moving hazard on the road when a kart drives through it.
class EditorTriggerSpawn final : public EditorStaticObject {
public:
    static void Describe(engine::Type<EditorTriggerSpawn>& type);

    engine::Ref<EditorDynamicHazard> toSpawn;
    bool multipleSimultaneous = false;
    bool lap1 = true, lap2 = true, lap3 = true;
    bool onlyFirstEachLap = true;
    std::string sfxAppear;
};

/// A ramp's marker.
class EditorRamp final : public EditorStaticObject {
public:
    static void Describe(engine::Type<EditorRamp>& type);

    float sAngle = 0;  ///< Degrees.
    float sMaxSpeedY = std::numeric_limits<float>::max();
};

/// A tilting ramp's marker.
class EditorDynamicRamp final : public EditorStaticObject {
public:
    static void Describe(engine::Type<EditorDynamicRamp>& type);

    float sIniAngle = 0, sEndAngle = 0, sTransitionTime = 0, sSwitchTime = 0, sTimeOffset = 0;
    bool onIniAngle = true;
};

/// A wall's marker: its middle's length, and the side where it keeps its full width.
class EditorWall final : public EditorStaticObject {
public:
    static void Describe(engine::Type<EditorWall>& type);

    float sMiddleLength = 1;
    int orientation = 0;  ///< Left or right.
};

/// The marker of a zone that acts with one number: the belts' speeds, an acceleration.
class EditorSideConveyor final : public EditorStaticObject {
public:
    static void Describe(engine::Type<EditorSideConveyor>& type);
    float pushSpeed = 0;
};

class EditorFwdConveyor final : public EditorStaticObject {
public:
    static void Describe(engine::Type<EditorFwdConveyor>& type);
    float speed = 0;
};

class EditorAccelZone final : public EditorStaticObject {
public:
    static void Describe(engine::Type<EditorAccelZone>& type);
    float accel = 0;
};

/// A speed zone's marker: a speed floor with its acceleration, and a gravity.
class EditorSpeedZone final : public EditorStaticObject {
public:
    static void Describe(engine::Type<EditorSpeedZone>& type);
    float speed = 0, accel = 0, gravityFactor = 1;
};

/// A flying zone's marker.
class EditorFlyingZone final : public EditorStaticObject {
public:
    static void Describe(engine::Type<EditorFlyingZone>& type);
    bool isContinue = false;
};

/// A twisting stretch's marker.
class EditorMoonTwist final : public EditorStaticObject {
public:
    static void Describe(engine::Type<EditorMoonTwist>& type);
    int sLoops = 1;
};

/// A sound-and-effect zone's marker.
class EditorFxZone final : public EditorStaticObject {
public:
    static void Describe(engine::Type<EditorFxZone>& type);
    std::string audioId;
    std::vector<std::string> variations;
    bool backgroundFade = false, isSpatial = false;
    Pavo::DataSpatialSound config;
    engine::Ref<engine::Transform> location;
    engine::Ref<engine::ParticleSystem> vfx;
};

/// A moving pickable's marker: the kind of pickable (1, a coin, unless it says otherwise) and its timetable.
class EditorDynamicPickable final : public EditorStaticObject {
public:
    static void Describe(engine::Type<EditorDynamicPickable>& type);

    int pickableType = 1;
    DynamicPoints points;
    float timeOffset = 0;  ///< Seconds into the timetable at the start.
    engine::Ref<engine::Animator> horizontalBySpeed;
    std::string sfxLoop;
};

/// A mud or ice floor's marker: 0 is mud, 1 ice.
class EditorHazardFloor final : public EditorStaticObject {
public:
    static void Describe(engine::Type<EditorHazardFloor>& type);
    int pathType = 0;
};

/// A jump pad's marker.
class EditorJumper final : public EditorStaticObject {
public:
    static void Describe(engine::Type<EditorJumper>& type);
    float sSpeedX = 0, sSpeedY = 10;
    std::string sfxJump;
};

}  // namespace Zipwick

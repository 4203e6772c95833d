#pragma once

#include "platform/scene/Component.h"

namespace Zipwick {

/// A track object as the track scene authors it, on an object below "TrackObjects": where it lies on the lap, how
/// large it is, in which modes and difficulties it exists, and what it is. The race turns it into its object when the
/// track loads, and removes the marker.
class EditorStaticObject : public engine::Component {
public:
    enum class Type {
        Ramp = 0,
        DynamicRamp = 1,
        BoostPad = 2,
        Coin = 3,
        HitboxHazard = 4,
        DynamicHazard = 5,
        PowerupBox = 7,
        Wall = 8,
        HazardFloor = 9,
        SideConveyor = 10,
        FwdConveyor = 11,
        Generic = 12,
        Bumper = 13,
        TriggerSpawn = 14,
        PeriodicSpawn = 15,
        Platform = 16,
        TutorialZone = 17,
        Jumper = 18,
        SpeedZone = 19,
        CoinAi = 20,
        AccelZone = 21,
        DropBeforeZone = 22,
        MoonTwist = 23,
        NoShadowZone = 24,
        CinematicZone = 25,
        FxZone = 26,
        FlyingZone = 27,
        DynamicPickable = 28,
        MagicalSecret = 29,
        TriggerMagicalSecret = 30,
        CoinMagicalSecret = 31,
        TriggerSmirkle = 32,
        TriggerPopUpMagicalSecret = 33,
        TriggerInstantiateVFX = 34,
        TriggerDiscoSpotLight = 35,
    };
    /// Bits.
    enum Mode { None = 0, Normal = 1, TimeTrial = 2, Tutorial = 4, AllModes = -1 };
    enum Difficulty { NoDifficulty = 0, Easy = 1, Medium = 2, Hard = 4, AllDifficulties = -1 };

    static void Describe(engine::Type<EditorStaticObject>& type);

    /// Whether the object belongs to a race of this mode (`RaceMode` as a number) and difficulty.
    bool BelongsTo(int raceMode, int raceDifficulty) const;

    float splinePos = 0;  ///< A fraction of the lap.
    float horizontal = 0;
    float width = 4;
    float vertical = 0;
    float frontLength = 2, backLength = 2;
    Type type = Type::Ramp;
    int mode = AllModes;
    int difficulty = AllDifficulties;
};

/// A boost pad's marker; a turbo ring is a pad in the air.
class EditorBoostPad final : public EditorStaticObject {
public:
    static void Describe(engine::Type<EditorBoostPad>& type);

    bool isTurboRing = false;
};

}  // namespace Zipwick

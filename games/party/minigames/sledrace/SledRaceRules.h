#pragma once

#include <optional>

namespace QEL::SledRace {

/// The race's tuning, as the scene sets it on "Params". Speeds are world units a second, the turn degrees.
struct SledTuning {
    float maxSpeed = 5;
    float turboAcceleration = 5;   ///< Boost gained and lost a second.
    float maxTurboMultiplier = 1;  ///< 1 doubles the speed.
    float friction = 5;            ///< Not used while the race runs.
    float maxAngularSpeed = 15;    ///< Of the shown turn, and its limit in degrees.
    float respawnTime = 1;         ///< Seconds before a sled that left the track is put back.
    float strafeForce = 300;
    float outOfCameraSpeedTime = 0.1f;   ///< Seconds over which the catch-up speed fades.
    float outOfCameraPushBonus = 0.25f;  ///< Catch-up speed.
};

/// How the bots steer, as the scene sets it on the first child of "AI".
struct SledBotTuning {
    double failChance = 0.25;
    double tapTime = 0.5;  ///< Seconds a bot's press lasts.
};

/// +1 to the right, -1 to the left, 0 when both seat players press or neither does.
int Steer(bool pressingLeft, bool pressingRight);

/// What a sled's speed and its shown turn are made of. `Step*` take seconds.
struct SledMotion {
    /// While a boost lasts it builds up to its highest; after it, it falls back to 0.
    void StepBoost(const SledTuning& tuning, float s);
    /// The catch-up speed fades with its time.
    void StepCatchUp(const SledTuning& tuning, float s);
    /// The shown turn follows the steering, and comes back to straight without it, within its limit.
    void StepTurn(const SledTuning& tuning, int steer, float s);
    /// Forward speed: base and catch-up, times boost less the hazards' penalties (0 or less stands the sled).
    float Speed() const { return (curSpeed + extraSpeed) * (1 + turboAdd - speedPenalty); }

    /// A boost pad: its time, and the boost builds up again from 0.
    void AddTurbo(float time);
    void AddOutOfCameraBoost(const SledTuning& tuning) { extraSpeedTime = tuning.outOfCameraSpeedTime; }
    /// Put back on the track: no boost and no turn.
    void ClearForRespawn();

    float curSpeed = 0;
    float turboTime = 0;
    float turboAdd = 0;
    float speedPenalty = 0;
    float extraSpeed = 0;
    float extraSpeedTime = 0;
    float fakeSteering = 0;
};

/// How far the camera rises over a race whose leader is `lead` ahead, and whether the other sled is then out of view.
struct CameraRise {
    float rise = 0;
    bool trailingOutOfView = false;
};
CameraRise RiseFor(float lead, float distForZoomOut, float outOfCameraDistance, float maxZoom);

/// A slot's sled and side: sled 0 has slot 0 on the left and 1 on the right, sled 1 slot 3 on the left and 2 on the
/// right.
struct Seat {
    int sled;
    bool right;
};
Seat SeatOf(int slot);

/// A bot's sled, and whether it sits on the computer players' sled (whose bots may fail); none for a human's slot.
struct BotSeat {
    int sled;
    bool aiTeam;
};
std::optional<BotSeat> BotSeatFor(int humans, int slot);

/// Whether a bot steers away from a hazard at `angle` degrees from its sled's heading (positive to the right): the
/// player on the side away from it does, when it lies within 45 degrees.
bool SteersAway(float angle, bool rightSeat);
/// A bot on the computer players' sled misses a press when `draw` (in [0, 1)) is at most its chance.
bool ShouldFail(bool aiTeam, double failChance, double draw);

}  // namespace QEL::SledRace

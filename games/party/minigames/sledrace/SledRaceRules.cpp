/*
 * Holds the sled race's arithmetic and touches no scene objects. StepBoost, StepCatchUp and
 * StepTurn each move their own fields of a SledMotion by a time step, and Speed combines what the
 * first two leave. The free functions work from their arguments alone and settle seats, bot
 * choices and the camera's rise.
 */
#include "games/party/minigames/sledrace/SledRaceRules.h"

#include <algorithm>
#include <cmath>

namespace QEL::SledRace {
namespace {
constexpr float kSightAngle = 45;  // Degrees either side of the heading in which a bot minds a hazard.
constexpr int kSleds = 2;
}  // namespace

int Steer(bool pressingLeft, bool pressingRight) { return (pressingRight ? 1 : 0) - (pressingLeft ? 1 : 0); }

void SledMotion::StepBoost(const SledTuning& tuning, float s) {
    const float change = tuning.turboAcceleration * s;
    if (turboTime > 0) {
        turboTime -= s;
        turboAdd = std::min(turboAdd + change, tuning.maxTurboMultiplier);
    } else {
        turboAdd = std::max(turboAdd - change, 0.f);
    }
}

void SledMotion::StepCatchUp(const SledTuning& tuning, float s) {
    if (extraSpeedTime <= 0) return;
    // The step that brings the time to 0 also writes an extraSpeed of 0, so the early return above
    // leaves no push behind. With the default tuning, 0.05 of 0.1 s left gives 0.125.
    extraSpeedTime = std::max(extraSpeedTime - s, 0.f);
    extraSpeed = extraSpeedTime / tuning.outOfCameraSpeedTime * tuning.outOfCameraPushBonus;
}

void SledMotion::StepTurn(const SledTuning& tuning, int steer, float s) {
    const float turn = tuning.maxAngularSpeed * s;
    if (steer != 0) {
        fakeSteering += static_cast<float>(steer) * turn;
    } else if (fakeSteering > 0) {
        fakeSteering = std::max(fakeSteering - turn, 0.f);
    } else {
        fakeSteering = std::min(fakeSteering + turn, 0.f);
    }
    fakeSteering = std::clamp(fakeSteering, -tuning.maxAngularSpeed, tuning.maxAngularSpeed);
}

void SledMotion::AddTurbo(float time) {
    turboTime = time;
    turboAdd = 0;
}

// speedPenalty stays, because OnHazard adds it and takes it off in pairs; clearing it here would
// upset that sum.
void SledMotion::ClearForRespawn() { turboAdd = turboTime = fakeSteering = 0; }

CameraRise RiseFor(float lead, float distForZoomOut, float outOfCameraDistance, float maxZoom) {
    if (lead <= distForZoomOut) return {};
    // With SledCamera's defaults a lead of 12 gives (12 - 10) / 5 = 0.4, a rise of 2.
    const float share = std::abs((lead - distForZoomOut) / (outOfCameraDistance - distForZoomOut));
    if (share >= 1) return {maxZoom, true};
    return {maxZoom * share, false};
}

Seat SeatOf(int slot) {
    switch (slot) {
        case 0: return {0, false};
        case 1: return {0, true};
        case 2: return {1, true};
        default: return {1, false};
    }
}

std::optional<BotSeat> BotSeatFor(int humans, int slot) {
    if (slot < humans || slot < 0 || slot > 2 * kSleds - 1) return std::nullopt;
    // The second sled is the computer players' one, whoever else rides it.
    const int sled = SeatOf(slot).sled;
    return BotSeat{sled, sled == 1};
}

bool SteersAway(float angle, bool rightSeat) {
    if (std::abs(angle) >= kSightAngle) return false;
    // A hazard at +20 degrees is the left seat's to avoid; at exactly 0 neither seat steers away.
    return rightSeat ? angle < 0 : angle > 0;
}

bool ShouldFail(bool aiTeam, double failChance, double draw) { return aiTeam && failChance >= draw; }

}  // namespace QEL::SledRace

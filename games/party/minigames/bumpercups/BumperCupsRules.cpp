/*
 * Works out the numbers of the cup game without touching a scene or a body: the settings become
 * tuning values, and those feed the spin, rebound and slowing rates. CupMotion keeps one speed for
 * both dash and rebound, and its hit flag tells which of the two Brake is slowing. Bounce sets
 * that flag, Brake or Stop clears it, and until then Rotate refuses to turn the cup.
 */
#include "games/party/minigames/bumpercups/BumperCupsRules.h"

#include <algorithm>

#include "frameworks/pavo/util/Common.h"

namespace QEL::BumperCups {
namespace {

constexpr float kFastCups = 2;  // Both cups faster than this rebound in full.
// Vectors no longer than this have no usable direction, and dividing by their length could blow
// up.
constexpr float kFlatLength = 1e-5f;

}  // namespace

BumperCupsTuning ReadTuning(const engine::Json& settings) {
    using Pavo::Common::GetFloat;
    BumperCupsTuning tuning;
    tuning.totalTime = GetFloat(settings, "TOTAL_TIME");
    tuning.scoreToAdd = Pavo::Common::GetInt(settings, "SCORE_TO_ADD");
    tuning.dashVelocity = GetFloat(settings, "DASH_VELOCITY");
    tuning.cupBounceVelocity = GetFloat(settings, "CUP_BOUNCE_VELOCITY");
    tuning.wallBounceVelocity = GetFloat(settings, "WALL_BOUNCE_VELOCITY");
    // Keys count from 1, so index 0 reads "SPEED_ROTATE_1".
    for (std::size_t quarter = 0; quarter < tuning.speedRotate.size(); ++quarter)
        tuning.speedRotate[quarter] = GetFloat(settings, "SPEED_ROTATE_" + std::to_string(quarter + 1));
    tuning.timeMaxToZero = GetFloat(settings, "TIME_MAX_TO_ZERO");
    tuning.timeBrakeToZero = GetFloat(settings, "TIME_BRAKE_TO_ZERO");
    tuning.bigFlowerVelocity = GetFloat(settings, "BIG_FLOWER_VELOCITY");
    return tuning;
}

BumperCupsBotTuning ReadBotTuning(const engine::Json& settings) {
    using Pavo::Common::GetFloat;
    return {.chanceToPush = Pavo::Common::GetInt(settings, "AI_CHANCE_TO_PUSH"),
            .chance1 = GetFloat(settings, "AI_CHANCE_1"),
            .randomWaitMin = GetFloat(settings, "AI_RANDOM_WAIT_MIN"),
            .randomWaitMax = GetFloat(settings, "AI_RANDOM_WAIT_MAX"),
            .distance = GetFloat(settings, "AI_DISTANCE")};
}

// A boundary belongs to the later quarter: with a total of 60, exactly 45 left already gives the
// second speed.
float SpinSpeed(const BumperCupsTuning& tuning, float remaining) {
    const float quarter = tuning.totalTime * 0.25f;
    if (remaining > 3 * quarter) return tuning.speedRotate[0];
    if (remaining > 2 * quarter) return tuning.speedRotate[1];
    if (remaining > quarter) return tuning.speedRotate[2];
    return tuning.speedRotate[3];
}

float CupBounceSpeed(float bounce, float own, float other) {
    if (own > kFastCups && other > kFastCups) return bounce;
    // With a bounce of 6, a speed of 1 gives 3; at 5 the quotient is 1, so the floor of 2 applies.
    return std::max(bounce / (own + 1), bounce / 3);
}

engine::Vec3 BounceDirection(engine::Vec3 away) {
    const float length = away.Length();
    if (length <= kFlatLength) return {};
    const engine::Vec3 unit = away / length;
    // Not normalised again, so a sloped meeting rebounds slower: (3, 4, 0) gives (0.6, 0, 0).
    return {unit.x, 0, unit.z};
}

bool BotPushes(int chanceToPush, float draw) { return chanceToPush >= static_cast<int>(draw); }

bool CupMotion::Dash(float dashVelocity) {
    if (m_forwardVelocity > kMinimumThreshold) return false;
    m_forwardVelocity = dashVelocity;
    return true;
}

void CupMotion::Bounce(engine::Vec3 away, float velocity) {
    m_direction = BounceDirection(away);
    m_forwardVelocity = velocity;
    m_isHit = true;
}

// Negative, because Brake adds it: a dash speed of 10 and a time of 2 give -5.
float DecelerationRatePerSecond(const BumperCupsTuning& tuning) { return -tuning.dashVelocity / tuning.timeMaxToZero; }

float BrakeRatePerSecond(const BumperCupsTuning& tuning) { return -tuning.dashVelocity / tuning.timeBrakeToZero; }

std::optional<engine::Vec3> CupMotion::Brake(float deceleration, float brake, float s) {
    if (!m_isHit) {
        // The clamp keeps a long frame from turning the dash backwards.
        if (m_forwardVelocity >= kMinimumThreshold) m_forwardVelocity = std::max(0.f, m_forwardVelocity + brake * s);
        return std::nullopt;
    }
    m_forwardVelocity = std::max(0.f, m_forwardVelocity + deceleration * s);
    if (m_forwardVelocity < kMinimumThreshold && !m_hold) {
        // The rebound is over; held, the cup stays in it at rest until the tap is let go.
        m_isHit = false;
        m_forwardVelocity = 0;
        // An explicit zero, unlike nullopt, still hands the body a velocity on the rebound's last
        // frame.
        return engine::Vec3{};
    }
    return m_direction * m_forwardVelocity;
}

bool CupMotion::Rotate(float spin, float s) {
    if (m_forwardVelocity > kMinimumThreshold || m_isHit) return false;
    m_eulerAngle += spin * s;
    // The excess is dropped: 359 plus 3 restarts at 0, not 2.
    if (m_eulerAngle >= 360) m_eulerAngle = 0;
    return true;
}

void CupMotion::Stop() {
    m_forwardVelocity = 0;
    m_isHit = false;
}

bool CupAward::Step(float s) {
    if (!m_canAddScore) return false;
    // The step that uses up the wait does not award; the next one does.
    if (m_waitToAddScore > 0) {
        m_waitToAddScore -= s;
        return false;
    }
    m_waitToAddScore = kInterval;
    return true;
}

}  // namespace QEL::BumperCups

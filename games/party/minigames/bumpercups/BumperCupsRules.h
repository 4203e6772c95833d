#pragma once

#include <array>
#include <optional>

#include "platform/core/Json.h"
#include "platform/core/math/Vec.h"

namespace QEL::BumperCups {

/// The bumper cups' tuning, from the "settings" of the document "config_bumperCups". Seconds and degrees.
struct BumperCupsTuning {
    float totalTime = 0;
    int scoreToAdd = 0;  ///< Points an award.
    float dashVelocity = 0;
    float cupBounceVelocity = 0;         ///< Rebound after meeting another cup.
    float wallBounceVelocity = 0;        ///< Rebound after meeting anything else.
    std::array<float, 4> speedRotate{};  ///< A still cup's spin, degrees a second, in each quarter of the game.
    float timeMaxToZero = 0;             ///< A rebound slows from the dash speed to 0 in this time.
    float timeBrakeToZero = 0;           ///< A dash does.
    float bigFlowerVelocity = 0;         ///< The flower's follow rate, a second.
};

/// How the bots play, from the same "settings".
struct BumperCupsBotTuning {
    int chanceToPush = 0;  ///< Percent.
    float chance1 = 0;     ///< That a search looks for the flower rather than a cup.
    float randomWaitMin = 0, randomWaitMax = 0;
    float distance = 0;  ///< Of the sight ray.
};

/// How fast a rebound and a dash slow down: the dash speed lost in their times to rest, negative, a second.
float DecelerationRatePerSecond(const BumperCupsTuning& tuning);
float BrakeRatePerSecond(const BumperCupsTuning& tuning);

/// Missing keys read as 0, with a warning.
BumperCupsTuning ReadTuning(const engine::Json& settings);
BumperCupsBotTuning ReadBotTuning(const engine::Json& settings);

/// A still cup's spin with `remaining` of the game's time left: faster in each quarter.
float SpinSpeed(const BumperCupsTuning& tuning, float remaining);

/// The rebound of a cup at speed `own` that meets one at `other`: full when both move faster than 2, else less the
/// faster it went, but never below a third.
float CupBounceSpeed(float bounce, float own, float other);

/// Away from what was met, flat: normalised in space, then without its height; zero for a point-blank meeting.
engine::Vec3 BounceDirection(engine::Vec3 away);

/// Whether a bot that sees its aim dashes, with `draw` in [0, 100).
bool BotPushes(int chanceToPush, float draw);

/// A cup's own motion: a tap dashes a still cup, a dash brakes to rest, a meeting rebounds it, and a still cup spins.
class CupMotion {
public:
    static constexpr float kMinimumThreshold = 0.0025f;  ///< Slower counts as still.

    explicit CupMotion(float heading = 0) : m_eulerAngle(heading) {}

    /// True when the cup was still and now dashes; a tap while it moves is lost.
    bool Dash(float dashVelocity);
    void Bounce(engine::Vec3 away, float velocity);
    /// A frame of `s` seconds, slowing a rebound by `deceleration` and a dash by `brake` (both negative, a second).
    /// The velocity that the body takes, if the cup is rebounding; none when its own heading drives it.
    std::optional<engine::Vec3> Brake(float deceleration, float brake, float s);
    /// Turns a still cup by `spin` degrees a second; true when it turned.
    bool Rotate(float spin, float s);
    void Stop();

    void Hold(bool held) { m_hold = held; }
    bool Held() const { return m_hold; }
    bool IsHit() const { return m_isHit; }
    float Speed() const { return m_forwardVelocity; }
    float Heading() const { return m_eulerAngle; }
    engine::Vec3 Direction() const { return m_direction; }

private:
    float m_eulerAngle;
    float m_forwardVelocity = 0;
    bool m_hold = false;
    bool m_isHit = false;
    engine::Vec3 m_direction;
};

/// The flower's awards to a cup in its zone: one on the first step inside, then one every two seconds.
class CupAward {
public:
    static constexpr float kInterval = 2;

    void Enter() { m_canAddScore = true; }
    void Leave() {
        m_canAddScore = false;
        m_waitToAddScore = 0;
    }
    /// A frame of `s` seconds; true when it awards.
    bool Step(float s);
    bool Inside() const { return m_canAddScore; }

private:
    bool m_canAddScore = false;
    float m_waitToAddScore = 0;
};

}  // namespace QEL::BumperCups

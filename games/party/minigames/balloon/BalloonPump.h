#pragma once

namespace QEL::Balloon {

/// The scoring part of the balloon-explosion tuning on "Params". Seconds throughout.
struct BalloonTuning {
    float timeMin = 0.1f;    ///< Shortest hold that scores.
    float timeMax = 3;       ///< Hold at which the balloon bursts.
    float warnTime = 1.5f;   ///< Hold of the first warning.
    float warnTime2 = 2.5f;  ///< Hold of the second warning.
    int scoreExploded = 0;   ///< Points for a burst balloon.
    int scoreMax = 99;
    int scoreMin = 1;
};

inline constexpr float kBalloonWait = 1;  ///< From a release to the next balloon, while the machine turns.

/// Points for a balloon released after `held` seconds (at least `timeMin` and below `timeMax`).
int BalloonPoints(const BalloonTuning& tuning, float held);

/// One player's pump: the hold, the held time, the wait for the next balloon and the warnings.
class BalloonPump {
public:
    enum class Release {
        Ignored,  ///< Waiting for a balloon, or nothing held: nothing spent.
        Short,    ///< Below `timeMin`: no points and no balloon spent, but the machine turns.
        Scored,   ///< Points for the held time; one balloon spent.
        Burst,    ///< Held to `timeMax`: `scoreExploded`; one balloon spent.
    };
    enum class Warning { None, First, Second };

    explicit BalloonPump(const BalloonTuning& tuning) : m_tuning(tuning) {}

    /// Starts a hold; false while waiting for the next balloon. A press keeps a held time of `timeMin` or less.
    bool Press();
    /// Ends the hold, whatever it led to.
    Release OnRelease();
    /// A frame of `s` seconds: the wait runs down, or the held time grows. Returns the warning that starts now;
    /// `burst` is set when the hold reached `timeMax` and the balloon went at once.
    Warning Step(float s, bool& burst);

    bool Holding() const { return m_hold; }
    bool Waiting() const { return m_balloonWait > 0; }
    float TimeHolding() const { return m_timeHolding; }
    int Score() const { return m_score; }
    int ScoreToAdd() const { return m_scoreToAdd; }

private:
    const BalloonTuning& m_tuning;
    bool m_hold = false;
    float m_timeHolding = 0;
    float m_balloonWait = 0;
    bool m_warn = false;
    bool m_warn2 = false;
    int m_score = 0;
    int m_scoreToAdd = 0;
};

}  // namespace QEL::Balloon

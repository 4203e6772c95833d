#pragma once

#include <functional>
#include <string_view>

namespace QEL::PartyBoard {

/// The tuning of the board's spinning wheel, from its "Params".
struct WheelTuning {
    float delayForCallback = 2;      ///< Seconds from the stop to the report.
    float maxAngularSpeed = 1000;    ///< Degrees a second.
    float showRouletteTime = 3;      ///< Seconds of speeding up, at least.
    float rouletteExtraRndTime = 2;  ///< Up to this much more, at random.
    float initialDelay = 2;
    float acceleration = 300;  ///< Degrees a second, each second.
    float deacceleration = -150;
};

/// A wheel of four minigame names that speeds up, coasts to a stop and reports its angle once.
class RouletteWheel {
public:
    using FinishSpinningCallback = std::function<void(float angle)>;

    explicit RouletteWheel(WheelTuning tuning = {}) : m_tuning(tuning) {}

    void StartSpinning(FinishSpinningCallback completion);
    /// Returns the turn of this frame in degrees, for the wheel's object; `dt` in milliseconds.
    float GameUpdate(float dt);

    bool spinning() const { return m_spinRoulette; }
    float angle() const { return m_currentAngle; }
    float speed() const { return m_speed; }

    /// Quarters centred on 0, 90, 180 and 270 degrees.
    static int OptionForAngle(float angle);
    /// The name on the wheel of a minigame id; empty for one without.
    static std::string_view NameOf(int minigameId);

private:
    WheelTuning m_tuning;
    FinishSpinningCallback OnFinishSpinningCallback;
    float m_currentAngle = 0;
    float m_speed = 0;
    float m_spinRouletteTimer = 0;
    float m_initialDelay = 0;
    float m_delayForCallback = 0;
    bool m_spinRoulette = false;
};

}  // namespace QEL::PartyBoard

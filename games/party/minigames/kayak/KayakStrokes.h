#pragma once

#include <array>
#include <functional>
#include <string>

namespace QEL::Kayak {

/// The paddling part of the kayak race's tuning on "Params". Speeds in units a second, times in seconds.
struct KayakTuning {
    float idleSpeed = 5;
    float minSpeed = 10;
    float maxSpeed = 50;
    float speedStep = 10;
    float recoverySpeed = 20;
    int bonusTaps = 3;
    float tapMinFreq = 0.5f;
    std::array<float, 6> tapVarFreq{1.5f, 1.25f, 1.0f, 0.75f, 0.5f, 0.0f};
    float tapThreshold = 0.25f;
    int maxTaps = 5;
    std::array<float, 5> tapChance{0.6f, 0.5f, 0.4f, 0.3f, 0.15f};
};

/// Whether a bot's stroke with streak `streak` succeeds on a draw `r` in [0, 1).
bool BotStrokeSucceeds(const KayakTuning& tuning, int streak, float r);

/// A kayak's strokes: the streak, the speed it gives, the wait for the next tap window and the recovery boost.
class KayakStrokes {
public:
    explicit KayakStrokes(const KayakTuning& tuning) : m_tuning(tuning), m_speed(tuning.idleSpeed) {}

    /// Counts a stroke: good while the window is open and not `forceFail`, else a miss; a miss with `bonus` begins
    /// the recovery. Ignored during the recovery.
    void CountTap(bool forceFail, bool bonus);
    /// The recovery ends (the kayak caught up): the speed of the credited streak.
    void EndRecovery();
    /// Closes the window and waits for the next one: `tapMinFreq` + r × the streak's share.
    void StartTapTimer(float r);
    /// A frame of `s` seconds: the wait opens the window, and a window that closes untapped is a miss. `r` draws the
    /// next wait when one starts.
    void Step(float s, float r);

    /// What the kayak shows: a miss (not the one that begins the recovery), a good stroke (at top speed or not),
    /// and the tap icon: a countdown number, "Star" when the window opens, and nothing (hidden). All may be empty.
    std::function<void()> onMiss;
    std::function<void(bool topSpeed)> onStroke;
    std::function<void(const std::string& phase, bool show)> onIcon;

    bool CanTap() const { return m_canTap; }
    bool InRecovery() const { return m_recovery; }
    int TapCount() const { return m_tapCount; }
    float CurrentSpeed() const { return m_speed; }
    float tapTimer() const { return m_tapTimer; }

private:
    void UpdateSpeed(bool bonus, bool handicap);

    static constexpr int kNumbers = 4;  ///< Countdown numbers the wait can show, at most.

    const KayakTuning& m_tuning;
    std::array<float, kNumbers> m_waitTimeShow{};  ///< For number k + 1: the wait left at which it shows.
    std::array<bool, kNumbers> m_shown{};
    int m_phases = -1;  ///< The next number to show, less one; below 0 when none is left.
    float m_speed;
    float m_tapTimer = 0;
    float m_nextDraw = 0;
    int m_tapCount = 0;
    bool m_canTap = false;
    bool m_recovery = false;
};

}  // namespace QEL::Kayak

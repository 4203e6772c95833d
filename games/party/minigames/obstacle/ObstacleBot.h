#pragma once

namespace QEL::ObstacleCourse {

/// The kinds of hazard a track piece carries.
enum class HazardType { None, Door, Fall, Spikes };

/// How often the bots stop to wait in front of each kind of hazard, on the first child of "AI".
struct ObstacleBotTuning {
    float chanceAgainstDoor = 0.6f;
    float chanceAgainstFall = 0.4f;
    float chanceAgainstSpikes = 0.5f;
};

inline constexpr float kBotRestartDelay = 0.1f;  ///< From a hazard opening to the bot's runner running on.

/// The chance that a bot stops in front of a hazard of `type`.
float ChanceToWait(const ObstacleBotTuning& tuning, HazardType type);

/// A bot runner's wait in front of a hazard: it stops on a draw within the chance, waits until the hazard lets it
/// pass, and runs on a moment later.
class ObstacleBotWait {
public:
    /// The runner enters a hazard's warning volume with the draw `r` in [0, 1); true when it stops there.
    bool Check(const ObstacleBotTuning& tuning, HazardType type, float r);
    /// A step of `t` seconds while the awaited hazard is or is not `passable`; true when the runner runs on now.
    bool Step(float t, bool passable);

    bool Waiting() const { return m_waiting || m_restartTimer > 0; }

private:
    bool m_waiting = false;
    float m_restartTimer = 0;
};

}  // namespace QEL::ObstacleCourse

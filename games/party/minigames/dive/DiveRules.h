#pragma once

namespace QEL::Dive {

/// How the bots dive, on the first child of "AI".
struct DiveBotTuning {
    double failChance = 0.25;  ///< Of diving late.
    float randomWaitMin = 0.4f;
    float randomWaitMax = 1.2f;
};

/// What comes towards the swimmers at a spawn.
enum class HazardKind { Wave, Moving, EveryLane };

/// The kind of a spawn for a draw `r` in [0, 1): waves, then a moving hazard in one lane, by their chances; else a
/// hazard in every lane.
HazardKind SpawnKind(float waveChance, float movingHazardChance, float r);

/// A bot warned of a coming hazard: it dives at once, or late when it fails.
class DiveBot {
public:
    /// The warning, with the fail draw `r` and the wait draw `r2`, both in [0, 1); true when it dives now.
    bool OnWarning(const DiveBotTuning& tuning, double r, float r2);
    /// A step of `s` seconds; true when a late dive comes now.
    bool Step(float s);

    float timer() const { return m_timer; }

private:
    float m_timer = 0;
};

/// A swimmer's lives. A hit on the surface costs one, also while stunned; at none the swimmer is out.
class DiveLives {
public:
    explicit DiveLives(int maxLives) : m_lives(maxLives) {}

    /// A hazard meets the swimmer; true when it costs a life (not while diving, not once out of lives).
    bool Hit(bool diving);
    int lives() const { return m_lives; }
    bool Out() const { return m_lives <= 0; }

private:
    int m_lives;
};

}  // namespace QEL::Dive

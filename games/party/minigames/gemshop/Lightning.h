#pragma once

#include <optional>
#include <vector>

namespace QEL::GemsHop {

inline constexpr int kLightningsCount = 20;  ///< Lightning objects made at set-up; no more exist.

/// The intervals between random strikes, one for each third of the playing time. Seconds.
struct StrikeTimes {
    float first = 0;
    float second = 0;
    float last = 0;
};

/// The interval for a strike falling with `remaining` of `total` seconds left: shorter as the time runs down.
float StrikeInterval(const StrikeTimes& times, float remaining, float total);

/// The random strikes' timer. A strike falls in the frame after the timer ran out, and the next interval is chosen
/// from the remaining time at that moment.
class StrikeTimer {
public:
    explicit StrikeTimer(float firstWait) : m_timer(firstWait) {}

    /// A frame of `s` seconds with `remaining` of `total` left; true when a random strike is due now. The next one is
    /// armed whether or not the strike can be made.
    bool Step(const StrikeTimes& times, float s, float remaining, float total);

    float timer() const { return m_timer; }

private:
    float m_timer;
};

/// The lightning objects, by index: idle ones in the pool, the others in use in order of appearance.
class LightningPool {
public:
    explicit LightningPool(int count = kLightningsCount);

    /// An idle lightning, now in use; none when all are in use, and then the strike is skipped.
    std::optional<int> Take();
    /// A lightning whose strike is over goes back to the pool.
    void Recycle(int lightning);

    /// The lightnings in use, copied: a lightning may go back to the pool while they are walked.
    std::vector<int> InUse() const { return m_inUse; }
    int Idle() const { return static_cast<int>(m_pool.size()); }

private:
    std::vector<int> m_pool;
    std::vector<int> m_inUse;
};

}  // namespace QEL::GemsHop

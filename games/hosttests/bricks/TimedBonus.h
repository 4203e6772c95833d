#pragma once

#include "platform/ui/Image.h"

namespace com::ostrin::achievementstest {

/// A bonus that lasts for a while, with the bar that shows how much of it is left.
class TimedBonus {
public:
    bool IsOn() const { return timer > 0; }

    /// Adds to what is left, and starts the bar from full.
    void Extend(float seconds) { timerCurrentMax = timer += seconds; }
    void Reset() { timer = timerCurrentMax = 0; }

    void Advance(float seconds, engine::Image& bar) {
        timer -= seconds;
        if (!IsOn()) Reset();
        bar.fillAmount = engine::Math::InverseLerp(0, timerCurrentMax, timer);
    }

private:
    float timer = 0;
    float timerCurrentMax = 0;
};

}  // namespace com::ostrin::achievementstest
